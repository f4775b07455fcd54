#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# category_check says the failures of the verdicts in the library's words and has none of its
# own: no file of sentences in category_check/, and no string of the library's sentences (each
# string literal of fourteen characters or more in the code of category/*_sentences.hpp) stands as a
# string literal in its sources. That the words printed are the library's the corpus shows,
# whose outputs hold them, and tests/laws/data_sentences_test.cpp holds the library to them.
# Usage: sentences_test.sh SOURCE_DIR
set -u
source=$1
source "$source/tests/check_helpers.sh"

for file in "$source"/category_check/*sentence*; do
    [ -e "$file" ] && fail "category_check has sentences of its own: ${file#"$source"/}"
done

# The literals, quotes and all, of the lines that are neither comments nor includes.
words=$(grep -hv '^ *\(//\|#include\)' "$source"/category/*_sentences.hpp | grep -o '"[^"]*"' |
    awk 'length($0) >= 16' | sort -u)
[ -n "$words" ] || fail "no words found in the library's sentences"
while IFS= read -r phrase; do
    [ -n "$phrase" ] || continue
    if found=$(grep -lF -- "$phrase" "$source"/category_check/*.cpp "$source"/category_check/*.hpp); then
        fail "category_check says $phrase itself, in ${found//"$source"\//}"
    fi
done <<<"$words"
finish "category_check says the failures in the library's words only"
