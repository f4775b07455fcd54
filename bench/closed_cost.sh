#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Compile-time cost of the cartesian closed checks, this tree against another version in one run:
# the closed cases of compile_cost.sh (a witness that holds on codiscrete categories and Heyting
# algebras, one that fails on the pentagon and the diamond), the codiscrete categories on 24 and
# 32 objects with every check (tests/laws/large_categories.cpp), the closed law tests, the report's
# program and the pair-by-pair exponential search (bench/exponential_search.sh), each compiled
# with both trees in turn. Prints the time and peak memory of each and the ratios, this tree to
# BEFORE.
# Usage: BEFORE=DIR [REPEATS=N] bench/closed_cost.sh [COMPILER...]
#   DIR: the source folder of the other version (git archive REV | tar -x -C DIR)
set -euo pipefail
bench=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$bench")
# shellcheck source=bench/measure.sh
source "$bench/measure.sh" "$@"
if [ -z "${BEFORE:-}" ] || [ ! -d "$BEFORE/category" ]; then
    echo "$script: BEFORE must name the source folder of another version" >&2
    exit 2
fi
here=$root

cases=("codiscrete 8" "codiscrete 16" "chain 8" "chain 16" "boolean 3" "boolean 4" "pentagon"
    "diamond")
for sample in "${cases[@]}"; do
    # shellcheck disable=SC2086
    bash "$bench/generate.sh" typed $sample >"$work/$sample.cpp"
done
for objects in 24 32; do
    { echo "#define OBJECTS $objects"; cat "$root/tests/laws/large_categories.cpp"; } \
        >"$work/codiscrete $objects, all checks.cpp"
done
cp "$root/tests/laws/closed.cpp" "$work/closed laws.cpp"
cp "$root/scenario/main.cpp" "$work/report program.cpp"
bash "$bench/exponential_search.sh" >"$work/exponential search.cpp"

header="| source |"
rule="|---|"
for compiler in "${compilers[@]}"; do
    header+=" $compiler before s | MB | after s | MB | time | memory |"
    rule+="---|---|---|---|---|---|"
done
echo "$header"
echo "$rule"
for sample in "${cases[@]}" "codiscrete 24, all checks" "codiscrete 32, all checks" "closed laws" \
    "report program" "exponential search"; do
    row="| $sample |"
    for compiler in "${compilers[@]}"; do
        read -r before before_mb < <(root=$BEFORE measure "$compiler" "$work/$sample.cpp")
        read -r after after_mb < <(root=$here measure "$compiler" "$work/$sample.cpp")
        row+=" $before | $before_mb | $after | $after_mb |"
        row+=" $(awk -v a="$after" -v b="$before" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 1) }') |"
        row+=" $(awk -v a="$after_mb" -v b="$before_mb" 'BEGIN { printf "%.2f", a / b }') |"
    done
    echo "$row"
done
