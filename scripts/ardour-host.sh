# Sourced by the checks in a real VST 3 host, Ardour 7 (ardour-check.sh,
# ardour-gui-check.sh), after they set `check` to their name: the plug-in
# bundle of a build tree, installed into the check's own home folder, and
# how the host runs with it. Lines the check says start with "$check: ".
#
#   skip <reason> / fail <reason>
#                             end the check as skipped (exit status 77) or
#                             failed (1)
#   start_check <source tree> [bundle]
#                             the given bundle, else the release tree's, else
#                             any other tree's (not the tests' bundles); a
#                             check without one or without Ardour is
#                             skipped. Makes the work folder `work` (removed
#                             at exit) and the home folder of 200
#                             characters inside it (TMPDIR inside that),
#                             installs the bundle there and scans it with
#                             Ardour's VST 3 scanner; sets `bundle`,
#                             `installed` (the copy), `module` (its shared
#                             object), `host` (the command prefix that runs
#                             the host), `windowless` (the same, off every
#                             display) and `sanitized`, and writes
#                             $work/common.lua (exported as KELTA_COMMON)
#   run_lua <script> <log name> [VARIABLE=value...]
#                             runs $work/<script>.lua in one ardour7-lua
#                             process off every display, its output in
#                             $work/<log name>.log, whose lines of the
#                             tracks' values and of the plug-in it shows;
#                             fails the check when the process fails
#
# The copy is dated back before the scan: Ardour 7.3 takes the scanner's
# cache only when it is newer than the module. A bundle built with
# AddressSanitizer runs in the host with the sanitizers' run-times
# preloaded (scripts/sanitizer-host.sh; `sanitized` is 1 then); one built
# with ThreadSanitizer cannot run in it, and the check is skipped.
#
# $work/common.lua, which every script of a check loads first
# (dofile(os.getenv("KELTA_COMMON"))), chooses the dummy backend and gives:
#   control_named(proc, label)  the index of the plug-in's input control
#   print_control(name, proc, label)
#                               prints "<name>: <label> = <value>"
#   add_plugin_track(name)      a new MIDI track with the plug-in (its class
#                               id in KELTA_CLASS_ID) as its first processor;
#                               answers the processor
#   new_check_session(), load_check_session()
#                               the session "check" in KELTA_SESSION_DIR
#   plugin_on(name)             the plug-in on the track of that name, which
#                               must be there

source "$(dirname "${BASH_SOURCE[0]}")/sanitizer-host.sh"

ardour_scanner=/usr/lib/ardour7/ardour-vst3-scanner

skip() {
    echo "$check: skipped: $*"
    exit 77
}

fail() {
    echo "$check: FAILED: $*" >&2
    exit 1
}

find_bundle() {
    find "$@" -type d -name KELTA_KELTB.vst3 -not -path '*/hostcheck/*' -not -path '*/vst3-test/*' -print -quit 2>/dev/null || true
}

install_bundle() {
    local bundle=$1 work=$2
    mkdir -p "$HOME/.vst3"
    cp -RL "$bundle" "$HOME/.vst3/"
    installed=$HOME/.vst3/$(basename "$bundle")
    find "$installed" -exec touch -d '2 minutes ago' {} +
    module=$installed/Contents/x86_64-linux/$(basename "$bundle" .vst3).so
    [[ -f $module ]] || return 1
    sanitizer_host "$module" "$work"
}

start_check() {
    local tree=$1
    bundle=${2:-$(find_bundle "$tree/build/release")}
    bundle=${bundle:-$(find_bundle "$tree/build")}
    [[ -n $bundle && -d $bundle ]] || skip "no KELTA_KELTB.vst3 bundle"
    [[ -x $ardour_scanner ]] && command -v ardour7-lua >/dev/null || skip "Ardour 7 is not installed"

    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    # The host's home, with its temporary folder and the installed bundle,
    # is a folder of 200 characters, as a person's may be: nothing of the
    # plug-in may need a short one.
    local pad=$((200 - ${#work} - 1))
    export HOME=$work/$(printf "%${pad}s" "" | tr ' ' h)
    export TMPDIR=$HOME/tmp
    unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME
    mkdir -p "$HOME" "$TMPDIR"
    install_bundle "$bundle" "$work" || fail "no module in $bundle"
    [[ -z $unhostable ]] || skip "$unhostable"
    [[ $sanitized == 0 ]] ||
        echo "$check: the bundle is built with the sanitizers: their run-times are preloaded into the host"
    windowless=(env -u DISPLAY "${host[@]}")

    echo "$check: scanning $installed"
    local status=0
    "${windowless[@]}" LD_LIBRARY_PATH=/usr/lib/ardour7 timeout 120 "$ardour_scanner" -f "$installed" \
        >"$work/scan.log" 2>&1 || status=$?
    [[ $status == 0 ]] || { cat "$work/scan.log" >&2; fail "the scanner exited with status $status"; }

    export KELTA_COMMON=$work/common.lua
    cat >"$KELTA_COMMON" <<'EOF'
function control_named(proc, label)
    local plug = proc:to_insert():plugin(0)
    local control = 0
    for j = 0, plug:parameter_count() - 1 do
        if plug:parameter_is_control(j) then
            if plug:parameter_is_input(j) and plug:parameter_label(j) == label then
                return control
            end
            control = control + 1
        end
    end
    error("the plug-in has no control named " .. label)
end
function print_control(name, proc, label)
    local ok = false
    local value = ARDOUR.LuaAPI.get_processor_param(proc, control_named(proc, label), ok)
    print(string.format("%s: %s = %g", name, label, value))
end
function add_plugin_track(name)
    local track = Session:new_midi_track(ARDOUR.ChanCount(ARDOUR.DataType("midi"), 1),
        ARDOUR.ChanCount(ARDOUR.DataType("audio"), 2), false, ARDOUR.PluginInfo(), nil, nil, 1, name,
        ARDOUR.PresentationInfo.max_order, ARDOUR.TrackMode.Normal, true, false):front()
    local proc = ARDOUR.LuaAPI.new_plugin(Session, os.getenv("KELTA_CLASS_ID"), ARDOUR.PluginType.VST3, "")
    assert(not proc:isnil(), "the plug-in was not found by its class id")
    assert(track:add_processor_by_index(proc, 0, nil, true) == 0, "the plug-in was not inserted")
    return proc
end
function new_check_session()
    assert(create_session(os.getenv("KELTA_SESSION_DIR"), "check", 48000), "no session")
end
function load_check_session()
    assert(load_session(os.getenv("KELTA_SESSION_DIR"), "check"), "the session did not load")
end
function plugin_on(name)
    local track = Session:route_by_name(name)
    assert(not track:isnil(), name .. " is gone")
    local proc = track:nth_plugin(0)
    assert(not proc:isnil(), "the plug-in on " .. name .. " is gone")
    return proc
end
assert(AudioEngine:set_backend("None (Dummy)", "", ""), "no dummy backend")
EOF
}

run_lua() {
    local script=$1 name=$2
    shift 2
    echo "$check: ardour7-lua $name"
    "${windowless[@]}" "$@" timeout 180 ardour7-lua "$work/$script.lua" >"$work/$name.log" 2>&1 ||
        { cat "$work/$name.log" >&2; fail "$name"; }
    grep -E '^Kelta .: |^KELTA_KELTB: ' "$work/$name.log" || true
}
