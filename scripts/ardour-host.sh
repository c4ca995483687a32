# Sourced by the checks in a real VST 3 host, Ardour 7: the plug-in bundle
# of a build tree, installed into the check's own home folder, and how the
# host runs with it.
#
#   find_bundle <folder...>   prints the first KELTA_KELTB.vst3 below the
#                             folders (not the tests' bundles)
#   install_bundle <bundle> <work folder>
#                             copies the bundle into $HOME/.vst3 and sets
#                             `installed` (the copy), `module` (its shared
#                             object) and `host` (the command prefix that
#                             runs the host); answers 1 when the copy has no
#                             module
#
# The copy is dated back before the scan: Ardour 7.3 takes the scanner's
# cache only when it is newer than the module. A bundle built with
# AddressSanitizer runs in the host with the sanitizers' run-times
# preloaded (scripts/sanitizer-host.sh; `sanitized` is 1 then).

source "$(dirname "${BASH_SOURCE[0]}")/sanitizer-host.sh"

find_bundle() {
    find "$@" -type d -name KELTA_KELTB.vst3 -not -path '*/hostcheck/*' -not -path '*/vst3-test/*' -print -quit 2>/dev/null || true
}

install_bundle() {
    local bundle=$1 work=$2
    mkdir -p "$HOME/.vst3"
    cp -RL "$bundle" "$HOME/.vst3/"
    installed=$HOME/.vst3/$(basename "$bundle")
    find "$installed" -exec touch -d '2 minutes ago' {} +
    module=$installed/Contents/x86_64-linux/$(basename "$bundle" .vst3).so
    [[ -f $module ]] || return 1
    sanitizer_host "$module" "$work"
}
