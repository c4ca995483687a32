#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number
# of seconds (default 60), starting from its seed corpus in fuzz/corpus/.
#
#     fuzz/run.sh [--merge] [--jobs N] [--build DIR] [seconds] [target...]
#
# Without targets it runs every target of fuzz/CMakeLists.txt, N at a time
# (default 1). New inputs go to the build's own corpus (DIR/corpus/<target>);
# --merge then adds those that reach new code to fuzz/corpus/<target>, for
# committing. Findings are left as DIR/<target>-crash-… and named in the
# target's log, DIR/<target>.log; the run then ends with status 1.
# A target with a dictionary, fuzz/dict/<target>.dict, is given it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/fuzz
merge=0
jobs=1
while (($#)); do
    case $1 in
        --merge) merge=1 ;;
        --jobs) jobs=$2; shift ;;
        --build) build=$2; shift ;;
        *) break ;;
    esac
    shift
done
seconds=${1:-60}
(($#)) && shift
targets=("$@")
if ((${#targets[@]} == 0)); then
    mapfile -t targets < <(sed -n 's/^kelta_fuzzer(\([a-z_0-9]*\) .*/\1/p' "$root/fuzz/CMakeLists.txt")
fi

if ! ls /usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
    apt-get install -y libclang-rt-14-dev
fi

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DKELTA_FUZZ=ON -DKELTA_TESTS=OFF -DKELTA_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" --target "${targets[@]}"

# The longest input of the document targets: one that holds a whole small
# document of the target and its seeds. A host state or an editor project
# image of the editor stack's model parts of both modes is about 177 KiB; a
# host's blob as the editor shell's bridge saves it, with the content store's
# user voices, 473 KiB; for the import list a whole document of a few user
# voices (the writer's document of every user voice, 472 KiB, is kept for
# the replay and cut to this here: each of its voices is read on its own, so
# one input of it takes seconds). The other targets let libFuzzer choose.
declare -A max_len=(
    [fuzz_host_state]=196608
    [fuzz_memapi_host_state]=196608
    [fuzz_editor_project_image]=196608
    [fuzz_shell_load]=524288
    [fuzz_import_list]=65536
)

# Options of single targets. These keep the objects they load into from one
# input to the next (the memory API object with its threads, the editor stack
# with its model, content store and document), so many inputs end with more
# allocations than frees; libFuzzer would then run each of them again under a
# leak scan of the whole heap, which took three quarters of the memory API
# target's time and a twentieth of the editor stack targets'. A leak is still
# reported by the scan when the run ends.
declare -A extra=(
    [fuzz_memapi_host_state]=-detect_leaks=0
    [fuzz_host_state]=-detect_leaks=0
    [fuzz_editor_project_image]=-detect_leaks=0
    [fuzz_shell_load]=-detect_leaks=0
    [fuzz_import_list]=-detect_leaks=0
)

fuzz_one() {
    local target=$1 corpus=$build/corpus/$1 seeds=$root/fuzz/corpus/$1 log=$build/$1.log status=0
    local options=() dict=$root/fuzz/dict/$1.dict
    [[ -f $dict ]] && options+=(-dict="$dict")
    [[ -n ${max_len[$target]:-} ]] && options+=(-max_len="${max_len[$target]}")
    [[ -n ${extra[$target]:-} ]] && options+=("${extra[$target]}")
    mkdir -p "$corpus"
    # The allocator keeps the memory it has mapped: giving freed pages back
    # to the system every few seconds (2-3 % of a document target's time)
    # also made it fault them in again on the next allocations.
    ASAN_OPTIONS=detect_leaks=1:allocator_release_to_os_interval_ms=-1 "$build/bin/$target" -max_total_time="$seconds" -print_final_stats=1 \
        "${options[@]}" -artifact_prefix="$build/$target-" "$corpus" "$seeds" >"$log" 2>&1 || status=1
    if ((merge && status == 0)); then
        # An input joins the seeds only for code it reaches first, not for
        # new hit counts of code reached before: the replay of every corpus
        # stays short.
        "$build/bin/$target" -merge=1 -use_counters=0 "$seeds" "$corpus" >>"$log" 2>&1 || status=1
    fi
    {
        echo "== $target ($seconds s)"
        ((status == 0)) || echo "   finding: see $log"
        grep -E 'stat::number_of_executed_units|stat::peak_rss_mb|^#[0-9]+[[:space:]]+DONE' "$log" | sed 's/^/   /'
    } >"$log.summary"
}

for target in "${targets[@]}"; do
    while (($(jobs -rp | wc -l) >= jobs)); do
        wait -n || true
    done
    fuzz_one "$target" &
done
wait || true
status=0
for target in "${targets[@]}"; do
    cat "$build/$target.log.summary"
    ! grep -q finding "$build/$target.log.summary" || status=1
done
exit $status
