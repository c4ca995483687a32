#!/usr/bin/env bash
# Runs the VST 3 SDK's conformance test (its validator) on a plug-in bundle
# as a host loads it:
#
#     vst/validator/run-validator.sh <build folder> <bundle.vst3> [validator options, -e for all tests]
#
# The validator comes from the sources in shared/vst3-validator, the first
# such folder beside the source tree or beside a folder above it (or the
# folder KELTA_VST3_VALIDATOR_SOURCE names). It is built once into
# <build folder>/vst3-validator, by one job (it takes 2-3 CPU-minutes and
# runs beside other tests) and by one run at a time, and kept: a folder of
# sources read-only is never written.
#
# Each run has a home and XDG folders of its own (removed afterwards) and
# reaches no JACK server and starts none: it checks the plug-in's VST 3
# interfaces, not its MIDI, and the extensive run makes and ends hundreds of
# instances, whose MIDI clients would come and go on the server the tests
# beside it share. A bundle built with the sanitizers runs with their
# run-times preloaded (scripts/sanitizer-host.sh).
#
# Exit status 0 when every test passed, 1 when any failed, 77 (skipped)
# without the validator's sources, without the bundle or with a bundle built
# with ThreadSanitizer, which a validator built without it cannot load.
set -euo pipefail

source_tree=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:?the build folder}
bundle=${2:?the bundle}
shift 2

skip() {
    echo "vst3-validator: skipped: $*"
    exit 77
}
fail() {
    echo "vst3-validator: FAILED: $*" >&2
    exit 1
}

find_sources() {
    if [[ -n ${KELTA_VST3_VALIDATOR_SOURCE:-} ]]; then
        echo "$KELTA_VST3_VALIDATOR_SOURCE"
        return
    fi
    local folder=$source_tree
    while [[ $folder != / ]]; do
        folder=$(dirname "$folder")
        if [[ -f $folder/shared/vst3-validator/build.sh ]]; then
            echo "$folder/shared/vst3-validator"
            return
        fi
    done
}
sources=$(find_sources)
[[ -n $sources && -f $sources/build.sh ]] || skip "no validator sources (shared/vst3-validator)"
[[ -d $bundle ]] || skip "no bundle $bundle"
module=$bundle/Contents/x86_64-linux/$(basename "$bundle" .vst3).so
[[ -f $module ]] || fail "no module $module"

out=$build/vst3-validator
validator=$out/validator
mkdir -p "$out"
(
    flock 9
    if [[ ! -x $validator ]]; then
        echo "vst3-validator: building the validator into $out"
        CMAKE_BUILD_PARALLEL_LEVEL=1 bash "$sources/build.sh" "$out" >/dev/null || fail "the validator did not build"
    fi
) 9>"$out.lock"
[[ -x $validator ]] || fail "no validator $validator"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/config" "$work/cache" "$work/data" "$work/runtime"
chmod 700 "$work/runtime"

source "$source_tree/scripts/sanitizer-host.sh"
sanitizer_host "$module" "$work"
[[ -z $unhostable ]] || skip "$unhostable"

echo "vst3-validator: $validator $* $bundle"
status=0
"${host[@]}" HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" \
    XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime" \
    JACK_DEFAULT_SERVER="kelta-validator-$$" JACK_NO_START_SERVER=1 \
    "$validator" "$@" "$bundle" >"$work/validator.log" 2>&1 || status=$?
grep -E 'Result:|tests passed|tests failed' "$work/validator.log" | tail -n 3 || true
if [[ $status != 0 ]]; then
    grep -B 3 -A 3 -E 'ERROR|FAILED|Failed' "$work/validator.log" >&2 || tail -n 60 "$work/validator.log" >&2
    fail "the validator answered $status"
fi
echo "vst3-validator: passed"
