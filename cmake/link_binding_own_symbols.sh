#!/bin/sh
# The link launcher: runs the link command it is given. A shared library is
# linked with a dynamic list of the weak data and thread-local objects its
# inputs define (inline and template static members, statics of inline
# functions, guard variables, type names), so that it binds every other
# reference to what it defines itself, and loading it looks up only those
# and what other objects define. The listed objects stay one object for the
# process: the first loaded definition serves every library that defines
# one, as before. Type information objects and virtual tables of classes
# without a key function are bound in each library: copies of one class's
# type information point to its one name, which is what the run-time and
# the sanitizers compare. Programs are linked as they are.
set -eu

shared=false
inputs=
for argument in "$@"; do
    case $argument in
    -shared) shared=true ;;
    @*)
        # Objects and archives listed in a response file.
        for word in $(cat "${argument#@}"); do
            case $word in *.o | *.a) inputs="$inputs $word" ;; esac
        done
        ;;
    *.o | *.a) inputs="$inputs $argument" ;;
    esac
done

if ! $shared; then
    exec "$@"
fi

list=$(mktemp)
trap 'rm -f "$list"' EXIT
# readelf's columns: number, value, size, type, binding, visibility,
# section, name. _ZTI, _ZTV, _ZTT and _ZTC name type information, virtual
# tables and their construction tables.
# shellcheck disable=SC2086
{
    echo '{'
    readelf -sW $inputs | awk '
        NF >= 8 && ($5 == "WEAK" || $5 == "UNIQUE") && ($4 == "OBJECT" || $4 == "TLS") && $7 != "UND" &&
        $8 !~ /^_ZT[IVTC]/ { print "  \"" $8 "\";" }' | sort -u
    echo '};'
} >"$list"
"$@" "-Wl,--dynamic-list=$list"
