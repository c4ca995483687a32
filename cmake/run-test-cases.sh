#!/usr/bin/env bash
# Runs the cases of a GoogleTest program that a filter selects (one suite, as
# CTest runs it) in one process, and names every case that does not pass.
#
#     cmake/run-test-cases.sh <seconds per case> <program> --gtest_filter=<filter> [argument...]
#
# A case that runs longer than the given time is stopped. A case that ends
# its process (a crash, a sanitizer's abort, a stop) is named, and the cases
# not yet run go on in a fresh process. A fault after the last case (a leak
# found at exit) fails the run too. The program runs in a process group of
# its own, so that what it starts is stopped with it, with a home (HOME and
# the XDG folders) of its own, removed at the end.
#
# Exit status: 0 when every case passed or was skipped, 77 when every case
# was skipped, 1 otherwise.
set -uo pipefail
limit=$1
program=$2
filter=${3#--gtest_filter=}
shift 3

dir=$(mktemp -d)
child=

# A home of the run's own: the cases' settings, caches and files below the
# home (Qt's test-mode settings among them) are neither a person's nor those
# of another suite running at the same time.
export HOME=$dir/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_STATE_HOME=$HOME/.local/state \
    XDG_CACHE_HOME=$HOME/.cache
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME" "$XDG_CACHE_HOME"
stop() {
    [[ -n $child ]] && kill -KILL -- "-$child" 2>/dev/null
    rm -rf "$dir"
}
trap stop EXIT
trap 'exit 1' INT TERM

declare -A outcome=() # case -> OK, FAILED or SKIPPED
problems=()
pattern_run='^\[ RUN      \] (.+)$'
pattern_end='^\[ +(OK|FAILED|SKIPPED) +\] ([^ ,]+)'

# Runs the cases that a filter selects in one process, with the arguments
# after it. Sets `current` to the case that ended the process (by a crash
# or by running over the time; empty when the process ended otherwise).
run() {
    local filter=$1 fifo=$dir/output line ended= complete=0 failures=0 started=$SECONDS left status
    shift
    rm -f "$fifo"
    mkfifo "$fifo"
    setsid "$program" "--gtest_filter=$filter" "$@" >"$fifo" 2>&1 &
    child=$!
    exec {out}<"$fifo"
    current=
    while :; do
        left=$((started + limit - SECONDS))
        if ((left <= 0)); then
            ended=timeout
            break
        fi
        if IFS= read -r -t "$left" -u "$out" line; then
            printf '%s\n' "$line"
            if [[ $line =~ $pattern_run ]]; then
                current=${BASH_REMATCH[1]}
                started=$SECONDS
            elif [[ -n $current && $line =~ $pattern_end && ${BASH_REMATCH[2]} == "$current" ]]; then
                outcome[$current]=${BASH_REMATCH[1]}
                [[ ${BASH_REMATCH[1]} == FAILED ]] && ((++failures))
                current=
                started=$SECONDS
            elif [[ $line == "[==========] "*" ran."* ]]; then
                complete=1
            fi
        elif (($? > 128)); then
            ended=timeout
            break
        else
            [[ -n $line ]] && printf '%s\n' "$line"
            break
        fi
    done
    [[ $ended == timeout ]] && kill -KILL -- "-$child" 2>/dev/null
    wait "$child" 2>/dev/null
    status=$?
    child=
    exec {out}<&-
    if [[ -z $ended ]] && ((!complete)); then
        ended=crash
    fi
    if [[ $ended == timeout && -n $current ]]; then
        outcome[$current]="ran over $limit s and was stopped"
    elif [[ $ended == timeout ]]; then
        problems+=("the program ran over $limit s outside its cases and was stopped")
    elif [[ -n $ended && -n $current ]]; then
        outcome[$current]="ended its process (status $status)"
    elif [[ -n $ended ]]; then
        problems+=("the program ended with status $status outside its cases")
    elif ((status != 0 && failures == 0)); then
        problems+=("the program ended with status $status after its cases passed (a fault at exit, such as a leak: see above)")
    fi
}

arguments=("$@")
run "$filter" "${arguments[@]}"
while [[ -n $current ]]; do
    echo "run-test-cases: $current ${outcome[$current]}; the cases not yet run go on in a fresh process"
    [[ $filter == *-* ]] && separator=: || separator=-
    run "$filter$separator$(IFS=:; echo "${!outcome[*]}")" "${arguments[@]}"
done

failed=()
passed=0
skipped=0
for name in "${!outcome[@]}"; do
    case ${outcome[$name]} in
        OK) ((++passed)) ;;
        SKIPPED) ((++skipped)) ;;
        FAILED) failed+=("$name") ;;
        *) failed+=("$name ${outcome[$name]}") ;;
    esac
done
if ((${#failed[@]} || ${#problems[@]})); then
    echo
    echo "run-test-cases: $passed passed, $skipped skipped, ${#failed[@]} failed:"
    printf '    %s\n' "${failed[@]}" "${problems[@]}" | sort -u
    exit 1
fi
if ((skipped && !passed)); then
    exit 77
fi
exit 0
