#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Instructions of the run-time check of each table model over those of one pass over the same
# composable pairs (the floor), counted by callgrind in one run.
# Usage: bench/table_cost.sh BUILD_DIR   (a build with -DQUANTUM_REPORT_BENCHMARKS=ON; needs valgrind)
set -euo pipefail
program=${1:?usage: bench/table_cost.sh BUILD_DIR}/bench/table_cost
command -v valgrind >/dev/null || { echo "table_cost.sh: valgrind is not installed" >&2; exit 2; }
[ -x "$program" ] || { echo "table_cost.sh: $program is not built" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The instructions of the one measured function, inclusive of what it calls.
instructions() {
    valgrind --tool=callgrind --callgrind-out-file="$work/out" --collect-atstart=no \
        "--toggle-collect=measured_$2*" "$program" "$1" "$2" >"$work/said" 2>/dev/null || true
    awk '/^summary:/ { print $2 }' "$work/out"
}

echo "| model | pairs | generators | triples | check Ir | floor Ir | ratio |"
echo "|---|---|---|---|---|---|---|"
for model in "Z/1000" "Z/4096" "codiscrete 100" "divisors of 720720" "maps on 4 points" \
    "maps on 5 points"; do
    check=$(instructions "$model" check)
    read -r _ _ pairs _ generators _ triples <"$work/said"
    floor=$(instructions "$model" floor)
    ratio=$(awk -v c="$check" -v f="$floor" 'BEGIN { printf "%.2f", c / f }')
    echo "| $model | $pairs | $generators | $triples | $check | $floor | $ratio |"
done
