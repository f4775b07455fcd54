#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The source package holds the files that git tracks and nothing else, whatever build folders lie
# in the tree: first the package of this build, then, in a copy of the tracked files, the package
# made from a build folder inside it named as dh names its own (obj-<multiarch>), beside an
# untracked file and a folder that .gitignore excludes. Taken out of git, the copy's package
# holds what .gitignore does not exclude, the untracked file included, without the build folder.
# Usage: source_package_test.sh SOURCE_DIR BUILD_DIR WORK_DIR
set -u
source=$1
build=$2
work=$3
source "$(dirname "$0")/../check_helpers.sh"

# source_package BUILD_DIR NAME: makes the source package from BUILD_DIR into $work/NAME, and
# prints its files, without the package's top folder, sorted.
source_package() {
    local out="$work/$2"
    rm -rf "$out" && mkdir -p "$out"
    if ! (cd "$1" && cpack --config CPackSourceConfig.cmake -B "$out") >"$out.log" 2>&1; then
        echo "FAIL: cpack failed in $1:" >&2
        cat "$out.log" >&2
        return 1
    fi
    local tarball
    tarball=$(find "$out" -maxdepth 1 -name '*.tar.gz')
    [ -n "$tarball" ] || { echo "FAIL: no source package in $out" >&2; return 1; }
    tar -tzf "$tarball" | grep -v '/$' | cut -d/ -f2- | sort
}
# expect_files WHAT LISTED EXPECTED: the two lists of files are the same.
expect_files() {
    local differences
    if ! differences=$(diff <(echo "$3") <(echo "$2")); then
        fail "$1: the source package holds other files than expected (> more, < missing):"
        head -20 <<<"$differences"
    fi
}

rm -rf "$work" && mkdir -p "$work"
listed=$(source_package "$build" own) || exit 1
for file in LICENSE NEWS.md CMakeLists.txt README.md .gitignore tests/golden/quantum_report.tex; do
    grep -qxF "$file" <<<"$listed" || fail "the source package lacks $file"
done
unwanted=$(grep -E '^(build[^/]*/|\.git(/|$))' <<<"$listed" | cut -d/ -f1 | sort -u)
[ -z "$unwanted" ] || fail "the source package holds: $unwanted"
echo "the build's own source package: $(wc -l <<<"$listed") files"

have git "Debian: git" || finish
if ! tracked=$(git -C "$source" ls-files 2>/dev/null) || [ -z "$tracked" ]; then
    echo "SKIPPED: $source is no git work tree; which files it should hold is not known"
    exit 77
fi
expect_files "this build" "$listed" "$(sort <<<"$tracked")"

# A copy of the tracked files, as the work tree has them, indexed by a repository of its own.
tree="$work/source tree"
mkdir -p "$tree"
(cd "$source" && git ls-files -z | tar --null -T - -cf -) | tar -xf - -C "$tree"
if ! git -C "$tree" init -q || ! git -C "$tree" add -A; then
    echo "FAIL: git could not index $tree"
    exit 1
fi
expected=$(git -C "$tree" ls-files | sort)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || echo "$(uname -m)-linux-gnu")
obj="$tree/obj-$multiarch"
if ! cmake -S "$tree" -B "$obj" -DBUILD_TESTING=OFF >"$work/configure.log" 2>&1; then
    echo "FAIL: the copy did not configure:"
    cat "$work/configure.log"
    exit 1
fi
echo "notes" >"$tree/notes.txt"
mkdir -p "$tree/build-scratch" && echo "scratch" >"$tree/build-scratch/output.txt"
listed=$(source_package "$obj" in-git) || exit 1
expect_files "git, with obj-$multiarch in the tree" "$listed" "$expected"

rm -rf "$tree/.git"
listed=$(source_package "$obj" outside-git) || exit 1
expect_files "outside git, with obj-$multiarch in the tree" "$listed" \
    "$(printf '%s\n' "$expected" notes.txt | sort)"
finish "the source packages hold the tracked files: $(wc -l <<<"$expected")"
