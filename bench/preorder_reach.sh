#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# How large a category written as constexpr data each check decides under each compiler's default
# limits, compiled with -fsyntax-only: for each shape and check, the largest size in its list that
# compiles, and the first that does not. Chains and Boolean algebras are PreorderData
# (preorder_from, its relation's bits), the check_category and search_cartesian_closed of each;
# monoids are Z/n from monoid_from, their MonoidTable's n x n products. closed_data_reach.sh gives
# the same chain written as CategoryData, with its table of composites.
# Usage: preorder_reach.sh [COMPILER...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
compilers=("$@")
[ ${#compilers[@]} -gt 0 ] || compilers=(g++ clang++)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/reach.cpp" <<'CPP'
#include "category/preorder_data.hpp"

#include <cstddef>

#if defined(CHAIN)
constexpr auto data =
    Tarvelic::preorder_from<SIZE>([](std::size_t x, std::size_t y) { return x <= y; });
#elif defined(BOOLEAN)
constexpr auto data = Tarvelic::preorder_from<(std::size_t{1} << SIZE)>(
    [](std::size_t x, std::size_t y) { return (x & ~y) == 0; });
#else
constexpr auto data = Tarvelic::monoid_from<SIZE>(
    [](std::size_t f, std::size_t g) { return (f + g) % SIZE; });
#endif
#ifdef SEARCH
static_assert(Tarvelic::search_cartesian_closed(data).valid);
#else
static_assert(Tarvelic::check_category(data).valid);
#endif
int main() {}
CPP
reach() { # COMPILER SHAPE CHECK SIZES...
    local compiler=$1 shape=$2 check=$3 largest=none n
    shift 3
    for n in "$@"; do
        if "$compiler" -std=c++20 -fsyntax-only -I"$root" -D"$shape" -D"$check" -DSIZE="$n" \
            "$work/reach.cpp" 2>/dev/null; then
            largest=$n
        else
            echo "$largest (not $n)"
            return
        fi
    done
    echo "$largest (and all asked)"
}
for compiler in "${compilers[@]}"; do
    echo "$compiler:"
    echo "  chain, check_category:           $(reach "$compiler" CHAIN CHECK 32 64 96 128 192 256 384 512)"
    echo "  chain, search_cartesian_closed:  $(reach "$compiler" CHAIN SEARCH 32 48 64 72 80 96 112 120 128)"
    echo "  Boolean algebra on k atoms, check_category:          $(reach "$compiler" BOOLEAN CHECK 4 5 6 7 8 9)"
    echo "  Boolean algebra on k atoms, search_cartesian_closed: $(reach "$compiler" BOOLEAN SEARCH 4 5 6 7 8)"
    echo "  monoid Z/n, check_category:      $(reach "$compiler" MONOID CHECK 16 32 48 64 96 128 192 256)"
done
