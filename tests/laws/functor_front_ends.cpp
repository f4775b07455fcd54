// SPDX-License-Identifier: MIT
// The type front end and the data front end of functors agree: every functor model of the law
// tests whose categories can be written as data gets from Tarvelic::check_functor the verdicts and
// the counterexample that Functor<...> names, position for position; and homomorphisms of monoids
// written as tables get theirs.

#include "category/functor.hpp"
#include "category/functor_data.hpp"
#include "tests/laws/as_data.hpp"
#include "tests/laws/law_models.hpp"

#include <array>
#include <cstddef>
#include <type_traits>

namespace {

using Tarvelic::check_functor;
using Tarvelic::FunctorFailure;
using Tarvelic::FunctorLaw;
using Tarvelic::LawVerdict;
using Tarvelic::MonoidTable;
using Tarvelic::no_morphism;
using Tarvelic::detail::position;

// The verdict of the data front end on a functor of types written as data.
template <class F> struct CategoryVerdictOf {
    using S = typename F::SourceCategory;
    using T = typename F::TargetCategory;
    static constexpr Tarvelic::FunctorVerdict verdict =
        check_functor(LawData::AsData<S>::value, LawData::AsData<T>::value,
                      LawData::FunctorAsData<F>::objects, LawData::FunctorAsData<F>::morphisms);
};

// The failure a type names, as positions.
template <class S, class T, class Failure> struct Expected {
    static constexpr bool categories = false;
};
template <class S, class T> struct Expected<S, T, Tarvelic::Holds> {
    static constexpr bool categories = true;
};
template <class S, class T, class A> struct Expected<S, T, Tarvelic::ObjectOutside<A>> {
    static constexpr bool categories = true;
    static constexpr FunctorFailure failure{FunctorLaw::objects_map_inside,
                                            position<typename S::objects, A>, no_morphism,
                                            no_morphism, no_morphism};
};
template <class S, class T, class F, class Image, class From, class To>
struct Expected<S, T, Tarvelic::MorphismOutside<F, Image, From, To>> {
    static constexpr bool categories = true;
    static constexpr FunctorFailure failure{FunctorLaw::morphisms_map_inside, Tarvelic::no_object,
                                            position<typename S::morphisms, F>, no_morphism,
                                            position<typename T::morphisms, Image>};
};
template <class S, class T, class A, class Image>
struct Expected<S, T, Tarvelic::IdentityNotPreserved<A, Image>> {
    static constexpr bool categories = true;
};
template <class S, class T, class F, class G, class Left, class Right>
struct Expected<S, T, Tarvelic::CompositionNotPreserved<F, G, Left, Right>> {
    static constexpr bool categories = true;
    static constexpr FunctorFailure failure{
        FunctorLaw::composition_is_preserved,  Tarvelic::no_object,
        position<typename S::morphisms, F>,    position<typename S::morphisms, G>,
        position<typename T::morphisms, Left>, position<typename T::morphisms, Right>};
};

constexpr bool same_failure(const FunctorFailure& a, const FunctorFailure& b)
{
    return a.law == b.law && a.object == b.object && a.f == b.f && a.g == b.g && a.left == b.left &&
           a.right == b.right;
}

constexpr bool agrees(LawVerdict v, bool holds)
{
    return (v == LawVerdict::holds) == holds;
}

// Both front ends give each law the same verdict, and both hold or fail with the same
// counterexample; where the source or target is no category, both say so.
template <class F> constexpr bool agree()
{
    constexpr Tarvelic::FunctorVerdict v = CategoryVerdictOf<F>::verdict;
    using Failure = typename F::failure;
    using S = typename F::SourceCategory;
    using T = typename F::TargetCategory;
    using E = Expected<S, T, Failure>;
    if constexpr (!E::categories) {
        return !v.valid && !(v.source.valid && v.target.valid);
    } else {
        const bool laws = agrees(v.laws[0], F::maps_objects) &&
                          agrees(v.laws[1], F::maps_morphisms) &&
                          agrees(v.laws[2], F::maps_identities) &&
                          agrees(v.laws[3], F::preserves_all_compositions);
        if constexpr (std::is_same_v<Failure, Tarvelic::Holds>) {
            return laws && v.valid;
        } else if constexpr (requires { E::failure; }) {
            return laws && !v.valid && same_failure(v.failure, E::failure);
        } else {
            // IdentityNotPreserved<A>: the object, its identity and both images.
            using A = typename Failure::object;
            using Ms = typename T::morphisms;
            return laws && !v.valid && v.failure.law == FunctorLaw::identities_are_preserved &&
                   v.failure.object == position<typename S::objects, A> &&
                   v.failure.f == position<typename S::morphisms, Tarvelic::Identity<A>> &&
                   v.failure.left ==
                       position<Ms, typename F::template morphism<Tarvelic::Identity<A>>> &&
                   v.failure.right ==
                       position<Ms, Tarvelic::Identity<typename F::template object<A>>>;
        }
    }
}

using namespace LawModels;
static_assert(agree<Tarvelic::Functor<PointCategory, Discrete, ToLeft, IdentityOfLeft>>() &&
              agree<Tarvelic::Functor<PointCategory, Discrete, ToStranger, IdentityOfStranger>>() &&
              agree<Tarvelic::Functor<PointCategory, Discrete, ToLeft, IdentityOfStranger>>() &&
              agree<ToStrangerFunctor>());
static_assert(agree<SwapFunctor>() && agree<StrayFunctor>() && agree<WrongSourceFunctor>() &&
              agree<WrongTargetFunctor>() && agree<IdentityFunctor>());
static_assert(agree<IdentityToFlip>() &&
              agree<Tarvelic::Functor<Group2, PointCategory, ToPoint, ToPointIdentity>>() &&
              agree<Tarvelic::Functor<Group2, Group2, Same, ToFlip>>() &&
              agree<Tarvelic::Functor<OpenLoop, OpenLoop, Same, SameMorphism>>());
// FromDetached and ToListedStranger have ends outside their objects, which data cannot state.
static_assert(agree<IdentityToIdempotent>() && agree<FlipToK>() && agree<StrayIdempotentFunctor>());

// Homomorphisms of monoids as tables: Z/4 onto Z/2 by k -> k mod 2 and the doubling of Z/4 are
// ones; k -> 1 is none, sending the unit to 1, nor does it preserve 1 then 3 = 0.
constexpr MonoidTable<4> z4{{{{0, 1, 2, 3}, {1, 2, 3, 0}, {2, 3, 0, 1}, {3, 0, 1, 2}}}};
constexpr MonoidTable<2> z2{{{{0, 1}, {1, 0}}}};
static_assert(check_functor(z4, z2, {{0, 1, 0, 1}}).valid &&
              check_functor(z4, z4, {{0, 2, 0, 2}}).valid);
constexpr Tarvelic::FunctorVerdict to_one = check_functor(z4, z2, {{1, 1, 1, 1}});
static_assert(!to_one.valid && to_one.laws[2] == LawVerdict::fails &&
              to_one.laws[3] == LawVerdict::fails &&
              to_one.failure.law == FunctorLaw::identities_are_preserved &&
              to_one.failure.left == 1 && to_one.failure.right == 0);
// Z/4 to Z/4 by k -> 3k is one. k -> (0, 2, 2, 0) keeps the unit, and the first pair named is
// the first whose second is the unit or the generator 1: (1, 1), where 1 then 1 = 2 goes to 2 but
// 2 then 2 is 0.
static_assert(check_functor(z4, z4, {{0, 3, 2, 1}}).valid);
constexpr Tarvelic::FunctorVerdict bent = check_functor(z4, z4, {{0, 2, 2, 0}});
static_assert(!bent.valid && bent.laws[2] == LawVerdict::holds &&
              bent.failure.law == FunctorLaw::composition_is_preserved && bent.failure.f == 1 &&
              bent.failure.g == 1 && bent.failure.left == 2 && bent.failure.right == 0);
// An image outside the target, and one whose ends are wrong.
static_assert(check_functor(z4, z2, {{0, 1, 0, 2}}).failure.law ==
                  FunctorLaw::morphisms_map_inside &&
              check_functor(z4, z2, {{0, 1, 0, 2}}).failure.f == 3 &&
              check_functor(z4, z2, {{0, 1, 0, 2}}).laws[2] == LawVerdict::not_asked);

} // namespace
