// SPDX-License-Identifier: MIT
// The examples of docs/checking_categories.md, compiled as they stand there: the guide shows
// excerpts of this file, and this test holds each to what the library does.

#include "category/library.hpp"

#include <cstddef>
#include <type_traits>

namespace Guide {

// A category as constexpr data: objects 0 and 1, morphisms 0 = id0, 1 = id1, 2 = f: 0 -> 1.
// The members in order: the source and target of each morphism (each below the number of
// objects), the identity of each object as a morphism number, composite[f][g] for f then g, read
// only where f's target is g's source (no_morphism elsewhere), and names, which may be left out.
constexpr std::size_t no = Tarvelic::no_morphism;
constexpr Tarvelic::CategoryData<2, 3> arrow{
    {{0, 1, 0}},                                    // source
    {{0, 1, 1}},                                    // target
    {{0, 1}},                                       // identity of each object
    {{{{0, no, 2}}, {{no, 1, no}}, {{no, 2, no}}}}, // composite[f][g]
    {{"id0", "id1", "f"}}};
static_assert(Tarvelic::check_category(arrow).valid);

// An end past the last object fails the first law asked, naming the morphism (f), the end
// (object) and both ends as given (left, right); the other laws are not asked.
constexpr Tarvelic::CategoryData<2, 3> stray{
    {{0, 1, 0}}, {{0, 1, 7}}, {{0, 1}}, {}, {{"id0", "id1", "f"}}};
constexpr Tarvelic::CategoryVerdict stray_verdict = Tarvelic::check_category(stray);
static_assert(stray_verdict.ends == Tarvelic::LawVerdict::fails &&
              stray_verdict.failure.law == Tarvelic::CategoryLaw::ends_are_objects &&
              stray_verdict.failure.f == 2 && stray_verdict.failure.object == 7 &&
              stray_verdict.laws[0] == Tarvelic::LawVerdict::not_asked);

// What f, g, h, left and right are: for associativity, (f then g) then h is left and f then
// (g then h) is right; for neutrality, f then g with one of them the identity, left the composite
// given and right the morphism it must be; for closure, f then g and left the composite given.
constexpr Tarvelic::MonoidTable<3> skewed{{{{0, 1, 2}, {1, 2, 1}, {2, 2, 2}}}, 0, {"1", "e", "x"}};
constexpr Tarvelic::CategoryFailure unassociative = Tarvelic::check_category(skewed).failure;
static_assert(unassociative.law == Tarvelic::CategoryLaw::composition_is_associative &&
              unassociative.f == 1 && unassociative.g == 1 && unassociative.h == 1 &&
              unassociative.left == 2 && unassociative.right == 1);
constexpr Tarvelic::MonoidTable<2> sticky{{{{0, 0}, {1, 1}}}, 0, {"1", "e"}};
constexpr Tarvelic::CategoryFailure unneutral = Tarvelic::check_category(sticky).failure;
static_assert(unneutral.law == Tarvelic::CategoryLaw::identities_are_neutral && unneutral.f == 0 &&
              unneutral.g == 1 && unneutral.left == 0 && unneutral.right == 1);

// A functor's failure: positions of the source (object, f, g) and of the target (left, right).
// Here the identity of the one object goes to e, which is not the identity of the target.
constexpr Tarvelic::MonoidTable<2> z2{{{{0, 1}, {1, 0}}}};
constexpr Tarvelic::FunctorVerdict to_flip = Tarvelic::check_functor(z2, z2, {{1, 1}});
static_assert(to_flip.failure.law == Tarvelic::FunctorLaw::identities_are_preserved &&
              to_flip.failure.object == 0 && to_flip.failure.f == 0 && to_flip.failure.left == 1 &&
              to_flip.failure.right == 0);

// A poset by its order relation, in a line, and a monoid by its multiplication.
constexpr auto chain =
    Tarvelic::preorder_from<64>([](std::size_t x, std::size_t y) { return x <= y; });
static_assert(Tarvelic::search_cartesian_closed(chain).valid);
constexpr auto z6 =
    Tarvelic::monoid_from<6>([](std::size_t f, std::size_t g) { return (f + g) % 6; });
static_assert(Tarvelic::check_category(z6).valid);

// A cartesian closed fault: above the bottom 0, the points 1 and 2 lie below 3 and 4, and all
// below the top 5. The first pair without a product is (3, 4), a and b; c and d are two lower
// bounds of both with neither below the other.
constexpr auto no_meet = Tarvelic::preorder_from<6>([](std::size_t x, std::size_t y) {
    return x == y || x == 0 || y == 5 || (x >= 1 && x <= 2 && y >= 3 && y <= 4);
});
constexpr Tarvelic::ClosedFailure meetless = Tarvelic::search_cartesian_closed(no_meet).failure;
static_assert(meetless.property == Tarvelic::ClosedProperty::binary_products &&
              meetless.fault == Tarvelic::ClosedFault::no_product && meetless.a == 3 &&
              meetless.b == 4 && meetless.c == 1 && meetless.d == 2);

// A witness names the structure of a category of types. exponential<A, B> is B^A, B to the power
// A, with evaluation<A, B> from product<exponential<A, B>, A> to B; curry<X, A, B, F> takes
// F: X x A -> B, a morphism from product<X, A> to B, to a morphism from X to exponential<A, B>,
// and uncurry<X, A, B, G> takes such a G back.
struct Point;
using IdPoint = Tarvelic::Identity<Point>;
struct Point {
    struct composition {
        template <class F, class G> using compose = IdPoint;
    };
};
template <class Terminal> struct Witness {
    using terminal_object = Terminal;
    template <class A, class B> using product = Terminal;
    template <class A, class B> using first = Tarvelic::Identity<Terminal>;
    template <class A, class B> using second = Tarvelic::Identity<Terminal>;
    template <class A, class B> using exponential = Terminal;
    template <class A, class B> using evaluation = Tarvelic::Identity<Terminal>;
    template <class X, class A, class B, class F> using curry = Tarvelic::Identity<Terminal>;
    template <class X, class A, class B, class G> using uncurry = Tarvelic::Identity<Terminal>;
};
using PointCategory = Tarvelic::Category<Tarvelic::TypeList<Point>, Tarvelic::TypeList<>>;
static_assert(Tarvelic::CartesianClosed<PointCategory, Witness<Point>>::valid);

// NotTerminal<X, Count>: X has Count morphisms to the chosen object, none here, as two objects
// with nothing between them have no terminal object.
struct Other {
    struct composition {
        template <class F, class G> using compose = F;
    };
};
using TwoPoints = Tarvelic::Category<Tarvelic::TypeList<Point, Other>, Tarvelic::TypeList<>>;
static_assert(
    std::is_same_v<Tarvelic::CartesianClosed<TwoPoints, Witness<Point>>::failures::terminal,
                   Tarvelic::NotTerminal<Other, 0>>);

// NoComposite<F, G> stands where G cannot follow F: TryCompose asks of any pair, and a failure
// that names a composite names it so.
struct Arrow {
    using source = Point;
    using target = Other;
};
static_assert(
    std::is_same_v<Tarvelic::TryCompose<Arrow, Arrow>, Tarvelic::NoComposite<Arrow, Arrow>>);

} // namespace Guide

int main() {}
