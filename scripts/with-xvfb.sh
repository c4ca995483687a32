#!/usr/bin/env bash
# Runs a command on an X server of its own: an Xvfb that picks a free display
# number itself (so parallel runs never meet), stopped when the command ends.
#
#     scripts/with-xvfb.sh <command> [argument...]
#
# KELTA_XVFB_SCREEN chooses the screen (default 1280x1024x24).
set -uo pipefail
dir=$(mktemp -d)
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 "${KELTA_XVFB_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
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
DISPLAY=":$number" "$@"
