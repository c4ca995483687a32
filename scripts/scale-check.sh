#!/usr/bin/env bash
# Checks the staged standalone editor on desktops of three densities: an X
# server of its own (scripts/with-xvfb.sh) with Xft.dpi 96, 144 and 192 (1x,
# 1.5x and 2x) each, the editor started as the run command starts it on the
# simulated instrument, with a home folder of its own (removed afterwards).
# At each the window covers the editor's layout at the scale and comes
# online; at 1.5x and 2x it is the 1x window at more pixels
# (scripts/scale-check-drive.py says how that is measured). The pictures are
# kept as editor-1x.png, editor-1.5x.png and editor-2x.png in the folder
# given (by default build/scale-check).
#
#     scripts/scale-check.sh [build folder] [picture folder]
#
# Without a staged editor in the build folder (by default build/release) the
# check is skipped with exit status 77.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build/release}
pictures=${2:-$here/build/scale-check}
python=/usr/bin/python3
[[ -x $build/standalone/bin/standalone_host ]] || { echo "scale-check: nothing staged in $build" >&2; exit 77; }
"$python" -c 'import Xlib' 2>/dev/null || { echo "scale-check: python3-xlib is missing: scripts/setup.sh installs it" >&2; exit 1; }
mkdir -p "$pictures"
pictures=$(cd "$pictures" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME
mkdir -p "$HOME"
for dpi in 96 144 192; do
    name=$(awk -v d="$dpi" 'BEGIN { printf "%gx", d / 96 }')
    KELTA_XFT_DPI=$dpi "$here/scripts/with-xvfb.sh" "$python" "$here/scripts/scale-check-drive.py" \
        "$(awk -v d="$dpi" 'BEGIN { print d / 96 }')" "$pictures/editor-$name.png" -- \
        "$here/scripts/run-editor.sh" --staged "$build" ||
        { echo "scale-check: FAILED at Xft.dpi $dpi" >&2; exit 1; }
done
for scale in 1.5 2; do
    "$python" "$here/scripts/scale-check-drive.py" --same "$pictures/editor-1x.rgb" "$pictures/editor-${scale}x.rgb" "$scale" ||
        { echo "scale-check: FAILED at ${scale}x" >&2; exit 1; }
done
echo "scale-check: passed"
