// SPDX-License-Identifier: MIT
// The cartesian closed laws on the models of tests/laws/law_models.hpp, each a compile-time fact:
// which witnesses give a cartesian closed structure, and for each failing property the
// counterexample it names.

#include "tests/laws/law_models.hpp"

#include <type_traits>

namespace LawModels {

static_assert(Tarvelic::has_terminal_object<PointCategory>());
static_assert(PointClosed::terminal && PointClosed::products && PointClosed::exponentials &&
              PointClosed::evaluation && PointClosed::curry_uncurry);
static_assert(StrayProjection::terminal && !StrayProjection::products);
static_assert(StrayEvaluation::products && !StrayEvaluation::evaluation &&
              !StrayEvaluation::exponentials && StrayEvaluation::curry_uncurry);
static_assert(StrayCurry::exponentials && !StrayCurry::curry_uncurry);
static_assert(!Tarvelic::has_terminal_object<Discrete>());
static_assert(!Tarvelic::CartesianClosed<Discrete, TerminalWitness<Left>>::terminal);
static_assert(!Tarvelic::CartesianClosed<Discrete, TerminalWitness<Right>>::terminal);
static_assert(Tarvelic::is_terminal<WalkingArrow, Right>() &&
              !Tarvelic::is_terminal<WalkingArrow, Left>());
static_assert(!Tarvelic::has_terminal_object<Group2>());
static_assert(!Tarvelic::CartesianClosed<Group2, TerminalWitness<Flipped>>::terminal);
static_assert(!Tarvelic::CartesianClosed<
              Group2, OneObjectWitness<Flipped>>::template is_exponential<Flipped, Flipped>);
static_assert(!Tarvelic::CartesianClosed<
              Retract, ProductWitness<Large, Retraction>>::template is_product<Small, Small>);
static_assert(Tarvelic::CartesianClosed<
              Retract, ProductWitness<Small, Identity<Small>>>::template is_product<Small, Small>);
static_assert(Tarvelic::CartesianClosed<Retract, ExponentialWitness<Small, Identity<Small>>>::
                  template is_exponential<Small, Small>);
static_assert(
    !Tarvelic::CartesianClosed<
        Retract, ExponentialWitness<Large, Retraction>>::template is_exponential<Small, Small>);
static_assert(!Tarvelic::CartesianClosed<Retract, LopsidedWitness>::curry_uncurry);
static_assert(!Tarvelic::CartesianClosed<Retract, InverseUncurryOutsideItsHom>::curry_uncurry);
static_assert(!Tarvelic::CartesianClosed<Retract, CurryForgetsK>::curry_uncurry);
static_assert(!Tarvelic::CartesianClosed<Retract, InverseCurryOutsideItsHom>::curry_uncurry);
static_assert(!Tarvelic::CartesianClosed<Outside, TerminalWitness<Right>>::terminal);
static_assert(!Tarvelic::CartesianClosed<PointCategory, ExponentialOutside>::evaluation);
static_assert(!StrangerClosed::template is_product<Left, Right> && !StrangerClosed::evaluation);
static_assert(Tarvelic::is_terminal<Codiscrete, P>() && Tarvelic::is_terminal<Codiscrete, Q>());
static_assert(Tarvelic::has_terminal_object<Codiscrete>());
static_assert(CodiscreteClosed::terminal && CodiscreteClosed::products &&
              CodiscreteClosed::exponentials && CodiscreteClosed::evaluation &&
              CodiscreteClosed::curry_uncurry);
static_assert(!Tarvelic::CartesianClosed<Codiscrete, CurryOutsideItsHom>::curry_uncurry);
static_assert(!Tarvelic::CartesianClosed<Codiscrete, UncurryOutsideItsHom>::curry_uncurry);
static_assert(!Tarvelic::CartesianClosed<Codiscrete, UnlistedFirst>::products);
static_assert(!Tarvelic::CartesianClosed<Codiscrete, UnlistedSecond>::products);
static_assert(!Tarvelic::CartesianClosed<Codiscrete, UnlistedEvaluation>::evaluation &&
              !Tarvelic::CartesianClosed<Codiscrete, UnlistedEvaluation>::exponentials);
static_assert(!Tarvelic::CartesianClosed<Codiscrete, EvaluationOnTheDiagonal>::evaluation);
static_assert(ClosedAtP::evaluation && ClosedAtP::exponentials && ClosedAtP::curry_uncurry);
static_assert(
    same<CartesianClosed<Discrete, TerminalWitness<Left>>::terminal_failure, NotTerminal<Right>> &&
    same<CartesianClosed<Group2, TerminalWitness<Flipped>>::terminal_failure,
         NotTerminal<Flipped>> &&
    same<CartesianClosed<PointCategory, TerminalWitness<Left>>::terminal_failure,
         NotAnObject<Left>>);
static_assert(same<CartesianClosed<Outside, TerminalWitness<Right>>::terminal_failure,
                   NotACategory<EndOutside<Arrow<Left, Right>>>>);
static_assert(
    same<StrangerClosed::products_failure, NotACategory<EndOutside<Arrow<Stranger, Left>>>>);
static_assert(
    same<StrayProjection::products_failure, NotAMorphism<Arrow<Point, Point>, Point, Point>>);
static_assert(same<CartesianClosed<Codiscrete, UnlistedFirst>::products_failure,
                   NotAMorphism<UnlistedBetween<P, P>, P, P>> &&
              same<CartesianClosed<Codiscrete, UnlistedSecond>::products_failure,
                   NotAMorphism<UnlistedBetween<P, P>, P, P>>);
static_assert(same<CartesianClosed<Retract, ProductWitness<Large, Retraction>>::product_failure_at<
                       Small, Small>,
                   NotAProduct<Small, Small, Large>>);
static_assert(same<StrayEvaluation::evaluation_failure, NoEvaluation<Point, Point>> &&
              same<StrayEvaluation::exponentials_failure, NoEvaluation<Point, Point>>);
static_assert(same<CartesianClosed<Codiscrete, EvaluationOnTheDiagonal>::evaluation_failure,
                   NoEvaluation<P, Q>>);
static_assert(same<CartesianClosed<PointCategory, ExponentialOutside>::evaluation_failure,
                   NoEvaluation<Point, Point>>);
static_assert(same<CartesianClosed<Group2, OneObjectWitness<Flipped>>::exponentials_failure,
                   NotAnExponential<Flipped, Flipped, Flipped>>);
static_assert(same<CartesianClosed<Retract, ExponentialWitness<Large, Retraction>>::
                       exponential_failure_at<Small, Small>,
                   NotAnExponential<Small, Small, Large>>);
static_assert(
    same<StrayCurry::curry_uncurry_failure, CurryNotInverse<Point, Point, Point, Identity<Point>>>);
static_assert(same<CartesianClosed<Retract, LopsidedWitness>::curry_uncurry_failure,
                   CurryNotInverse<Large, Small, Small, Idempotent>>);
static_assert(same<CartesianClosed<Retract, CurryForgetsK>::curry_uncurry_failure,
                   CurryNotInverse<Small, Small, Large, Idempotent>>);
static_assert(same<CartesianClosed<Codiscrete, CurryOutsideItsHom>::curry_uncurry_failure,
                   CurryNotInverse<P, P, Q, Arrow<P, Q>>>);
static_assert(same<CodiscreteClosed::curry_uncurry_failure, Holds> &&
              same<PointClosed::exponentials_failure, Holds>);

// At one pair, the object that is none: B, not A.
static_assert(same<CodiscreteClosed::product_failure_at<P, Stranger>, NotAnObject<Stranger>>);
static_assert(same<CartesianClosed<Codiscrete, FirstToTheSecond>::products_failure,
                   NotAMorphism<Identity<Q>, P, P>> &&
              same<CartesianClosed<Codiscrete, FirstToTheSecond>::exponentials_failure,
                   NotAMorphism<Identity<P>, Q, Q>>);
static_assert(same<CartesianClosed<Retract, UnsplitExponential>::exponentials_failure,
                   NotAnExponential<Small, Small, Small>>);

} // namespace LawModels
