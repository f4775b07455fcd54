// SPDX-License-Identifier: MIT
#pragma once

// Morphisms as types, and their composition. A morphism names its ends as `source` and `target`;
// every object names, as `composition`, the rule by which the morphisms of its category compose.
// Composition runs in diagram order: Compose<F, G> is F first and then G.

#include "type_list.hpp"

#include <concepts>

namespace Tarvelic {

// A morphism. Minimal definition: `M::source` and `M::target`, the objects it goes between.
// Laws (checked by the Category it is listed in): both ends are objects of that category, and
// where M states `static constexpr bool valid`, it is true.
template <class M>
concept Morphism = requires
{
    typename M::source;
    typename M::target;
};

// An object of a category. Minimal definition: `O::composition`, the rule by which the
// category's morphisms compose: `O::composition::template compose<F, G>` is F then G, asked of
// every pair of morphisms whose ends meet with F starting at O. Laws (checked by Category): for
// every f: A -> B, g: B -> C and h: C -> D of the category,
//   id_A then f = f and f then id_B = f,
//   f then g is a morphism of the category from A to C,
//   (f then g) then h = f then (g then h);
// and where O states `static constexpr bool valid`, it is true.
template <class O>
concept CategoryObject = requires
{
    typename O::composition;
};

// G can follow F: the target of F is the source of G.
template <class F, class G>
concept Composable =
    Morphism<F> && Morphism<G> && std::same_as<typename F::target, typename G::source>;

template <class Object> struct Identity {
    using source = Object;
    using target = Object;
};

namespace detail {

template <class M> constexpr bool is_identity_morphism = false;
template <class O> constexpr bool is_identity_morphism<Identity<O>> = true;

// The composite of a pair by the member that is no identity, or by the rule where neither is one.
template <bool FirstIsIdentity, bool SecondIsIdentity> struct IdentityPick {
    template <class Listed, class F, class G> using composite = G;
};
template <> struct IdentityPick<false, true> {
    template <class Listed, class F, class G> using composite = F;
};
template <> struct IdentityPick<false, false> {
    template <class Listed, class F, class G>
    using composite = typename Listed::template compose<F, G>;
};
template <class Listed, class F, class G>
using WithIdentitiesComposite =
    typename IdentityPick<is_identity_morphism<F>,
                          is_identity_morphism<G>>::template composite<Listed, F, G>;

} // namespace detail

// A composition rule for those who state only the composites of the listed morphisms: a pair
// with an identity composes to its other member, and every other pair is asked of Listed, as
// `Listed::template compose<F, G>`. The identities are then neutral by construction; the category
// still checks that they are, as it checks a rule written out in full.
//     struct Point {
//         using composition = Tarvelic::WithIdentities<ListedComposites>;
//     };
template <class Listed> struct WithIdentities {
    template <class F, class G> using compose = detail::WithIdentitiesComposite<Listed, F, G>;
};

// What a composite is where there is none: G cannot follow F.
template <class F, class G> struct NoComposite {
};

namespace detail {

// What the rule of F's category gives for a pair whose ends meet.
template <class F, class G>
using RuleGives = typename F::source::composition::template compose<F, G>;

template <class F, class G> constexpr bool rule_gives_a_composite = requires
{
    typename RuleGives<F, G>;
};

// Where the rule gives no type for the pair, the laws read NoComposite<F, G>, quietly: a
// Category stops the build at one error for all such pairs before its laws are asked
// (detail/rule_requirements.hpp), and Compose at one for the pair it is asked.
template <class F, class G> struct RuleCompositeOf {
    using type = NoComposite<F, G>;
};
template <class F, class G>
requires rule_gives_a_composite<F, G>
struct RuleCompositeOf<F, G> {
    using type = RuleGives<F, G>;
};

// The composite by the rule of F's category, for a pair whose ends meet.
template <class F, class G> using RuleComposite = typename RuleCompositeOf<F, G>::type;

// The composite where the ends meet, else NoComposite<F, G>.
template <class F, class G> struct BinaryComposeImpl {
    using type = NoComposite<F, G>;
};
template <class F, class G>
requires Composable<F, G>
struct BinaryComposeImpl<F, G> {
    using type = RuleComposite<F, G>;
};

} // namespace detail

// The composite for laws and traces that ask about any pair: NoComposite where the ends do not
// meet, so that such a pair makes a check false instead of stopping the build.
template <class F, class G> using TryCompose = typename detail::BinaryComposeImpl<F, G>::type;

namespace detail {

// The assertions stand in a lambda, so that clang, like GCC, reports one error and not again
// where the composite is read.
template <class F, class G> struct CheckedCompose {
    static_assert([] {
        static_assert(Morphism<F> && Morphism<G>, "Tarvelic::Compose<F, G>: F and G must be "
                                                  "morphisms, with a source and a target");
        if constexpr (Morphism<F> && Morphism<G>) {
            static_assert(Composable<F, G>, "Tarvelic::Compose<F, G>: the target of F is not the "
                                            "source of G, so G cannot follow F");
            if constexpr (Composable<F, G>) {
                static_assert(rule_gives_a_composite<F, G>,
                              "the composition rule, `compose<F, G>` of the source of F, gives no "
                              "type for this pair F, G whose ends meet");
            }
        }
        return true;
    }());
    using type = TryCompose<F, G>;
};

} // namespace detail

// The composite of two morphisms that compose; any other pair stops the build with the reason.
template <class F, class G> using Compose = typename detail::CheckedCompose<F, G>::type;

} // namespace Tarvelic
