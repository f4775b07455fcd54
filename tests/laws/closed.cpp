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
// The later properties presuppose the evaluation; curry and uncurry on their own still agree.
static_assert(
    StrayEvaluation::products && !StrayEvaluation::evaluation && !StrayEvaluation::exponentials &&
    !StrayEvaluation::curry_uncurry &&
    same<Tarvelic::detail::CurryUncurry<PointCategory, StrayEvaluationWitness>::failure, Holds>);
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
static_assert(same<CartesianClosed<Discrete, TerminalWitness<Left>>::failures::terminal,
                   NotTerminal<Right, 0>> &&
              same<CartesianClosed<Group2, TerminalWitness<Flipped>>::failures::terminal,
                   NotTerminal<Flipped, 2>> &&
              same<CartesianClosed<PointCategory, TerminalWitness<Left>>::failures::terminal,
                   NotAnObject<Left>>);
static_assert(same<CartesianClosed<Outside, TerminalWitness<Right>>::failures::terminal,
                   NotACategory<EndOutside<Arrow<Left, Right>>>>);
static_assert(
    same<StrangerClosed::failures::products, NotACategory<EndOutside<Arrow<Stranger, Left>>>>);
static_assert(same<StrayProjection::failures::products,
                   NotAProjection<Point, Point, Arrow<Point, Point>, Point, Point>>);
static_assert(same<CartesianClosed<Codiscrete, UnlistedFirst>::failures::products,
                   NotAProjection<P, P, UnlistedBetween<P, P>, P, P>> &&
              same<CartesianClosed<Codiscrete, UnlistedSecond>::failures::products,
                   NotAProjection<P, P, UnlistedBetween<P, P>, P, P>>);
// Two mediating morphisms, id and k, for the pair (r, r) from Large.
static_assert(same<CartesianClosed<Retract, ProductWitness<Large, Retraction>>::product_failure_at<
                       Small, Small>,
                   NotAProduct<Small, Small, Large, Retraction, Retraction, 2, Idempotent>>);
// The witness's exponential and evaluation are named, the evaluation here a stray arrow.
using StrayNoEvaluation = NoEvaluation<Point, Point, Point, Arrow<Point, Point>>;
static_assert(same<StrayEvaluation::failures::evaluation, StrayNoEvaluation> &&
              same<StrayEvaluation::failures::exponentials, Presupposes<StrayNoEvaluation>> &&
              same<StrayEvaluation::failures::curry_uncurry, Presupposes<StrayNoEvaluation>>);
static_assert(same<CartesianClosed<Codiscrete, EvaluationOnTheDiagonal>::failures::evaluation,
                   NoEvaluation<P, Q, Q, Identity<P>>>);
static_assert(same<CartesianClosed<PointCategory, ExponentialOutside>::failures::evaluation,
                   NoEvaluation<Point, Point, Left, Identity<Point>>>);
// Group2 has no terminal object, which the exponentials presuppose; at one pair, only what the
// pair touches is asked.
static_assert(same<CartesianClosed<Group2, OneObjectWitness<Flipped>>::failures::exponentials,
                   Presupposes<NotTerminal<Flipped, 2>>>);
static_assert(same<CartesianClosed<Retract, ExponentialWitness<Large, Retraction>>::
                       exponential_failure_at<Small, Small>,
                   NotAnExponential<Small, Small, Large, Retraction, 2, Idempotent>>);
static_assert(same<StrayCurry::failures::curry_uncurry,
                   CurryNotInverse<Point, Point, Point, Identity<Point>, CurryWay::curry_first,
                                   Arrow<Point, Point>, Identity<Point>>>);
// These witnesses name no terminal object, so the property fails with the terminal; its own walk
// finds the pairs that do not come back.
static_assert(same<CartesianClosed<Retract, LopsidedWitness>::failures::curry_uncurry,
                   Presupposes<NotAnObject<Point>>> &&
              same<Tarvelic::detail::CurryUncurry<Retract, LopsidedWitness>::failure,
                   CurryNotInverse<Large, Small, Small, Idempotent, CurryWay::uncurry_first,
                                   Identity<Small>, Identity<Large>>>);
static_assert(same<Tarvelic::detail::CurryUncurry<Retract, CurryForgetsK>::failure,
                   CurryNotInverse<Small, Small, Large, Idempotent, CurryWay::curry_first,
                                   Identity<Small>, Identity<Large>>>);
static_assert(
    same<CartesianClosed<Codiscrete, CurryOutsideItsHom>::failures::curry_uncurry,
         CurryNotInverse<P, P, Q, Arrow<P, Q>, CurryWay::curry_first, Arrow<Q, P>, Arrow<P, Q>>>);
static_assert(same<CodiscreteClosed::failures::curry_uncurry, Holds> &&
              same<PointClosed::failures::exponentials, Holds>);

// A question about one pair makes no member of the witness outside that pair, nor a walk over the
// whole structure.
static_assert(ClosedAtPQ::is_exponential<P, Q> && ClosedAtPQ::has_evaluation<P, Q> &&
              ClosedAtPQ::is_product<Q, P> &&
              same<ClosedAtPQ::exponential_failure_at<P, Q>, Holds> &&
              same<ClosedAtPQ::evaluation_failure_at<P, Q>, Holds> &&
              same<ClosedAtPQ::product_failure_at<Q, P>, Holds>);

// At one pair, the object that is none: B, not A.
static_assert(same<CodiscreteClosed::product_failure_at<P, Stranger>, NotAnObject<Stranger>>);
// The exponentials presuppose the products, and name the first that fails, with its pair.
static_assert(same<CartesianClosed<Codiscrete, FirstToTheSecond>::failures::products,
                   NotAProjection<P, Q, Identity<Q>, P, P>> &&
              same<CartesianClosed<Codiscrete, FirstToTheSecond>::failures::exponentials,
                   Presupposes<NotAProjection<P, Q, Identity<Q>, P, P>>> &&
              same<CartesianClosed<Codiscrete, FirstToTheSecond>::exponential_failure_at<P, P>,
                   Presupposes<NotAProjection<Q, P, Identity<P>, Q, Q>>>);
// The product Small x Small it presupposes is none: from Large, id and k both mediate.
static_assert(
    same<CartesianClosed<Retract, UnsplitExponential>::exponential_failure_at<Small, Small>,
         Presupposes<NotAProduct<Small, Small, Large, Retraction, Retraction, 2, Idempotent>>>);

// With Large listed first, the only X at which Small^Small fails is the first object.
using RetractLargeFirst =
    Category<TypeList<Large, Small>, TypeList<Retraction, Section, Idempotent>>;
static_assert(same<CartesianClosed<RetractLargeFirst, ExponentialWitness<Large, Retraction>>::
                       exponential_failure_at<Small, Small>,
                   NotAnExponential<Small, Small, Large, Retraction, 2, Idempotent>>);
// Where neither is an object, A is named first.
static_assert(
    same<CodiscreteClosed::product_failure_at<Stranger, Left>, NotAnObject<Stranger>> &&
    same<CodiscreteClosed::exponential_failure_at<Stranger, Left>, NotAnObject<Stranger>> &&
    !CodiscreteClosed::is_product<P, Stranger> && !CodiscreteClosed::has_evaluation<P, Stranger> &&
    !CodiscreteClosed::is_exponential<P, Stranger>);

// On two objects with nothing between them there is no terminal object and no product: every
// later property fails with them, and holds of nothing; the missing product names its pair.
using DiscreteClosed = CartesianClosed<Discrete, TerminalWitness<Left>>;
static_assert(
    !DiscreteClosed::curry_uncurry && !DiscreteClosed::exponentials && !DiscreteClosed::valid &&
    same<DiscreteClosed::failures::curry_uncurry, Presupposes<NotTerminal<Right, 0>>> &&
    same<DiscreteClosed::product_failure_at<Left, Right>, NoProductObject<Left, Right, Point>> &&
    same<Tarvelic::detail::ProductLaw<Discrete, TerminalWitness<Left>>::failure,
         NoProductObject<Left, Left, Point>>);

} // namespace LawModels
