#!/usr/bin/env bash
# Compiles and links every fuzz target of fuzz/CMakeLists.txt with clang, the
# fuzz build's compiler, and with it every library the targets link: the
# test run's proof that fuzz/run.sh can build them. It is kept cheap: no
# optimisation, no debug information and no sanitizers in the libraries
# (the targets themselves keep the instrumentation kelta_fuzzer gives them).
#
#     fuzz/compile-check.sh [--build DIR]    (default build/fuzz-check)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/fuzz-check
if [[ ${1:-} == --build ]]; then
    build=$2
fi
mapfile -t targets < <(sed -n 's/^kelta_fuzzer(\([a-z_0-9]*\) .*/\1/p' "$root/fuzz/CMakeLists.txt")
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DKELTA_FUZZ=ON -DKELTA_TESTS=OFF -DKELTA_BENCH=OFF \
    -DCMAKE_BUILD_TYPE= >/dev/null
cmake --build "$build" --target "${targets[@]}"
