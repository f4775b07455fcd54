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
static_assert(StrayFunctor::maps_objects && StrayFunctor::maps_identities);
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
static_assert(same<StrayFunctor::failure, MorphismOutside<Arrow<P, Q>>> &&
              same<WrongSourceFunctor::failure, MorphismOutside<Arrow<P, Q>>> &&
              same<WrongTargetFunctor::failure, MorphismOutside<Arrow<P, Q>>>);
static_assert(same<IdentityToFlip::failure, IdentityNotPreserved<Point>> &&
              same<IdentityToFlip::composition_failure,
                   CompositionNotPreserved<Identity<Point>, Identity<Point>>>);
static_assert(same<IdentityToIdempotent::failure, IdentityNotPreserved<Point>> &&
              same<IdentityToIdempotent::composition_failure, Holds>);
static_assert(same<FlipToK::failure, CompositionNotPreserved<Flip, Flip>>);
static_assert(same<SwapFunctor::failure, Holds>);
static_assert(same<StrayFunctor::composition_failure_at<Arrow<P, Q>, Arrow<Q, P>>,
                   MorphismOutside<Arrow<P, Q>>>);
static_assert(same<SwapFunctor::composition_failure_at<Arrow<P, Q>, Arrow<P, Q>>,
                   NotAPair<Arrow<P, Q>, Arrow<P, Q>>>);

static_assert(same<TwiceIntoTwice::failure, NotACategory<Tarvelic::ListedTwice<Left>>>);
static_assert(same<StrayIdempotentFunctor::failure, MorphismOutside<Idempotent>> &&
              same<StrayIdempotentFunctor::composition_failure,
                   CompositionNotPreserved<Identity<Large>, Idempotent>>);

} // namespace LawModels
