// SPDX-License-Identifier: MIT
#pragma once

// Every law of the category library held to the type-level walks of tests/laws/reference_laws.hpp,
// for one category, functor or cartesian closed structure: a row for each law, saying whether
// the failure that the library names is what the reference finds (Holds where the law holds,
// else a genuine counterexample of the first law that fails), and a row for each law at every
// object or pair, whose verdicts must agree with the reference at all of them.

#include "category/cartesian_closed.hpp"
#include "category/category.hpp"
#include "category/functor.hpp"
#include "tests/laws/reference_laws.hpp"

#include <array>
#include <cstddef>
#include <ostream>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace LawComparison {

struct Verdict {
    std::string_view law;
    bool agrees;
    // What the library names, for the message where it does not agree.
    std::string_view failure = {};
};

// A model and the verdict on each of its laws.
struct Model {
    std::string_view name;
    std::vector<Verdict> verdicts;
};

// A model by its name in a test's messages.
inline void PrintTo(const Model& model, std::ostream* os)
{
    *os << model.name;
}

template <std::size_t N>
void add(std::vector<Model>& models, std::string_view name, const std::array<Verdict, N>& verdicts)
{
    models.push_back({name, {verdicts.begin(), verdicts.end()}});
}

template <class Failure> constexpr Verdict named(std::string_view law, bool agrees)
{
    return {law, agrees, Tarvelic::sentence<Failure>()};
}

// Holds<I> for every I below N.
template <std::size_t N, class Holds> constexpr bool for_every(Holds holds)
{
    return [holds]<std::size_t... Is>(std::index_sequence<Is...>)
    {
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
    return for_every<n * n>([holds](auto i) {
        return holds(std::type_identity<Tarvelic::At<Objects, i / n>>{},
                     std::type_identity<Tarvelic::At<Objects, i % n>>{});
    });
}

// T has exactly one morphism from every object.
template <class C, class T>
constexpr bool
    terminal_by_walk = Tarvelic::all_of(typename C::objects{}, []<class X>(std::type_identity<X>) {
        return Reference::Hom<typename C::morphisms, X, T>::size == 1;
    });

template <class C> constexpr std::array<Verdict, 5> category_laws()
{
    using Objects = typename C::objects;
    using Morphisms = typename C::morphisms;
    using Laws = Reference::LawsOf<C>;
    constexpr std::size_t n = Objects::size;
    return {{named<typename C::failure>("failure", Laws::template names<typename C::failure>),
             {"valid", C::valid == Laws::valid},
             {"hom<A, B> at every pair", for_every<n * n>([](auto i) {
                  using A = Tarvelic::At<Objects, i / n>;
                  using B = Tarvelic::At<Objects, i % n>;
                  return std::is_same_v<typename C::template hom<A, B>,
                                        Reference::Hom<Morphisms, A, B>>;
              })},
             {"is_terminal at every object", for_every<n>([](auto i) {
                  using T = Tarvelic::At<Objects, i>;
                  return Tarvelic::is_terminal<C, T>() == terminal_by_walk<C, T>;
              })},
             {"has_terminal_object",
              Tarvelic::has_terminal_object<C>() ==
                  (Tarvelic::count_if(Objects{}, []<class T>(std::type_identity<T>) {
                       return terminal_by_walk<C, T>;
                   }) > 0)}}};
}

// Each property at a pair of objects, asked of the library's structure and of the walk's.
template <class Closed, class A, class B> struct IsProduct {
    static constexpr bool value = Closed::template is_product<A, B>;
};
template <class Closed, class A, class B> struct HasEvaluation {
    static constexpr bool value = Closed::template has_evaluation<A, B>;
};
template <class Closed, class A, class B> struct IsExponential {
    static constexpr bool value = Closed::template is_exponential<A, B>;
};

template <class C, class W> struct ClosedPair {
    template <template <class, class, class> class Property>
    static constexpr auto agree = []<class A, class B>(std::type_identity<A>,
                                                       std::type_identity<B>) {
        return Property<Tarvelic::CartesianClosed<C, W>, A, B>::value ==
               (Reference::LawsOf<C>::valid && Property<Reference::ClosedLaws<C, W>, A, B>::value);
    };
};

template <class C, class W> constexpr std::array<Verdict, 9> closed_laws()
{
    using Closed = Tarvelic::CartesianClosed<C, W>;
    using Laws = Reference::ClosedLaws<C, W>;
    using Objects = typename C::objects;
    using Pair = ClosedPair<C, W>;
    using Failures = typename Closed::failures;
    // The first failure is that of the first property the reference finds failing.
    using First = std::conditional_t<
        !Laws::terminal, typename Failures::terminal,
        std::conditional_t<
            !Laws::products, typename Failures::products,
            std::conditional_t<
                !Laws::evaluation, typename Failures::evaluation,
                std::conditional_t<!Laws::exponentials, typename Failures::exponentials,
                                   typename Failures::curry_uncurry>>>>;
    return {
        {named<typename Failures::terminal>("failures::terminal",
                                            Laws::template names<0, typename Failures::terminal>()),
         named<typename Failures::products>("failures::products",
                                            Laws::template names<1, typename Failures::products>()),
         named<typename Failures::evaluation>(
             "failures::evaluation", Laws::template names<2, typename Failures::evaluation>()),
         named<typename Failures::exponentials>(
             "failures::exponentials", Laws::template names<3, typename Failures::exponentials>()),
         named<typename Failures::curry_uncurry>(
             "failures::curry_uncurry",
             Laws::template names<4, typename Failures::curry_uncurry>()),
         named<typename Failures::first>("failures::first",
                                         std::is_same_v<typename Failures::first, First>),
         {"is_product at every pair", for_every_pair<Objects>(Pair::template agree<IsProduct>)},
         {"has_evaluation at every pair",
          for_every_pair<Objects>(Pair::template agree<HasEvaluation>)},
         {"is_exponential at every pair",
          for_every_pair<Objects>(Pair::template agree<IsExponential>)}}};
}

template <class Source, class Target, template <class> class ObjectMap,
          template <class> class MorphismMap>
constexpr std::array<Verdict, 6> functor_laws()
{
    using F = Tarvelic::Functor<Source, Target, ObjectMap, MorphismMap>;
    using Laws = Reference::FunctorLaws<Source, Target, ObjectMap, MorphismMap>;
    using Morphisms = typename Source::morphisms;
    constexpr std::size_t m = Morphisms::size;
    // The first failure is that of the first law the reference finds failing.
    using First =
        std::conditional_t<!Laws::maps_objects, typename F::objects_failure,
                           std::conditional_t<!Laws::maps_morphisms, typename F::morphisms_failure,
                                              std::conditional_t<!Laws::maps_identities,
                                                                 typename F::identities_failure,
                                                                 typename F::composition_failure>>>;
    return {{named<typename F::objects_failure>(
                 "objects_failure", Laws::template names<0, typename F::objects_failure>()),
             named<typename F::morphisms_failure>(
                 "morphisms_failure", Laws::template names<1, typename F::morphisms_failure>()),
             named<typename F::identities_failure>(
                 "identities_failure", Laws::template names<2, typename F::identities_failure>()),
             named<typename F::composition_failure>(
                 "composition_failure", Laws::template names<3, typename F::composition_failure>()),
             named<typename F::failure>("failure", std::is_same_v<typename F::failure, First>),
             {"preserves_composition at every pair", for_every<m * m>([](auto i) {
                  using G = Tarvelic::At<Morphisms, i / m>;
                  using H = Tarvelic::At<Morphisms, i % m>;
                  return F::template preserves_composition<G, H> ==
                         (Laws::categories && Laws::template preserves_composition<G, H>);
              })}}};
}

} // namespace LawComparison
