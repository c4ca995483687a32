#!/usr/bin/env bash
# Runs a command while three busy loops per usable core run at the same
# priority, as on a loaded machine, and returns the command's exit status.
# The loops end with the command, however it ends.
#
#     scripts/under-load.sh [command [argument...]]
#
# Without a command it runs the whole test suite of the asan preset. Run
# under taskset (taskset -c 0,1 scripts/under-load.sh ...) the loops and the
# command share the cores taskset names.
set -uo pipefail
cores=$(nproc)
if (($# == 0)); then
    cd "$(dirname "$0")/.." || exit 1
    set -- ctest --preset asan -j "$cores"
fi
burners=()
stop() {
    ((${#burners[@]})) && kill "${burners[@]}" 2>/dev/null
    wait "${burners[@]}" 2>/dev/null
}
trap stop EXIT
trap 'exit 130' INT TERM
for ((i = 0; i < 3 * cores; ++i)); do
    (while :; do :; done) &
    burners+=($!)
done
"$@"
