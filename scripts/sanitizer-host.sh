# Sourced by the checks that load the plug-in bundle into a host program
# built without the sanitizers (Ardour, the VST 3 validator).
#
#     sanitizer_host <plug-in module> <work folder>
#
# sets the array `host` to the command that runs the host: `env` as it is,
# or, for a module built with AddressSanitizer, with the sanitizer's
# run-time preloaded, started before every other library of the host
# (vst/hostcheck/tests/fixture/SanitizerFirst.c says why), and leak checks
# off: the host's own leaks are not the plug-in's. `sanitized` is 1 then,
# else 0.
#
# A module built with ThreadSanitizer cannot run in such a host at all: its
# run-time needs more static TLS than a library loaded after start-up gets
# ("cannot allocate memory in static TLS block"), and preloading it would
# check the whole host. `unhostable` names that reason then (else it is
# empty), and the callers skip their check with it.
sanitizer_host() {
    local module=$1 work=$2 asan ubsan
    local source_tree
    source_tree=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    host=(env)
    sanitized=0
    unhostable=
    if ldd "$module" | awk '$1 ~ /^libtsan\.so/ {found=1} END {exit !found}'; then
        unhostable="the bundle is built with ThreadSanitizer, whose run-time a host built without it cannot load"
        return 0
    fi
    asan=$(ldd "$module" | awk '$1 ~ /^libasan\.so/ {print $3}') || true
    [[ -n $asan ]] || return 0
    ubsan=$(ldd "$module" | awk '$1 ~ /^libubsan\.so/ {print $3}') || true
    cc -shared -fPIC -O2 -Wl,-z,initfirst -o "$work/sanitizer-first.so" \
        "$source_tree/vst/hostcheck/tests/fixture/SanitizerFirst.c"
    host=(env "LD_PRELOAD=$asan $work/sanitizer-first.so${ubsan:+ $ubsan}"
          "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1" "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
    sanitized=1
}
