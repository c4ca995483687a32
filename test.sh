#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, compiles the fuzz targets with clang and runs
# every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh
cmake --preset asan >/dev/null
# Each step reports its time: the build's CPU time (user + system, summed
# over every compiler run) and the tests' wall time. The build also reports
# how many of the units it compiled could not use their precompiled header
# (an error, so a failed build shows which).
log=build/asan/build-output.log
status=0
TIMEFORMAT='build time: %3U s user + %3S s system CPU (%1R s wall)'
time cmake --build --preset asan 2>&1 | tee "$log" || status=$?
echo "precompiled header rejected by: $(grep -c 'invalid-pch\]' "$log" || true) units"
if [ "$status" -ne 0 ]; then
  exit "$status"
fi
# The fuzz targets compile with clang, as fuzz/run.sh builds them.
TIMEFORMAT='fuzz targets with clang: %3U s user + %3S s system CPU (%1R s wall)'
time fuzz/compile-check.sh >build/fuzz-check-output.log 2>&1 || {
  status=$?
  tail -n 50 build/fuzz-check-output.log
  exit "$status"
}
TIMEFORMAT='test time: %1R s wall (CTest)'
time ctest --preset asan -j "$(nproc)"
