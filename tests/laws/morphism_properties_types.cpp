// SPDX-License-Identifier: MIT
// What each morphism is, of categories of types, decided in a constant expression: the walking
// arrow (monic and epic, no isomorphism), the walking isomorphism, a monoid with a one-sided
// inverse, and a table that is no category, whose morphisms have no property.

#include "category/morphism_properties_types.hpp"
#include "category/by_ends.hpp"
#include "category/category.hpp"
#include "category/morphism.hpp"

namespace {

using Tarvelic::Category;
using Tarvelic::Identity;
using Tarvelic::TypeList;

template <class From, class To> struct Arrow {
    using source = From;
    using target = To;
};
template <int K> struct Point {
    using composition = Tarvelic::CompositionByEnds<Arrow>;
};
using A = Point<0>;
using B = Point<1>;

// The walking arrow: f: A -> B, monic and epic, split neither way.
using Walking = Category<TypeList<A, B>, TypeList<Arrow<A, B>>>;
static_assert(Tarvelic::is_monic<Walking, Arrow<A, B>>);
static_assert(Tarvelic::is_epic<Walking, Arrow<A, B>>);
static_assert(!Tarvelic::is_split_mono<Walking, Arrow<A, B>>);
static_assert(!Tarvelic::is_split_epi<Walking, Arrow<A, B>>);
static_assert(!Tarvelic::is_isomorphism<Walking, Arrow<A, B>>);
static_assert(Tarvelic::is_isomorphism<Walking, Identity<A>>);
static_assert(Tarvelic::morphism_properties_of<Walking>.counts[4] == 2);

// The walking isomorphism, codiscrete on two objects: each arrow the other's inverse.
using Iso = Category<TypeList<A, B>, TypeList<Arrow<A, B>, Arrow<B, A>>>;
static_assert(Tarvelic::is_isomorphism<Iso, Arrow<A, B>>);
static_assert(
    Tarvelic::morphism_properties_of<Iso>.morphisms[Tarvelic::morphism_number<Iso, Arrow<A, B>>].inverse ==
    Tarvelic::morphism_number<Iso, Arrow<B, A>>);

// On one object, the monoid {1, e} with e then e = e: e is idempotent, and neither monic nor
// epic, for 1 then e = e then e.
struct One;
struct E {
    using source = One;
    using target = One;
};
struct Idempotent {
    template <class F, class G> using compose = E;
};
struct One {
    using composition = Tarvelic::WithIdentities<Idempotent>;
};
using Halved = Category<TypeList<One>, TypeList<E>>;
static_assert(!Tarvelic::is_monic<Halved, E>);
static_assert(!Tarvelic::is_epic<Halved, E>);
static_assert(Tarvelic::morphism_properties_of<Halved>.morphisms[1].monic_first == 0);
static_assert(Tarvelic::morphism_properties_of<Halved>.morphisms[1].monic_second == 1);

// A rule that gives e then e = 1 and the identities, but e not neutral: no category, so no
// morphism is asked about.
struct Loop;
struct L {
    using source = Loop;
    using target = Loop;
};
struct Skew {
    template <class F, class G> using compose = L;
};
struct Loop {
    using composition = Skew;
};
using Broken = Category<TypeList<Loop>, TypeList<L>>;
static_assert(!Tarvelic::morphism_properties_of<Broken>.valid);
static_assert(!Tarvelic::is_isomorphism<Broken, Identity<Loop>>);

} // namespace
