// SPDX-License-Identifier: MIT
// The laws of a category on the models of tests/laws/law_models.hpp, each a compile-time fact:
// which models are categories, and for each failing law the counterexample it names.

#include "tests/laws/law_models.hpp"

#include <type_traits>

namespace LawModels {

static_assert(PointCategory::valid);
static_assert(Discrete::valid);
static_assert(WalkingArrow::valid);
static_assert(Group2::valid);
static_assert(
    std::is_same_v<Group2::sole<Flipped, Flipped>, Tarvelic::NoSoleMorphism<Flipped, Flipped>>);
static_assert(Retract::valid);
static_assert(fails_with<Unclosed, Tarvelic::NotClosed<There, Return>>);
static_assert(!Unclosed::valid);
static_assert(fails_with<Skew, Tarvelic::NotAssociative<E, E, E>>);
static_assert(!Skew::valid);
static_assert(fails_with<StickyCategory, Tarvelic::NotNeutral<Identity<Sticky>, Identity<Sticky>>>);
static_assert(!StickyCategory::valid);
static_assert(fails_with<LeftOnlyCategory, Tarvelic::NotNeutral<L, Identity<LeftOnly>>>);
static_assert(fails_with<Outside, Tarvelic::EndOutside<Arrow<Left, Right>>>);
static_assert(!Outside::valid);
static_assert(fails_with<SourceOutside, Tarvelic::EndOutside<Arrow<Right, Left>>>);
static_assert(!SourceOutside::valid);
static_assert(fails_with<RightOnlyCategory, Tarvelic::NotNeutral<Identity<RightOnly>, R>>);
static_assert(!RightOnlyCategory::valid);
static_assert(fails_with<KeptCategory, Tarvelic::NotNeutral<K, Identity<Kept>>>);
static_assert(fails_with<OpenLoop, Tarvelic::NotClosed<A, A>>);
static_assert(!OpenLoop::valid);
static_assert(Category<TypeList<Loop>, TypeList<A, B>>::valid);
static_assert(Category<TypeList<Checked<true>, Left>, TypeList<>>::valid);
static_assert(fails_with<Category<TypeList<Left, Checked<false>>, TypeList<>>,
                         Tarvelic::Invalid<Checked<false>>>);
static_assert(!Category<TypeList<Checked<false>, Left>, TypeList<>>::valid);
static_assert(!Category<TypeList<Left, Checked<false>>, TypeList<>>::valid);
static_assert(fails_with<Category<TypeList<Left>, TypeList<CheckedArrow<true>>>,
                         Tarvelic::NotClosed<CheckedArrow<true>, CheckedArrow<true>>>);
static_assert(
    fails_with<Category<TypeList<Left>, TypeList<CheckedArrow<true>, CheckedArrow<false>>>,
               Tarvelic::Invalid<CheckedArrow<false>>>);
static_assert(fails_with<Category<TypeList<Checked<true>, Left, Checked<false>>,
                                  TypeList<CheckedArrow<false>>>,
                         Tarvelic::Invalid<Checked<false>>>);
static_assert(!Category<TypeList<Flipped>, TypeList<Flip, Flip>>::valid);
static_assert(!Category<TypeList<Flipped>, TypeList<Identity<Flipped>>>::valid);
static_assert(
    fails_with<Category<TypeList<Flipped>, TypeList<Flip, Flip>>, Tarvelic::ListedTwice<Flip>>);
static_assert(fails_with<Category<TypeList<Flipped>, TypeList<Identity<Flipped>, Flip>>,
                         Tarvelic::ListedTwice<Identity<Flipped>>>);
static_assert(fails_with<Category<TypeList<Flipped, Flipped>, TypeList<Flip>>,
                         Tarvelic::ListedTwice<Flipped>>);
static_assert(Codiscrete::valid);

} // namespace LawModels
