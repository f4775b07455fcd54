#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Completion and enumeration of the Coxeter presentations of S_6..S_8 and the Jones monoids
# J_8..J_10 against GAP's Size of the same finitely presented monoid, side by side in one run,
# then S_8 and J_12 alone. Both are timed in-process: presentation_bench's own figure (the least
# of 3 runs, start-up excluded) and GAP's Runtime() around Size. Without GAP on PATH (Debian:
# apt-get install -y --no-install-recommends gap-core gap-libs) the GAP column says "no GAP".
# Usage: presentation.sh PRESENTATION_BENCH
set -euo pipefail
bench=$1

# GAP's milliseconds for Size of FAMILY N, and the size, as "MS SIZE".
gap_size() { # FAMILY N
    local family=$1 n=$2
    {
        echo "F := FreeMonoid($((n - 1)));; g := GeneratorsOfMonoid(F);; rels := [];;"
        echo "for i in [1..$((n - 1))] do"
        if [ "$family" = coxeter ]; then
            echo "  Add(rels, [g[i]^2, One(F)]);"
            echo "  for j in [i+1..$((n - 1))] do"
            echo "    if j = i + 1 then Add(rels, [g[i]*g[j]*g[i], g[j]*g[i]*g[j]]);"
            echo "    else Add(rels, [g[i]*g[j], g[j]*g[i]]); fi;"
        else
            echo "  Add(rels, [g[i]^2, g[i]]);"
            echo "  for j in [1..$((n - 1))] do"
            echo "    if AbsInt(i - j) = 1 then Add(rels, [g[i]*g[j]*g[i], g[i]]);"
            echo "    elif j > i + 1 then Add(rels, [g[i]*g[j], g[j]*g[i]]); fi;"
        fi
        echo "  od;"
        echo "od;"
        echo "M := F / rels;; t := Runtime();; s := Size(M);;"
        echo "Print(\"gap \", Runtime() - t, \" \", s, \"\\n\");"
        echo "QUIT;"
    } | gap -q -b 2>/dev/null | sed -nE 's/^gap ([0-9]+) ([0-9]+)$/\1 \2/p'
}

printf '%-10s %10s %8s %12s %12s %10s %10s\n' case morphisms rules "ours (ms)" "GAP (ms)" ratio "bytes/m"
for c in "coxeter 6" "coxeter 7" "coxeter 8" "jones 8" "jones 9" "jones 10" "jones 12"; do
    set -- $c
    line=$("$bench" "$1" "$2" 3)
    morphisms=$(sed -nE 's/.* ([0-9]+) morphisms.*/\1/p' <<<"$line")
    rules=$(sed -nE 's/.*: ([0-9]+) rules.*/\1/p' <<<"$line")
    ours=$(sed -nE 's/.*completion ([0-9.]+) ms, enumeration ([0-9.]+) ms.*/\1 \2/p' <<<"$line" |
        awk '{ printf "%.3f", $1 + $2 }')
    bytes=$(sed -nE 's/.* ([0-9]+) bytes a morphism/\1/p' <<<"$line")
    gap_ms="no GAP"
    ratio="-"
    if [ "$2" -le 10 ] && command -v gap >/dev/null; then
        read -r gap_ms gap_size_found < <(gap_size "$1" "$2") || true
        if [ -n "${gap_size_found:-}" ] && [ "$gap_size_found" != "$morphisms" ]; then
            echo "GAP's size $gap_size_found is not $morphisms for $1 $2" >&2
            exit 1
        fi
        ratio=$(awk -v g="$gap_ms" -v o="$ours" 'BEGIN { printf "%.0f", g / o }')
    elif [ "$2" -gt 10 ]; then
        gap_ms="-"
    fi
    printf '%-10s %10s %8s %12s %12s %10s %10s\n' "$1 $2" "$morphisms" "$rules" "$ours" \
        "$gap_ms" "$ratio" "$bytes"
done
