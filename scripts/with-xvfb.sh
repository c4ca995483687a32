#!/usr/bin/env bash
# Runs a command on an X server of its own: an Xvfb that picks a free display
# number itself (so parallel runs never meet), stopped when the command ends.
#
#     [KELTA_XFT_DPI=144] [KELTA_XVFB_SCREEN=1600x1000x24] scripts/with-xvfb.sh <command> [argument...]
#
# KELTA_XVFB_SCREEN chooses the screen at 96 dots per inch (default
# 1280x1024x24). KELTA_XFT_DPI gives the desktop's scale as X11 desktops set
# it, the resource Xft.dpi (96 is 1x, 144 is 1.5x, 192 is 2x), which Qt and
# most toolkits read; the screen grows by the same factor, so that a window
# of the same layout fits it as at 96. A scaled server does not reset when
# its last client leaves, so the resource stays for the whole command.
set -uo pipefail
dpi=${KELTA_XFT_DPI:-96}
[[ $dpi =~ ^[1-9][0-9]{1,2}$ ]] || { echo "with-xvfb: KELTA_XFT_DPI takes a number of dots per inch" >&2; exit 2; }
dir=$(mktemp -d)
mkfifo "$dir/display"
screen=${KELTA_XVFB_SCREEN:-1280x1024x24}
[[ $screen =~ ^([1-9][0-9]*)x([1-9][0-9]*)x([1-9][0-9]*)$ ]] ||
    { echo "with-xvfb: KELTA_XVFB_SCREEN takes <width>x<height>x<depth>" >&2; exit 2; }
width=${BASH_REMATCH[1]} height=${BASH_REMATCH[2]} depth=${BASH_REMATCH[3]}
scaled=()
[[ $dpi == 96 ]] || scaled=(-dpi "$dpi" -noreset)
Xvfb -displayfd 3 -screen 0 "$((width * dpi / 96))x$((height * dpi / 96))x$depth" "${scaled[@]}" -nolisten tcp \
    3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
stop() {
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    rm -rf "$dir"
}
trap stop EXIT
read -r number <"$dir/display"
if [[ -z ${number:-} ]]; then
    echo "with-xvfb: Xvfb did not start:" >&2
    cat "$dir/xvfb.log" >&2
    exit 1
fi
if [[ $dpi != 96 ]]; then
    command -v xrdb >/dev/null || { echo "with-xvfb: xrdb is missing: scripts/setup.sh installs it" >&2; exit 1; }
    echo "Xft.dpi: $dpi" | DISPLAY=":$number" xrdb -nocpp -merge ||
        { echo "with-xvfb: the X server did not take Xft.dpi" >&2; exit 1; }
fi
DISPLAY=":$number" "$@"
