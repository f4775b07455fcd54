// SPDX-License-Identifier: MIT
// Adjunctions written as data, decided in constant expressions: the right adjoint of a Galois
// connection found and checked, the reflection of the diamond onto its ends, a functor without a
// right adjoint and the object of D named, and a unit that fails a triangle.

#include "category/adjunction_data.hpp"

#include <array>
#include <cstddef>

namespace {

using Tarvelic::CategoryData;
using Tarvelic::FunctorMapData;
using Tarvelic::LawVerdict;
using Tarvelic::no_morphism;
using Tarvelic::UniversalArrowGap;

// A preorder on N points as data: a morphism x -> y for each x <= y, x-major.
template <std::size_t N> using Relation = std::array<std::array<bool, N>, N>;
template <std::size_t N> constexpr std::size_t related(const Relation<N>& leq)
{
    std::size_t count = 0;
    for (const auto& row : leq) {
        for (const bool x : row) {
            count += x ? 1 : 0;
        }
    }
    return count;
}
template <std::size_t N> constexpr std::array<std::size_t, N * N> numbered(const Relation<N>& leq)
{
    std::array<std::size_t, N * N> at{};
    std::size_t count = 0;
    for (std::size_t x = 0; x < N; ++x) {
        for (std::size_t y = 0; y < N; ++y) {
            at[x * N + y] = leq[x][y] ? count++ : no_morphism;
        }
    }
    return at;
}
template <std::size_t N, std::size_t M>
constexpr CategoryData<N, M> preorder(const Relation<N>& leq)
{
    CategoryData<N, M> data{};
    const auto at = numbered(leq);
    for (std::size_t x = 0; x < N; ++x) {
        for (std::size_t y = 0; y < N; ++y) {
            if (leq[x][y]) {
                data.source[at[x * N + y]] = x;
                data.target[at[x * N + y]] = y;
            }
        }
        data.identity[x] = at[x * N + x];
    }
    for (std::size_t f = 0; f < M; ++f) {
        for (std::size_t g = 0; g < M; ++g) {
            data.composite[f][g] = data.target[f] == data.source[g]
                                       ? at[data.source[f] * N + data.target[g]]
                                       : no_morphism;
        }
    }
    return data;
}
// A monotone map of preorders as a functor.
template <std::size_t N, std::size_t M, std::size_t K, std::size_t L>
constexpr FunctorMapData<N, M> monotone(const Relation<N>& c, const Relation<K>& d,
                                        const std::array<std::size_t, N>& image)
{
    FunctorMapData<N, M> map{image, {}};
    const auto from = numbered(c);
    const auto to = numbered(d);
    for (std::size_t x = 0; x < N; ++x) {
        for (std::size_t y = 0; y < N; ++y) {
            if (c[x][y]) {
                map.morphisms[from[x * N + y]] = to[image[x] * K + image[y]];
            }
        }
    }
    return map;
}
template <std::size_t N> constexpr Relation<N> chain()
{
    Relation<N> leq{};
    for (std::size_t x = 0; x < N; ++x) {
        for (std::size_t y = x; y < N; ++y) {
            leq[x][y] = true;
        }
    }
    return leq;
}

// x / 2 from 0..5 to 0..2, right adjoint 2y + 1.
constexpr Relation<6> six = chain<6>();
constexpr Relation<3> three = chain<3>();
constexpr auto c6 = preorder<6, related(six)>(six);
constexpr auto c3 = preorder<3, related(three)>(three);
constexpr auto half = monotone<6, related(six), 3, related(three)>(six, three, {0, 0, 1, 1, 2, 2});
constexpr auto galois = Tarvelic::search_right_adjoint(c6, c3, half);
static_assert(galois.verdict.found && galois.right.objects == std::array<std::size_t, 3>{1, 3, 5});
static_assert(
    Tarvelic::check_adjunction(c6, c3, half, galois.right, galois.unit, galois.counit).valid);

// The diamond 0 < 1, 2 < 3 onto {0, 3}: the inclusion is right adjoint to the reflection.
constexpr Relation<4> diamond{{{true, true, true, true},
                               {false, true, false, true},
                               {false, false, true, true},
                               {false, false, false, true}}};
constexpr Relation<2> two = chain<2>();
constexpr auto cd = preorder<4, related(diamond)>(diamond);
constexpr auto c2 = preorder<2, related(two)>(two);
constexpr auto reflect = monotone<4, related(diamond), 2, related(two)>(diamond, two, {0, 1, 1, 1});
constexpr auto reflection = Tarvelic::search_right_adjoint(cd, c2, reflect);
static_assert(reflection.verdict.found &&
              reflection.right.objects == std::array<std::size_t, 2>{0, 3});
static_assert(Tarvelic::check_adjunction(cd, c2, reflect, reflection.right, reflection.unit,
                                         reflection.counit)
                  .valid);

// The inclusion of the V 0 < 1, 0 < 2 into the diamond has no right adjoint: nothing of the V is
// greatest below 3. F / 3 has three objects; the first, 0 with 0 -> 3, has no morphism from
// 1 with 1 -> 3.
constexpr Relation<3> vee{{{true, true, true}, {false, true, false}, {false, false, true}}};
constexpr auto cv = preorder<3, related(vee)>(vee);
constexpr auto include = monotone<3, related(vee), 4, related(diamond)>(vee, diamond, {0, 1, 2});
constexpr auto no_right = Tarvelic::search_right_adjoint(cv, cd, include);
constexpr Tarvelic::UniversalArrowFailure gap = no_right.verdict.failure;
static_assert(no_right.verdict.functor.valid && !no_right.verdict.found &&
              gap.gap == UniversalArrowGap::no_terminal_arrow && gap.target_object == 3 &&
              gap.candidates == 3 && gap.candidate_object == 0 && gap.candidate_arrow == 3 &&
              gap.object == 1 && gap.arrow == 5 && gap.mediators == 0);
// The points 1 and 2 of the diamond, apart: neither lies below 0, so F / 0 has no object.
constexpr Relation<2> apart{{{true, false}, {false, true}}};
constexpr auto c11 = preorder<2, related(apart)>(apart);
constexpr auto points = monotone<2, related(apart), 4, related(diamond)>(apart, diamond, {1, 2});
constexpr auto none_below = Tarvelic::search_right_adjoint(c11, cd, points).verdict.failure;
static_assert(none_below.gap == UniversalArrowGap::no_arrow_into && none_below.target_object == 0 &&
              none_below.candidates == 0);

// Z/2 with the identity functor: unit 1 and counit 0 fail the left triangle at the object,
// 1 then 0 = 1; unit and counit 1 hold.
constexpr CategoryData<1, 2> z2{{0, 0}, {0, 0}, {0}, {{{0, 1}, {1, 0}}}};
constexpr FunctorMapData<1, 2> id{{0}, {0, 1}};
constexpr auto wrong = Tarvelic::check_adjunction(z2, z2, id, id, {1}, {0});
static_assert(!wrong.valid && wrong.unit.valid && wrong.counit.valid &&
              wrong.triangles.laws[0] == LawVerdict::fails &&
              wrong.triangles.failure.law == Tarvelic::TriangleLaw::left_triangle &&
              wrong.triangles.failure.composite == 1 && wrong.triangles.failure.identity == 0);
static_assert(Tarvelic::check_adjunction(z2, z2, id, id, {1}, {1}).valid);

} // namespace

// Over types: the identity of Z/2 (Group2) with the unit and the counit Flip holds, Flip then Flip
// being the identity; with the counit the identity, the left triangle fails at Flipped.
#include "category/adjunction.hpp"
#include "tests/laws/law_models.hpp"

namespace LawModels {

using Tarvelic::Adjunction;
using FlipIdentity = Tarvelic::Functor<Group2, Group2, Same, SameMorphism>;
template <class X> using FlipAt = Flip;
template <class X> using IdentityAt = Tarvelic::Identity<X>;
static_assert(Adjunction<FlipIdentity, FlipIdentity, FlipAt, FlipAt>::valid);
using FlipThenIdentity = Adjunction<FlipIdentity, FlipIdentity, FlipAt, IdentityAt>;
static_assert(FlipThenIdentity::functors && FlipThenIdentity::unit_is_natural &&
              FlipThenIdentity::counit_is_natural && !FlipThenIdentity::left_triangle &&
              !FlipThenIdentity::right_triangle && !FlipThenIdentity::valid);
static_assert(std::is_same_v<FlipThenIdentity::failure,
                             Tarvelic::LeftTriangleFails<Flipped, Flip, Tarvelic::Identity<Flipped>,
                                                         Flip, Tarvelic::Identity<Flipped>>>);
static_assert(
    std::is_same_v<FlipThenIdentity::right_triangle_failure,
                   Tarvelic::RightTriangleFails<Flipped, Flip, Tarvelic::Identity<Flipped>, Flip,
                                                Tarvelic::Identity<Flipped>>>);

// The swap of the codiscrete category on P and Q is its own adjoint, units the identities; the
// identity with itself likewise. Components from X to its swap are not the unit of the identity.
static_assert(Adjunction<SwapFunctor, SwapFunctor, IdentityAt, IdentityAt>::valid);
static_assert(Adjunction<IdentityFunctor, IdentityFunctor, IdentityAt, IdentityAt>::valid);
template <class X> using ToSwap = Between<X, Swap<X>>;
using SwappedUnit = Adjunction<IdentityFunctor, IdentityFunctor, ToSwap, IdentityAt>;
static_assert(
    !SwappedUnit::unit_is_natural && SwappedUnit::counit_is_natural &&
    std::is_same_v<SwappedUnit::failure,
                   Tarvelic::UnitNotNatural<typename SwappedUnit::UnitTransformation::failure>>);
static_assert(std::is_same_v<SwappedUnit::left_triangle_failure,
                             Tarvelic::Presupposes<SwappedUnit::failure>>);
// A functor that fails is named first, and presupposed by the rest.
using StrayLeft = Adjunction<StrayFunctor, IdentityFunctor, IdentityAt, IdentityAt>;
static_assert(
    std::is_same_v<StrayLeft::failure, Tarvelic::LeftAdjointFails<StrayFunctor::failure>> &&
    std::is_same_v<StrayLeft::unit_failure, Tarvelic::Presupposes<StrayLeft::failure>>);
static_assert(
    std::is_same_v<Adjunction<IdentityFunctor, StrayFunctor, IdentityAt, IdentityAt>::failure,
                   Tarvelic::RightAdjointFails<StrayFunctor::failure>>);

} // namespace LawModels
