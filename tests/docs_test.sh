#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The documentation shows the tree as it is, in README.md, CONTRIBUTING.md and docs/:
# - each block that follows a "<!-- FILE -->" line holds FILE's text exactly, but for the file's
#   licence line, which a reader need not copy into a program of their own; each block that
#   follows "<!-- excerpt of FILE -->" is a part of FILE as it stands;
# - every path in backticks whose first part is a file or folder at the top of the tree exists
#   (build folders, which hold a CMakeCache.txt, are no part of the tree);
# - the README shows each example's main program.
# Usage: docs_test.sh SOURCE_DIR
set -u
source=$1
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

documents=("$source/README.md" "$source/CONTRIBUTING.md")
for document in "$source"/docs/*.md; do
    documents+=("$document")
done

# The text of the block after MARKER in DOCUMENT.
block_after() { # DOCUMENT MARKER
    awk -v marker="$2" '
        $0 == marker { inside = 1; next }
        inside && /^```/ { if (opened) exit; opened = 1; next }
        inside && opened { print }' "$1"
}

top_level=()
for entry in "$source"/* "$source"/.[!.]*; do
    [ -e "$entry" ] || continue
    [ -d "$entry" ] && [ -f "$entry/CMakeCache.txt" ] && continue
    top_level+=("$(basename "$entry")")
done

for document in "${documents[@]}"; do
    name=${document#"$source"/}
    while IFS= read -r file; do
        [ -f "$source/$file" ] || {
            fail "$name shows $file, which does not exist"
            continue
        }
        block=$(block_after "$document" "<!-- $file -->")
        shown=$(sed '1{/^\(\/\/\|#\) SPDX-License-Identifier: /d}' "$source/$file")
        if [ "$block" != "$shown" ]; then
            fail "$name does not show $file as it is:"
            diff <(echo "$block") <(echo "$shown") | head -20
        fi
    done < <(sed -n 's/^<!-- \([^ ]*\) -->$/\1/p' "$document")
    while IFS= read -r file; do
        block=$(block_after "$document" "<!-- excerpt of $file -->")
        if [ ! -f "$source/$file" ]; then
            fail "$name shows a part of $file, which does not exist"
        elif [ -z "$block" ] || [[ "$(cat "$source/$file")" != *"$block"* ]]; then
            fail "$name shows as a part of $file what it does not hold:"
            echo "$block" | head -10
        fi
    done < <(sed -n 's/^<!-- excerpt of \([^ ]*\) -->$/\1/p' "$document")
    # Each word in backticks, without spaces; a path of the tree starts at one of its top-level
    # names.
    while IFS= read -r path; do
        first=${path%%/*}
        for entry in "${top_level[@]}"; do
            if [ "$first" = "$entry" ]; then
                [ -e "$source/$path" ] || fail "$name names $path, which does not exist"
                break
            fi
        done
    done < <(grep -o '`[^` ]*`' "$document" | tr -d '`' | sort -u)
done

for file in examples/report_writer/main.cpp; do
    grep -qxF "<!-- $file -->" "$source/README.md" || fail "README.md does not show $file"
done
[ "$failures" -eq 0 ] || exit 1
echo "the documentation shows the sources as they are, and every path it names exists"
