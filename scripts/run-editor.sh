#!/usr/bin/env bash
# Builds the standalone editor and starts it, by default on the simulated
# instrument (played inside the editor's process over the in-process MIDI
# service, so that it comes online and synchronises without hardware).
#
#     scripts/run-editor.sh [--midi alsa|jack] [--staged <build dir>] [document.V4E]
#
# --midi alsa|jack   meet a real instrument over that MIDI service instead
# --staged <dir>     start what a build tree has staged already: no setup,
#                    no build (the tests run the AddressSanitizer build so)
#
# Without --staged it runs scripts/setup.sh and builds the release preset's
# staged editor (build/release/standalone/). The run keeps documents,
# settings and window places where the person's own live (their home and
# XDG folders), never inside the build tree.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

midi=simulated
build=""
arguments=()
while (($#)); do
    case $1 in
    --midi)
        [[ ${2:-} == alsa || ${2:-} == jack ]] || { echo "run-editor: --midi takes alsa or jack" >&2; exit 2; }
        midi=$2
        shift 2
        ;;
    --staged)
        [[ -d ${2:-} ]] || { echo "run-editor: --staged takes a build folder" >&2; exit 2; }
        build=$(cd "$2" && pwd)
        shift 2
        ;;
    *)
        arguments+=("$1")
        shift
        ;;
    esac
done

if [[ -z $build ]]; then
    "$root/scripts/setup.sh"
    cd "$root"
    cmake --preset release >/dev/null
    cmake --build --preset release --target stage_standalone
    build="$root/build/release"
fi

stage="$build/standalone"
[[ -x $stage/bin/standalone_host ]] || { echo "run-editor: nothing staged in $stage" >&2; exit 1; }
if [[ $midi == simulated ]]; then
    export KELTA_KELTB_INSTRUMENT_LIBRARY="$stage/lib/libkelta_instrument.so"
else
    unset KELTA_KELTB_INSTRUMENT_LIBRARY
    export KELTA_MIDI_SERVICE="$midi"
fi
exec "$stage/bin/standalone_host" "${arguments[@]}"
