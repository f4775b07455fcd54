#!/usr/bin/env bash
# The README shows the consumer project's files as the tests build them: each block that follows
# a "<!-- FILE -->" line holds FILE's text exactly.
# Usage: readme_test.sh SOURCE_DIR
set -u
source=$1
failures=0
shown=0
while IFS= read -r file; do
    block=$(awk -v marker="<!-- $file -->" '
        $0 == marker { inside = 1; next }
        inside && /^```/ { if (opened) exit; opened = 1; next }
        inside && opened { print }' "$source/README.md")
    if [ "$block" != "$(cat "$source/$file")" ]; then
        echo "FAIL: README.md does not show $file as it is:"
        diff <(echo "$block") "$source/$file" | head -20
        failures=$((failures + 1))
    fi
    shown=$((shown + 1))
done < <(sed -n 's/^<!-- \(.*\) -->$/\1/p' "$source/README.md")
[ "$shown" -eq 2 ] || { echo "FAIL: README.md shows $shown of the consumer's 2 files"; exit 1; }
[ "$failures" -eq 0 ] || exit 1
echo "README.md shows the consumer project as it is"
