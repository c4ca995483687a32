#!/usr/bin/env bash
# Checks the plug-in bundle in a real VST 3 host, Ardour 7, with a home
# folder of its own (removed afterwards):
#
#   1. Ardour's VST 3 scanner indexes the bundle (exit status 0) and its cache
#      names the processor's class, vendor, category and version.
#   2. One ardour7-lua process (backend "None (Dummy)") makes a session with
#      two MIDI tracks, inserts the plug-in on each by its class id, sets
#      "Volume 1" to the lowest value of its range on the first and to the
#      highest on the second, and saves.
#   3. Without its bridge library the bundle cannot run: a second process
#      loads the session with the library taken out of the bundle and saves
#      it again. Both instances' saved state is the same as the first time.
#   4. With the library back, a third process loads the session and saves it
#      again: both instances are there, "Volume 1" kept both values and the
#      saved state is the same as the first time.
#   5. A fourth process switches the first instance off (deactivates it),
#      sets "Volume 1" and "Cutoff 1" on it through the host and saves at
#      once: no audio cycle runs. A fifth loads the session: both values are
#      there, though the host applies its own values first and the plug-in's
#      state last.
#   6. Two host presets of the first instance, "Cutoff 1" at 10 and at 120,
#      written from its saved state as the host's preset files: a process
#      loads the first and then the second, at once sets "Cutoff 1" to the
#      first one's value through the host and saves after a few cycles: the
#      plug-in keeps that value, and so does the session saved again.
#
#     scripts/ardour-check.sh [path/to/KELTA_KELTB.vst3]
#
# A bundle without the bridge library (the stand-in) skips step 3. Without a
# bundle (none given, none below build/) or without Ardour the check is
# skipped with exit status 77. Ardour 7.3 opens one session per process and
# takes the scanner's cache only when it is newer than the module, hence a
# process a session and a module dated back before the scan.
#
# A bundle built with AddressSanitizer runs in the host with the sanitizer's
# run-time preloaded (scripts/ardour-host.sh); one built with ThreadSanitizer
# cannot run in it, and the check is skipped.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
check=ardour-check
bridge_library=libvst_kelta_keltb_vstserver.so
source "$here/scripts/ardour-host.sh"
class_id=A1E43FCBF50A4906BCBDFED12647F23B
# "Volume 1" at both ends of its range, neither its default (100): a value
# the host never set, or one lost on reloading, shows.
lowest=0
highest=127
# What the switched-off instance is set to: neither the value it had nor a default.
off_volume=33
off_cutoff=100
# The two presets' "Cutoff 1".
preset_cutoffs=(10 120)

start_check "$here" "${1:-}"
binaries=$(dirname "$module")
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

export KELTA_SESSION_DIR=$work/session KELTA_CLASS_ID=$class_id KELTA_LOWEST=$lowest KELTA_HIGHEST=$highest
export KELTA_OFF_VOLUME=$off_volume KELTA_OFF_CUTOFF=$off_cutoff

# What every script of this check uses besides the shared functions
# (scripts/ardour-host.sh): the tracks' volumes, the switched-off
# instance's values, and how a session is saved and the first instance found.
cat >"$work/check.lua" <<'EOF'
dofile(os.getenv("KELTA_COMMON"))
tracks = { ["Kelta A"] = tonumber(os.getenv("KELTA_LOWEST")), ["Kelta B"] = tonumber(os.getenv("KELTA_HIGHEST")) }
-- What the switched-off instance is set to.
switched_off = { ["Volume 1"] = tonumber(os.getenv("KELTA_OFF_VOLUME")), ["Cutoff 1"] = tonumber(os.getenv("KELTA_OFF_CUTOFF")) }
function volume_control(proc)
    return control_named(proc, "Volume 1")
end
function print_volume(name, proc)
    print_control(name, proc, "Volume 1")
end
function save_now_and_close()
    assert(Session:save_state("", false, false, false, false, false) == 0, "the session was not saved")
    close_session()
end
-- The processor takes a change in its next cycles: save after a few of them.
function save_and_close()
    ARDOUR.LuaAPI.usleep(500000)
    save_now_and_close()
end
-- The session loaded, and the plug-in on its first track.
function load_first_instance()
    load_check_session()
    return plugin_on("Kelta A")
end
EOF
export KELTA_CHECK=$work/check.lua

cat >"$work/create.lua" <<'EOF'
dofile(os.getenv("KELTA_CHECK"))
new_check_session()
for name, volume in pairs(tracks) do
    local proc = add_plugin_track(name)
    assert(ARDOUR.LuaAPI.set_processor_param(proc, volume_control(proc), volume), "Volume 1 was not set")
    print_volume(name, proc)
end
save_and_close()
EOF

# Without its bridge library (KELTA_WITHOUT_BRIDGE=1) the plug-in cannot
# run: the host keeps what it saved of both instances, and the plug-in says
# why once.
cat >"$work/reload.lua" <<'EOF'
dofile(os.getenv("KELTA_CHECK"))
load_check_session()
for name, _ in pairs(tracks) do
    if os.getenv("KELTA_WITHOUT_BRIDGE") == "1" then
        assert(not Session:route_by_name(name):isnil(), name .. " is gone")
    else
        local proc = plugin_on(name)
        print(name .. ": plug-in " .. proc:name())
        print_volume(name, proc)
    end
end
save_and_close()
EOF
# The first instance's values; with KELTA_SWITCH_OFF=1 it is switched off
# first, two of its values set through the host and the session saved at
# once.
cat >"$work/switch-off.lua" <<'EOF'
dofile(os.getenv("KELTA_CHECK"))
local proc = load_first_instance()
local switching = os.getenv("KELTA_SWITCH_OFF") == "1"
if switching then
    proc:deactivate()
    assert(not proc:active(), "the plug-in on Kelta A stayed active")
end
for label, value in pairs(switched_off) do
    if switching then
        assert(ARDOUR.LuaAPI.set_processor_param(proc, control_named(proc, label), value), label .. " was not set")
    end
    print_control("Kelta A", proc, label)
end
if switching then
    save_now_and_close()
else
    close_session()
end
EOF
# Each track's saved plug-in processor, its ids and run-time attributes aside.
plugin_state() {
    python3 - "$KELTA_SESSION_DIR/check.ardour" <<'EOF'
import sys, xml.etree.ElementTree as ET
found = {}
for route in ET.parse(sys.argv[1]).getroot().iter("Route"):
    for proc in route.iter("Processor"):
        if proc.get("unique-id") == "A1E43FCBF50A4906BCBDFED12647F23B":
            found[route.get("name")] = ET.tostring(proc, encoding="unicode")
if sorted(found) != ["Kelta A", "Kelta B"]:
    sys.exit(f"the plug-in is saved on {sorted(found)}, not on both tracks")
for name in sorted(found):
    print(f"{name}: {found[name]}")
EOF
}

volumes_kept() {
    grep -qx "Kelta A: Volume 1 = $lowest" "$1" && grep -qx "Kelta B: Volume 1 = $highest" "$1"
}
same_state() {
    plugin_state >"$work/$1.xml"
    diff "$work/first.xml" "$work/$1.xml" >&2 || fail "the plug-ins' saved state changed ($1)"
}

run_lua create create
volumes_kept "$work/create.log" || fail "Volume 1 was not set to $lowest and $highest"
plugin_state >"$work/first.xml"

if [[ -f $binaries/$bridge_library ]]; then
    mv "$binaries/$bridge_library" "$work/"
    run_lua reload without-bridge KELTA_WITHOUT_BRIDGE=1
    [[ $(grep -c "^KELTA_KELTB: .*cannot be loaded.*$bridge_library" "$work/without-bridge.log") == 1 ]] ||
        fail "without its bridge library the plug-in did not say why, once"
    same_state without-bridge
    mv "$work/$bridge_library" "$binaries/"
else
    echo "ardour-check: the bundle has no $bridge_library: no run without it"
fi

run_lua reload reload
volumes_kept "$work/reload.log" || fail "Volume 1 did not keep $lowest and $highest"
same_state reload

if [[ -f $binaries/$bridge_library ]]; then
    switched_off_kept() {
        grep -qx "Kelta A: Volume 1 = $off_volume" "$1" && grep -qx "Kelta A: Cutoff 1 = $off_cutoff" "$1"
    }
    run_lua switch-off switch-off KELTA_SWITCH_OFF=1
    switched_off_kept "$work/switch-off.log" ||
        fail "the switched-off instance did not take Volume 1 $off_volume and Cutoff 1 $off_cutoff"
    run_lua switch-off switched-off
    switched_off_kept "$work/switched-off.log" ||
        fail "the values set on the switched-off instance were lost on saving and loading the session"
else
    echo "ardour-check: the bundle has no $bridge_library: no instance switched off"
fi
if [[ -f $binaries/$bridge_library ]]; then
    # The host's preset files of the plug-in, where it looks for them.
    presets="$HOME/.vst3/presets/Orvane Corporation/KELTA_KELTB VST"
    mkdir -p "$presets"
    cat >"$work/set-cutoff.lua" <<'EOF'
dofile(os.getenv("KELTA_CHECK"))
local proc = load_first_instance()
local cutoff = tonumber(os.getenv("KELTA_CUTOFF"))
assert(ARDOUR.LuaAPI.set_processor_param(proc, control_named(proc, "Cutoff 1"), cutoff), "Cutoff 1 was not set")
print_control("Kelta A", proc, "Cutoff 1")
save_and_close()
EOF
    # The first instance's saved state as a preset file: the host keeps it in that file's layout.
    save_preset() {
        python3 - "$KELTA_SESSION_DIR/check.ardour" "$1" <<'EOF'
import base64, sys, xml.etree.ElementTree as ET
for route in ET.parse(sys.argv[1]).getroot().iter("Route"):
    if route.get("name") != "Kelta A":
        continue
    for proc in route.iter("Processor"):
        chunk = proc.find("vst3/chunk")
        if proc.get("unique-id") == "A1E43FCBF50A4906BCBDFED12647F23B" and chunk is not None:
            data = base64.b64decode(chunk.text)
            if data[:4] != b"VST3":
                sys.exit("the saved state is no preset file")
            open(sys.argv[2], "wb").write(data)
            sys.exit(0)
sys.exit("no saved state of the plug-in on Kelta A")
EOF
    }
    for cutoff in "${preset_cutoffs[@]}"; do
        run_lua set-cutoff "preset-$cutoff" KELTA_CUTOFF=$cutoff
        grep -qx "Kelta A: Cutoff 1 = $cutoff" "$work/preset-$cutoff.log" || fail "Cutoff 1 was not set to $cutoff"
        save_preset "$presets/cutoff-$cutoff.vstpreset" || fail "no preset of Cutoff 1 at $cutoff"
    done
    cat >"$work/browse.lua" <<'EOF'
dofile(os.getenv("KELTA_CHECK"))
local proc = load_first_instance()
local plug = proc:to_insert():plugin(0)
for label in string.gmatch(os.getenv("KELTA_PRESETS"), "%S+") do
    local preset = plug:preset_by_label(label)
    assert(preset and preset.valid, "the host has no preset " .. label)
    assert(plug:load_preset(preset), "the preset " .. label .. " was not loaded")
    ARDOUR.LuaAPI.usleep(100000)
    print_control("Kelta A", proc, "Cutoff 1")
end
assert(ARDOUR.LuaAPI.set_processor_param(proc, control_named(proc, "Cutoff 1"), tonumber(os.getenv("KELTA_CUTOFF"))),
    "Cutoff 1 was not set")
ARDOUR.LuaAPI.usleep(1500000)
print_control("Kelta A", proc, "Cutoff 1")
save_now_and_close()
EOF
    first=${preset_cutoffs[0]}
    run_lua browse browse KELTA_PRESETS="cutoff-$first cutoff-${preset_cutoffs[1]}" KELTA_CUTOFF=$first
    [[ $(grep '^Kelta A: Cutoff 1 = ' "$work/browse.log" | tail -n 1) == "Kelta A: Cutoff 1 = $first" ]] ||
        fail "after two presets, Cutoff 1 set through the host to the first one's value did not stay $first"
    run_lua reload browsed-reload
    python3 - "$KELTA_SESSION_DIR/check.ardour" "$first" <<'EOF' || fail "the session did not keep Cutoff 1 at $first"
import sys, xml.etree.ElementTree as ET
for route in ET.parse(sys.argv[1]).getroot().iter("Route"):
    if route.get("name") == "Kelta A":
        ports = {p.get("id"): p.get("value") for p in route.iter("Port")}
        value = ports.get("37053000", "-1")
        sys.exit(0 if float(value) == float(sys.argv[2]) else f"Cutoff 1 is {value}")
sys.exit("no Kelta A")
EOF
else
    echo "ardour-check: the bundle has no $bridge_library: no presets browsed"
fi
echo "ardour-check: passed"
