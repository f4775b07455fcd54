// SPDX-License-Identifier: MIT
#pragma once

// A finite category, stated by its objects and the morphisms besides the identities, and the laws
// that make it one. The laws are asked in order, each only where those before it hold, and the
// first that fails names its counterexample:
//   every end of a morphism is an object                         EndOutside<M>
//   every object and morphism that states `valid` is valid       Invalid<X>
//   no object or morphism is listed twice                        ListedTwice<X>
//   id_A then f = f and f then id_B = f, for every f: A -> B     NotNeutral<F, G>
//   f then g is a morphism from A to C, for f: A -> B, g: B -> C  NotClosed<F, G>
//   (f then g) then h = f then (g then h)                        NotAssociative<F, G, H>
// Each failure names both sides of what it compares (composite and expected, given, left and
// right). The laws over pairs and triples are decided by the walks of detail/law_table.hpp, the
// same that check a category given as data (category_data.hpp, category_table.hpp), at the cost
// of the pairs whose ends meet and of the triples (f, g, h) with g among a few generators. Within
// a law the first failure is taken in list order: neutrality by f, the left side first; closure
// by f and then g; associativity by f, then g, then h, g and h each in list order among the
// morphisms out of an object grouped by target. No triple from an object whose hom-sets have one
// member at most is walked, since both of its sides then run between the same two objects.

#include "detail/category_laws.hpp"
#include "detail/end_table.hpp"
#include "detail/rule_requirements.hpp"
#include "failures.hpp"
#include "morphism.hpp"
#include "type_list.hpp"

#include <cstddef>
#include <type_traits>

namespace Tarvelic {

// F then G, as a member of a list of pairs.
template <class F, class G> struct ComposablePair {
    using first = F;
    using second = G;
};

namespace detail {

template <class F, class... Gs>
using PairsStartingWith =
    Concat<std::conditional_t<Composable<F, Gs>, TypeList<ComposablePair<F, Gs>>, TypeList<>>...>;

template <class List> struct ComposablePairsOf;
template <class... Ms> struct ComposablePairsOf<TypeList<Ms...>> {
    using type = Concat<PairsStartingWith<Ms, Ms...>...>;
};

} // namespace detail

// Every pair of the list, in order, whose ends meet.
template <class Morphisms>
using ComposablePairs = typename detail::ComposablePairsOf<Morphisms>::type;

// A TypeList of objects, each naming the rule by which its category's morphisms compose.
template <class List>
concept ObjectList = detail::every_object_names_its_composition<List>;

// A TypeList of morphisms, each naming its source and target.
template <class List>
concept MorphismList = detail::every_morphism_names_its_ends<List>;

// Stands where a rule asked for the one morphism from Source to Target and there was none, or
// more than one.
template <class Source, class Target> struct NoSoleMorphism {
};

namespace detail {

template <class List, class Source, class Target> struct SoleImpl {
    using type = NoSoleMorphism<Source, Target>;
};
template <class Only, class Source, class Target> struct SoleImpl<TypeList<Only>, Source, Target> {
    using type = Only;
};

} // namespace detail

// The one member of List, or NoSoleMorphism<Source, Target> where it has none or more than one.
template <class List, class Source, class Target>
using Sole = typename detail::SoleImpl<List, Source, Target>::type;

namespace detail {

// The first law that fails, asked only of members that name what they must; the first that does
// not is Invalid, once the build has stopped at the error that names it.
template <class Objects, class Arrows, class Morphisms,
          bool = (every_object_names_its_composition<Objects> &&
                  every_morphism_names_its_ends<Arrows>)>
struct FailureOfNamedMembers {
    using type = FirstCategoryFailure<Objects, Morphisms>;
};
template <class Objects, class Arrows, class Morphisms>
struct FailureOfNamedMembers<Objects, Arrows, Morphisms, false> {
    using type = Invalid<typename FirstUnnamedMember<Objects, Arrows>::type>;
};

} // namespace detail

// Objects and Arrows are TypeLists, an ObjectList and a MorphismList: the category checks them
// member by member, so that one lacking a name stops the build with one error naming it.
template <class Objects, class Arrows> struct Category {
    static_assert(TypeLists<Objects, Arrows>,
                  "Tarvelic::Category<Objects, Arrows>: the objects and the arrows are TypeLists");
};

// `Arrows` are the morphisms other than the identities, which every object has. The rule is asked
// of every pair whose ends meet, pairs with an identity too.
//   objects, arrows    the two lists as given
//   morphisms          the identities of the objects, in their order, then the arrows
//   hom<A, B>, sole    the morphisms from A to B, and the one of them (or NoSoleMorphism)
//   failure            Holds, or the first failure of the laws above, in their order
//   valid              failure is Holds
template <class... Objects, class... Arrows>
struct Category<TypeList<Objects...>, TypeList<Arrows...>> {
    using objects = TypeList<Objects...>;
    using arrows = TypeList<Arrows...>;
    using morphisms = TypeList<Identity<Objects>..., Arrows...>;

    template <class F, class G> using compose = Compose<F, G>;

    // The morphisms from Source to Target, in the order of `morphisms`.
    template <class Source, class Target>
    using hom = typename detail::HomOf<morphisms, Source, Target>::type;

    // The one morphism from Source to Target, or NoSoleMorphism where there is not exactly one.
    template <class Source, class Target> using sole = Sole<hom<Source, Target>, Source, Target>;

    // Where an object names no composition or a morphism no source or target, the build stops
    // here, at one error that names it.
    static_assert(detail::require_named_members<objects, arrows>);
    // Where the rule gives no type for some pairs whose ends meet, here, at one error that names
    // the object whose rule gives none, or the first such pair and how many others there are.
    static_assert(detail::require_rules_of_named_members<objects, arrows, morphisms>);

    // The first law that fails, with its counterexample, or Holds.
    using failure = typename detail::FailureOfNamedMembers<objects, arrows, morphisms>::type;
    static constexpr bool valid = std::is_same_v<failure, Holds>;
};

// What the laws of a functor or a cartesian closed structure need of a category. Minimal
// definition: `C::objects` and `C::morphisms`, TypeLists of objects and of morphisms (identities
// among them), and `C::failure`, Holds exactly when they form a category; Category gives all
// three. Those laws presuppose that C is one, and are false with NotACategory<C::failure> where
// it is not.
template <class C>
concept FiniteCategory = requires
{
    typename C::objects;
    typename C::morphisms;
    typename C::failure;
    requires ObjectList<typename C::objects>;
    requires MorphismList<typename C::morphisms>;
};

} // namespace Tarvelic
