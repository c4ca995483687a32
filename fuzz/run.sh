#!/bin/sh
# Builds the libFuzzer targets with clang and runs each for the given number
# of seconds (default 60): fuzz/run.sh [seconds] [build dir]
set -e
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${2:-$root/build/fuzz}

if ! ls /usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
    apt-get install -y libclang-rt-14-dev
fi

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DKELTA_FUZZ=ON -DKELTA_TESTS=OFF -DKELTA_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
targets="fuzz_index_file fuzz_waveform_data fuzz_wav fuzz_aiff"
cmake --build "$build" --target $targets

# Seeds: small valid files of each kind.
seeds=$build/seeds
mkdir -p "$seeds/fuzz_wav" "$seeds/fuzz_aiff" "$seeds/fuzz_index_file" "$seeds/fuzz_waveform_data"
if command -v sox >/dev/null; then
    sox -q -n -r 22050 -c 2 -b 16 "$seeds/fuzz_wav/stereo.wav" synth 0.002 sine 440
    sox -q -n -r 96000 -c 1 -b 16 "$seeds/fuzz_aiff/mono.aif" synth 0.002 sine 440
fi
printf 'PChd\0\0\0\4\0\0\0\1Entr\0\0\0\14\0\0\0\1\0\1a\0b.vce\0' >"$seeds/fuzz_index_file/one.idx"
printf '\1\0\0\0' >"$seeds/fuzz_waveform_data/empty.wfm"

status=0
for target in $targets; do
    corpus=$build/corpus/$target
    mkdir -p "$corpus"
    echo "== $target ($seconds s)"
    if ! ASAN_OPTIONS=detect_leaks=1 "$build/bin/$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$build/$target-" "$corpus" "$seeds/$target" 2>"$build/$target.log"; then
        status=1
        echo "   finding: see $build/$target.log"
    fi
    grep -E 'stat::number_of_executed_units|stat::peak_rss_mb' "$build/$target.log" | sed 's/^/   /'
done
exit $status
