#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Compile-time cost of `Category::valid` on a category with many morphisms and few composites: a
# star, one centre with an arrow to each of N leaves, so 2N + 1 morphisms and 4N + 1 composable
# triples. For each size and compiler, the least user and system time of REPEATS compilations and
# the largest peak memory; then how the time grows against the number of morphisms.
# Usage: [REPEATS=N] bench/sparse_cost.sh [COMPILER...]
#   (default: g++ clang++, each source compiled 3 times; needs /usr/bin/time)
set -euo pipefail
bench=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$bench")
# shellcheck source=bench/measure.sh
source "$bench/measure.sh" "$@"
sizes=(64 128 256 512)

# The star on N leaves, and the verdict it must get.
star() { # N
    cat <<EOF
#include "category/category.hpp"
#include <type_traits>
#include <utility>
struct Centre;
template <int K> struct Leaf;
template <int K> struct Ray {
    using source = Centre;
    using target = Leaf<K>;
};
// The one composite besides identities is a ray after the centre's identity or before a leaf's.
struct Rule {
    template <class F, class G>
    using compose = std::conditional_t<std::is_same_v<F, Tarvelic::Identity<typename F::source>>, G, F>;
};
struct Centre {
    using composition = Rule;
};
template <int K> struct Leaf {
    using composition = Rule;
};
template <int... Ks>
auto objects(std::integer_sequence<int, Ks...>) -> Tarvelic::TypeList<Centre, Leaf<Ks>...>;
template <int... Ks> auto rays(std::integer_sequence<int, Ks...>) -> Tarvelic::TypeList<Ray<Ks>...>;
using Star = Tarvelic::Category<decltype(objects(std::make_integer_sequence<int, $1>{})),
                                decltype(rays(std::make_integer_sequence<int, $1>{}))>;
static_assert(Star::valid);
int main() {}
EOF
}

header="| leaves | morphisms | triples |"
rule="|---|---|---|"
for compiler in "${compilers[@]}"; do
    header+=" $compiler s | MB |"
    rule+="---|---|"
done
echo "$header"
echo "$rule"
declare -A seconds
for n in "${sizes[@]}"; do
    star "$n" >"$work/star.cpp"
    row="| $n | $((2 * n + 1)) | $((4 * n + 1)) |"
    for compiler in "${compilers[@]}"; do
        read -r time megabytes < <(measure "$compiler" "$work/star.cpp")
        row+=" $time | $megabytes |"
        seconds["$n $compiler"]=$time
    done
    echo "$row"
done

# The exponent e in time ~ morphisms^e from one size to the next; the triples grow as the
# morphisms do.
echo
echo "Growth against morphisms (${compilers[*]}):"
previous=""
for n in "${sizes[@]}"; do
    if [ -n "$previous" ]; then
        line="  $previous -> $n leaves:"
        for compiler in "${compilers[@]}"; do
            line+=" $compiler $(exponent "${seconds["$previous $compiler"]}" \
                "${seconds["$n $compiler"]}" 0 $((2 * previous + 1)) $((2 * n + 1)))"
        done
        echo "$line"
    fi
    previous=$n
done
