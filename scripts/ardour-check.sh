#!/usr/bin/env bash
# Checks the plug-in bundle in a real VST 3 host, Ardour 7, with a home
# folder of its own (removed afterwards):
#
#   1. Ardour's VST 3 scanner indexes the bundle (exit status 0) and its cache
#      names the processor's class, vendor, category and version.
#   2. One ardour7-lua process (backend "None (Dummy)") makes a session with a
#      MIDI track, inserts the plug-in by its class id, sets "Volume 1" and
#      saves.
#   3. A second process loads that session and saves it again: the plug-in is
#      there, "Volume 1" kept its value and the plug-in's saved state is the
#      same as the first time.
#
#     scripts/ardour-check.sh [path/to/KELTA_KELTB.vst3]
#
# Without a bundle (none given, none below build/) or without Ardour the
# check is skipped with exit status 77. Ardour 7.3 opens one session per
# process and takes the scanner's cache only when it is newer than the module,
# hence two processes and a module dated back before the scan.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
scanner=/usr/lib/ardour7/ardour-vst3-scanner
# Without an argument: the release tree's bundle first, then any other
# tree's (not the tests' bundle with its fake bridge).
find_bundle() {
    find "$@" -type d -name KELTA_KELTB.vst3 -not -path '*/hostcheck/*' -not -path '*/vst3-test/*' -print -quit 2>/dev/null || true
}
bundle=${1:-$(find_bundle "$here/build/release")}
bundle=${bundle:-$(find_bundle "$here/build")}
class_id=A1E43FCBF50A4906BCBDFED12647F23B
# Not the plug-in's default of "Volume 1" (100), so that a value the host
# never set, or one lost on reloading, shows.
volume=90

skip() {
    echo "ardour-check: skipped: $*"
    exit 77
}
fail() {
    echo "ardour-check: FAILED: $*" >&2
    exit 1
}
[[ -n $bundle && -d $bundle ]] || skip "no KELTA_KELTB.vst3 bundle"
[[ -x $scanner ]] && command -v ardour7-lua >/dev/null || skip "Ardour 7 is not installed"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME
mkdir -p "$HOME/.vst3"
cp -RL "$bundle" "$HOME/.vst3/"
installed=$HOME/.vst3/$(basename "$bundle")
find "$installed" -exec touch -d '2 minutes ago' {} +

# A host runs a module built with the sanitizers only with their run-time
# preloaded, and Ardour's scanner then hangs at its exit: such a bundle is
# not checked here (a release tree's is).
module=$installed/Contents/x86_64-linux/$(basename "$bundle" .vst3).so
[[ -f $module ]] || fail "no module $module"
! ldd "$module" | grep -q libasan || skip "$bundle is built with the sanitizers"

echo "ardour-check: scanning $installed"
status=0
LD_LIBRARY_PATH=/usr/lib/ardour7 timeout 120 "$scanner" -f "$installed" >"$work/scan.log" 2>&1 || status=$?
[[ $status == 0 ]] || { cat "$work/scan.log" >&2; fail "the scanner exited with status $status"; }
cache=$(find "$HOME/.cache" -name '*.v3i' -print -quit 2>/dev/null || true)
[[ -n $cache ]] || { cat "$work/scan.log" >&2; fail "the scanner wrote no cache"; }
python3 - "$cache" "$class_id" <<'EOF' || fail "the scanner's cache does not name the plug-in"
import sys, xml.etree.ElementTree as ET
cache, uid = sys.argv[1], sys.argv[2]
wanted = {"uid": uid, "name": "KELTA/KELTB VST", "vendor": "Orvane Corporation",
          "category": "Instrument|External|OnlyRT|DSPBased", "version": "1.6.6"}
infos = [e.attrib for e in ET.parse(cache).getroot().iter("VST3Info")]
for info in infos:
    if all(info.get(k) == v for k, v in wanted.items()):
        print("ardour-check: cache names", ", ".join(f"{k} {v}" for k, v in wanted.items()))
        sys.exit(0)
print("cache entries:", infos, file=sys.stderr)
sys.exit(1)
EOF

export KELTA_SESSION_DIR=$work/session KELTA_CLASS_ID=$class_id KELTA_VOLUME=$volume

# The plug-in's control "Volume 1" on the track's first processor, printed as
# "Volume 1 = <value>".
cat >"$work/common.lua" <<'EOF'
function volume_control(proc)
    local plug = proc:to_insert():plugin(0)
    local control = 0
    for j = 0, plug:parameter_count() - 1 do
        if plug:parameter_is_control(j) then
            if plug:parameter_is_input(j) and plug:parameter_label(j) == "Volume 1" then
                return control
            end
            control = control + 1
        end
    end
    error("the plug-in has no control named Volume 1")
end
function print_volume(proc)
    local ok = false
    local value = ARDOUR.LuaAPI.get_processor_param(proc, volume_control(proc), ok)
    print(string.format("Volume 1 = %g", value))
end
-- The processor takes a change in its next cycles: save after a few of them.
function save_and_close()
    ARDOUR.LuaAPI.usleep(500000)
    assert(Session:save_state("", false, false, false, false, false) == 0, "the session was not saved")
    close_session()
end
assert(AudioEngine:set_backend("None (Dummy)", "", ""), "no dummy backend")
EOF

cat >"$work/create.lua" <<'EOF'
dofile(os.getenv("KELTA_COMMON"))
assert(create_session(os.getenv("KELTA_SESSION_DIR"), "check", 48000), "no session")
local tracks = Session:new_midi_track(ARDOUR.ChanCount(ARDOUR.DataType("midi"), 1),
    ARDOUR.ChanCount(ARDOUR.DataType("audio"), 2), false, ARDOUR.PluginInfo(), nil, nil, 1, "Kelta",
    ARDOUR.PresentationInfo.max_order, ARDOUR.TrackMode.Normal, true, false)
local track = tracks:front()
local proc = ARDOUR.LuaAPI.new_plugin(Session, os.getenv("KELTA_CLASS_ID"), ARDOUR.PluginType.VST3, "")
assert(not proc:isnil(), "the plug-in was not found by its class id")
assert(track:add_processor_by_index(proc, 0, nil, true) == 0, "the plug-in was not inserted")
assert(ARDOUR.LuaAPI.set_processor_param(proc, volume_control(proc), tonumber(os.getenv("KELTA_VOLUME"))),
    "Volume 1 was not set")
print_volume(proc)
save_and_close()
EOF

cat >"$work/reload.lua" <<'EOF'
dofile(os.getenv("KELTA_COMMON"))
assert(load_session(os.getenv("KELTA_SESSION_DIR"), "check"), "the session did not load")
local track = Session:route_by_name("Kelta")
assert(not track:isnil(), "the track is gone")
local proc = track:nth_plugin(0)
assert(not proc:isnil(), "the plug-in is gone")
print("plug-in: " .. proc:name())
print_volume(proc)
save_and_close()
EOF
export KELTA_COMMON=$work/common.lua

# The plug-in's saved processor, its ids and run-time attributes aside.
plugin_state() {
    python3 - "$KELTA_SESSION_DIR/check.ardour" <<'EOF'
import sys, xml.etree.ElementTree as ET
for proc in ET.parse(sys.argv[1]).getroot().iter("Processor"):
    if proc.get("type") == "vst3":
        print(ET.tostring(proc, encoding="unicode"))
        sys.exit(0)
sys.exit("no VST 3 processor in the session")
EOF
}

run_lua() {
    local name=$1
    echo "ardour-check: ardour7-lua $name"
    timeout 180 ardour7-lua "$work/$name.lua" >"$work/$name.log" 2>&1 || { cat "$work/$name.log" >&2; fail "$name"; }
    grep -E '^(plug-in:|Volume 1 =)' "$work/$name.log" || true
}

run_lua create
grep -qx "Volume 1 = $volume" "$work/create.log" || fail "Volume 1 was not set to $volume"
plugin_state >"$work/first.xml"
run_lua reload
grep -qx "Volume 1 = $volume" "$work/reload.log" || fail "Volume 1 did not keep $volume"
plugin_state >"$work/second.xml"
diff "$work/first.xml" "$work/second.xml" >&2 || fail "the plug-in's saved state changed on reloading"
echo "ardour-check: passed"
