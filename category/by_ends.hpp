// SPDX-License-Identifier: MIT
#pragma once

// Categories with at most one morphism from one object to another, thin ones (a preorder, one
// morphism from a to b exactly when a <= b) and codiscrete ones (one between any two): there a
// morphism is decided by its ends, and so is every composite.
//
//     template <class From, class To> struct Below { using source = From; using target = To; };
//     struct Element { using composition = Tarvelic::CompositionByEnds<Below>; };
//
// Arrow<From, To> is the morphism from From to To for two different objects; from an object to
// itself the one morphism is its identity.

#include "morphism.hpp"

#include <type_traits>

namespace Tarvelic {

// The morphism from From to To: Identity<From> where the two are the same, else Arrow<From, To>.
// Where the category has no morphism from From to To, this is still a type, which its laws find
// unlisted.
template <template <class, class> class Arrow, class From, class To>
using MorphismByEnds =
    std::conditional_t<std::is_same_v<From, To>, Identity<From>, Arrow<From, To>>;

// The composition rule: F then G is the morphism from the source of F to the target of G.
template <template <class, class> class Arrow> struct CompositionByEnds {
    template <class F, class G>
    using compose = MorphismByEnds<Arrow, typename F::source, typename G::target>;
};

} // namespace Tarvelic
