// SPDX-License-Identifier: MIT
// The laws of a functor on the models of tests/laws/law_models.hpp, each a compile-time fact:
// which maps are functors, and for each failing law the counterexample it names.

#include "tests/laws/law_models.hpp"

#include <type_traits>

namespace LawModels {

static_assert(Tarvelic::Functor<PointCategory, Discrete, ToLeft, IdentityOfLeft>::maps_identities);
static_assert(
    !Tarvelic::Functor<PointCategory, Discrete, ToStranger, IdentityOfStranger>::maps_identities);
static_assert(
    !Tarvelic::Functor<PointCategory, Discrete, ToLeft, IdentityOfStranger>::maps_identities);
static_assert(SwapFunctor::valid);
static_assert(SwapFunctor::template preserves_composition<Arrow<P, Q>, Arrow<Q, P>>);
static_assert(!ToStrangerFunctor::maps_objects && !ToStrangerFunctor::valid);
// The identities presuppose that every morphism maps inside the target.
static_assert(StrayFunctor::maps_objects && !StrayFunctor::maps_identities);
static_assert(!StrayFunctor::maps_morphisms && !StrayFunctor::valid);
static_assert(!StrayFunctor::template preserves_composition<Arrow<P, Q>, Arrow<Q, P>>);
static_assert(!StrayFunctor::template preserves_composition<Arrow<Q, P>, Arrow<P, Q>>);
static_assert(!WrongSourceFunctor::maps_morphisms && !WrongSourceFunctor::valid);
static_assert(!WrongTargetFunctor::maps_morphisms && !WrongTargetFunctor::valid);
static_assert(!WrongTargetFunctor::template preserves_composition<Arrow<Q, P>, Arrow<P, Q>>);
static_assert(!SwapFunctor::template preserves_composition<Arrow<P, Q>, Arrow<P, Q>>);
static_assert(!SwapFunctor::template preserves_composition<Arrow<P, P>, Arrow<P, Q>>);
static_assert(!SwapFunctor::template preserves_composition<Arrow<P, Q>, Arrow<Q, Q>>);
static_assert(IdentityFunctor::valid);
static_assert(!IdentityFunctor::template preserves_composition<Arrow<P, Q>, Arrow<P, Q>>);
static_assert(IdentityToFlip::maps_objects && IdentityToFlip::maps_morphisms);
static_assert(!IdentityToFlip::maps_identities && !IdentityToFlip::preserves_all_compositions);
static_assert(!IdentityToFlip::valid);
static_assert(Tarvelic::Functor<Group2, PointCategory, ToPoint, ToPointIdentity>::valid);
static_assert(
    !Tarvelic::Functor<Group2, Group2, Same, ToFlip>::template preserves_composition<Flip, Flip>);
static_assert(IdentityToIdempotent::maps_objects && IdentityToIdempotent::maps_morphisms &&
              IdentityToIdempotent::preserves_all_compositions);
static_assert(!IdentityToIdempotent::maps_identities && !IdentityToIdempotent::valid);
static_assert(FlipToK::maps_objects && FlipToK::maps_morphisms && FlipToK::maps_identities);
static_assert(!FlipToK::preserves_all_compositions && !FlipToK::valid);
static_assert(!FromDetached::maps_objects && !FromDetached::maps_identities &&
              !FromDetached::preserves_all_compositions && !FromDetached::valid);
static_assert(!ToListedStranger::maps_objects && !ToListedStranger::valid);
static_assert(
    !Tarvelic::Functor<Category<TypeList<Unfinished>, TypeList<Gap>>, PointCategory, ToPoint,
                       ToPointIdentity>::template preserves_composition<Gap, Gap>);
static_assert(same<FromDetached::failure, NotACategory<EndOutside<Arrow<Right, Stranger>>>> &&
              same<FromDetached::objects_failure, FromDetached::failure>);
static_assert(same<ToListedStranger::failure, NotACategory<EndOutside<Identity<Stranger>>>>);
static_assert(same<IntoFlipTwice::failure, NotACategory<Tarvelic::ListedTwice<Flip>>> &&
              !IntoFlipTwice::valid && !IntoFlipTwice::maps_morphisms);
static_assert(same<IntoLeftTwice::failure, NotACategory<Tarvelic::ListedTwice<Left>>> &&
              same<FromLeftTwice::identities_failure, NotACategory<Tarvelic::ListedTwice<Left>>>);
static_assert(same<ToStrangerFunctor::failure, ObjectOutside<Point>>);
// The image, and the ends it must have: F(P) = P and F(Q) = Q, or swapped.
using StrayPQ = MorphismOutside<Arrow<P, Q>, Stray<Identity<P>, Identity<Q>>, P, Q>;
static_assert(same<StrayFunctor::failure, StrayPQ> &&
              same<StrayFunctor::identities_failure, Presupposes<StrayPQ>> &&
              same<StrayFunctor::composition_failure, Presupposes<StrayPQ>> &&
              same<WrongSourceFunctor::failure, MorphismOutside<Arrow<P, Q>, Identity<P>, Q, P>> &&
              same<WrongTargetFunctor::failure, MorphismOutside<Arrow<P, Q>, Identity<Q>, Q, P>>);
// Both sides: F(id then id) is the flip, F(id) then F(id) the identity.
static_assert(
    same<IdentityToFlip::failure, IdentityNotPreserved<Point, Flip>> &&
    same<IdentityToFlip::composition_failure,
         CompositionNotPreserved<Identity<Point>, Identity<Point>, Flip, Identity<Flipped>>>);
static_assert(same<IdentityToIdempotent::failure, IdentityNotPreserved<Point, Idempotent>> &&
              same<IdentityToIdempotent::composition_failure, Holds>);
static_assert(
    same<FlipToK::failure, CompositionNotPreserved<Flip, Flip, Identity<Large>, Idempotent>>);
static_assert(same<SwapFunctor::failure, Holds>);
static_assert(same<StrayFunctor::composition_failure_at<Arrow<P, Q>, Arrow<Q, P>>, StrayPQ>);
static_assert(same<SwapFunctor::composition_failure_at<Arrow<P, Q>, Arrow<P, Q>>,
                   NotAPair<Arrow<P, Q>, Arrow<P, Q>>>);

static_assert(same<TwiceIntoTwice::failure, NotACategory<Tarvelic::ListedTwice<Left>>>);
// The composition law presupposes the morphisms: it names the stray image, not a pair whose
// images compose.
using StrayK = MorphismOutside<Idempotent, Stray<Idempotent, Idempotent>, Large, Large>;
static_assert(same<StrayIdempotentFunctor::failure, StrayK> &&
              same<StrayIdempotentFunctor::composition_failure, Presupposes<StrayK>> &&
              same<StrayIdempotentFunctor::identities_failure, Presupposes<StrayK>>);
// At one pair, the image that lies outside, second of the pair here.
static_assert(same<StrayIdempotentFunctor::composition_failure_at<Section, Idempotent>, StrayK> &&
              same<StrayIdempotentFunctor::composition_failure_at<Idempotent, Retraction>, StrayK>);

// A category of its own making whose morphisms list the identities against the order of its
// objects: the walk takes the objects in their order, and names the object, not its place among
// the ends.
struct RightFirst {
    using objects = TypeList<Left, Right>;
    using morphisms = TypeList<Identity<Right>, Identity<Left>>;
    using failure = Tarvelic::Holds;
    static constexpr bool valid = true;
};
template <class M>
using RightToIdempotent =
    std::conditional_t<std::is_same_v<M, Identity<Right>>, Idempotent, Identity<Large>>;
using RightFirstToRetract = Tarvelic::Functor<RightFirst, Retract, ToLarge, RightToIdempotent>;
static_assert(same<RightFirstToRetract::failure, IdentityNotPreserved<Right, Idempotent>> &&
              same<RightFirstToRetract::composition_failure, Holds>);

// The identity functor and the composite "F then G" over types are functors as any other, their
// laws asked as any functor's: swapping P and Q twice is the identity on objects and morphisms,
// and swapping before a map that sends P -> Q astray sends Q -> P astray.
static_assert(Tarvelic::IdentityFunctor<Codiscrete>::valid);
static_assert(same<Tarvelic::IdentityFunctor<Codiscrete>::morphism<Arrow<P, Q>>, Arrow<P, Q>>);
using SwapTwice = Tarvelic::CompositeFunctor<SwapFunctor, SwapFunctor>;
static_assert(SwapTwice::valid && same<SwapTwice::object<P>, P> &&
              same<SwapTwice::morphism<Arrow<Q, P>>, Arrow<Q, P>>);
using SwapThenStray = Tarvelic::CompositeFunctor<SwapFunctor, StrayFunctor>;
static_assert(same<SwapThenStray::object<P>, Q> && !SwapThenStray::maps_morphisms &&
              same<SwapThenStray::morphism<Arrow<Q, P>>, UnlistedBetween<P, Q>>);

} // namespace LawModels
