#!/usr/bin/env bash
# The source package holds the source tree as git does: none of the build folders that
# .gitignore leaves out, nor git's own.
# Usage: source_package_test.sh SOURCE_DIR BUILD_DIR WORK_DIR
set -u
source=$1
build=$2
work=$3
source "$(dirname "$0")/check_helpers.sh"

rm -rf "$work" && mkdir -p "$work"
if ! (cd "$build" && cpack --config CPackSourceConfig.cmake -B "$work") >"$work/cpack.log" 2>&1
then
    echo "FAIL: cpack failed:"
    cat "$work/cpack.log"
    exit 1
fi
tarball=$(find "$work" -maxdepth 1 -name '*.tar.gz')
[ -n "$tarball" ] || { echo "FAIL: no source package in $work"; ls "$work"; exit 1; }
# Each entry without the package's top folder.
listed=$(tar -tzf "$tarball" | cut -d/ -f2- | sort)
for file in LICENSE CMakeLists.txt README.md .gitignore tests/golden/quantum_report.tex; do
    grep -qxF "$file" <<<"$listed" || fail "the source package lacks $file"
done
unwanted=$(grep -E '^(build[^/]*/|\.git(/|$))' <<<"$listed" | cut -d/ -f1 | sort -u)
[ -z "$unwanted" ] || fail "the source package holds: $unwanted"
echo "$(basename "$tarball"): $(wc -l <<<"$listed") entries"
finish
