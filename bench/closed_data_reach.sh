#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# How large a chain search_cartesian_closed decides in a constant expression under each compiler's
# default limits: for N in SIZES, a chain of N objects written as CategoryData (its composite
# table in full) and a static_assert that it is cartesian closed, compiled with -fsyntax-only;
# prints, per compiler, the largest N that compiles and where the first that does not gives up:
# in the making of the data (its composite table has (N (N + 1) / 2)^2 entries) or in the search.
# With BEFORE=DIR, the same for another version's source folder. With SHAPE=boolean, N is a
# number of atoms and the category the Boolean algebra on them (2^N objects, 3^N morphisms).
# Usage: [BEFORE=DIR] [SHAPE=chain|boolean] [SIZES="8 12 ..."] closed_data_reach.sh [COMPILER...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
compilers=("$@")
[ ${#compilers[@]} -gt 0 ] || compilers=(g++ clang++)
sizes=${SIZES:-"8 10 12 13 14 16 17 18 20 21 22 24 26 28 29 30 32"}
shape=()
[ "${SHAPE:-chain}" != boolean ] || shape=(-DBOOLEAN)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/chain.cpp" <<'EOF'
#include "category/closed_data.hpp"

#include <array>
#include <cstddef>

#ifdef BOOLEAN
// x <= y where x is a subset of y, of the OBJECTS atoms.
constexpr std::size_t N = std::size_t{1} << OBJECTS;
constexpr bool below(std::size_t x, std::size_t y) { return (x & y) == x; }
#else
constexpr std::size_t N = OBJECTS;
constexpr bool below(std::size_t x, std::size_t y) { return x <= y; }
#endif
constexpr std::size_t morphisms()
{
    std::size_t count = 0;
    for (std::size_t x = 0; x < N; ++x) {
        for (std::size_t y = 0; y < N; ++y) {
            count += below(x, y) ? 1 : 0;
        }
    }
    return count;
}
constexpr std::size_t M = morphisms();
constexpr Tarvelic::CategoryData<N, M> chain()
{
    Tarvelic::CategoryData<N, M> data{};
    std::array<std::size_t, N * N> at{};
    std::size_t count = 0;
    for (std::size_t x = 0; x < N; ++x) {
        for (std::size_t y = 0; y < N; ++y) {
            if (below(x, y)) {
                at[x * N + y] = count;
                data.source[count] = x;
                data.target[count] = y;
                ++count;
            }
        }
        data.identity[x] = at[x * N + x];
    }
    for (std::size_t f = 0; f < M; ++f) {
        for (std::size_t g = 0; g < M; ++g) {
            data.composite[f][g] = data.target[f] == data.source[g]
                                       ? at[data.source[f] * N + data.target[g]]
                                       : Tarvelic::no_morphism;
        }
    }
    return data;
}
constexpr auto data = chain();
#ifndef DATA_ALONE
static_assert(Tarvelic::search_cartesian_closed(data).valid);
#endif
int main() {}
EOF
reach() { # ROOT COMPILER
    local largest=none n
    for n in $sizes; do
        if "$2" -std=c++20 -fsyntax-only -I"$1" -DOBJECTS="$n" "${shape[@]}" "$work/chain.cpp" \
            2>"$work/err"; then
            largest=$n
        else
            # Where it gives up: the data alone, without the search, or the search.
            local place="the search"
            "$2" -std=c++20 -fsyntax-only -I"$1" -DOBJECTS="$n" "${shape[@]}" -DDATA_ALONE \
                "$work/chain.cpp" \
                2>/dev/null || place="the making of the data"
            echo "$largest; $n gives up at $place"
            return
        fi
    done
    echo "$largest"
}
for compiler in "${compilers[@]}"; do
    echo "$compiler: this tree: $(reach "$root" "$compiler")"
    [ -z "${BEFORE:-}" ] || echo "$compiler: before: $(reach "$BEFORE" "$compiler")"
done
