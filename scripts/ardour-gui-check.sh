#!/usr/bin/env bash
# Checks the plug-in in Ardour 7's own GUI as a person uses it, on an X
# server of its own (scripts/with-xvfb.sh) and with a home folder of its own
# (removed afterwards), Ardour's audio on its backend "None (Dummy)":
#
#   1. Ardour's VST 3 scanner indexes the bundle and one ardour7-lua process
#      makes a session with the plug-in on two MIDI tracks, "Kelta A" and
#      "Kelta B", and saves it.
#   2. Ardour's GUI opens the session and stays up; the mixer is shown
#      (Alt+M) and a double click on the first strip's plug-in entry opens
#      the plug-in's editor, which is drawn in the host's window (a picture of
#      the screen is kept); a pointer drag moves part 1's volume slider, the
#      host marks its session changed, Ctrl+S saves it with the new value;
#      a value typed into part 1's volume field reaches the saved session,
#      a second one typed is undone by Ctrl+Z, space still runs the host's
#      transport and the keyboard goes back to Ardour as the pointer leaves
#      the editor; Ctrl+Q quits Ardour, exit status 0
#      (scripts/ardour-gui-drive.py says how each step is waited for, and
#      what fails it).
#   3. A second ardour7-lua process reopens the session: "Volume 1" of
#      Kelta A is the value the GUI saved, Kelta B's is the default.
#
#     [KELTA_XFT_DPI=144] scripts/ardour-gui-check.sh [path/to/KELTA_KELTB.vst3] [picture.png]
#
# KELTA_XFT_DPI gives the X server the desktop's scale (scripts/with-xvfb.sh):
# the editor's view must then cover its layout at that scale, and the drag
# lands where the slider is drawn at it.
#
# The picture of the editor open in the host goes to the given path (by
# default build/ardour-gui-editor.png); a failed run leaves a picture of the
# screen beside it (.failed.png). Without a bundle (none given, none below
# build/) or without Ardour the check is skipped with exit status 77.
#
# A bundle built with the sanitizers runs in the host with their run-times
# preloaded (scripts/ardour-host.sh); one built with ThreadSanitizer cannot
# run in it, and the check is skipped.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
check=ardour-gui-check
source "$here/scripts/ardour-host.sh"
python=/usr/bin/python3
picture=${2:-$here/build/ardour-gui-editor.png}
class_id=A1E43FCBF50A4906BCBDFED12647F23B
default_volume=100

start_check "$here" "${1:-}"
command -v ardour >/dev/null || skip "Ardour 7 is not installed"
command -v Xvfb >/dev/null && "$python" -c 'import Xlib.ext.xtest' 2>/dev/null ||
    fail "Xvfb or python3-xlib is missing: scripts/setup.sh installs them"
mkdir -p "$HOME/.local/share" "$HOME/.config/ardour7" "$(dirname "$picture")"
picture=$(cd "$(dirname "$picture")" && pwd)/$(basename "$picture")
rm -f "$picture" "${picture%.png}.failed.png"

# Ardour as after its first run: no welcome wizard (the mark that this
# version ran before), the dummy backend offered and chosen, and the engine
# started with it without asking.
touch "$HOME/.config/ardour7/.a7"
cat >"$HOME/.config/ardour7/config" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<Ardour>
  <Config>
    <Option name="hide-dummy-backend" value="0"/>
    <Option name="try-autostart-engine" value="1"/>
  </Config>
  <Extra>
    <AudioMIDISetup>
      <EngineStates>
        <State backend="None (Dummy)" driver="" device="Silence" input-device="" output-device=""
               sample-rate="48000" buffer-size="1024" n-periods="0" input-latency="0" output-latency="0"
               input-channels="0" output-channels="0" active="1" use-buffered-io="0" midi-option=""
               lru="$(date +%s)"/>
      </EngineStates>
    </AudioMIDISetup>
  </Extra>
</Ardour>
EOF

export KELTA_SESSION_DIR=$work/session KELTA_CLASS_ID=$class_id
session_file=$KELTA_SESSION_DIR/check.ardour
cat >"$work/check.lua" <<'EOF'
dofile(os.getenv("KELTA_COMMON"))
tracks = { "Kelta A", "Kelta B" }
EOF
export KELTA_CHECK=$work/check.lua
cat >"$work/create.lua" <<'EOF'
dofile(os.getenv("KELTA_CHECK"))
new_check_session()
for _, name in ipairs(tracks) do
    add_plugin_track(name)
end
assert(Session:save_state("", false, false, false, false, false) == 0, "the session was not saved")
close_session()
EOF
cat >"$work/reopen.lua" <<'EOF'
dofile(os.getenv("KELTA_CHECK"))
load_check_session()
for _, name in ipairs(tracks) do
    print_control(name, plugin_on(name), "Volume 1")
end
close_session()
EOF
run_lua create create
echo "ardour-gui-check: Ardour's GUI opens the session"
started=$SECONDS
status=0
"$here/scripts/with-xvfb.sh" "$python" "$here/scripts/ardour-gui-drive.py" "$session_file" "$picture" "$work/gui.log" -- \
    "${host[@]}" ardour --no-splash --no-announcements "$session_file" | tee "$work/drive.log" || status=${PIPESTATUS[0]}
[[ $status == 0 ]] || fail "Ardour's GUI (see above)"
echo "ardour-gui-check: the GUI's part took $((SECONDS - started)) s"
saved=$(sed -n 's/^saved: Kelta A: Volume 1 = //p' "$work/drive.log")
[[ -n $saved ]] || fail "the GUI's run saved no value"

run_lua reopen reopen
grep -qx "Kelta A: Volume 1 = $saved" "$work/reopen.log" && grep -qx "Kelta B: Volume 1 = $default_volume" "$work/reopen.log" ||
    fail "the reopened session does not show Volume 1 = $saved on Kelta A and $default_volume on Kelta B"
echo "ardour-gui-check: passed"
