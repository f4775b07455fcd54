// SPDX-License-Identifier: MIT
// Every failure that the library names on its tables is what the type-level walk finds: on every
// category, functor and witness of the law tests, on the built-in model, and on small members of
// the families that the benchmarks measure, sound and broken (those in comparison_families.cpp).
// The verdicts are computed at compile time; a disagreement fails here, naming the model and the
// law.

#include "quantum/quantum_model.hpp"
#include "tests/laws/comparison.hpp"
#include "tests/laws/comparison_families.hpp"
#include "tests/laws/law_models.hpp"

#include <gtest/gtest.h>

#include <cctype>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using namespace LawModels;
using Tarvelic::TypeList;

template <class Table, char Name> struct TableObject {
    using composition = Table;
};

// The category of the list's arrows over the objects at their ends.
template <class Arrows> struct EndsOfArrows;
template <class... Ms> struct EndsOfArrows<TypeList<Ms...>> {
    using type =
        Tarvelic::detail::Distinct<TypeList<typename Ms::source..., typename Ms::target...>>;
};
template <class Arrows>
using OverEnds = Tarvelic::Category<typename EndsOfArrows<Arrows>::type, Arrows>;

// Composites with the wrong ends, on a list without identities: f: A -> B, g: B -> C, h: C -> D
// and a loop k on D, with f then g = f and g then h = k. Only (f, g, h) fails, where both sides
// are NoComposites: of f and h, and of f and k.
// Objects that compose by the table of their list, named by a letter.
template <class Table, char Name> struct TableObject;

template <char Name> struct WrongEndsTable;
template <char Name> using WrongObject = TableObject<WrongEndsTable<'w'>, Name>;
using WrongF = Arrow<WrongObject<'a'>, WrongObject<'b'>>;
using WrongG = Arrow<WrongObject<'b'>, WrongObject<'c'>>;
using WrongH = Arrow<WrongObject<'c'>, WrongObject<'d'>>;
using WrongK = Arrow<WrongObject<'d'>, WrongObject<'d'>>;
template <char Name>
struct WrongEndsTable
    : TableComposition<Entry<WrongF, WrongG, WrongF>, Entry<WrongG, WrongH, WrongK>,
                       Entry<WrongH, WrongK, WrongH>, Entry<WrongK, WrongK, WrongK>> {
};
using WrongEnds = TypeList<WrongF, WrongG, WrongH, WrongK>;

// Composites with the wrong ends that are parallel: f: A -> B, g: B -> C, h: C -> D, n: B -> D
// and q: A -> D, listed first, with f then g = q, f then n = q and g then h = n. Then q then h has
// no composite, while f then n is q: not associative.
template <char Name> struct ParallelTable;
template <char Name> using ParallelObject = TableObject<ParallelTable<'p'>, Name>;
using ParallelF = Arrow<ParallelObject<'a'>, ParallelObject<'b'>>;
using ParallelG = Arrow<ParallelObject<'b'>, ParallelObject<'c'>>;
using ParallelH = Arrow<ParallelObject<'c'>, ParallelObject<'d'>>;
using ParallelN = Arrow<ParallelObject<'b'>, ParallelObject<'d'>>;
using ParallelQ = Arrow<ParallelObject<'a'>, ParallelObject<'d'>>;
template <char Name>
struct ParallelTable : TableComposition<Entry<ParallelF, ParallelG, ParallelQ>,
                                        Entry<ParallelF, ParallelN, ParallelQ>,
                                        Entry<ParallelG, ParallelH, ParallelN>> {
};
using WrongParallel = TypeList<ParallelQ, ParallelF, ParallelG, ParallelH, ParallelN>;

// Composites with the wrong ends, all listed: f: B -> A, g: A -> C and a loop k on A, with f then
// g = k and k then g = f. The triples with f or g in the middle hold, as there are none; only
// (f, k, g) fails, where f then f has no composite. So the middles that hold are not closed under
// composition, and checking those of a generating set does not suffice.
template <char Name> struct LoopTable;
template <char Name> using LoopObject = TableObject<LoopTable<'l'>, Name>;
using LoopF = Arrow<LoopObject<'b'>, LoopObject<'a'>>;
using LoopG = Arrow<LoopObject<'a'>, LoopObject<'c'>>;
using LoopK = Arrow<LoopObject<'a'>, LoopObject<'a'>>;
template <char Name>
struct LoopTable : TableComposition<Entry<LoopF, LoopG, LoopK>, Entry<LoopF, LoopK, LoopF>,
                                    Entry<LoopK, LoopG, LoopF>, Entry<LoopK, LoopK, LoopK>> {
};
using WrongLoop = TypeList<LoopF, LoopG, LoopK>;

// One composite with one wrong end, all listed, each side on its own: loops a and c on A and
// b: B -> A, with b then a = c, which starts at A; and loops a and c on B and b: B -> A, with a
// then b = c, which ends at B.
template <bool Source> struct SlipTable;
template <bool Source, char Name> using SlipObject = TableObject<SlipTable<Source>, Name>;
template <bool Source, char Name>
using SlipLoop =
    Named<SlipObject<Source, Source ? 'a' : 'b'>, SlipObject<Source, Source ? 'a' : 'b'>, Name>;
template <bool Source> using SlipB = Named<SlipObject<Source, 'b'>, SlipObject<Source, 'a'>, 'b'>;
template <bool Source, class A = SlipLoop<Source, 'a'>, class B = SlipB<Source>,
          class C = SlipLoop<Source, 'c'>>
using SlipEntries =
    std::conditional_t<Source,
                       TableComposition<Entry<A, A, A>, Entry<A, C, A>, Entry<B, A, C>,
                                        Entry<B, C, B>, Entry<C, A, C>, Entry<C, C, C>>,
                       TableComposition<Entry<A, A, A>, Entry<A, B, C>, Entry<A, C, C>,
                                        Entry<C, A, A>, Entry<C, B, B>, Entry<C, C, C>>>;
template <bool Source> struct SlipTable : SlipEntries<Source> {
};
template <bool Source>
using Slip = TypeList<SlipLoop<Source, 'a'>, SlipB<Source>, SlipLoop<Source, 'c'>>;

// Composites with the wrong ends are not closed; so is one listed composite with a wrong end.
static_assert(std::is_same_v<OverEnds<WrongEnds>::failure, Tarvelic::NotClosed<WrongF, WrongG>>);
static_assert(!OverEnds<WrongParallel>::valid && !OverEnds<WrongLoop>::valid &&
              !OverEnds<Slip<true>>::valid && !OverEnds<Slip<false>>::valid);
std::vector<LawComparison::Model> all_models()
{
    using namespace LawComparison;
    std::vector<Model> rows;
    add(rows, "PointCategory", category_laws<PointCategory>());
    add(rows, "Discrete", category_laws<Discrete>());
    add(rows, "Group2", category_laws<Group2>());
    add(rows, "Retract", category_laws<Retract>());
    add(rows, "Unclosed", category_laws<Unclosed>());
    add(rows, "Skew", category_laws<Skew>());
    add(rows, "StickyCategory", category_laws<StickyCategory>());
    add(rows, "LeftOnlyCategory", category_laws<LeftOnlyCategory>());
    add(rows, "RightOnlyCategory", category_laws<RightOnlyCategory>());
    add(rows, "KeptCategory", category_laws<KeptCategory>());
    add(rows, "Outside", category_laws<Outside>());
    add(rows, "SourceOutside", category_laws<SourceOutside>());
    add(rows, "OpenLoop", category_laws<OpenLoop>());
    add(rows, "Loop with b", category_laws<Category<TypeList<Loop>, TypeList<A, B>>>());
    add(rows, "Checked objects",
        category_laws<Category<TypeList<Checked<false>, Left>, TypeList<>>>());
    add(rows, "Flip twice", category_laws<Category<TypeList<Flipped>, TypeList<Flip, Flip>>>());
    add(rows, "Identity among arrows",
        category_laws<Category<TypeList<Flipped>, TypeList<Identity<Flipped>>>>());
    add(rows, "Codiscrete on P, Q", category_laws<Codiscrete>());
    add(rows, "Flip, identity, flip",
        category_laws<Category<TypeList<Flipped>, TypeList<Flip, Identity<Flipped>, Flip>>>());
    add(rows, "There, Return, id",
        category_laws<Category<TypeList<Away, Back>, TypeList<There, Return, Identity<Away>>>>());
    add(rows, "Checked arrows",
        category_laws<
            Category<TypeList<Left>, TypeList<CheckedArrow<true>, CheckedArrow<false>>>>());
    add(rows, "Left twice", category_laws<Category<TypeList<Left, Left>, TypeList<>>>());
    add(rows, "Wrong ends", category_laws<OverEnds<WrongEnds>>());
    add(rows, "Wrong ends, parallel", category_laws<OverEnds<WrongParallel>>());
    add(rows, "Wrong ends, all listed", category_laws<OverEnds<WrongLoop>>());
    add(rows, "Wrong source, all listed", category_laws<OverEnds<Slip<true>>>());
    add(rows, "Wrong target, all listed", category_laws<OverEnds<Slip<false>>>());
    // e then e is f, which is not listed.
    add(rows, "Skew's e alone", category_laws<Category<TypeList<Skewed>, TypeList<E>>>());
    add(rows, "Right only, between two objects",
        category_laws<Category<TypeList<Before, After>, TypeList<Onward>>>());
    add(rows, "Lopsided, aside",
        category_laws<Category<TypeList<Lopsided, Aside>, TypeList<La, Lb, Lc>>>());

    add(rows, "PointClosed", closed_laws<PointCategory, PointWitness>());
    add(rows, "StrayProjection", closed_laws<PointCategory, StrayProjectionWitness>());
    add(rows, "StrayEvaluation", closed_laws<PointCategory, StrayEvaluationWitness>());
    add(rows, "StrayCurry", closed_laws<PointCategory, StrayCurryWitness>());
    add(rows, "Discrete, Left", closed_laws<Discrete, TerminalWitness<Left>>());
    add(rows, "Group2, Flipped", closed_laws<Group2, TerminalWitness<Flipped>>());
    add(rows, "Retract, Large", closed_laws<Retract, ProductWitness<Large, Retraction>>());
    add(rows, "Retract, Small", closed_laws<Retract, ProductWitness<Small, Identity<Small>>>());
    add(rows, "Retract, exponential Small",
        closed_laws<Retract, ExponentialWitness<Small, Identity<Small>>>());
    add(rows, "Retract, exponential Large",
        closed_laws<Retract, ExponentialWitness<Large, Retraction>>());
    add(rows, "Retract, lopsided", closed_laws<Retract, LopsidedWitness>());
    add(rows, "Outside, Right", closed_laws<Outside, TerminalWitness<Right>>());
    add(rows, "CodiscreteClosed", closed_laws<Codiscrete, CodiscreteWitness>());
    add(rows, "CurryOutsideItsHom", closed_laws<Codiscrete, CurryOutsideItsHom>());
    add(rows, "UncurryOutsideItsHom", closed_laws<Codiscrete, UncurryOutsideItsHom>());
    add(rows, "Flip twice, point witness",
        closed_laws<Category<TypeList<Flipped>, TypeList<Flip, Flip>>, TerminalWitness<Flipped>>());
    add(rows, "FirstToTheSecond", closed_laws<Codiscrete, FirstToTheSecond>());
    add(rows, "Retract, unsplit exponential", closed_laws<Retract, UnsplitExponential>());

    add(rows, "ToLeft", functor_laws<PointCategory, Discrete, ToLeft, IdentityOfLeft>());
    add(rows, "ToStranger",
        functor_laws<PointCategory, Discrete, ToStranger, IdentityOfStranger>());
    add(rows, "ToLeft, stranger identity",
        functor_laws<PointCategory, Discrete, ToLeft, IdentityOfStranger>());
    add(rows, "ToStrangerFunctor",
        functor_laws<PointCategory, Discrete, ToStranger, IdentityOfLeft>());
    add(rows, "SwapFunctor", functor_laws<Codiscrete, Codiscrete, Swap, Swapped>());
    add(rows, "StrayFunctor", functor_laws<Codiscrete, Codiscrete, Same, StrayImage>());
    add(rows, "WrongSourceFunctor", functor_laws<Codiscrete, Codiscrete, Swap, WrongSourceImage>());
    add(rows, "WrongTargetFunctor", functor_laws<Codiscrete, Codiscrete, Swap, WrongTargetImage>());
    add(rows, "IdentityToFlip", functor_laws<PointCategory, Group2, ToFlipped, ToFlip>());
    add(rows, "Group2 to the point",
        functor_laws<Group2, PointCategory, ToPoint, ToPointIdentity>());
    add(rows, "Group2 to itself by the flip", functor_laws<Group2, Group2, Same, ToFlip>());
    add(rows, "OpenLoop to itself", functor_laws<OpenLoop, OpenLoop, Same, SameMorphism>());
    add(rows, "Retract, k to a stray loop",
        functor_laws<Retract, Retract, Same, StrayIdempotent>());
    add(rows, "Left twice to flip twice",
        functor_laws<Category<TypeList<Left, Left>, TypeList<>>,
                     Category<TypeList<Flipped>, TypeList<Flip, Flip>>, ToFlipped, ToFlip>());

    add(rows, "QuantumCategory", category_laws<QuantumCategory>());
    add(rows, "Set01", category_laws<Set01>());
    add(rows, "Measurement",
        functor_laws<QuantumCategory, Set01, MeasureObject, MeasureMorphism>());
    add(rows, "QuantumCCCWitness",
        closed_laws<QuantumCategory, Quantum::CodiscreteWitness<QuantumCategory, Quantum::Zero>>());

    add_family_models(rows);

    return rows;
}

// One test for each model, named after it, so that one model can be run alone.
class ModelLaws : public testing::TestWithParam<LawComparison::Model> {};

TEST_P(ModelLaws, EveryLawNamesWhatTheTypeLevelWalkFinds)
{
    for (const LawComparison::Verdict& verdict : GetParam().verdicts) {
        EXPECT_TRUE(verdict.agrees)
            << std::string(verdict.law) << ": " << std::string(verdict.failure);
    }
}

// The model's name with every character but letters and digits as '_'.
std::string test_name(const testing::TestParamInfo<LawComparison::Model>& info)
{
    std::string name(info.param.name);
    for (char& c : name) {
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(LawComparison, ModelLaws, testing::ValuesIn(all_models()), test_name);

} // namespace
