#pragma once

// Morphisms as types, and their composition. A morphism names its ends as `source` and `target`;
// every object names, as `composition`, the rule by which the morphisms of its category compose.
// Composition runs in diagram order: Compose<F, G> is F first and then G.

#include <concepts>

namespace Tarvelic {

template <class M>
concept Morphism = requires
{
    typename M::source;
    typename M::target;
};

template <class F, class G>
concept Composable =
    Morphism<F> && Morphism<G> && std::same_as<typename F::target, typename G::source>;

template <class Object> struct Identity {
    using source = Object;
    using target = Object;
};

// What a composite is where there is none: G cannot follow F.
template <class F, class G> struct NoComposite {
};

template <class F, class G> struct CompositeOf {
    using type = NoComposite<F, G>;
};
template <class F, class G>
requires Composable<F, G>
struct CompositeOf<F, G> {
    using type = typename F::source::composition::template compose<F, G>;
};

template <class F, class G> struct BinaryComposeImpl {
    static_assert(Morphism<F> && Morphism<G>,
                  "Tarvelic::Compose<F, G>: F and G must be morphisms, with a source and a target");
    static_assert(!Morphism<F> || !Morphism<G> || Composable<F, G>,
                  "Tarvelic::Compose<F, G>: the target of F is not the source of G, so G cannot "
                  "follow F");
    using type = typename CompositeOf<F, G>::type;
};

template <class F, class G> using Compose = typename BinaryComposeImpl<F, G>::type;

// The composite where the ends meet, else NoComposite<F, G>: for laws that ask about any pair.
template <class F, class G> using TryCompose = typename CompositeOf<F, G>::type;

} // namespace Tarvelic
