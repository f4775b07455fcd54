// SPDX-License-Identifier: MIT
// Natural transformations at compile time, each a fact: over types (NaturalTransformation<...>)
// on the functor models of tests/laws/law_models.hpp and on two functors into a pair of parallel
// arrows, whose square fails; and as data (check_natural of CategoryData values) with the
// constructions on transformations, the same verdicts and counterexamples, and every family
// between maps of two small categories against the definitions in plain loops.

#include "category/natural_data.hpp"
#include "category/natural_transformation.hpp"
#include "tests/laws/law_models.hpp"

#include <array>
#include <cstddef>
#include <type_traits>

namespace LawModels {

using Tarvelic::ComponentOutside;
using Tarvelic::FirstFunctorFails;
using Tarvelic::NaturalTransformation;
using Tarvelic::SecondFunctorFails;
using Tarvelic::SquareDoesNotCommute;

// Between the identity and the swap of the codiscrete category on P and Q: the one morphism from
// X to its swap at each X, natural as every family with the right ends of a thin category is.
template <class X> using ToSwap = Between<X, Swap<X>>;
template <class X> using IdentityAt = Tarvelic::Identity<X>;
static_assert(NaturalTransformation<IdentityFunctor, SwapFunctor, ToSwap>::valid);
template <class X> using FromSwap = Between<Swap<X>, X>;
static_assert(NaturalTransformation<SwapFunctor, IdentityFunctor, FromSwap>::valid);
static_assert(NaturalTransformation<IdentityFunctor, IdentityFunctor, IdentityAt>::valid);
// The identities do not run from X to its swap.
using IdentityToSwap = NaturalTransformation<IdentityFunctor, SwapFunctor, IdentityAt>;
static_assert(!IdentityToSwap::valid && !IdentityToSwap::components_have_their_ends &&
              !IdentityToSwap::squares_commute);
static_assert(same<IdentityToSwap::failure, ComponentOutside<P, Tarvelic::Identity<P>, P, Q>> &&
              same<IdentityToSwap::squares_failure,
                   Presupposes<ComponentOutside<P, Tarvelic::Identity<P>, P, Q>>>);
// A functor that fails is named first, wrapped as the first or the second.
static_assert(same<NaturalTransformation<StrayFunctor, IdentityFunctor, IdentityAt>::failure,
                   FirstFunctorFails<StrayFunctor::failure>>);
static_assert(same<NaturalTransformation<IdentityFunctor, StrayFunctor, IdentityAt>::failure,
                   SecondFunctorFails<StrayFunctor::failure>>);

namespace Parallel {

// One arrow f: X -> Y, and two parallel arrows u, v: A -> B; f as u and f as v, with identities
// for components: the square of f is u on one side and v on the other.
struct X;
struct Y;
struct A;
struct B;
using F = Arrow<X, Y>;
using U = Named<A, B, 'u'>;
using V = Named<A, B, 'v'>;
struct X {
    using composition = TableComposition<>;
};
struct Y {
    using composition = TableComposition<>;
};
struct A {
    using composition = TableComposition<>;
};
struct B {
    using composition = TableComposition<>;
};
using OneArrow = Category<TypeList<X, Y>, TypeList<F>>;
using TwoArrows = Category<TypeList<A, B>, TypeList<U, V>>;
template <class O> using ToA = std::conditional_t<std::is_same_v<O, X>, A, B>;
template <class M>
using AsU =
    std::conditional_t<std::is_same_v<M, F>, U, Tarvelic::Identity<ToA<typename M::source>>>;
template <class M>
using AsV =
    std::conditional_t<std::is_same_v<M, F>, V, Tarvelic::Identity<ToA<typename M::source>>>;
using FAsU = Tarvelic::Functor<OneArrow, TwoArrows, ToA, AsU>;
using FAsV = Tarvelic::Functor<OneArrow, TwoArrows, ToA, AsV>;
static_assert(FAsU::valid && FAsV::valid);
template <class O> using IdentityOfImage = Tarvelic::Identity<ToA<O>>;
using UToV = NaturalTransformation<FAsU, FAsV, IdentityOfImage>;
static_assert(UToV::components_have_their_ends && !UToV::squares_commute && !UToV::valid);
static_assert(
    same<UToV::failure,
         SquareDoesNotCommute<F, U, Tarvelic::Identity<B>, Tarvelic::Identity<A>, V, U, V>>);
static_assert(NaturalTransformation<FAsU, FAsU, IdentityOfImage>::valid);

} // namespace Parallel

// The same as data: X = 0, Y = 1, f = 2; A = 0, B = 1, u = 2, v = 3.
constexpr std::size_t none = Tarvelic::no_morphism;
constexpr Tarvelic::CategoryData<2, 3> one_arrow{
    {0, 1, 0}, {0, 1, 1}, {0, 1}, {{{0, none, 2}, {none, 1, none}, {none, 2, none}}}, {}};
constexpr Tarvelic::CategoryData<2, 4> two_arrows{
    {0, 1, 0, 0},
    {0, 1, 1, 1},
    {0, 1},
    {{{0, none, 2, 3}, {none, 1, none, none}, {none, 2, none, none}, {none, 3, none, none}}},
    {}};
constexpr Tarvelic::FunctorMapData<2, 3> as_u{{0, 1}, {0, 1, 2}};
constexpr Tarvelic::FunctorMapData<2, 3> as_v{{0, 1}, {0, 1, 3}};
constexpr auto ids = Tarvelic::identity_transformation(two_arrows, as_u);
static_assert(ids == std::array<std::size_t, 2>{0, 1});
constexpr Tarvelic::NaturalVerdict u_to_v =
    Tarvelic::check_natural(one_arrow, two_arrows, as_u, as_v, ids);
static_assert(!u_to_v.valid && u_to_v.first.valid && u_to_v.second.valid);
static_assert(u_to_v.laws[0] == Tarvelic::LawVerdict::holds &&
              u_to_v.laws[1] == Tarvelic::LawVerdict::fails);
static_assert(u_to_v.failure.law == Tarvelic::NaturalLaw::squares_commute &&
              u_to_v.failure.f == 2 && u_to_v.failure.object == 0 && u_to_v.failure.f_image == 2 &&
              u_to_v.failure.later_component == 1 && u_to_v.failure.component == 0 &&
              u_to_v.failure.second_image == 3 && u_to_v.failure.left == 2 &&
              u_to_v.failure.right == 3);
static_assert(Tarvelic::check_natural(one_arrow, two_arrows, as_u, as_u, ids).valid);
// u at X runs from A to B, not from A to A.
constexpr Tarvelic::NaturalVerdict outside =
    Tarvelic::check_natural(one_arrow, two_arrows, as_u, as_u, std::array<std::size_t, 2>{2, 1});
static_assert(outside.failure.law == Tarvelic::NaturalLaw::components_have_their_ends &&
              outside.failure.object == 0 && outside.failure.component == 2 &&
              outside.laws[1] == Tarvelic::LawVerdict::not_asked);
// The second functor sends f to the identity of A: named as the second's failure.
constexpr Tarvelic::FunctorMapData<2, 3> stray{{0, 1}, {0, 1, 0}};
constexpr Tarvelic::NaturalVerdict second_fails =
    Tarvelic::check_natural(one_arrow, two_arrows, as_u, stray, ids);
static_assert(second_fails.first.valid && !second_fails.second.valid &&
              second_fails.second.failure.law == Tarvelic::FunctorLaw::morphisms_map_inside &&
              second_fails.laws[0] == Tarvelic::LawVerdict::not_asked);

// Z/2 as data: the identity functor, s at the one object natural and its own inverse; the
// idempotent monoid {1, e}: e at the one object natural, but without inverse.
constexpr Tarvelic::CategoryData<1, 2> z2{{0, 0}, {0, 0}, {0}, {{{0, 1}, {1, 0}}}, {}};
constexpr Tarvelic::CategoryData<1, 2> idempotent{{0, 0}, {0, 0}, {0}, {{{0, 1}, {1, 1}}}, {}};
constexpr auto z2_identity = Tarvelic::identity_functor(z2);
static_assert(
    Tarvelic::check_natural(z2, z2, z2_identity, z2_identity, std::array<std::size_t, 1>{1}).valid);
constexpr auto swap_inverse = Tarvelic::natural_inverses(z2, std::array<std::size_t, 1>{1});
static_assert(swap_inverse.valid && swap_inverse.inverses[0] == 1);
constexpr auto idempotent_identity = Tarvelic::identity_functor(idempotent);
static_assert(Tarvelic::check_natural(idempotent, idempotent, idempotent_identity,
                                      idempotent_identity, std::array<std::size_t, 1>{1})
                  .valid);
constexpr auto e_inverse = Tarvelic::natural_inverses(idempotent, std::array<std::size_t, 1>{1});
static_assert(!e_inverse.valid && e_inverse.failure.object == 0 &&
              e_inverse.failure.component == 1);

// Composites of functors, whiskers and the horizontal composite: the collapse of the two arrows
// onto f (u, v to f) after "f as u" is the identity of one_arrow; the identities of u to u,
// whiskered after the collapse, are identities; the horizontal composite of the identities of
// "f as u" and of the collapse is the identity of their composite, both forms agreeing; and of the
// failing identities of "f as u" => "f as v" with those of the collapse, too, for the collapse
// makes that square commute.
constexpr Tarvelic::FunctorMapData<2, 4> collapse{{0, 1}, {0, 1, 2, 2}};
constexpr auto round_trip = Tarvelic::compose_functors(as_u, collapse);
static_assert(round_trip.objects == Tarvelic::identity_functor(one_arrow).objects &&
              round_trip.morphisms == Tarvelic::identity_functor(one_arrow).morphisms);
static_assert(Tarvelic::whisker_after(ids, collapse) == std::array<std::size_t, 2>{0, 1});
static_assert(Tarvelic::whisker_before(as_u, std::array<std::size_t, 2>{0, 1}) ==
              std::array<std::size_t, 2>{0, 1});
constexpr auto collapse_ids = Tarvelic::identity_transformation(one_arrow, collapse);
constexpr auto horizontal =
    Tarvelic::horizontal_composite(one_arrow, as_u, as_v, ids, collapse, collapse, collapse_ids);
static_assert(horizontal.difference.agree && horizontal.components[0] == 0 &&
              horizontal.components[1] == 1);
static_assert(Tarvelic::check_natural(one_arrow, one_arrow,
                                      Tarvelic::compose_functors(as_u, collapse),
                                      Tarvelic::compose_functors(as_v, collapse),
                                      horizontal.components)
                  .valid);
// Where b is not natural, the two forms differ: a = u from the point at A to the point at B, and
// b the identities of "u, v to v" and the identity functor of two_arrows, H(u) then b_B is u but
// b_A then K(u) is v.
constexpr Tarvelic::CategoryData<1, 1> point{{0}, {0}, {0}, {{{0}}}, {}};
constexpr Tarvelic::FunctorMapData<1, 1> at_a{{0}, {0}};
constexpr Tarvelic::FunctorMapData<1, 1> at_b{{1}, {1}};
static_assert(
    Tarvelic::check_natural(point, two_arrows, at_a, at_b, std::array<std::size_t, 1>{2}).valid);
constexpr Tarvelic::FunctorMapData<2, 4> two_identity = Tarvelic::identity_functor(two_arrows);
constexpr Tarvelic::FunctorMapData<2, 4> to_v{{0, 1}, {0, 1, 3, 3}};
constexpr auto differing =
    Tarvelic::horizontal_composite(two_arrows, at_a, at_b, std::array<std::size_t, 1>{2},
                                   two_identity, to_v, std::array<std::size_t, 2>{0, 1});
static_assert(!differing.difference.agree && differing.difference.object == 0 &&
              differing.difference.left_first == 2 && differing.difference.left_second == 1 &&
              differing.difference.left == 2 && differing.difference.right_first == 0 &&
              differing.difference.right_second == 3 && differing.difference.right == 3);

// Every family of components between every pair of maps from one_arrow to two_arrows (functors
// or not), against the definitions walked over every object and morphism in plain loops: the
// same verdict, in one constant evaluation each.
template <std::size_t CO, std::size_t CM, std::size_t DO, std::size_t DM>
constexpr bool reference_functor(const Tarvelic::CategoryData<CO, CM>& c,
                                 const Tarvelic::CategoryData<DO, DM>& d,
                                 const Tarvelic::FunctorMapData<CO, CM>& f)
{
    for (std::size_t m = 0; m < CM; ++m) {
        const std::size_t image = f.morphisms[m];
        if (f.objects[c.source[m]] >= DO || f.objects[c.target[m]] >= DO || image >= DM ||
            d.source[image] != f.objects[c.source[m]] || d.target[image] != f.objects[c.target[m]])
            return false;
    }
    for (std::size_t x = 0; x < CO; ++x)
        if (f.objects[x] >= DO || f.morphisms[c.identity[x]] != d.identity[f.objects[x]])
            return false;
    for (std::size_t m = 0; m < CM; ++m)
        for (std::size_t n = 0; n < CM; ++n)
            if (c.target[m] == c.source[n] &&
                f.morphisms[c.composite[m][n]] != d.composite[f.morphisms[m]][f.morphisms[n]])
                return false;
    return true;
}
template <std::size_t CO, std::size_t CM, std::size_t DO, std::size_t DM>
constexpr bool
reference_natural(const Tarvelic::CategoryData<CO, CM>& c, const Tarvelic::CategoryData<DO, DM>& d,
                  const Tarvelic::FunctorMapData<CO, CM>& f,
                  const Tarvelic::FunctorMapData<CO, CM>& g, const std::array<std::size_t, CO>& a)
{
    if (!reference_functor(c, d, f) || !reference_functor(c, d, g))
        return false;
    for (std::size_t x = 0; x < CO; ++x)
        if (a[x] >= DM || d.source[a[x]] != f.objects[x] || d.target[a[x]] != g.objects[x])
            return false;
    for (std::size_t m = 0; m < CM; ++m)
        if (d.composite[f.morphisms[m]][a[c.target[m]]] !=
            d.composite[a[c.source[m]]][g.morphisms[m]])
            return false;
    return true;
}
// Each first map against every second map and family, one constant evaluation apiece, within
// the compilers' default budgets.
constexpr std::array<Tarvelic::FunctorMapData<2, 3>, 6> maps = [] {
    // Every map of the three morphisms with X to A and Y to B, and the constant maps at A and B.
    std::array<Tarvelic::FunctorMapData<2, 3>, 6> all{};
    for (std::size_t f = 0; f < 4; ++f)
        all[f] = {{0, 1}, {0, 1, f}};
    all[4] = {{0, 0}, {0, 0, 0}};
    all[5] = {{1, 1}, {1, 1, 1}};
    return all;
}();
constexpr bool families_agree(std::size_t first)
{
    for (const auto& g : maps)
        for (std::size_t ax = 0; ax <= 4; ++ax)
            for (std::size_t ay = 0; ay <= 4; ++ay) {
                const std::array<std::size_t, 2> a{ax, ay};
                if (Tarvelic::check_natural(one_arrow, two_arrows, maps[first], g, a).valid !=
                    reference_natural(one_arrow, two_arrows, maps[first], g, a))
                    return false;
            }
    return true;
}
static_assert(families_agree(0));
static_assert(families_agree(1));
static_assert(families_agree(2));
static_assert(families_agree(3));
static_assert(families_agree(4));
static_assert(families_agree(5));

} // namespace LawModels
