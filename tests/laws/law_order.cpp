// SPDX-License-Identifier: MIT
// Where faults hide in the category laws: each class on the smallest model that tells a right
// answer from a plausible wrong one.
//   - the order in which the laws are asked, on models that break two of them;
//   - which side a neutrality failure names, on an arrow between two different objects;
//   - which triple is first for associativity, on a model with several failures;
//   - a pair whose ends meet only the other way round.

#include "category/category.hpp"
#include "category/category_data.hpp"
#include "tests/laws/law_models.hpp"

#include <cstddef>
#include <type_traits>

namespace LawOrder {

using LawModels::Arrow;
using LawModels::TableComposition;
using Tarvelic::Category;
using Tarvelic::Identity;
using Tarvelic::TypeList;
template <class X, class Y> constexpr bool same = std::is_same_v<X, Y>;

// An object whose rule gives every pair its first member: then id then f is id, not f.
struct Lax;
using Loop = Arrow<Lax, Lax>;
struct Lax {
    struct composition {
        template <class F, class G> using compose = F;
    };
};
// Listed twice and not neutral: the members are distinct before any composite is asked for.
static_assert(
    same<Category<TypeList<Lax>, TypeList<Loop, Loop>>::failure, Tarvelic::ListedTwice<Loop>>);
static_assert(same<Category<TypeList<Lax>, TypeList<Loop>>::failure,
                   Tarvelic::NotNeutral<Identity<Lax>, Loop>>);

// An end outside and an invalid member: the ends are asked about first.
struct Home {
    using composition = TableComposition<>;
};
struct Away {};
struct Broken {
    using composition = TableComposition<>;
    static constexpr bool valid = false;
};
static_assert(same<Category<TypeList<Home, Broken>, TypeList<Arrow<Home, Away>>>::failure,
                   Tarvelic::EndOutside<Arrow<Home, Away>>>);
static_assert(
    same<Category<TypeList<Home, Broken>, TypeList<>>::failure, Tarvelic::Invalid<Broken>>);

// On f: From -> To, the identity of To that is not neutral on the right: the failure names
// f then id_To and its two sides, not id_From then f.
struct From;
struct To;
using Across = Arrow<From, To>;
struct RightSticky {
    template <class F, class G>
    using compose = std::conditional_t<same<G, Identity<To>> && !same<F, Identity<To>>, G,
                                       std::conditional_t<same<F, Identity<From>>, G, F>>;
};
struct From {
    using composition = RightSticky;
};
struct To {
    using composition = RightSticky;
};
using AcrossCategory = Category<TypeList<From, To>, TypeList<Across>>;
using AcrossFailure = AcrossCategory::failure;
static_assert(same<AcrossFailure, Tarvelic::NotNeutral<Across, Identity<To>>>);
static_assert(same<AcrossFailure::composite, Identity<To>> &&
              same<AcrossFailure::expected, Across>);

// The associativity walk takes f, then g, then h, each in list order within the morphisms out
// of an object (grouped by target), and walks only generators as g. On the wheel every triple
// (f, 1, 1) with f other than 1 fails too, and (1, 1, h) for h from 2 on; the first is (1, 1, 2).
using LawModels::Wheel40;
using LawModels::WheelTurn;
static_assert(same<Wheel40::failure,
                   Tarvelic::NotAssociative<WheelTurn<40, 1>, WheelTurn<40, 1>, WheelTurn<40, 2>>>);
static_assert(same<Wheel40::failure::left, WheelTurn<40, 5>> &&
              same<Wheel40::failure::right, WheelTurn<40, 4>>);

// f: Near -> Far and g: Back -> Near meet only as g then f: f then g is no composite.
struct Near {
    using composition = TableComposition<>;
};
struct Far {
    using composition = TableComposition<>;
};
struct Back {
    using composition = TableComposition<>;
};
using NearFar = Arrow<Near, Far>;
using BackNear = Arrow<Back, Near>;
static_assert(!Tarvelic::Composable<NearFar, BackNear> && Tarvelic::Composable<BackNear, NearFar>);
static_assert(
    same<Tarvelic::TryCompose<NearFar, BackNear>, Tarvelic::NoComposite<NearFar, BackNear>>);
static_assert(
    same<Tarvelic::GivenComposite<NearFar, BackNear>, Tarvelic::NoComposite<NearFar, BackNear>>);

} // namespace LawOrder

int main() {}
