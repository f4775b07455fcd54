#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes a category file (docs/category-file.md) of a generated family to standard output, as a
# multiplication table of indices, for category_check's benchmark.
# Usage: category_file.sh maps N      the N^N maps of N points to themselves, i then j = j after i
#        category_file.sh cyclic N    Z/N under addition
set -euo pipefail
family=${1:-}
n=${2:-}
case "$family" in
maps | cyclic) ;;
*)
    echo "category_file.sh: expected maps N or cyclic N" >&2
    exit 2
    ;;
esac
[[ "$n" =~ ^[1-9][0-9]*$ ]] || {
    echo "category_file.sh: N must be a positive number, not '$n'" >&2
    exit 2
}
awk -v family="$family" -v n="$n" 'BEGIN {
    if (family == "cyclic") {
        count = n
        identity = 0
    } else {
        # A map f is the number sum of f(x) n^x; the identity sends each x to itself.
        count = n ^ n
        identity = 0
        for (x = 0; x < n; ++x) {
            power[x] = n ^ x
            identity += x * power[x]
        }
        for (f = 0; f < count; ++f)
            for (x = 0; x < n; ++x)
                value[f, x] = int(f / power[x]) % n
    }
    printf "{\"identity\": %d, \"multiplication\": [\n", identity
    for (i = 0; i < count; ++i) {
        row = ""
        for (j = 0; j < count; ++j) {
            if (family == "cyclic") {
                h = (i + j) % n
            } else {
                h = 0
                for (x = 0; x < n; ++x)
                    h += value[j, value[i, x]] * power[x]
            }
            row = row (j ? "," : "") h
        }
        printf "[%s]%s\n", row, (i + 1 < count ? "," : "")
    }
    printf "]}\n"
}'
