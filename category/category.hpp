#pragma once

// A finite category, stated by its objects and the morphisms besides the identities, and the laws
// that make it one, each checked over every object, morphism, pair or triple of it. The laws over
// pairs and triples are decided on the tables of category/law_tables.hpp, at the cost of the
// pairs and triples whose ends meet.

#include "law_tables.hpp"
#include "morphism.hpp"
#include "reference_laws.hpp"
#include "type_index.hpp"
#include "type_list.hpp"

#include <type_traits>

namespace Tarvelic {

// F then G, as a member of a list of pairs.
template <class F, class G> struct ComposablePair {
    using first = F;
    using second = G;
};

namespace detail {

template <class List> constexpr bool every_object_names_its_composition = false;
template <class... Objects>
constexpr bool every_object_names_its_composition<TypeList<Objects...>> =
    all_of_values({CategoryObject<Objects>...});

template <class List> constexpr bool every_morphism_names_its_ends = false;
template <class... Ms>
constexpr bool every_morphism_names_its_ends<TypeList<Ms...>> = all_of_values({Morphism<Ms>...});

} // namespace detail

// Every pair of the list, in order, whose ends meet.
template <class Morphisms> using ComposablePairs = detail::reference::ComposablePairs<Morphisms>;

// A TypeList of objects, each naming the rule by which its category's morphisms compose.
template <class List>
concept ObjectList = detail::every_object_names_its_composition<List>;

// A TypeList of morphisms, each naming its source and target.
template <class List>
concept MorphismList = detail::every_morphism_names_its_ends<List>;

// Every morphism goes from an object of the category to an object of the category.
// Each end is looked up in the objects' index rather than compared with every object. The checks
// over a list expand a pack in one function for the list, and call functions of one member: a
// function for each member whose name holds the whole list would cost GCC, which names every
// function it instantiates, time that grows as the cube of the list.
template <class Objects, class Morphisms> constexpr bool ends_are_objects()
{
    return []<class... Ms>(TypeList<Ms...>) {
        if constexpr (detail::listed_once<Objects>) {
            constexpr auto index = detail::index_of<Objects>;
            return detail::all_of_values(
                {(detail::position_of<typename Ms::source>(index) != detail::none &&
                  detail::position_of<typename Ms::target>(index) != detail::none)...});
        } else {
            return detail::all_of_values({(contains<Objects, typename Ms::source> &&
                                           contains<Objects, typename Ms::target>)...});
        }
    }(Morphisms{});
}

namespace detail {

template <class Member> constexpr bool member_is_valid()
{
    if constexpr (requires { Member::valid; }) {
        return bool{Member::valid};
    } else {
        return true;
    }
}

} // namespace detail

// A member may state what makes it well formed, as `valid`; every such one must be. An object
// says so as a morphism does: a state, say, must be a density matrix.
template <class Members> constexpr bool members_are_valid()
{
    return []<class... Ms>(TypeList<Ms...>) {
        return detail::all_of_values({detail::member_is_valid<Ms>()...});
    }(Members{});
}

template <class Objects> constexpr bool objects_are_valid()
{
    return members_are_valid<Objects>();
}

template <class Morphisms> constexpr bool morphisms_are_valid()
{
    return members_are_valid<Morphisms>();
}

// No morphism is listed twice, nor an identity among the arrows: a hom-set counts each once.
template <class Morphisms> constexpr bool morphisms_are_distinct()
{
    return detail::listed_once<Morphisms>;
}

// The laws below compose with TryCompose, which asks nothing of a pair whose ends do not meet.

// id_A then f is f, and f then id_B is f, for every f: A -> B.
template <class Morphisms> constexpr bool identities_are_neutral()
{
    return detail::neutral_identities<Morphisms>;
}

// The composite of every pair whose ends meet is again a morphism of the category.
template <class Morphisms> constexpr bool closed_under_composition()
{
    if constexpr (detail::tabled<Morphisms>) {
        return detail::Composites<Morphisms>::closed;
    } else {
        return detail::reference::closed_under_composition<Morphisms>();
    }
}

// (f then g) then h is f then (g then h), for every composable triple.
template <class Morphisms> constexpr bool composition_is_associative()
{
    if constexpr (detail::tabled<Morphisms>) {
        return detail::Composites<Morphisms>::associative;
    } else {
        return detail::reference::composition_is_associative<Morphisms>();
    }
}

template <ObjectList Objects, MorphismList Arrows> struct Category;

// `Arrows` are the morphisms other than the identities, which every object has.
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

    static constexpr bool valid = [] {
        // The composition laws are asked only of morphisms whose ends are in the category.
        if constexpr (!ends_are_objects<objects, morphisms>()) {
            return false;
        } else {
            return objects_are_valid<objects>() && morphisms_are_valid<morphisms>() &&
                   morphisms_are_distinct<morphisms>() && identities_are_neutral<morphisms>() &&
                   closed_under_composition<morphisms>() && composition_is_associative<morphisms>();
        }
    }();
};

// What the laws of a functor or a cartesian closed structure need of a category.
template <class C>
concept FiniteCategory = requires
{
    typename C::objects;
    typename C::morphisms;
    requires ObjectList<typename C::objects>;
    requires MorphismList<typename C::morphisms>;
};

} // namespace Tarvelic
