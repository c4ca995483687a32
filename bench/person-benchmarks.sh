#!/usr/bin/env bash
# Runs what a person meets of the editor on a built tree and prints the
# table: editor_person_bench (the staged editor with the timing hook, on an
# X server of its own), main_window_bench's part switches through the real
# panels on an X server and offscreen, and the plug-in's editor in our test
# host (vst_bundle_bench's stages). Each program's JSON output is kept in
# <build>/person-bench/.
#
#     bench/person-benchmarks.sh [build folder, build/release unless given]
#
# KELTA_PERSON_BENCH_PROCESSES sets the processes a case (3), and
# KELTA_PERSON_BENCH_LONG=1 adds the idle first minute.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
out="$build/person-bench"
mkdir -p "$out"
json() { echo "--benchmark_out=$out/$1.json" --benchmark_out_format=json; }

"$root/scripts/with-xvfb.sh" "$build/bin/editor_person_bench" $(json editor-xcb)
"$root/scripts/with-xvfb.sh" env QT_QPA_PLATFORM=xcb "$build/bin/main_window_bench" \
    --benchmark_filter=partSwitchThroughTheWholeWindow $(json window-xcb)
QT_QPA_PLATFORM=offscreen "$build/bin/main_window_bench" --benchmark_filter=partSwitchThroughTheWholeWindow \
    $(json window-offscreen)
"$root/scripts/with-xvfb.sh" "$build/bin/vst_bundle_bench" --benchmark_filter=BM_RealBundleStages $(json bundle)
"$root/tools/person_bench_table.py" "$out"/editor-xcb.json "$out"/window-xcb.json "$out"/window-offscreen.json \
    "$out"/bundle.json
