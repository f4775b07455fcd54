#pragma once

// A finite category, stated by its objects and the morphisms besides the identities, and the laws
// that make it one, each checked over every object, morphism, pair or triple of it.

#include "morphism.hpp"
#include "type_list.hpp"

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

template <class List> struct ComposablePairsImpl;
template <class... Ms> struct ComposablePairsImpl<TypeList<Ms...>> {
    using type = Concat<PairsStartingWith<Ms, Ms...>...>;
};

template <class List> constexpr bool every_object_names_its_composition = false;
template <class... Objects>
constexpr bool
    every_object_names_its_composition<TypeList<Objects...>> = (CategoryObject<Objects> && ...);

template <class List> constexpr bool every_morphism_names_its_ends = false;
template <class... Ms>
constexpr bool every_morphism_names_its_ends<TypeList<Ms...>> = (Morphism<Ms> && ...);

} // namespace detail

// Every pair of the list, in order, whose ends meet.
template <class Morphisms>
using ComposablePairs = typename detail::ComposablePairsImpl<Morphisms>::type;

// A TypeList of objects, each naming the rule by which its category's morphisms compose.
template <class List>
concept ObjectList = detail::every_object_names_its_composition<List>;

// A TypeList of morphisms, each naming its source and target.
template <class List>
concept MorphismList = detail::every_morphism_names_its_ends<List>;

// Every morphism goes from an object of the category to an object of the category.
template <class Objects, class Morphisms> constexpr bool ends_are_objects()
{
    return all_of(Morphisms{}, []<class M>(std::type_identity<M>) {
        return contains<Objects, typename M::source> && contains<Objects, typename M::target>;
    });
}

// A member may state what makes it well formed, as `valid`; every such one must be. An object
// says so as a morphism does: a state, say, must be a density matrix.
template <class Members> constexpr bool members_are_valid()
{
    return all_of(Members{}, []<class M>(std::type_identity<M>) {
        if constexpr (requires { M::valid; }) {
            return bool{M::valid};
        } else {
            return true;
        }
    });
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
    return all_of(Morphisms{},
                  []<class M>(std::type_identity<M>) { return occurrences<Morphisms, M> == 1; });
}

// The laws below compose with TryCompose, which asks nothing of a pair whose ends do not meet.

// id_A then f is f, and f then id_B is f, for every f: A -> B.
template <class Morphisms> constexpr bool identities_are_neutral()
{
    return all_of(Morphisms{}, []<class F>(std::type_identity<F>) {
        return std::is_same_v<TryCompose<Identity<typename F::source>, F>, F> &&
               std::is_same_v<TryCompose<F, Identity<typename F::target>>, F>;
    });
}

// The composite of every pair whose ends meet is again a morphism of the category.
template <class Morphisms> constexpr bool closed_under_composition()
{
    return all_of(ComposablePairs<Morphisms>{}, []<class P>(std::type_identity<P>) {
        return contains<Morphisms, TryCompose<typename P::first, typename P::second>>;
    });
}

// (f then g) then h is f then (g then h), for every composable triple.
template <class Morphisms> constexpr bool composition_is_associative()
{
    return all_of(ComposablePairs<Morphisms>{}, []<class P>(std::type_identity<P>) {
        using F = typename P::first;
        using G = typename P::second;
        return all_of(Morphisms{}, []<class H>(std::type_identity<H>) {
            return !Composable<G, H> ||
                   std::is_same_v<TryCompose<TryCompose<F, G>, H>, TryCompose<F, TryCompose<G, H>>>;
        });
    });
}

template <class Source, class Target> struct GoesBetween {
    template <class M> constexpr bool operator()(std::type_identity<M>) const
    {
        return std::is_same_v<typename M::source, Source> &&
               std::is_same_v<typename M::target, Target>;
    }
};

template <ObjectList Objects, MorphismList Arrows> struct Category;

// `Arrows` are the morphisms other than the identities, which every object has.
template <class... Objects, class... Arrows>
struct Category<TypeList<Objects...>, TypeList<Arrows...>> {
    using objects = TypeList<Objects...>;
    using arrows = TypeList<Arrows...>;
    using morphisms = TypeList<Identity<Objects>..., Arrows...>;

    template <class F, class G> using compose = Compose<F, G>;

    template <class Source, class Target>
    using hom = decltype(filter(morphisms{}, GoesBetween<Source, Target>{}));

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
