#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every source file states its licence in its first line, after a script's #! line: C++ sources
# and headers with "// SPDX-License-Identifier: MIT", linker scripts with the same in /* */, and
# CMake files and scripts (by their name, or by a #! line) with "# SPDX-License-Identifier: MIT".
# The files are those git tracks or would track (untracked, not ignored, outside a build folder),
# so that a new one is caught before it is added; outside git, the tree without git's folder and
# the build folders.
# Either way without the debian folder, which a distribution adds to package the project and
# licenses as it will.
# Usage: licence_line_test.sh SOURCE_DIR
set -u
source_dir=$1
source "$(dirname "$0")/check_helpers.sh"
line="SPDX-License-Identifier: MIT"

cd "$source_dir" || exit 1
if command -v git >/dev/null && git ls-files --error-unmatch CMakeLists.txt >/dev/null 2>&1; then
    # Untracked files in a build folder of another name (dh's obj-<triplet>, say) are no sources.
    build_folders=$(find . -name .git -prune -o -name CMakeCache.txt -printf '%h/\n' |
        sed 's|^\./||')
    files=$({
        git ls-files --cached
        git ls-files --others --exclude-standard |
            awk -v folders="$build_folders" 'BEGIN { n = split(folders, f, "\n") }
                { for (i = 1; i <= n; ++i) if (f[i] != "" && index($0, f[i]) == 1) next; print }'
    } | grep -v '^debian/')
else
    files=$(find . \( -name .git -o -path ./debian -o -exec test -e '{}/CMakeCache.txt' \; \) \
        -prune -o -type f -printf '%P\n')
fi
checked=0
while IFS= read -r file; do
    [ -f "$file" ] || continue
    first=$(head -n 1 "$file")
    case "$file" in
    *.cpp | *.hpp | *.h) expected="// $line" ;;
    *.map) expected="/* $line */" ;;
    *.sh | *.cmake | *.cmake.in | CMakeLists.txt | */CMakeLists.txt) expected="# $line" ;;
    *) [[ "$first" == '#!'* ]] && expected="# $line" || continue ;;
    esac
    if [[ "$first" == '#!'* ]]; then
        stated=$(sed -n 2p "$file")
    else
        stated=$first
    fi
    [ "$stated" = "$expected" ] || fail "$file: no '$expected' line at its top"
    checked=$((checked + 1))
done <<<"$files"
[ "$checked" -gt 0 ] || fail "no source file found in $source_dir"
finish "$checked source files state their licence"
