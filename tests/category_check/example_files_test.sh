#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The category files of examples/category_files: each is read and checked, cartesian closed as
# its description says where it says so, and a file by its covering pairs alone is drawn with
# exactly those pairs as its Hasse diagram; and the presentations of examples/presentations, each
# checked with the number of morphisms its description gives ("9 morphisms", "6 elements").
# Usage: example_files_test.sh SOURCE_DIR PROGRAM
set -u
source "$(dirname "$0")/../check_helpers.sh"
examples=$1/examples/category_files
program=$2
checked=0
for file in "$examples"/*.json; do
    name=$(basename "$file")
    option=()
    grep -q '"description": "[^"]*cartesian closed' "$file" && option=(--cartesian-closed)
    "$program" "${option[@]}" "$file" >/dev/null 2>&1 ||
        fail "$name: category_check ${option[*]} exits with $?"
    if grep -q '"order"' "$file" && grep -q 'covering pairs' "$file"; then
        given=$(grep -o '\["[^"]*", "[^"]*"\]' "$file" | sort)
        drawn=$("$program" --dot "$file" | sed -n 's/^    \("[^"]*"\) -> \("[^"]*"\) \[label=.*\];$/[\1, \2]/p' | sort)
        [ "$given" = "$drawn" ] || {
            fail "$name: --dot does not draw its covering pairs"
            diff <(echo "$given") <(echo "$drawn") | head -10
        }
    fi
    checked=$((checked + 1))
done
[ "$checked" -gt 0 ] || fail "no category file in $examples"
presented=0
for file in "$1"/examples/presentations/*.json; do
    name=$(basename "$file")
    count=$(sed -nE 's/.*"description": ".*[; ,] ?([0-9]+) (morphisms|elements)",?$/\1/p' "$file")
    [ -n "$count" ] || fail "$name: its description gives no number of morphisms"
    out=$("$program" "$file" 2>&1)
    [ $? -eq 0 ] && grep -Eq "^presentation: .*, morphisms ${count:-none}, " <<<"$out" ||
        fail "$name: not $count morphisms, or a law fails: $(tail -n 1 <<<"$out")"
    presented=$((presented + 1))
done
[ "$presented" -gt 0 ] || fail "no presentation in $1/examples/presentations"
finish "category_check: the $checked example files check and draw as they say, and the $presented presentations present as many morphisms as they say"
