// SPDX-License-Identifier: MIT
#pragma once

// An adjunction of functors over types: F: C -> D (Left) and G: D -> C (Right), a unit given by
// its component eta_X: X -> G(F(X)) at each object X of C and a counit by eps_Y: F(G(Y)) -> Y at
// each object Y of D, and the laws that make it one, each presupposing those before it and naming
// the first failure of its own:
//   F is a functor                                         LeftAdjointFails<its failure>
//   G is a functor                                         RightAdjointFails<its failure>
//   the unit is natural from id_C to F then G              UnitNotNatural<its failure>
//   the counit is natural from G then F to id_D            CounitNotNatural<its failure>
//   F(eta_X) then eps_F(X) = id_F(X), X in object order    LeftTriangleFails<X, F(eta_X),
//                                                            eps_F(X), composite, identity>
//   eta_G(Y) then G(eps_Y) = id_G(Y), Y in object order    RightTriangleFails<Y, eta_G(Y),
//                                                            G(eps_Y), composite, identity>
// The naturality of unit and counit is NaturalTransformation's, over the composite functors; the
// triangles are walked on the tables of C and D by the walk of the data front ends.
//
//     template <class X> using Unit = ...;     // eta_X, a morphism type of C
//     template <class Y> using Counit = ...;   // eps_Y, a morphism type of D
//     static_assert(Tarvelic::Adjunction<F, G, Unit, Counit>::valid);

#include "detail/adjunction_laws.hpp"
#include "detail/first_failure.hpp"
#include "detail/presupposed.hpp"
#include "failures.hpp"
#include "functor.hpp"
#include "natural_transformation.hpp"
#include "type_list.hpp"

#include <concepts>
#include <cstddef>
#include <type_traits>

namespace Tarvelic {

// F: C -> D and G: D -> C.
template <class Left, class Right>
concept OppositeFunctors = requires
{
    typename Left::SourceCategory;
    typename Left::TargetCategory;
    requires std::same_as<typename Left::SourceCategory, typename Right::TargetCategory>;
    requires std::same_as<typename Left::TargetCategory, typename Right::SourceCategory>;
};

namespace detail {

template <class Law, template <class> class Wrap> struct WrappedLaw {
    using failure = std::conditional_t<std::is_same_v<typename Law::failure, Holds>, Holds,
                                       Wrap<typename Law::failure>>;
};

// One triangle: the first object where it fails on the tables, as its failure type.
template <class Left, class Right, template <class> class Unit, template <class> class Counit,
          TriangleLaw Which>
struct TriangleLawOf {
    using Tables = AdjunctionTables<Left, Right, Unit, Counit>;
    static constexpr TriangleFailure found = Which == TriangleLaw::left_triangle
                                                 ? first_left_triangle_failure(Tables::table)
                                                 : first_right_triangle_failure(Tables::table);
    static constexpr auto failure_of()
    {
        if constexpr (found.object == no_object) {
            return std::type_identity<Holds>{};
        } else if constexpr (Which == TriangleLaw::left_triangle) {
            using Morphisms = typename Left::TargetCategory::morphisms;
            return std::type_identity<LeftTriangleFails<
                At<typename EndsOf<typename Left::SourceCategory::morphisms>::Objects,
                   found.object>,
                At<Morphisms, found.first>, At<Morphisms, found.second>,
                At<Morphisms, found.composite>, At<Morphisms, found.identity>>>{};
        } else {
            using Morphisms = typename Left::SourceCategory::morphisms;
            return std::type_identity<RightTriangleFails<
                At<typename EndsOf<typename Left::TargetCategory::morphisms>::Objects,
                   found.object>,
                At<Morphisms, found.first>, At<Morphisms, found.second>,
                At<Morphisms, found.composite>, At<Morphisms, found.identity>>>{};
        }
    }
    using failure = typename decltype(failure_of())::type;
};

// The first of the laws that fails, as a law: a member `failure`.
template <class... Laws> struct FirstFailingLaw {
    using failure = typename FirstFailure<Laws...>::type;
};

} // namespace detail

template <class Left, class Right, template <class> class Unit, template <class> class Counit>
requires OppositeFunctors<Left, Right>
struct Adjunction {
    using LeftAdjoint = Left;
    using RightAdjoint = Right;
    using C = typename Left::SourceCategory;
    using D = typename Left::TargetCategory;
    // id_C, F then G, G then F and id_D, the functors unit and counit run between.
    using IdentityOfC = IdentityFunctor<C>;
    using IdentityOfD = IdentityFunctor<D>;
    using LeftThenRight = CompositeFunctor<Left, Right>;
    using RightThenLeft = CompositeFunctor<Right, Left>;
    using UnitTransformation = NaturalTransformation<IdentityOfC, LeftThenRight, Unit>;
    using CounitTransformation = NaturalTransformation<RightThenLeft, IdentityOfD, Counit>;

  private:
    using Functors = detail::FirstFailingLaw<detail::WrappedLaw<Left, LeftAdjointFails>,
                                             detail::WrappedLaw<Right, RightAdjointFails>>;
    using UnitLaw = detail::WrappedLaw<UnitTransformation, UnitNotNatural>;
    using CounitLaw = detail::WrappedLaw<CounitTransformation, CounitNotNatural>;
    using Natural = detail::FirstFailingLaw<Functors, UnitLaw, CounitLaw>;
    template <TriangleLaw Which>
    using Triangle = detail::TriangleLawOf<Left, Right, Unit, Counit, Which>;

  public:
    // The first failure of each part; where a part before it fails, Presupposes<that failure>.
    // Each transformation is asked only where both functors hold, the triangles only where both
    // transformations do, for the composites walked need the components' ends.
    using functors_failure = typename Functors::failure;
    using unit_failure =
        typename detail::FirstFailure<detail::Presupposed<Functors>, UnitLaw>::type;
    using counit_failure =
        typename detail::FirstFailure<detail::Presupposed<Functors>, CounitLaw>::type;
    using left_triangle_failure =
        typename detail::FirstFailure<detail::Presupposed<Natural>,
                                      Triangle<TriangleLaw::left_triangle>>::type;
    using right_triangle_failure =
        typename detail::FirstFailure<detail::Presupposed<Natural>,
                                      Triangle<TriangleLaw::right_triangle>>::type;
    // The first failure of all of them, in the order above.
    using failure = typename detail::FirstFailure<Functors, UnitLaw, CounitLaw,
                                                  Triangle<TriangleLaw::left_triangle>,
                                                  Triangle<TriangleLaw::right_triangle>>::type;

    static constexpr bool functors = std::is_same_v<functors_failure, Holds>;
    static constexpr bool unit_is_natural = std::is_same_v<unit_failure, Holds>;
    static constexpr bool counit_is_natural = std::is_same_v<counit_failure, Holds>;
    static constexpr bool left_triangle = std::is_same_v<left_triangle_failure, Holds>;
    static constexpr bool right_triangle = std::is_same_v<right_triangle_failure, Holds>;
    static constexpr bool valid = std::is_same_v<failure, Holds>;
};

} // namespace Tarvelic
