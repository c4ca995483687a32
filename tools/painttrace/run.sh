#!/usr/bin/env bash
# Runs the staged editor of a build folder on an X server of its own, online
# with the simulated instrument, with a home of its own and the paint hook
# preloaded; the hook's report goes to the file given.
#
#     tools/painttrace/run.sh <build dir> <switch|controlset> <report>
#
# (cmake --build --preset release --target stage_standalone painttrace)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(cd "$1" && pwd)
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache
export PAINTTRACE_CASE=$2 PAINTTRACE_OUT=$3
export KELTA_KELTB_INSTRUMENT_LIBRARY="$build/standalone/lib/libkelta_instrument.so"
LD_PRELOAD="$build/lib/libpainttrace.so" \
    "$root/scripts/with-xvfb.sh" timeout 300 "$build/standalone/bin/standalone_host" >"$3.log" 2>&1 || true
