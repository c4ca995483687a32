#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh
cmake --preset asan >/dev/null
# Each step reports its time: the build's CPU time (user + system, summed
# over every compiler run) and the tests' wall time.
TIMEFORMAT='build time: %3U s user + %3S s system CPU (%1R s wall)'
time cmake --build --preset asan
TIMEFORMAT='test time: %1R s wall (CTest)'
time ctest --preset asan -j "$(nproc)"
