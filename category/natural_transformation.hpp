// SPDX-License-Identifier: MIT
#pragma once

// A natural transformation a: F => G between two functors over types (Functor<...>) with the same
// source and target, given by its component at each object, and the laws that make it one. Each
// law presupposes that both are functors, and names the first failure of its own:
//   a_X is a morphism of the target from F(X) to G(X), for each    ComponentOutside<X, a_X, F(X),
//   object X (taken in the order of the objects among the ends)      G(X)>
//   F(f) then a_Y = a_X then G(f), for each f: X -> Y             SquareDoesNotCommute<f, F(f),
//                                                                     a_Y, a_X, G(f), left, right>
// where a functor fails, FirstFunctorFails<its failure> or SecondFunctorFails<its failure>, and
// where the components fail, the squares name Presupposes<that failure>. The squares are walked
// for the generators of the source alone, as the functors' composition law is: the square of an
// identity is a_X on both sides, and where those of f and g commute so does that of f then g.
//
//     template <class X> using Component = ...;   // a_X, a morphism type of the target
//     static_assert(Tarvelic::NaturalTransformation<F, G, Component>::valid);

#include "detail/first_failure.hpp"
#include "detail/natural_laws.hpp"
#include "detail/presupposed.hpp"
#include "failures.hpp"
#include "functor.hpp"

#include <concepts>
#include <type_traits>

namespace Tarvelic {

// Two functors between the same two categories.
template <class First, class Second>
concept ParallelFunctors = requires
{
    typename First::SourceCategory;
    typename First::TargetCategory;
    requires std::same_as<typename First::SourceCategory, typename Second::SourceCategory>;
    requires std::same_as<typename First::TargetCategory, typename Second::TargetCategory>;
};

template <class First, class Second, template <class> class Component>
requires ParallelFunctors<First, Second>
struct NaturalTransformation {
    using FirstFunctor = First;
    using SecondFunctor = Second;
    template <class X> using component = Component<X>;

  private:
    using FirstLaws = detail::FunctorLawOf<First, FirstFunctorFails>;
    using SecondLaws = detail::FunctorLawOf<Second, SecondFunctorFails>;
    template <class... Laws>
    using first_failure = typename detail::FirstFailure<FirstLaws, SecondLaws, Laws...>::type;
    using Components = detail::ComponentsLaw<First, Second, Component>;
    using Squares = detail::SquaresLaw<First, Second, Component>;

  public:
    // The first failure of each law, both functors' first; Holds where the law holds.
    using components_failure = first_failure<Components>;
    using squares_failure = first_failure<detail::Presupposed<Components>, Squares>;
    using failure = first_failure<Components, Squares>;

    // Each component runs from F(X) to G(X).
    static constexpr bool components_have_their_ends = std::is_same_v<components_failure, Holds>;
    // Every square commutes.
    static constexpr bool squares_commute = std::is_same_v<squares_failure, Holds>;
    static constexpr bool valid = std::is_same_v<failure, Holds>;
};

} // namespace Tarvelic
