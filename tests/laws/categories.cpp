// SPDX-License-Identifier: MIT
// The laws of a category on the models of tests/laws/law_models.hpp, each a compile-time fact:
// which models are categories, and for each failing law the counterexample it names. Each table
// asserts its fact of every model in it, and a model that breaks it is named by the compiler.

#include "tests/laws/law_models.hpp"

#include <type_traits>

namespace LawModels {

using Tarvelic::EndOutside;
using Tarvelic::Invalid;
using Tarvelic::ListedTwice;
using Tarvelic::NotAssociative;
using Tarvelic::NotClosed;
using Tarvelic::NotNeutral;

static_assert(are_categories<PointCategory, Discrete, WalkingArrow, Group2, Retract, Codiscrete,
                             Category<TypeList<Loop>, TypeList<A, B>>,
                             Category<TypeList<Checked<true>, Left>, TypeList<>>>);

// Each law, the first that fails, and the members that break it: ends outside the category at
// either end, invalid members (objects before morphisms), members listed twice (an object before
// its identity), identities neutral on one side only or on neither, composites not listed, and a
// composition that is not associative.
static_assert(
    fail_as<
        Case<Outside, EndOutside<Arrow<Left, Right>>>,
        Case<SourceOutside, EndOutside<Arrow<Right, Left>>>,
        Case<Category<TypeList<Left, Checked<false>>, TypeList<>>, Invalid<Checked<false>>>,
        Case<Category<TypeList<Checked<false>, Left>, TypeList<>>, Invalid<Checked<false>>>,
        Case<Category<TypeList<Left>, TypeList<CheckedArrow<true>, CheckedArrow<false>>>,
             Invalid<CheckedArrow<false>>>,
        Case<Category<TypeList<Checked<true>, Left, Checked<false>>, TypeList<CheckedArrow<false>>>,
             Invalid<Checked<false>>>,
        Case<Category<TypeList<Flipped>, TypeList<Flip, Flip>>, ListedTwice<Flip>>,
        Case<Category<TypeList<Flipped>, TypeList<Identity<Flipped>>>,
             ListedTwice<Identity<Flipped>>>,
        Case<Category<TypeList<Flipped>, TypeList<Identity<Flipped>, Flip>>,
             ListedTwice<Identity<Flipped>>>,
        Case<Category<TypeList<Flipped, Flipped>, TypeList<Flip>>, ListedTwice<Flipped>>,
        Case<StickyCategory, NotNeutral<Identity<Sticky>, Identity<Sticky>>>,
        Case<LeftOnlyCategory, NotNeutral<L, Identity<LeftOnly>>>,
        Case<RightOnlyCategory, NotNeutral<Identity<RightOnly>, R>>,
        Case<KeptCategory, NotNeutral<K, Identity<Kept>>>, Case<Unclosed, NotClosed<There, Return>>,
        Case<OpenLoop, NotClosed<A, A>>,
        // Valid members pass on to the next law.
        Case<Category<TypeList<Left>, TypeList<CheckedArrow<true>>>,
             NotClosed<CheckedArrow<true>, CheckedArrow<true>>>,
        Case<Skew, NotAssociative<E, E, E>>,
        Case<OnwardCategory, NotNeutral<Identity<Before>, Onward>>,
        Case<LopsidedCategory, NotAssociative<Lc, La, La>>,
        Case<Wheel40, NotAssociative<WheelTurn<40, 1>, WheelTurn<40, 1>, WheelTurn<40, 2>>>,
        Case<Wheel80, NotAssociative<WheelTurn<80, 1>, WheelTurn<80, 1>, WheelTurn<80, 2>>>>);
// The larger wheel's triples fill more than one block of the associativity walk.
static_assert(Tarvelic::detail::AssociativityWalk<Wheel80::morphisms>::block_count > 1);

// A verdict is its failure read as a bool.
static_assert(!Skew::valid && !Outside::valid && Codiscrete::valid);

static_assert(
    std::is_same_v<Group2::sole<Flipped, Flipped>, Tarvelic::NoSoleMorphism<Flipped, Flipped>>);

} // namespace LawModels
