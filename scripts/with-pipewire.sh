#!/usr/bin/env bash
# Runs a command as a JACK program on PipeWire's JACK: a PipeWire daemon and
# its session manager of their own (a private runtime folder and session
# bus, so parallel runs and a desktop's own PipeWire never meet; PipeWire's
# dummy driver runs the graph without sound hardware), the command under
# pw-jack, everything stopped when it ends.
#
#     scripts/with-pipewire.sh <command> [argument...]
set -uo pipefail
if [[ -z ${KELTA_PIPEWIRE_SESSION:-} ]]; then
    # The bus daemon's one line about a limit it may not raise is left out.
    exec env KELTA_PIPEWIRE_SESSION=1 dbus-run-session -- "$0" "$@" \
        2> >(grep -v --line-buffered 'Failed to set fd limit' >&2)
fi
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
unset PIPEWIRE_REMOTE PIPEWIRE_RUNTIME_DIR JACK_DEFAULT_SERVER
pipewire >"$runtime/pipewire.log" 2>&1 &
daemon=$!
session=
stop() {
    [[ -n $session ]] && kill "$session" 2>/dev/null && wait "$session" 2>/dev/null
    kill "$daemon" 2>/dev/null
    wait "$daemon" 2>/dev/null
    rm -rf "$runtime"
}
trap stop EXIT
# The daemon's socket, then a JACK client that the graph runs: the session
# manager has linked the dummy driver by then.
for _ in $(seq 200); do
    [[ -S $runtime/pipewire-0 ]] && break
    kill -0 "$daemon" 2>/dev/null || break
    sleep 0.05
done
if [[ ! -S $runtime/pipewire-0 ]]; then
    echo "with-pipewire: the PipeWire daemon did not start:" >&2
    cat "$runtime/pipewire.log" >&2
    exit 1
fi
wireplumber >"$runtime/wireplumber.log" 2>&1 &
session=$!
if ! pw-jack jack_wait --wait --timeout 20 >/dev/null 2>&1; then
    echo "with-pipewire: PipeWire's JACK does not answer:" >&2
    cat "$runtime/pipewire.log" "$runtime/wireplumber.log" >&2
    exit 1
fi
pw-jack "$@"
