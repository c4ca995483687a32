#!/usr/bin/env bash
# Takes the pictures of the user's guide (docs/guide/pictures/, which the
# README shows too) from the staged editor as a person sees it: started as
# the README's run command starts it (scripts/run-editor.sh, on the simulated
# instrument) on an X server of its own (scripts/with-xvfb.sh, the xcb
# platform), online, each screen reached with the server's own pointer and
# keys (scripts/guide-pictures-drive.py) and its window grabbed:
#
#     scripts/guide-pictures.sh [build folder]
#     scripts/guide-pictures.sh --short [build folder]
#
# Without a build folder it builds the release preset's staged editor and
# takes that one; with one it takes what that folder has staged. When a
# screen is not reached, the editor is not online, or a picture the guide
# shows was not taken, nothing is copied and the window as last seen is kept
# in <build folder>/guide-pictures-failed/. --short walks the first two
# screens only and copies nothing (the test run does that).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
python=/usr/bin/python3
short=()
if [[ ${1:-} == --short ]]; then
    short=(--short)
    shift
fi
if [[ -n ${1:-} ]]; then
    build=$(cd "$1" && pwd)
else
    cd "$root"
    cmake --preset release >/dev/null
    cmake --build --preset release -j3 --target stage_standalone
    build="$root/build/release"
fi
[[ -x $build/standalone/bin/standalone_host ]] || { echo "guide-pictures: nothing staged in $build/standalone" >&2; exit 1; }
command -v Xvfb >/dev/null && "$python" -c 'import Xlib.ext.xtest' 2>/dev/null ||
    { echo "guide-pictures: Xvfb or python3-xlib is missing: scripts/setup.sh installs them" >&2; exit 1; }

taken=$(mktemp -d)
trap 'rm -rf "$taken"' EXIT
failed="$build/guide-pictures-failed"
rm -rf "$failed"
if ! "$root/scripts/with-xvfb.sh" "$python" "$root/scripts/guide-pictures-drive.py" "${short[@]}" "$build" "$taken"; then
    mkdir -p "$failed"
    cp "$taken"/failed.png "$taken"/editor.log "$failed"/ 2>/dev/null || true
    echo "guide-pictures: nothing is copied; the window as last seen and the editor's output are in $failed" >&2
    exit 1
fi
((${#short[@]} == 0)) || exit 0

# Every picture the guide and the README show must have been taken now.
guide="$root/docs/guide/pictures"
shown=$( (grep -o 'src="pictures/[^"]*"' "$root/docs/guide/VST_KELTA_KELTB.html" | sed 's|src="pictures/||; s|"$||'
    grep -o '](docs/guide/pictures/[^)]*)' "$root/README.md" | sed 's|](docs/guide/pictures/||; s|)$||') | sort -u)
missing=0
for picture in $shown; do
    if [[ ! -f $taken/$picture ]]; then
        echo "guide-pictures: $picture is shown but was not taken" >&2
        missing=1
    fi
done
((missing == 0)) || exit 1

rm -f "$guide"/*.png
mkdir -p "$guide"
for picture in $shown; do
    cp "$taken/$picture" "$guide/$picture"
done
echo "guide-pictures: $(wc -w <<<"$shown") pictures taken into docs/guide/pictures"
