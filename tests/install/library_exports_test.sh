#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The writer library shows the functions that its public headers mark TARVELIC_REPORTING_API, all
# of them: a shared library exports those and nothing else, under the SONAME of its major
# version; a static archive defines them.
# Usage: library_exports_test.sh LIBRARY SHARED_LIBRARY|STATIC_LIBRARY VERSION HEADER...
set -u
library=$1
type=$2
version=$3
shift 3
source "$(dirname "$0")/../check_helpers.sh"
have nm "Debian: binutils" || finish
have readelf "Debian: binutils" || finish

# Each marked declaration's function, by its qualified name: the writer's are all in one namespace.
marked='s/^TARVELIC_REPORTING_API .*[ *&]\([A-Za-z_][A-Za-z0-9_]*\)(.*/Tarvelic::Reporting::\1/p'
declared=$(sed -n "$marked" "$@" | sort -u)
[ -n "$declared" ] || fail "no function is marked TARVELIC_REPORTING_API in: $*"
# nm's demangled names, without their parameters and ABI tags.
names() { sed -e 's/^[0-9a-f]* [A-Za-z] //' -e 's/(.*//' -e 's/\[abi:[^]]*\]//g' | sort -u; }

case "$type" in
SHARED_LIBRARY)
    name=$(basename "$library")
    soname=$(readelf -d "$library" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
    [ "$soname" = "${name%%.so.*}.so.${version%%.*}" ] ||
        fail "$name: SONAME '$soname', not ${name%%.so.*}.so.${version%%.*}"
    [ "$name" = "$soname.${version#*.}" ] || fail "$name: not $soname.${version#*.}"
    exported=$(nm -D --defined-only -C "$library" | names)
    if [ "$exported" != "$declared" ]; then
        fail "$name exports other symbols than its public headers mark:"
        diff <(echo "$declared") <(echo "$exported")
    fi
    ;;
STATIC_LIBRARY)
    defined=$(nm -C --defined-only "$library" 2>/dev/null | grep ' T ' | names)
    missing=$(comm -23 <(echo "$declared") <(echo "$defined"))
    [ -z "$missing" ] || fail "$(basename "$library") does not define: $missing"
    ;;
*) fail "unknown library type '$type'" ;;
esac
finish "$(basename "$library") ($type) shows: $(tr '\n' ' ' <<<"$declared")"
