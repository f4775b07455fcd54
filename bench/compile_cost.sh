#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Compile-time cost of the category checks. For each generated category (bench/generate.sh) and
# each compiler, compiles the checks with the category library (typed) and the same laws on plain
# numbers (plain, the reference), and prints the time and peak memory of each and the ratio of
# typed to plain time; then how the typed time grows against the number of composable triples;
# then the largest cases, the pair-by-pair exponential search against the commit before the
# failures were named, a natural transformation checked beside the laws, and an adjunction.
# Usage: [REPEATS=N] [BEFORE=DIR] [SEARCH_BASE=REV] bench/compile_cost.sh [COMPILER...]
#   (default: g++ clang++, each source compiled 3 times; needs /usr/bin/time)
set -euo pipefail
bench=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$bench")
# shellcheck source=bench/measure.sh
source "$bench/measure.sh" "$@"

cases=("codiscrete 2" "codiscrete 4" "codiscrete 6" "codiscrete 8" "codiscrete 10"
    "codiscrete 12" "codiscrete 14" "codiscrete 16"
    "cyclic 8 4" "cyclic 16 8" "cyclic 32 16" "cyclic 64 32" "cyclic 128 64"
    "chain 4" "chain 8" "chain 16" "boolean 2" "boolean 3" "boolean 4" "pentagon" "diamond")

# The cost of the headers alone, subtracted where growth is measured.
printf '#include "tests/laws/families.hpp"\n#include "bench/plain_laws.hpp"\n' >"$work/base.cpp"
printf '#include "category/cartesian_closed.hpp"\n#include "category/functor.hpp"\n' >>"$work/base.cpp"
printf 'int main() {}\n' >>"$work/base.cpp"

header="| family | morphisms | triples |"
rule="|---|---|---|"
for compiler in "${compilers[@]}"; do
    header+=" $compiler s | MB | plain s | MB | ratio |"
    rule+="---|---|---|---|---|"
done
echo "$header"
echo "$rule"
declare -A typed_seconds base_seconds triples_of
for compiler in "${compilers[@]}"; do
    read -r base_seconds[$compiler] _ < <(measure "$compiler" "$work/base.cpp")
done
for sample in "${cases[@]}"; do
    # shellcheck disable=SC2086
    read -r morphisms triples < <(bash "$bench/generate.sh" counts $sample)
    # shellcheck disable=SC2086
    bash "$bench/generate.sh" typed $sample >"$work/typed.cpp"
    # shellcheck disable=SC2086
    bash "$bench/generate.sh" plain $sample >"$work/plain.cpp"
    triples_of[$sample]=$triples
    row="| $sample | $morphisms | $triples |"
    for compiler in "${compilers[@]}"; do
        read -r typed typed_mb < <(measure "$compiler" "$work/typed.cpp")
        read -r plain plain_mb < <(measure "$compiler" "$work/plain.cpp")
        ratio=$(awk -v t="$typed" -v p="$plain" 'BEGIN { printf "%.1f", t / p }')
        row+=" $typed | $typed_mb | $plain | $plain_mb | $ratio |"
        typed_seconds["$sample $compiler"]=$typed
    done
    echo "$row"
done

# Growth: the exponent e in (typed time less the headers' time) ~ triples^e, from one size to the
# next, and over each family from its first size whose time is clear of the headers' by 0.1 s (a
# step between two sizes that both cost little more than the headers is mostly timer noise). At
# most 1 is no worse than the number of composable triples.
echo
echo "Growth against composable triples, typed time less the headers' (${compilers[*]}):"
for family in codiscrete cyclic; do
    previous=""
    declare -A first=()
    for sample in "${cases[@]}"; do
        [ "${sample%% *}" = "$family" ] || continue
        if [ -n "$previous" ]; then
            line="  $previous -> $sample:"
            for compiler in "${compilers[@]}"; do
                line+=" $compiler $(exponent "${typed_seconds["$previous $compiler"]}" \
                    "${typed_seconds["$sample $compiler"]}" "${base_seconds[$compiler]}" \
                    "${triples_of[$previous]}" "${triples_of[$sample]}")"
            done
            echo "$line"
        fi
        for compiler in "${compilers[@]}"; do
            if [ -z "${first[$compiler]:-}" ] && awk -v t="${typed_seconds["$sample $compiler"]}" \
                -v b="${base_seconds[$compiler]}" 'BEGIN { exit !(t - b >= 0.1) }'; then
                first[$compiler]=$sample
            fi
        done
        previous=$sample
    done
    line="  $family as a whole:"
    for compiler in "${compilers[@]}"; do
        from=${first[$compiler]:-$previous}
        if [ "$from" = "$previous" ]; then
            line+=" $compiler (too little above the headers to tell)"
        else
            line+=" $compiler $from -> $previous $(exponent "${typed_seconds["$from $compiler"]}" \
                "${typed_seconds["$previous $compiler"]}" "${base_seconds[$compiler]}" \
                "${triples_of[$from]}" "${triples_of[$previous]}")"
        fi
    done
    echo "$line"
    unset first
done

# The largest cases, before and after: the 256 maps on four points as a monoid and the codiscrete
# categories on 24 and 32 objects, with this tree's category library and, where BEFORE names the
# source folder of another version (git archive REV | tar -x -C DIR), with that one's.
echo
echo "Large cases (seconds | MB), this tree${BEFORE:+ against $BEFORE}:"
cp "$bench/maps_monoid.cpp" "$work/maps 4.cpp"
for objects in 24 32; do
    { echo "#define OBJECTS $objects"; cat "$root/tests/laws/large_categories.cpp"; } \
        >"$work/codiscrete $objects.cpp"
done
for sample in "maps 4" "codiscrete 24" "codiscrete 32"; do
    line="  $sample:"
    for compiler in "${compilers[@]}"; do
        read -r after after_mb < <(measure "$compiler" "$work/$sample.cpp")
        if [ -n "${BEFORE:-}" ]; then
            read -r before before_mb < <(root=$BEFORE measure "$compiler" "$work/$sample.cpp")
            line+=" $compiler $before | $before_mb -> $after | $after_mb;"
        else
            line+=" $compiler $after | $after_mb;"
        fi
    done
    echo "$line"
done

# The pair-by-pair exponential search (bench/exponential_search.sh): 36 pairs and 6 choices on
# each of four 6-element lattices, a witness for each choice, at the compilers' default -O0;
# this tree against the commit before the counterexample work (SEARCH_BASE, by default b61882f), in
# the same run. Where the tree is no git checkout or lacks the commit, only this tree is
# measured, and the line says so.
echo
before=${SEARCH_BASE:-b61882f}
bash "$bench/exponential_search.sh" >"$work/search.cpp"
echo "Pair-by-pair exponential search, this tree against $before:"
if git -C "$root" rev-parse -q --verify "$before^{commit}" >/dev/null 2>&1; then
    mkdir -p "$work/before"
    git -C "$root" archive "$before" | tar -x -C "$work/before"
    have_before=true
else
    echo "  (no commit $before here: only this tree is measured)"
    have_before=false
fi
for compiler in "${compilers[@]}"; do
    read -r now now_mb < <(measure "$compiler" "$work/search.cpp")
    line="  $compiler: now $now s $now_mb MB"
    if [ "$have_before" = true ]; then
        read -r then_s then_mb < <(root="$work/before" measure "$compiler" "$work/search.cpp")
        line+=", $before $then_s s $then_mb MB, ratio $(awk -v a="$now" -v b="$then_s" \
            'BEGIN { printf "%.1f", a / b }') time, $(awk -v a="$now_mb" -v b="$then_mb" \
            'BEGIN { printf "%.1f", a / b }') memory"
    fi
    echo "$line"
done

# How large a category written as data each constexpr check decides at the default budgets:
# chains and Boolean algebras as PreorderData, monoids from monoid_from (bench/preorder_reach.sh),
# and, as before PreorderData, the chain written as CategoryData with its table of composites
# (bench/closed_data_reach.sh).
echo
echo "Constexpr data at the default budgets (the largest size that compiles):"
bash "$bench/preorder_reach.sh" "${compilers[@]}"
echo "The chain as CategoryData, search_cartesian_closed:"
SIZES="16 20 21 24 28 29 32" bash "$bench/closed_data_reach.sh" "${compilers[@]}"
echo "The Boolean algebra on N atoms as CategoryData, search_cartesian_closed:"
SHAPE=boolean SIZES="3 4 5 6" bash "$bench/closed_data_reach.sh" "${compilers[@]}"
# A natural transformation beside the laws: each category's source as above, and the same with a
# NaturalTransformation checked on top, of the identity functor to itself by identities (a
# lattice, the codiscrete categories) or of the reduction Z/N -> Z/M to itself by the turn 1 at
# the one object (natural, for Z/M is commutative, and its squares walked for the generators).
echo
echo "A natural transformation beside the laws (seconds | MB: the laws -> the laws and the transformation):"
for sample in "codiscrete 8" "codiscrete 16" "chain 16" "boolean 4" "cyclic 64 32" "cyclic 128 64"; do
    # shellcheck disable=SC2086
    bash "$bench/generate.sh" typed $sample >"$work/laws.cpp"
    {
        echo '#include "category/natural_transformation.hpp"'
        grep -v '^int main' "$work/laws.cpp"
        if [ "${sample%% *}" = cyclic ]; then
            echo "template <class X> using TurnOne = Turn<${sample##* }, 1>;"
            echo 'static_assert(Tarvelic::NaturalTransformation<Reduce, Reduce, TurnOne>::valid);'
        else
            echo 'template <class X> using SameObject = X;'
            echo 'template <class M> using SameMorphism = M;'
            echo 'using Id = Tarvelic::Functor<C, C, SameObject, SameMorphism>;'
            echo 'template <class X> using IdentityAt = Tarvelic::Identity<X>;'
            echo 'static_assert(Tarvelic::NaturalTransformation<Id, Id, IdentityAt>::valid);'
        fi
        echo 'int main() {}'
    } >"$work/natural.cpp"
    line="  $sample:"
    for compiler in "${compilers[@]}"; do
        read -r laws laws_mb < <(measure "$compiler" "$work/laws.cpp")
        read -r natural natural_mb < <(measure "$compiler" "$work/natural.cpp")
        line+=" $compiler $laws | $laws_mb -> $natural | $natural_mb;"
    done
    echo "$line"
done

# An adjunction beside the laws: each category's source as above, and the same with an Adjunction
# checked on top: the identity functor adjoint to itself by identities (a lattice, the codiscrete
# categories), or on Z/M by the unit turn 1 and the counit turn M - 1 (both natural, for Z/M is
# commutative, and the triangles hold, turn 1 then turn M - 1 being the identity). Each asks both
# functors, both transformations over the composite functors and both triangles.
echo
echo "An adjunction beside the laws (seconds | MB: the laws -> the laws and the adjunction):"
for sample in "codiscrete 8" "codiscrete 16" "chain 16" "boolean 4" "cyclic 64 32" "cyclic 128 64"; do
    # shellcheck disable=SC2086
    bash "$bench/generate.sh" typed $sample >"$work/laws.cpp"
    {
        echo '#include "category/adjunction.hpp"'
        grep -v '^int main' "$work/laws.cpp"
        echo 'template <class X> using SameObject = X;'
        echo 'template <class M> using SameMorphism = M;'
        if [ "${sample%% *}" = cyclic ]; then
            m=${sample##* }
            echo 'using Id = Tarvelic::Functor<Zm, Zm, SameObject, SameMorphism>;'
            echo "template <class X> using TurnOne = Turn<$m, 1>;"
            echo "template <class X> using TurnBack = Turn<$m, $((m - 1))>;"
            echo 'static_assert(Tarvelic::Adjunction<Id, Id, TurnOne, TurnBack>::valid);'
        else
            echo 'using Id = Tarvelic::Functor<C, C, SameObject, SameMorphism>;'
            echo 'template <class X> using IdentityAt = Tarvelic::Identity<X>;'
            echo 'static_assert(Tarvelic::Adjunction<Id, Id, IdentityAt, IdentityAt>::valid);'
        fi
        echo 'int main() {}'
    } >"$work/adjunction.cpp"
    line="  $sample:"
    for compiler in "${compilers[@]}"; do
        read -r laws laws_mb < <(measure "$compiler" "$work/laws.cpp")
        read -r adjunction adjunction_mb < <(measure "$compiler" "$work/adjunction.cpp")
        line+=" $compiler $laws | $laws_mb -> $adjunction | $adjunction_mb;"
    done
    echo "$line"
done

# Limits and colimits at compile time: the law group tests/laws/limits_data.cpp (finite sets of
# up to two elements with every property, Z/2, the parallel pair, a poset without a meet, the
# simplex category's terminal and initial objects, products and coproducts, and categories and a
# diagram of types), against its headers alone.
echo
echo "Limits at compile time (seconds | MB), tests/laws/limits_data.cpp and its headers alone:"
printf '#include "category/limits_data.hpp"\n#include "category/limits_types.hpp"\n' \
    >"$work/limits_base.cpp"
printf '#include "tests/laws/law_models.hpp"\nint main() {}\n' >>"$work/limits_base.cpp"
for compiler in "${compilers[@]}"; do
    read -r whole whole_mb < <(measure "$compiler" "$root/tests/laws/limits_data.cpp")
    read -r base base_mb < <(measure "$compiler" "$work/limits_base.cpp")
    echo "  $compiler: $whole | $whole_mb, headers $base | $base_mb"
done

# What each morphism is, in a constant expression (bench/morphism_summaries.cpp): the 60 maps of
# the finite sets up to 3 and the 27 maps on three points, summarized, against deciding their
# category laws alone (-DLAWS_ONLY) in the same run.
echo
echo "Morphism summaries at compile time (seconds | MB), against the laws alone:"
cp "$bench/morphism_summaries.cpp" "$work/summaries.cpp"
{ echo "#define LAWS_ONLY"; cat "$bench/morphism_summaries.cpp"; } >"$work/summaries_laws.cpp"
for compiler in "${compilers[@]}"; do
    read -r summaries summaries_mb < <(measure "$compiler" "$work/summaries.cpp")
    read -r laws laws_mb < <(measure "$compiler" "$work/summaries_laws.cpp")
    echo "  $compiler: summaries $summaries | $summaries_mb, laws alone $laws | $laws_mb"
done
