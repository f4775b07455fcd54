#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# category_check on preorders given by their order (docs/category-file.md), in one run: chains
# of 1,000 to 20,000 objects by their covering pairs, the Boolean lattice on 12 atoms by its
# covers and a chain of levels of two isomorphic objects (a cycle each), checked; chains of 500
# to 2,000 and the Boolean lattice on 10 atoms searched with --cartesian-closed; and, beside the
# chain of 200 by its order, the same chain by lists (bench/category_file.sh), which keeps every
# morphism and composite. For each: the file's size, the program's own read, check and search
# figures and the whole process's wall time (the least of RUNS runs, 3 by default), its peak
# memory, and that memory per object.
# Usage: [RUNS=N] order_file.sh PROGRAM [WORK_DIR]
set -euo pipefail
program=$(realpath "$1")
work=${2:-${TMPDIR:-/tmp}/order_file_bench}
runs=${RUNS:-3}
here=$(dirname "$0")
mkdir -p "$work"

# An order file: chain N (0 < 1 < ... by covers), boolean K (the subsets of K atoms, each below
# itself with one atom more) or twins N (N levels of two objects, each level a cycle of two,
# each below the next level's first).
order_file() { # FAMILY N
    awk -v family="$1" -v n="$2" 'BEGIN {
        count = family == "boolean" ? 2 ^ n : family == "twins" ? 2 * n : n
        printf "{\"objects\": ["
        for (x = 0; x < count; ++x) printf "%s\"%d\"", x ? ", " : "", x
        printf "],\n \"order\": ["
        first = 1
        for (x = 0; x < count; ++x) {
            if (family == "chain" && x + 1 < count) {
                printf "%s[%d, %d]", first ? "" : ", ", x, x + 1; first = 0
            } else if (family == "boolean") {
                for (a = 0; a < n; ++a)
                    if (int(x / 2 ^ a) % 2 == 0) {
                        printf "%s[%d, %d]", first ? "" : ", ", x, x + 2 ^ a; first = 0
                    }
            } else if (family == "twins") {
                printf "%s[%d, %d]", first ? "" : ", ", x, x % 2 ? x - 1 : x + 1; first = 0
                if (x % 2 == 0 && x + 2 < count) printf ", [%d, %d]", x, x + 2
            }
        }
        printf "]}\n"
    }'
}

# The least of the wall times of the runs, and the peak memory of the last, in KB.
measure() { # FILE OPTION...
    local file=$1 best="" t
    shift
    for _ in $(seq "$runs"); do
        /usr/bin/time -f '%e %M' -o "$work/time" "$program" "$@" "$file" >"$work/out" || true
        read -r t rss <"$work/time"
        if [ -z "$best" ] || awk -v a="$t" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$t; fi
    done
    echo "$best $rss"
}
figure() { # WORDS: the milliseconds after them on the figures line, or -
    sed -nE "s/.*$1 ([0-9.]+) ms.*/\\1/p" "$work/out" | grep . || echo -
}

echo "| category | form | objects | morphisms | file KB | read ms | checked ms | searched ms | wall s | peak MB | KB per object |"
echo "|---|---|---|---|---|---|---|---|---|---|---|"
for case in "order chain 1000" "order chain 5000" "order chain 10000" "order chain 20000" \
    "order boolean 12" "order twins 5000" "lists chain 200" "order chain 200" \
    "closed order chain 500" "closed order chain 1000" "closed order chain 2000" \
    "closed order boolean 10"; do
    option=()
    if [[ "$case" == closed* ]]; then
        option=(--cartesian-closed)
        case=${case#closed }
    fi
    read -r form family n <<<"$case"
    file=$work/$form-$family-$n.json
    if [ ! -s "$file" ]; then
        if [ "$form" = order ]; then order_file "$family" "$n" >"$file"; else
            bash "$here/category_file.sh" "$family" "$n" >"$file"; fi
    fi
    read -r wall rss <<<"$(measure "$file" "${option[@]}")"
    objects=$(sed -nE 's/^objects ([0-9]+),.*/\1/p' "$work/out")
    morphisms=$(sed -nE 's/^objects [0-9]+, morphisms ([0-9]+),.*/\1/p' "$work/out")
    kb=$(($(stat -c %s "$file") / 1024))
    printf '| %s %s%s | %s | %s | %s | %s | %s | %s | %s | %s | %.1f | %.2f |\n' "$family" "$n" \
        "${option[*]:+ (${option[*]})}" "$form" "$objects" "$morphisms" "$kb" "$(figure 'read in')" \
        "$(figure 'checked in')" "$(figure 'searched in')" "$wall" \
        "$(awk -v k="$rss" 'BEGIN { print k / 1024 }')" \
        "$(awk -v k="$rss" -v n="$objects" 'BEGIN { print k / n }')"
done
