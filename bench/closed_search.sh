#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The search for a cartesian closed structure by category_check against the floor program's, in
# one run: on chains of 200, 400 and 800 objects, the Boolean lattices on 8 and 10 atoms and a
# preorder that is no poset (a chain of 200 levels of two isomorphic objects), category_check
# --cartesian-closed and `floor lists FILE --ccc` run in turn, REPEATS times each (3 by default),
# and the least of each program's own search figure is kept ("searched in" against the floor's
# "searched"). With a third program, an older category_check, its figure and ratio beside.
# Build both programs with the same flags (-O2); the floor's README says how to build it.
# Usage: [REPEATS=N] closed_search.sh PROGRAM FLOOR [BEFORE_PROGRAM] [WORK_DIR]
#   the files are made once in WORK_DIR (by category_file.sh; the chain of 800 takes 2 GB)
set -euo pipefail
program=$1
floor=$2
before=${3:-}
work=${4:-${TMPDIR:-/tmp}/closed_search_bench}
repeats=${REPEATS:-3}
here=$(dirname "$0")
mkdir -p "$work"

# The least of a list of seconds.
least() { sort -g | head -n 1; }
# The search time of one run, in seconds.
searched() { # PROGRAM FILE
    "$1" --cartesian-closed "$2" | sed -nE 's/.*searched in ([0-9.]+) ms$/\1/p' |
        awk '{ print $1 / 1000 }'
}
floor_searched() { # FILE
    "$floor" lists "$1" --ccc | sed -nE 's/.*searched ([0-9.]+) s$/\1/p'
}

header="| category | objects | floor s | category_check s | ratio |"
rule="|---|---|---|---|---|"
if [ -n "$before" ]; then
    header+=" before s | ratio |"
    rule+="---|---|"
fi
echo "$header"
echo "$rule"
for case in "chain 200" "chain 400" "chain 800" "boolean 8" "boolean 10" "twins 200"; do
    read -r family n <<<"$case"
    file=$work/$family-$n.json
    [ -s "$file" ] || bash "$here/category_file.sh" "$family" "$n" >"$file"
    floor_s=() after_s=() before_s=()
    for ((k = 0; k < repeats; ++k)); do
        floor_s+=("$(floor_searched "$file")")
        after_s+=("$(searched "$program" "$file")")
        [ -z "$before" ] || before_s+=("$(searched "$before" "$file")")
    done
    best_floor=$(printf '%s\n' "${floor_s[@]}" | least)
    best_after=$(printf '%s\n' "${after_s[@]}" | least)
    objects=$("$floor" lists "$file" --ccc | sed -nE 's/^objects ([0-9]+),.*/\1/p')
    row="| $family $n | $objects | $best_floor | $best_after |"
    row+=" $(awk -v a="$best_after" -v b="$best_floor" 'BEGIN { printf "%.1f", a / b }') |"
    if [ -n "$before" ]; then
        best_before=$(printf '%s\n' "${before_s[@]}" | least)
        row+=" $best_before | $(awk -v a="$best_before" -v b="$best_floor" 'BEGIN { printf "%.0f", a / b }') |"
    fi
    echo "$row"
done
