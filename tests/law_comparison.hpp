/*
 * Compile-time functions compute arrays of verdicts for a morphism list, a category, a closed
 * structure or a functor, and add copies such an array into a run-time vector under a model's
 * name. Laws with a single answer carry the library's verdict beside the walk's. Laws asked at
 * many places are folded into one bool by for_every, with the reference side set to true. In both
 * kinds of row, library and reference being equal means that the two methods agree.
 */
#pragma once

// Every law of the category library decided both ways, on the index tables as the library does
// and by the type-level walks of category/reference_laws.hpp, for one category, functor or
// cartesian closed structure: a row for each law, and a row for each law at every object, pair of
// objects or pair of morphisms, whose library verdict is whether all of them agree.

#include "category/cartesian_closed.hpp"
#include "category/category.hpp"
#include "category/functor.hpp"
#include "category/reference_laws.hpp"
#include "category/type_index.hpp"

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace LawComparison {

namespace R = Tarvelic::detail::reference;

// Agreement is equality, not truth: false beside false is a law that both sides find broken.
struct Verdicts {
    std::string_view law;
    bool library;
    bool reference;
};

// Both views only point at their text, so the string passed as model must outlive the rows.
struct Row {
    std::string_view model;
    std::string_view law;
    bool library;
    bool reference;
};

// Appends without clearing, so the rows of several models can gather in one vector.
template <std::size_t N>
void add(std::vector<Row>& rows, std::string_view model, const std::array<Verdicts, N>& verdicts)
{
    for (const Verdicts& v : verdicts) {
        rows.push_back({model, v.law, v.library, v.reference});
    }
}

// Holds<I> for every I below N.
template <std::size_t N, class Holds> constexpr bool for_every(Holds holds)
{
    // Each index arrives as an integral_constant, so its value is part of its type and a callable
    // can use it as a template argument, as in At<Objects, i / n>.
    return [holds]<std::size_t... Is>(std::index_sequence<Is...>)
    {
        // The final true keeps the array from having no elements when N is 0, and makes the answer
        // for an empty range true. Holds is called for every index before the loop looks at any
        // result.
        const bool hold[] = {holds(std::integral_constant<std::size_t, Is>{})..., true};
        for (const bool h : hold) {
            if (!h) {
                return false;
            }
        }
        return true;
    }
    (std::make_index_sequence<N>{});
}

// Holds(A, B), handed std::type_identity of each, for every pair of objects A, B.
template <class Objects, class Holds> constexpr bool for_every_pair(Holds holds)
{
    constexpr std::size_t n = Objects::size;
    // One index encodes an ordered pair: with n = 3, i = 5 gives A at 1 and B at 2. With no
    // objects the range is empty, so nothing divides by n.
    return for_every<n * n>([holds](auto i) {
        return holds(std::type_identity<Tarvelic::detail::At<Objects, i / n>>{},
                     std::type_identity<Tarvelic::detail::At<Objects, i % n>>{});
    });
}

// Needs only the morphism list, not a Category. The order of the rows matters, since category_laws
// takes them by position.
template <class Morphisms> constexpr std::array<Verdicts, 3> list_laws()
{
    return {{{"morphisms_are_distinct", Tarvelic::morphisms_are_distinct<Morphisms>(),
              R::morphisms_are_distinct<Morphisms>()},
             {"closed_under_composition", Tarvelic::closed_under_composition<Morphisms>(),
              R::closed_under_composition<Morphisms>()},
             {"composition_is_associative", Tarvelic::composition_is_associative<Morphisms>(),
              R::composition_is_associative<Morphisms>()}}};
}

template <class C> constexpr std::array<Verdicts, 7> category_laws()
{
    using Objects = typename C::objects;
    using Morphisms = typename C::morphisms;
    constexpr std::size_t n = Objects::size;
    constexpr auto laws = list_laws<Morphisms>();
    constexpr bool reference_valid = [] {
        // The ends are tested first and in an if constexpr, so that when one lies outside Objects
        // the checks in the other branch are not instantiated.
        if constexpr (!Tarvelic::ends_are_objects<Objects, Morphisms>()) {
            return false;
        } else {
            // Only distinctness, closure and associativity come from the reference walks; the
            // remaining conditions are the library's own functions, used on this side too.
            return Tarvelic::objects_are_valid<Objects>() &&
                   Tarvelic::morphisms_are_valid<Morphisms>() &&
                   R::morphisms_are_distinct<Morphisms>() &&
                   Tarvelic::identities_are_neutral<Morphisms>() &&
                   R::closed_under_composition<Morphisms>() &&
                   R::composition_is_associative<Morphisms>();
        }
    }();
    return {
        {laws[0],
         laws[1],
         laws[2],
         {"valid", C::valid, reference_valid},
         {"hom<A, B> at every pair", for_every<n * n>([](auto i) {
              using A = Tarvelic::detail::At<Objects, i / n>;
              using B = Tarvelic::detail::At<Objects, i % n>;
              // The types themselves are compared, so two lists holding the same morphisms in a
              // different order would count as a disagreement.
              return std::is_same_v<typename C::template hom<A, B>, R::Hom<Morphisms, A, B>>;
          }),
          true},
         {"is_terminal at every object", for_every<n>([](auto i) {
              using T = Tarvelic::detail::At<Objects, i>;
              // An object that both sides find not terminal counts as agreement.
              return Tarvelic::is_terminal<C, T>() == R::is_terminal<C, T>();
          }),
          true},
         {"has_terminal_object", Tarvelic::has_terminal_object<C>(), R::has_terminal_object<C>()}}};
}

// Each property at a pair of objects, asked of the library's structure and of the walk's.
template <class Closed, class A, class B> struct IsProduct {
    // A member variable template cannot be passed as a template template argument, so each
    // property is wrapped in a class template that ClosedPair can take as Property.
    static constexpr bool value = Closed::template is_product<A, B>;
};
template <class Closed, class A, class B> struct HasEvaluation {
    static constexpr bool value = Closed::template has_evaluation<A, B>;
};
template <class Closed, class A, class B> struct IsExponential {
    static constexpr bool value = Closed::template is_exponential<A, B>;
};

template <class C, class W> struct ClosedPair {
    // The objects are deduced from empty std::type_identity tags, so no value of A or B is ever
    // made. The same Property is read from both structures, which works because they use the same
    // member names.
    template <template <class, class, class> class Property>
    static constexpr auto agree =
        []<class A, class B>(std::type_identity<A>, std::type_identity<B>) {
            return Property<Tarvelic::CartesianClosed<C, W>, A, B>::value ==
                   Property<R::ClosedLaws<C, W>, A, B>::value;
        };
};

template <class C, class W> constexpr std::array<Verdicts, 8> closed_laws()
{
    using Closed = Tarvelic::CartesianClosed<C, W>;
    using Reference = R::ClosedLaws<C, W>;
    using Objects = typename C::objects;
    using Pair = ClosedPair<C, W>;
    // The first five rows set the verdicts on the whole structure side by side; the last three ask
    // for agreement pair by pair, which shows a difference that an overall verdict can hide when
    // some other pair already makes both sides false.
    return {{{"terminal", Closed::terminal, Reference::terminal},
             {"products", Closed::products, Reference::products},
             {"evaluation", Closed::evaluation, Reference::evaluation},
             {"exponentials", Closed::exponentials, Reference::exponentials},
             {"curry_uncurry", Closed::curry_uncurry, Reference::curry_uncurry},
             {"is_product at every pair", for_every_pair<Objects>(Pair::template agree<IsProduct>),
              true},
             {"has_evaluation at every pair",
              for_every_pair<Objects>(Pair::template agree<HasEvaluation>), true},
             {"is_exponential at every pair",
              for_every_pair<Objects>(Pair::template agree<IsExponential>), true}}};
}

template <class Source, class Target, template <class> class ObjectMap,
          template <class> class MorphismMap>
constexpr std::array<Verdicts, 7> functor_laws()
{
    using F = Tarvelic::Functor<Source, Target, ObjectMap, MorphismMap>;
    using Reference = R::FunctorLaws<Source, Target, ObjectMap, MorphismMap>;
    using Morphisms = typename Source::morphisms;
    constexpr std::size_t m = Morphisms::size;
    // The indexed rows run over the source category's listed morphisms, since those are what the
    // functor maps.
    return {{{"maps_objects", F::maps_objects, Reference::maps_objects},
             {"maps_morphisms", F::maps_morphisms, Reference::maps_morphisms},
             {"maps_identities", F::maps_identities, Reference::maps_identities},
             {"preserves_all_compositions", F::preserves_all_compositions,
              Reference::preserves_all_compositions},
             {"valid", F::valid, Reference::valid},
             {"maps_morphism at every morphism", for_every<m>([](auto i) {
                  using M = Tarvelic::detail::At<Morphisms, i>;
                  return F::template maps_morphism<M> == Reference::template maps_morphism<M>;
              }),
              true},
             {"preserves_composition at every pair", for_every<m * m>([](auto i) {
                  using G = Tarvelic::detail::At<Morphisms, i / m>;
                  using H = Tarvelic::detail::At<Morphisms, i % m>;
                  // Every ordered pair is asked, including pairs whose ends do not meet, so both
                  // sides must give the same answer there too. With m = 2, i = 2 puts G at 1 and H
                  // at 0.
                  return F::template preserves_composition<G, H> ==
                         Reference::template preserves_composition<G, H>;
              }),
              true}}};
}

} // namespace LawComparison
