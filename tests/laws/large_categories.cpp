// SPDX-License-Identifier: MIT
// The codiscrete category on OBJECTS objects, one morphism each way between any two, gets every
// verdict at the compilers' default budgets: each walk is cut into blocks of one constant
// evaluation each, and a failure found in every block is named from the first. Compiled by a
// test, once for each size.

#include "category/by_ends.hpp"
#include "category/cartesian_closed.hpp"
#include "category/category.hpp"

#include <type_traits>
#include <utility>

namespace {

template <class From, class To> struct Arrow {
    using source = From;
    using target = To;
};
template <class From, class To> using Between = Tarvelic::MorphismByEnds<Arrow, From, To>;
using ByEnds = Tarvelic::CompositionByEnds<Arrow>;
template <int K> struct Object {
    using composition = ByEnds;
};

template <int N> struct Codiscrete {
    template <int... Is>
    static auto objects(std::integer_sequence<int, Is...>) -> Tarvelic::TypeList<Object<Is>...>;
    template <int... Is>
    static auto arrows(std::integer_sequence<int, Is...>) -> Tarvelic::Concat<std::conditional_t<
        Is / N != Is % N, Tarvelic::TypeList<Arrow<Object<Is / N>, Object<Is % N>>>,
        Tarvelic::TypeList<>>...>;
    using type = Tarvelic::Category<decltype(objects(std::make_integer_sequence<int, N>{})),
                                    decltype(arrows(std::make_integer_sequence<int, N * N>{}))>;
};

// Any object stands for every product and exponential.
struct Witness {
    using terminal_object = Object<0>;
    template <class A, class B> using product = A;
    template <class A, class B> using first = Tarvelic::Identity<A>;
    template <class A, class B> using second = Between<A, B>;
    template <class A, class B> using exponential = B;
    template <class A, class B> using evaluation = Tarvelic::Identity<B>;
    template <class X, class A, class B, class F> using curry = Between<X, B>;
    template <class X, class A, class B, class G> using uncurry = Between<X, B>;
};

using C = Codiscrete<OBJECTS>::type;
using Closed = Tarvelic::CartesianClosed<C, Witness>;
static_assert(C::morphisms::size == OBJECTS * OBJECTS);
static_assert(Tarvelic::law_holds<C::failure>);
static_assert(Tarvelic::law_holds<Closed::failures::terminal> &&
              Tarvelic::law_holds<Closed::failures::products> &&
              Tarvelic::law_holds<Closed::failures::evaluation> &&
              Tarvelic::law_holds<Closed::failures::exponentials> &&
              Tarvelic::law_holds<Closed::failures::curry_uncurry>);

// The second projection of A x B is the identity of A: wrong at every pair of two objects, so
// that every block of the products walk finds a failure; the first block's is named.
struct SecondFromTheFirst : Witness {
    template <class A, class B> using second = Tarvelic::Identity<A>;
};
static_assert(
    std::is_same_v<Tarvelic::CartesianClosed<C, SecondFromTheFirst>::failures::products,
                   Tarvelic::NotAProjection<Object<0>, Object<1>, Tarvelic::Identity<Object<0>>,
                                            Object<0>, Object<1>>>);

} // namespace

int main() {}
