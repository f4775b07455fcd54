#!/usr/bin/env bash
# Installs the build into a fresh prefix: the installed program writes the golden document, and
# its manual page is where man looks for it under that prefix. Every file the install is said to
# put there is there.
# Usage: install_test.sh BUILD_DIR PREFIX GOLDEN
set -u
build=$1
prefix=$2
golden=$3
source "$(dirname "$0")/check_helpers.sh"

rm -rf "$prefix"
if ! cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1; then
    echo "FAIL: cmake --install failed:"
    cat "$prefix.log"
    exit 1
fi

for file in bin/quantum_report share/man/man1/quantum_report.1.gz \
    include/tarvelic/reporting/latex_report.hpp include/tarvelic/reporting/descriptions.hpp \
    lib/libtarvelic_reporting.a lib/cmake/quantum_report/quantum_reportConfig.cmake \
    lib/cmake/quantum_report/quantum_reportConfigVersion.cmake \
    lib/cmake/quantum_report/quantum_reportTargets.cmake; do
    [ -e "$prefix/$file" ] || fail "not installed: $file"
done
# Nothing else: no internal header, no test or benchmark.
unexpected=$(cd "$prefix" && find . -type f | grep -v -e '^./bin/quantum_report$' \
    -e '^./share/man/man1/quantum_report.1.gz$' -e '^./include/tarvelic/reporting/[a-z_]*\.hpp$' \
    -e '^./lib/libtarvelic_reporting.a$' -e '^./lib/cmake/quantum_report/quantum_report[A-Za-z-]*\.cmake$')
[ -z "$unexpected" ] || fail "installed besides: $unexpected"
headers=$(ls "$prefix/include/tarvelic/reporting")
[ "$headers" = $'descriptions.hpp\nlatex_report.hpp' ] || fail "installed headers: $headers"

# The imported target brings C++20 and its headers to a consumer, and none of this project's
# warnings or other options.
targets="$prefix/lib/cmake/quantum_report/quantum_reportTargets.cmake"
interface=$(grep -o 'INTERFACE_[A-Z_]* "[^"]*"' "$targets" | sort)
[ "$interface" = $'INTERFACE_COMPILE_FEATURES "cxx_std_20"\nINTERFACE_INCLUDE_DIRECTORIES "${_IMPORT_PREFIX}/include"' ] ||
    fail "the imported target carries: $interface"

expect_document "$golden" "the installed program's document" "$prefix/bin/quantum_report"

if command -v man >/dev/null; then
    found=$(man -M "$prefix/share/man" -w quantum_report 2>&1)
    [ "$found" = "$prefix/share/man/man1/quantum_report.1.gz" ] || fail "man -M finds '$found'"
    page=$(man -M "$prefix/share/man" quantum_report 2>&1 | col -bx | tr -s ' \n' ' ')
    [[ "$page" == *"NAME quantum_report - write a LaTeX report that quantum measurement is"* ]] ||
        fail "man shows: $page"
elif [ "${CI:-}" = true ]; then
    fail "man not found (Debian: man-db)"
else
    echo "man not found (Debian: man-db): where man finds the page is not checked"
fi

[ "$failures" -eq 0 ] || exit 1
echo "installed into $prefix"
