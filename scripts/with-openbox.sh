#!/usr/bin/env bash
# Runs a command on an X server of its own (scripts/with-xvfb.sh) of
# 1600x1000 pixels under a real window manager, openbox, which frames,
# places and titles the windows as on a person's desktop. The command starts
# once openbox manages the screen; openbox ends with the server.
#
#     scripts/with-openbox.sh <command> [argument...]
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [[ ${1:-} != --inside ]]; then
    command -v openbox >/dev/null || { echo "with-openbox: openbox is not installed" >&2; exit 1; }
    KELTA_XVFB_SCREEN=1600x1000x24 exec "$root/scripts/with-xvfb.sh" "$0" --inside "$@"
fi
shift
log=$(mktemp)
openbox >"$log" 2>&1 &
openbox=$!
trap 'kill "$openbox" 2>/dev/null; wait "$openbox" 2>/dev/null; rm -f "$log"' EXIT
# openbox manages the screen once the root names its check window.
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    kill -0 "$openbox" 2>/dev/null || { echo "with-openbox: openbox did not start:" >&2; cat "$log" >&2; exit 1; }
    sleep 0.05
done
"$@"
