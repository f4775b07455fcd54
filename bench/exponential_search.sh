#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes one C++ source, to standard output, that asks pair by pair which object could be the
# exponential of A and B: for four lattices of six elements, each of the 36 pairs and each of the
# 6 choices, CartesianClosed<C, W>::is_exponential<A, B> with a witness W of its own for the
# choice. A static_assert states how many choices each lattice must accept: one for each pair
# that has an implication. Only the public names of the category library are used, so that the
# source compiles against older versions too.
# Usage: exponential_search.sh
set -euo pipefail

# leq LATTICE A B: true when A <= B in the lattice.
leq() {
    local a=$2 b=$3
    case $1 in
    chain) ((a <= b)) ;;
    grid) ((a / 3 <= b / 3 && a % 3 <= b % 3)) ;; # 2 x 3, (a / 3, a % 3)
    pentagon) # N5 under a new top: 0 < 1 < 2 < 4, 0 < 3 < 4, 4 < 5
        ((a == b || a == 0 || b == 5 || (a == 1 && b == 2) || (b == 4 && a != 5))) ;;
    diamond) # M3 over a new bottom: 0 < 1 < 2, 3, 4 < 5
        ((a == b || a == 0 || b == 5 || (a == 1 && b != 0))) ;;
    esac
}
lattices=(chain grid pentagon diamond)

cat <<'EOF_HEAD'
#include "category/cartesian_closed.hpp"
#include "category/category.hpp"

#include <cstddef>
#include <type_traits>
#include <utility>

namespace Search {

using Tarvelic::Identity;
using Tarvelic::TypeList;

template <class From, class To> struct Arrow {
    using source = From;
    using target = To;
};
template <class From, class To>
using Between = std::conditional_t<std::is_same_v<From, To>, Identity<From>, Arrow<From, To>>;
struct ByEnds {
    template <class F, class G> using compose = Between<typename F::source, typename G::target>;
};
template <int K> struct Object {
    static constexpr int value = K;
    using composition = ByEnds;
};

struct Order {
    bool leq[6][6];
    constexpr int meet(int a, int b) const
    {
        int best = -1;
        for (int c = 0; c < 6; ++c) {
            if (leq[c][a] && leq[c][b] && (best < 0 || leq[best][c])) {
                best = c;
            }
        }
        return best;
    }
    constexpr int top() const
    {
        int best = 0;
        for (int c = 0; c < 6; ++c) {
            best = leq[best][c] ? c : best;
        }
        return best;
    }
    // The pairs (a, b) with a greatest x such that x meet a <= b.
    constexpr int implications() const
    {
        int count = 0;
        for (int a = 0; a < 6; ++a) {
            for (int b = 0; b < 6; ++b) {
                for (int x = 0; x < 6; ++x) {
                    bool greatest = leq[meet(x, a)][b];
                    for (int y = 0; y < 6 && greatest; ++y) {
                        greatest = !leq[meet(y, a)][b] || leq[y][x];
                    }
                    count += greatest ? 1 : 0;
                }
            }
        }
        return count;
    }
};

// Meets as products, Object<E> as the exponential of A and B, the top elsewhere.
template <const Order& L, int A, int B, int E> struct Choice {
    using terminal_object = Object<L.top()>;
    template <class X, class Y> using product = Object<L.meet(X::value, Y::value)>;
    template <class X, class Y> using first = Between<product<X, Y>, X>;
    template <class X, class Y> using second = Between<product<X, Y>, Y>;
    template <class X, class Y>
    using exponential = Object<(X::value == A && Y::value == B) ? E : L.top()>;
    template <class X, class Y> using evaluation = Between<product<exponential<X, Y>, X>, Y>;
    template <class X, class Y, class Z, class F> using curry = Between<X, exponential<Y, Z>>;
    template <class X, class Y, class Z, class G> using uncurry = Between<product<X, Y>, Z>;
};

// How many of the 216 choices are exponentials.
template <class C, const Order& L, std::size_t... Is>
constexpr int accepted(std::index_sequence<Is...>)
{
    return (int{Tarvelic::CartesianClosed<C, Choice<L, Is / 36, Is / 6 % 6, Is % 6>>::
                    template is_exponential<Object<Is / 36>, Object<Is / 6 % 6>>} +
            ...);
}

EOF_HEAD

objects="Object<0>, Object<1>, Object<2>, Object<3>, Object<4>, Object<5>"
for lattice in "${lattices[@]}"; do
    order="" arrows=""
    for ((a = 0; a < 6; ++a)); do
        row=""
        for ((b = 0; b < 6; ++b)); do
            if leq "$lattice" "$a" "$b"; then
                row+="true, "
                ((a == b)) || arrows+="Arrow<Object<$a>, Object<$b>>, "
            else
                row+="false, "
            fi
        done
        order+="{${row%, }}, "
    done
    cat <<EOF_LATTICE
constexpr Order ${lattice} = {{${order%, }}};
using ${lattice^} = Tarvelic::Category<TypeList<$objects>, TypeList<${arrows%, }>>;
static_assert(accepted<${lattice^}, ${lattice}>(std::make_index_sequence<216>{}) ==
              ${lattice}.implications());

EOF_LATTICE
done
echo '} // namespace Search'
echo 'int main() {}'
