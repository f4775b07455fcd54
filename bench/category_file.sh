#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes a category file (docs/category-file.md) of a generated family to standard output, for
# category_check's benchmarks: a monoid as a multiplication table of indices, or a preorder by
# lists (objects, morphisms with the identities first, identities, the composites of every pair
# of non-identities, by index).
# Usage: category_file.sh maps N      the N^N maps of N points to themselves, i then j = j after i
#        category_file.sh cyclic N    Z/N under addition
#        category_file.sh chain N     0 < 1 < ... < N-1: a Heyting algebra
#        category_file.sh boolean K   the subsets of K atoms: a Heyting algebra
#        category_file.sh twins N     a chain of N levels of two isomorphic objects each (2N
#                                     objects): a preorder that is no poset, cartesian closed
set -euo pipefail
family=${1:-}
n=${2:-}
case "$family" in
maps | cyclic | chain | boolean | twins) ;;
*)
    echo "category_file.sh: expected maps N, cyclic N, chain N, boolean K or twins N" >&2
    exit 2
    ;;
esac
[[ "$n" =~ ^[1-9][0-9]*$ ]] || {
    echo "category_file.sh: N must be a positive number, not '$n'" >&2
    exit 2
}
case "$family" in
chain | boolean | twins)
    awk -v family="$family" -v n="$n" '
    function leq(x, y) {
        if (family == "chain") return x <= y
        if (family == "twins") return int(x / 2) <= int(y / 2)
        # boolean: x a subset of y, bit by bit
        for (; x > 0 || y > 0; x = int(x / 2)) {
            if (x % 2 == 1 && y % 2 == 0) return 0
            y = int(y / 2)
        }
        return 1
    }
    BEGIN {
        count = family == "chain" ? n : (family == "twins" ? 2 * n : 2 ^ n)
        m = 0
        for (x = 0; x < count; ++x) {
            at[x, x] = m++
            from[at[x, x]] = x
            to[at[x, x]] = x
        }
        for (x = 0; x < count; ++x)
            for (y = 0; y < count; ++y)
                if (x != y && leq(x, y)) {
                    at[x, y] = m
                    from[m] = x
                    to[m++] = y
                }
        printf "{\"objects\": ["
        for (x = 0; x < count; ++x) printf "%s\"%d\"", (x ? "," : ""), x
        printf "],\n\"morphisms\": [\n"
        for (f = 0; f < m; ++f)
            printf "{\"name\": \"%d_%d\", \"source\": %d, \"target\": %d}%s\n", from[f], to[f], from[f], to[f], (f + 1 < m ? "," : "")
        printf "],\n\"identities\": {"
        for (x = 0; x < count; ++x) printf "%s\"%d\": %d", (x ? ", " : ""), x, x
        printf "},\n\"composites\": [\n"
        first = 1
        for (f = count; f < m; ++f)
            for (z = 0; z < count; ++z)
                if (z != to[f] && (to[f], z) in at) {
                    printf "%s[%d,%d,%d]", (first ? "" : ",\n"), f, at[to[f], z], at[from[f], z]
                    first = 0
                }
        printf "\n]}\n"
    }'
    exit 0
    ;;
esac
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
