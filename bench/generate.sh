#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes one C++ source that checks a generated category at compile time, to standard output:
# with the category library (typed) or on plain numbers (plain, bench/plain_laws.hpp). Each
# static_assert states the verdict the family must get.
# `counts` prints the number of morphisms and of composable triples instead.
# Usage: generate.sh typed|plain codiscrete N     N objects, one morphism each way: CCC
#        generate.sh typed|plain cyclic N M       Z/N, and its reduction to Z/M (M divides N)
#        generate.sh typed|plain chain N          0 < 1 < ... < N-1: a Heyting algebra
#        generate.sh typed|plain boolean K        the subsets of K atoms: a Heyting algebra
#        generate.sh typed|plain pentagon|diamond N5 and M3: lattices, not Heyting algebras
set -euo pipefail
kind=$1
family=$2

# The order of a lattice as leq A B, true when A <= B; `size` elements.
leq() {
    local a=$1 b=$2
    case $family in
    codiscrete) return 0 ;;
    chain) ((a <= b)) ;;
    boolean) (((a & ~b) == 0)) ;;
    pentagon) ((a == b || a == 0 || b == 4 || (a == 1 && b == 2))) ;; # 0 < a < b < 1, c
    diamond) ((a == b || a == 0 || b == 4)) ;;                         # 0 < a, b, c < 1
    esac
}

case $family in
codiscrete | chain) size=$3 ;;
boolean) size=$((1 << $3)) ;;
pentagon | diamond) size=5 ;;
cyclic) size=1 ;;
*)
    echo "generate.sh: unknown family '$family'" >&2
    exit 2
    ;;
esac
if [ "$size" -gt 16 ]; then
    echo "generate.sh: at most 16 objects" >&2
    exit 2
fi
heyting=true
case $family in pentagon | diamond) heyting=false ;; esac

# The order as an initializer of Families::Order, and the morphisms besides the identities.
order="{$size, {"
arrows=()
for ((a = 0; a < size; ++a)); do
    row=""
    for ((b = 0; b < size; ++b)); do
        if leq "$a" "$b"; then
            row+="true, "
            ((a == b)) || arrows+=("Arrow<Object<$a>, Object<$b>>")
        else
            row+="false, "
        fi
    done
    order+="{${row%, }}, "
done
order="${order%, }}}"

if [ "$kind" = counts ]; then
    if [ "$family" = cyclic ]; then
        echo "$3 $(($3 * $3 * $3))"
        exit 0
    fi
    # Triples a <= b <= c <= d: (how many a are below b) * [b <= c] * (how many d are above c).
    morphisms=0 triples=0
    for ((b = 0; b < size; ++b)); do
        below[b]=0 above[b]=0
        for ((a = 0; a < size; ++a)); do
            if leq "$a" "$b"; then ((++below[b], ++morphisms)); fi
            if leq "$b" "$a"; then ((++above[b])); fi
        done
    done
    for ((b = 0; b < size; ++b)); do
        for ((c = 0; c < size; ++c)); do
            if leq "$b" "$c"; then ((triples += below[b] * above[c])); fi
        done
    done
    echo "$morphisms $triples"
    exit 0
fi

join() {
    local IFS=,
    echo "$*" | sed 's/,/, /g'
}

echo '#include "tests/laws/families.hpp"'
if [ "$kind" = plain ]; then
    echo '#include "bench/plain_laws.hpp"'
    echo 'using Families::Order;'
    if [ "$family" = cyclic ]; then
        n=$3 m=$4
        cat <<EOF
using Z = Plain::Cyclic<$n>;
static_assert(Plain::Laws<Z>::valid);
static_assert(Plain::FunctorLaws<Z, Plain::Cyclic<$m>, Plain::Reduce<$m>>::valid);
EOF
    else
        witness=LatticeOf
        [ "$family" = codiscrete ] && witness=Codiscrete
        cat <<EOF
constexpr Order order = $order;
using C = Plain::$witness<order>;
static_assert(Plain::Laws<C>::valid);
using Closed = Plain::ClosedLaws<C>;
EOF
    fi
else
    cat <<'EOF'
#include "category/cartesian_closed.hpp"
#include "category/category.hpp"
#include "category/functor.hpp"
using namespace Families;
using Tarvelic::TypeList;
EOF
    if [ "$family" = cyclic ]; then
        n=$3 m=$4
        turns=() reduced=()
        for ((k = 1; k < n; ++k)); do turns+=("Turn<$n, $k>"); done
        for ((k = 1; k < m; ++k)); do reduced+=("Turn<$m, $k>"); done
        cat <<EOF
using Z = Tarvelic::Category<TypeList<Point<$n>>, TypeList<$(join "${turns[@]}")>>;
using Zm = Tarvelic::Category<TypeList<Point<$m>>, TypeList<$(join "${reduced[@]}")>>;
static_assert(Z::valid);
using Reduce = Tarvelic::Functor<Z, Zm, Reduction<$m>::object, Reduction<$m>::morphism>;
static_assert(Reduce::valid);
EOF
    else
        objects=()
        for ((a = 0; a < size; ++a)); do objects+=("Object<$a>"); done
        witness="LatticeWitness<order>"
        [ "$family" = codiscrete ] && witness="CodiscreteWitness<Object<0>>"
        cat <<EOF
constexpr Order order = $order;
using C = Tarvelic::Category<TypeList<$(join "${objects[@]}")>, TypeList<$(join "${arrows[@]}")>>;
static_assert(C::valid);
using Closed = Tarvelic::CartesianClosed<C, $witness>;
EOF
    fi
fi
if [ "$family" != cyclic ]; then
    if [ "$heyting" = true ]; then
        echo 'static_assert(Closed::terminal && Closed::products && Closed::evaluation &&'
        echo '              Closed::exponentials && Closed::curry_uncurry);'
    else
        # The top stands where an implication has no greatest candidate: no evaluation there.
        echo 'static_assert(Closed::terminal && Closed::products && !Closed::evaluation &&'
        echo '              !Closed::exponentials && !Closed::curry_uncurry);'
    fi
fi
echo 'int main() {}'
