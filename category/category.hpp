#pragma once

// A finite category, stated by its objects and the morphisms besides the identities, and the laws
// that make it one, each checked over every morphism, pair or triple of it.

#include "category/morphism.hpp"
#include "category/type_list.hpp"

#include <type_traits>

namespace Tarvelic {

// Every morphism goes from an object of the category to an object of the category.
template <class Objects, class Morphisms> constexpr bool ends_are_objects()
{
    return all_of(Morphisms{}, []<class M>(std::type_identity<M>) {
        return contains<Objects, typename M::source> && contains<Objects, typename M::target>;
    });
}

// A morphism may state what makes it well formed, as `M::valid`; every such one must be.
template <class Morphisms> constexpr bool morphisms_are_valid()
{
    return all_of(Morphisms{}, []<class M>(std::type_identity<M>) {
        if constexpr (requires { M::valid; }) {
            return bool{M::valid};
        } else {
            return true;
        }
    });
}

// The laws below compose with TryCompose, which asks nothing of a pair whose ends do not meet:
// they walk every pair and skip those.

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
    return all_of(Morphisms{}, []<class F>(std::type_identity<F>) {
        return all_of(Morphisms{}, []<class G>(std::type_identity<G>) {
            return !Composable<F, G> || contains<Morphisms, TryCompose<F, G>>;
        });
    });
}

// (f then g) then h is f then (g then h), for every composable triple.
template <class Morphisms> constexpr bool composition_is_associative()
{
    return all_of(Morphisms{}, []<class F>(std::type_identity<F>) {
        return all_of(Morphisms{}, []<class G>(std::type_identity<G>) {
            return all_of(Morphisms{}, []<class H>(std::type_identity<H>) {
                return !Composable<F, G> || !Composable<G, H> ||
                       std::is_same_v<TryCompose<TryCompose<F, G>, H>,
                                      TryCompose<F, TryCompose<G, H>>>;
            });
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

template <class Objects, class Arrows> struct Category;

// `Arrows` are the morphisms other than the identities, which every object has.
template <class... Objects, class... Arrows>
struct Category<TypeList<Objects...>, TypeList<Arrows...>> {
    using objects = TypeList<Objects...>;
    using morphisms = TypeList<Identity<Objects>..., Arrows...>;

    template <class F, class G> using compose = Compose<F, G>;

    template <class Source, class Target>
    using hom = decltype(filter(morphisms{}, GoesBetween<Source, Target>{}));

    // The one morphism from Source to Target, or NoSoleMorphism where there is not exactly one.
    template <class Source, class Target>
    using sole = typename SoleImpl<hom<Source, Target>, Source, Target>::type;

    static constexpr bool valid = [] {
        // The composition laws are asked only of morphisms whose ends are in the category.
        if constexpr (!ends_are_objects<objects, morphisms>()) {
            return false;
        } else {
            return morphisms_are_valid<morphisms>() && identities_are_neutral<morphisms>() &&
                   closed_under_composition<morphisms>() && composition_is_associative<morphisms>();
        }
    }();
};

} // namespace Tarvelic
