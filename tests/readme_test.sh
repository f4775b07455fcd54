#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The README shows the consumer projects' files as the tests build them: each block that follows
# a "<!-- FILE -->" line holds FILE's text exactly, but for the file's licence line, which a
# reader need not copy into a program of their own; and every file of both is shown.
# Usage: readme_test.sh SOURCE_DIR
set -u
source=$1
failures=0
while IFS= read -r file; do
    block=$(awk -v marker="<!-- $file -->" '
        $0 == marker { inside = 1; next }
        inside && /^```/ { if (opened) exit; opened = 1; next }
        inside && opened { print }' "$source/README.md")
    shown=$(sed '1{/^\(\/\/\|#\) SPDX-License-Identifier: /d}' "$source/$file")
    if [ "$block" != "$shown" ]; then
        echo "FAIL: README.md does not show $file as it is:"
        diff <(echo "$block") <(echo "$shown") | head -20
        failures=$((failures + 1))
    fi
done < <(sed -n 's/^<!-- \(.*\) -->$/\1/p' "$source/README.md")
for file in tests/install/consumer/main.cpp tests/install/consumer/CMakeLists.txt \
    tests/install/category_consumer/main.cpp \
    tests/install/category_consumer/CMakeLists.txt; do
    grep -qxF "<!-- $file -->" "$source/README.md" || {
        echo "FAIL: README.md does not show $file"
        failures=$((failures + 1))
    }
done
[ "$failures" -eq 0 ] || exit 1
echo "README.md shows the consumer projects as they are"
