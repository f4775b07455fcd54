#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The category files of examples/category_files: each is read and checked, cartesian closed as
# its description says where it says so, and a file by its covering pairs alone is drawn with
# exactly those pairs as its Hasse diagram.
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
finish "category_check: the $checked example files check and draw as they say"
