// SPDX-License-Identifier: MIT
// Morphisms decided by their ends: the identity from an object to itself, the arrow between two
// others, composites by the outer ends; a thin category made so is one exactly when its order is
// transitive.

#include "category/by_ends.hpp"
#include "category/category.hpp"
#include "category/failures.hpp"

#include <type_traits>

namespace {

template <class From, class To> struct Below {
    using source = From;
    using target = To;
};
using ByEnds = Tarvelic::CompositionByEnds<Below>;
template <int K> struct Point {
    using composition = ByEnds;
};
using Tarvelic::Identity;
using Tarvelic::MorphismByEnds;
using Tarvelic::TryCompose;
using P0 = Point<0>;
using P1 = Point<1>;
using P2 = Point<2>;

static_assert(std::is_same_v<MorphismByEnds<Below, P0, P0>, Identity<P0>>);
static_assert(std::is_same_v<MorphismByEnds<Below, P0, P1>, Below<P0, P1>>);
static_assert(std::is_same_v<MorphismByEnds<Below, P1, P0>, Below<P1, P0>>);
// The composite runs from the first's source to the second's target, whichever way the middle
// lies; a round trip is the identity.
static_assert(std::is_same_v<TryCompose<Below<P0, P1>, Below<P1, P2>>, Below<P0, P2>>);
static_assert(std::is_same_v<TryCompose<Below<P1, P0>, Below<P0, P2>>, Below<P1, P2>>);
static_assert(std::is_same_v<TryCompose<Below<P0, P1>, Below<P1, P0>>, Identity<P0>>);
static_assert(std::is_same_v<TryCompose<Identity<P1>, Below<P1, P2>>, Below<P1, P2>>);
static_assert(std::is_same_v<TryCompose<Below<P0, P1>, Identity<P1>>, Below<P0, P1>>);

// The chain 0 <= 1 <= 2 is a category; without 0 <= 2 it is not closed under composition.
using Chain = Tarvelic::Category<Tarvelic::TypeList<P0, P1, P2>,
                                 Tarvelic::TypeList<Below<P0, P1>, Below<P1, P2>, Below<P0, P2>>>;
static_assert(Chain::valid);
using Gap = Tarvelic::Category<Tarvelic::TypeList<P0, P1, P2>,
                               Tarvelic::TypeList<Below<P0, P1>, Below<P1, P2>>>;
static_assert(!Gap::valid &&
              std::is_same_v<Gap::failure, Tarvelic::NotClosed<Below<P0, P1>, Below<P1, P2>>>);

} // namespace
