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
sanitizer_host() {
    local module=$1 work=$2 asan ubsan
    local source_tree
    source_tree=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    host=(env)
    sanitized=0
    asan=$(ldd "$module" | awk '$1 ~ /^libasan\.so/ {print $3}') || true
    [[ -n $asan ]] || return 0
    ubsan=$(ldd "$module" | awk '$1 ~ /^libubsan\.so/ {print $3}') || true
    cc -shared -fPIC -O2 -Wl,-z,initfirst -o "$work/sanitizer-first.so" \
        "$source_tree/vst/hostcheck/tests/fixture/SanitizerFirst.c"
    host=(env "LD_PRELOAD=$asan $work/sanitizer-first.so${ubsan:+ $ubsan}"
          "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1" "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
    sanitized=1
}
