#!/usr/bin/env bash
# Makes the Debian packages with cpack and checks them: what the program package holds, that no
# path of the build folder went into either, that the program taken out of it runs and writes the
# golden document, and the metadata.
# Usage: package_test.sh BUILD_DIR WORK_DIR GOLDEN
set -u
build=$1
work=$2
golden=$3
for tool in cpack dpkg-deb; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool not found (Debian: dpkg-dev)"; exit 1; }
done
rm -rf "$work" && mkdir -p "$work"
if ! (cd "$build" && cpack -G DEB -B "$work") >"$work/cpack.log" 2>&1; then
    echo "FAIL: cpack failed:"
    cat "$work/cpack.log"
    exit 1
fi

source "$(dirname "$0")/check_helpers.sh"
program=$(ls "$work"/quantum-report_*.deb 2>/dev/null)
development=$(ls "$work"/libtarvelic-reporting-dev_*.deb 2>/dev/null)
[ -n "$program" ] || { echo "FAIL: no quantum-report package in $work"; ls "$work"; exit 1; }
[ -n "$development" ] || fail "no libtarvelic-reporting-dev package in $work"

contents() { dpkg-deb --contents "$1" | awk '{ print $NF }' | grep -v '/$'; }
listed=$(contents "$program")
[ "$listed" = $'./usr/bin/quantum_report\n./usr/share/man/man1/quantum_report.1.gz' ] ||
    fail "quantum-report holds: $listed"
if [ -n "$development" ]; then
    dev_listed=$(contents "$development")
    for file in ./usr/include/tarvelic/reporting/latex_report.hpp \
        ./usr/lib/libtarvelic_reporting.a ./usr/lib/cmake/quantum_report/quantum_reportConfig.cmake; do
        grep -qxF "$file" <<<"$dev_listed" || fail "libtarvelic-reporting-dev lacks $file"
    done
fi

absolute_build=$(cd "$build" && pwd)
for deb in $program $development; do
    dpkg-deb -x "$deb" "$work/root"
done
if grep -rlF "$absolute_build" "$work/root" >"$work/leaks"; then
    fail "the build folder's path is written in: $(cat "$work/leaks")"
fi

expect_document "$golden" "the packaged program's document" "$work/root/usr/bin/quantum_report"

field() { dpkg-deb --field "$1" "$2"; }
[ "$(field "$program" Package)" = quantum-report ] || fail "package name $(field "$program" Package)"
[ -n "$(field "$program" Maintainer)" ] || fail "no maintainer"
# Each package's description: its own summary line, then the long text.
description=$(field "$program" Description)
[ "$(head -1 <<<"$description")" = "LaTeX report that quantum measurement is a functor" ] &&
    [[ "$(sed -n 2p <<<"$description")" == " quantum_report writes one LaTeX document"* ]] ||
    fail "quantum-report's description: $description"
if [ -n "$development" ]; then
    description=$(field "$development" Description)
    [ "$(head -1 <<<"$description")" = "LaTeX report writer of quantum_report, for C++20" ] &&
        [[ "$(sed -n 2p <<<"$description")" == " The static library"* ]] ||
        fail "libtarvelic-reporting-dev's description: $description"
    [ "$(field "$development" Section)" = libdevel ] || fail "dev section $(field "$development" Section)"
fi
echo "quantum-report depends on: '$(field "$program" Depends)'"
if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "packages: $(basename "$program") $(basename "$development")"
