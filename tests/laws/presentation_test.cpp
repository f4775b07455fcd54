// SPDX-License-Identifier: MIT
// Presented categories: sizes against published counts, the laws of the enumerated category, the
// word problem, and the infinite and undecided answers.

#include "category/presentation.hpp"
#include "category/presentation_table.hpp"
#include "tests/laws/presentation_families.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Tarvelic::PresentationLimit;
using Tarvelic::PresentationStatus;
namespace families = Tarvelic::families;
using families::word;

// Multiplies before it divides: after step i, b is C(n - k + i, i), so each division leaves no
// remainder. binomial(5, 3) goes 3, 6, 10. Expects k <= n, as its caller below ensures.
std::size_t binomial(std::size_t n, std::size_t k)
{
    std::size_t b = 1;
    for (std::size_t i = 1; i <= k; ++i) {
        b = b * (n - k + i) / i;
    }
    return b;
}

// One row of the size test: the name labels a failure, and morphisms is the expected total,
// identities included.
struct SizeCase {
    std::string name;
    Tarvelic::Presentation presentation;
    std::size_t morphisms;
};

// Small members of each family, with expected counts worked out from closed formulas or written by
// hand, so that none comes from the code under test.
std::vector<SizeCase> size_cases()
{
    std::vector<SizeCase> cases;
    // Running product, multiplied before use: n! at round n, 24 at n = 4.
    std::size_t factorial = 1;
    for (std::size_t n = 1; n <= 6; ++n) {
        factorial *= n;
        cases.push_back({"S_" + std::to_string(n), families::coxeter(n), factorial});
    }
    // Indexed by n itself, so entry 0 is there only to keep the places right: J_4 has catalan[4] =
    // 14 elements.
    const std::size_t catalan[] = {1, 1, 2, 5, 14, 42, 132, 429, 1430};
    for (std::size_t n = 1; n <= 8; ++n) {
        cases.push_back({"J_" + std::to_string(n), families::jones(n), catalan[n]});
    }
    // Starts at 0, the path with one object and no arrow, whose single morphism is the identity: 1
    // * 2 / 2 = 1.
    for (std::size_t n = 0; n <= 5; ++n) {
        cases.push_back(
            {"path_" + std::to_string(n), families::arrow_path(n), (n + 1) * (n + 2) / 2});
    }
    // More generators than a dense row of the tries holds.
    cases.push_back({"path_70", families::arrow_path(70), 71 * 72 / 2});
    // A chain of n points has n(n + 1) / 2 pairs x <= x', and the two coordinates are chosen
    // independently: 6 * 6 = 36 at n = 3.
    for (std::size_t n = 2; n <= 7; ++n) {
        cases.push_back(
            {"grid_" + std::to_string(n), families::grid(n), n * (n + 1) / 2 * (n * (n + 1) / 2)});
    }
    // Four identities, four arrows, and the diagonal from 0 to 3, which counts once when the two
    // ways round are equal and twice when they are not.
    cases.push_back({"commuting_square", families::square(true), 9});
    cases.push_back({"square", families::square(false), 10});
    cases.push_back({"simplex_1", families::simplex(1), 7});
    cases.push_back({"simplex_2", families::simplex(2), 31});
    return cases;
}

TEST(PresentationTest, SizesAreThePublishedOnesAndTheLawsHold)
{
    for (const SizeCase& c : size_cases()) {
        SCOPED_TRACE(c.name);
        // Asserted first because present throws on a faulty presentation, which would hide which
        // family was written wrongly.
        ASSERT_TRUE(Tarvelic::check_presentation(c.presentation).valid());
        const Tarvelic::PresentedCategory presented = Tarvelic::present(c.presentation);
        // The loops below index source and target and look up normal forms, which means something
        // only for a finished enumeration, so any other status ends the test here.
        ASSERT_EQ(presented.status, PresentationStatus::complete);
        EXPECT_EQ(presented.source.size(), c.morphisms);
        EXPECT_EQ(presented.counted, c.morphisms);
        const Tarvelic::CategoryTable table = Tarvelic::presented_table(presented);
        EXPECT_EQ(table.morphism_count(), c.morphisms);
        // The table is judged by the general category check, which knows nothing of rewriting, so
        // the laws are confirmed independently of the completion.
        EXPECT_TRUE(Tarvelic::check_category(table).valid);
        // Each composite with a generator is the normal form of the path, and each morphism is
        // its own normal form, no two sharing one.
        for (std::size_t m = 0; m < presented.source.size(); ++m) {
            for (std::size_t g = 0; g < c.presentation.generators.size(); ++g) {
                Tarvelic::Path path = Tarvelic::morphism_path(presented, m);
                path.generators.push_back(g);
                const std::size_t composite = Tarvelic::then_generator(presented, m, g);
                // A generator can follow m only if it starts where m ends. Otherwise the answer
                // must be no_morphism, and the round stops there: the path has no normal form, so
                // the optional dereferenced below would be empty.
                if (c.presentation.generators[g].source != presented.target[m]) {
                    ASSERT_EQ(composite, Tarvelic::no_morphism);
                    continue;
                }
                // Two routes to one word: the composite's stored path, and the appended path
                // reduced by the rules.
                ASSERT_EQ(Tarvelic::morphism_path(presented, composite).generators,
                          Tarvelic::normal_form(presented.system, path)->generators);
            }
        }
        for (std::size_t m = 0; m < presented.source.size(); ++m) {
            const Tarvelic::Path path = Tarvelic::morphism_path(presented, m);
            // Number to path and back to the same number: two morphisms with the same path could
            // not both pass. The next line adds that the path is already reduced.
            ASSERT_EQ(Tarvelic::morphism_of(presented, path), m);
            ASSERT_EQ(Tarvelic::normal_form(presented.system, path)->generators, path.generators);
        }
    }
}

TEST(PresentationTest, SimplexHomSetsAreBinomials)
{
    const Tarvelic::PresentedCategory simplex = Tarvelic::present(families::simplex(2));
    // Three objects give nine ordered pairs, and each has at least one morphism between its ends,
    // so no hom-set is absent.
    ASSERT_EQ(simplex.hom_sets.size(), 9u);
    for (const Tarvelic::HomSet& h : simplex.hom_sets) {
        // Each hom-set is a half-open range of morphism numbers, and object i stands for [i]. From
        // 2 to 2 that is C(5, 3) = 10, the largest; the nine sizes add up to 31.
        EXPECT_EQ(h.last - h.first, binomial(h.source + h.target + 1, h.source + 1))
            << h.source << " -> " << h.target;
        // Within a hom-set the shortest path comes first, so the first is the empty path, the
        // identity, exactly when both ends are one object.
        EXPECT_EQ(Tarvelic::morphism_path(simplex, h.first).generators.empty(),
                  h.source == h.target);
    }
    const Tarvelic::PresentationFigures figures =
        Tarvelic::presentation_figures(families::simplex(2), simplex);
    EXPECT_EQ(figures.objects, 3u);
    // Three generators and two equations up to [1], then five and ten more for [2].
    EXPECT_EQ(figures.generators, 8u);
    EXPECT_EQ(figures.equations, 12u);
    EXPECT_EQ(figures.morphisms, 31u);
    EXPECT_EQ(figures.largest_hom_set, 10u);
    // Held to the system's own list, not to a fixed number, since the completion decides how many
    // rules remain.
    EXPECT_EQ(figures.rules, simplex.system.rules.size());
}

TEST(PresentationTest, NormalFormsAreShortlexLeast)
{
    // In S_3 the longest element is s0 s1 s0 = s1 s0 s1; shortlex keeps the one that starts
    // with the smaller generator.
    const Tarvelic::PresentedCategory s3 = Tarvelic::present(families::coxeter(3));
    const std::size_t longest = Tarvelic::morphism_of(s3, word({1, 0, 1}));
    EXPECT_EQ(Tarvelic::morphism_path(s3, longest).generators, (std::vector<std::size_t>{0, 1, 0}));
    // S_3 has one object, so its one hom-set spans the whole numbering and neighbours must rise
    // strictly, by length and then by generators: empty, 0, 1, 01, 10, 010.
    for (std::size_t m = 1; m < s3.source.size(); ++m) {
        const auto before = Tarvelic::morphism_path(s3, m - 1).generators;
        const auto now = Tarvelic::morphism_path(s3, m).generators;
        EXPECT_TRUE(before.size() < now.size() || (before.size() == now.size() && before < now));
    }
}

TEST(PresentationTest, WordProblem)
{
    const Tarvelic::RewritingSystem s3 = Tarvelic::complete_presentation(families::coxeter(3));
    using Tarvelic::WordAnswer;
    // The left word braids to 0 1 0; the right one loses a pair 0 0, which squares to the
    // identity, and ends at the same word.
    const auto same = Tarvelic::compare_paths(s3, word({1, 0, 1}), word({0, 1, 0, 0, 0}));
    EXPECT_EQ(same.answer, WordAnswer::same);
    EXPECT_EQ(same.left.generators, (std::vector<std::size_t>{0, 1, 0}));
    EXPECT_EQ(same.right.generators, same.left.generators);
    const auto different = Tarvelic::compare_paths(s3, word({0}), word({1}));
    EXPECT_EQ(different.answer, WordAnswer::different);
    // S_3 has generators 0 and 1 only, so the fault is generator 2: side 1 is the right path,
    // position 1 its second place.
    const auto bad = Tarvelic::compare_paths(s3, word({0}), word({0, 2}));
    EXPECT_EQ(bad.answer, WordAnswer::bad_path);
    EXPECT_EQ(bad.fault.side, 1u);
    EXPECT_EQ(bad.fault.position, 1u);
    // Paths with other ends are different morphisms, whatever their generators.
    const Tarvelic::RewritingSystem square =
        Tarvelic::complete_presentation(families::square(true));
    // Both paths are empty, so only the object each carries tells the identity of 0 from that of
    // 1.
    EXPECT_EQ(Tarvelic::compare_paths(square, word({}, 0), word({}, 1)).answer,
              WordAnswer::different);
    EXPECT_EQ(Tarvelic::compare_paths(square, word({2, 3}), word({0, 1})).answer, WordAnswer::same);
    // An incomplete system decides "same", never "different".
    const Tarvelic::RewritingSystem braids =
        Tarvelic::complete_presentation(families::braids(), {.rules = 10});
    ASSERT_EQ(braids.status, PresentationStatus::undecided);
    EXPECT_EQ(Tarvelic::compare_paths(braids, word({1, 0, 1}), word({0, 1, 0})).answer,
              WordAnswer::same);
    // Two distinct words left by an incomplete system prove nothing, since a rule not yet found
    // might join them.
    EXPECT_EQ(Tarvelic::compare_paths(braids, word({0}), word({1})).answer, WordAnswer::undecided);
}

TEST(PresentationTest, InfiniteWithALoopWhosePowersDiffer)
{
    // Two objects with an arrow each way and no equations: going round any number of times gives a
    // new morphism, so infinity here needs no generator that is itself a loop.
    Tarvelic::Presentation cycle{2, {{0, 1}, {1, 0}}, {}};
    for (const Tarvelic::Presentation& p : {families::free_commutative(), cycle}) {
        const Tarvelic::PresentedCategory c = Tarvelic::present(p);
        ASSERT_EQ(c.status, PresentationStatus::infinite);
        ASSERT_FALSE(c.loop.generators.empty());
        // The loop must end where it starts, or its powers would not be paths at all.
        const Tarvelic::PathEnds ends = Tarvelic::path_ends(p.generators, c.loop);
        EXPECT_EQ(ends.source, ends.target);
        EXPECT_EQ(ends.source, c.loop.object);
        Tarvelic::Path power = c.loop;
        for (std::size_t k = 1; k <= 6; ++k) {
            // Each power is irreducible, so no two are the same morphism.
            EXPECT_EQ(Tarvelic::normal_form(c.system, power)->generators, power.generators);
            // Appended at the end of the round, so k = 1 tests the loop itself. The source is
            // c.loop and not power, because a vector may not insert a range of its own elements.
            power.generators.insert(power.generators.end(), c.loop.generators.begin(),
                                    c.loop.generators.end());
        }
    }
}

TEST(PresentationTest, LimitsAnswerUndecided)
{
    const Tarvelic::PresentedCategory braids = Tarvelic::present(families::braids(), {.rules = 50});
    EXPECT_EQ(braids.status, PresentationStatus::undecided);
    EXPECT_EQ(braids.limit, PresentationLimit::rules);
    // Rules found before the limit are kept, though no morphism is listed.
    EXPECT_GT(braids.system.rules.size(), 0u);
    EXPECT_TRUE(braids.source.empty());

    // S_4 has 24 elements, so 23 is the largest limit that fails. Counting stops one past it, and
    // the system stays complete because only the enumeration was cut short.
    const Tarvelic::PresentedCategory s4 =
        Tarvelic::present(families::coxeter(4), {.morphisms = 23});
    EXPECT_EQ(s4.status, PresentationStatus::undecided);
    EXPECT_EQ(s4.limit, PresentationLimit::morphisms);
    EXPECT_EQ(s4.counted, 24u);
    EXPECT_EQ(s4.system.status, PresentationStatus::complete);

    // The rule limit is set so high that the clock is what stops this endless completion.
    const Tarvelic::PresentedCategory timed =
        Tarvelic::present(families::braids(), {.rules = 1'000'000, .seconds = 0.05});
    EXPECT_EQ(timed.status, PresentationStatus::undecided);
    EXPECT_EQ(timed.limit, PresentationLimit::time);
    EXPECT_THROW(Tarvelic::presented_table(timed), std::logic_error);

    // One rule whose overlaps with itself take long: a^2000 = 1 completes in seconds, its 1999
    // overlaps each a long word reduced. The time is asked between them, so the completion
    // itself is cut off.
    Tarvelic::Presentation cyclic{
        1, {{0, 0}}, {{word(std::vector<std::size_t>(2000, 0)), word({})}}};
    const Tarvelic::PresentedCategory slow = Tarvelic::present(cyclic, {.seconds = 0.05});
    EXPECT_EQ(slow.status, PresentationStatus::undecided);
    EXPECT_EQ(slow.limit, PresentationLimit::time);
    // Unlike S_4 above, the system itself is unfinished here, which shows the clock was heeded
    // during completion.
    EXPECT_EQ(slow.system.status, PresentationStatus::undecided);
}

TEST(PresentationTest, ProgressIsReportedByStage)
{
    // Filled through the callback's context pointer, since the lambda captures nothing; it has to
    // outlive the call to present.
    struct Seen {
        std::size_t completion = 0;
        std::size_t enumeration = 0;
        bool within = true;
    } seen;
    const Tarvelic::Progress progress{
        [](void* context, std::string_view stage, std::size_t done, std::size_t total) {
            auto& s = *static_cast<Seen*>(context);
            // Any name but "completion" counts as enumeration here, so the check below also
            // compares the names; within never returns to true once it has failed.
            ++(stage == "completion" ? s.completion : s.enumeration);
            s.within =
                s.within && done <= total && (stage == "completion" || stage == "enumeration");
        },
        &seen};
    const Tarvelic::PresentedCategory s7 = Tarvelic::present(families::coxeter(7), {}, progress);
    EXPECT_EQ(s7.source.size(), 5040u);
    EXPECT_GT(seen.completion, 0u);
    EXPECT_GT(seen.enumeration, 0u);
    EXPECT_TRUE(seen.within);
}

TEST(PresentationTest, PairsAndCompositesWithGenerators)
{
    const Tarvelic::PresentedCategory square = Tarvelic::present(families::square(false));
    // Hom-sets 0->0, 0->1, 0->2, 0->3 (two paths), 1->1, 1->3, 2->2, 2->3, 3->3.
    std::size_t pairs = 0;
    // Counted straight from the definition, f ending where g starts. By middle object that is
    // arrivals times departures: 1 * 5 + 2 * 2 + 2 * 2 + 5 * 1 = 18.
    for (std::size_t f = 0; f < square.source.size(); ++f) {
        for (std::size_t g = 0; g < square.source.size(); ++g) {
            pairs += square.target[f] == square.source[g] ? 1 : 0;
        }
    }
    EXPECT_EQ(Tarvelic::presented_pairs(square), pairs);
    // One past the last morphism, then one past the last generator: both are answered with
    // no_morphism, not an exception.
    EXPECT_EQ(Tarvelic::then_generator(square, square.source.size(), 0), Tarvelic::no_morphism);
    EXPECT_EQ(Tarvelic::then_generator(square, 0, 4), Tarvelic::no_morphism);
    const std::size_t top = Tarvelic::morphism_of(square, word({0}));
    EXPECT_EQ(Tarvelic::then_generator(square, top, 1),
              Tarvelic::morphism_of(square, word({0, 1})));
    // Generator 3 exists but starts at 2, while top ends at 1.
    EXPECT_EQ(Tarvelic::then_generator(square, top, 3), Tarvelic::no_morphism);
}

TEST(PresentationTest, FaultsAreNamedWhereTheyAre)
{
    using Tarvelic::PresentationProblem;
    // item numbers a generator or an equation, depending on the problem; side is 0 for left and 1
    // for right; position is the place within that path. Those that do not apply are 0.
    struct FaultCase {
        Tarvelic::Presentation presentation;
        PresentationProblem problem;
        std::size_t item;
        std::size_t side;
        std::size_t position;
    };
    // A triangle: 0 then 1 runs from 0 to 2, as generator 2 does, so equating them is well formed.
    // The second case puts that equation first, so its fault must be reported at item 1.
    const std::vector<Tarvelic::Generator> gens{{0, 1}, {1, 2}, {0, 2}};
    const std::vector<FaultCase> cases{
        {{3, {{0, 1}, {1, 3}}, {}}, PresentationProblem::end_is_no_object, 1, 0, 0},
        {{3, gens, {{word({0, 1}), word({2})}, {word({0, 3}), word({2})}}},
         PresentationProblem::unknown_generator,
         1,
         0,
         1},
        {{3, gens, {{word({0, 1}), word({1, 0})}}},
         PresentationProblem::generators_do_not_meet,
         0,
         1,
         1},
        {{3, gens, {{word({0}), word({2})}}},
         PresentationProblem::sides_have_different_ends,
         0,
         0,
         0},
        {{3, gens, {{word({}, 3), word({}, 3)}}}, PresentationProblem::end_is_no_object, 0, 0, 0},
        {{3, gens, {{word({}, 2), word({}, 1)}}},
         PresentationProblem::sides_have_different_ends,
         0,
         0,
         0},
    };
    for (std::size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(k);
        const Tarvelic::PresentationFault fault =
            Tarvelic::check_presentation(cases[k].presentation);
        EXPECT_EQ(fault.problem, cases[k].problem);
        EXPECT_EQ(fault.item, cases[k].item);
        EXPECT_EQ(fault.side, cases[k].side);
        EXPECT_EQ(fault.position, cases[k].position);
        // present refuses each of these with an exception, while check_presentation returns the
        // fault as a value.
        EXPECT_THROW(Tarvelic::present(cases[k].presentation), std::invalid_argument);
    }
    // Generator 1 ends at 3 and generator 0 starts at 0, so this is no path: normal_form answers
    // with an empty optional and does not throw.
    EXPECT_FALSE(
        Tarvelic::normal_form(Tarvelic::complete_presentation(families::square(true)), word({1, 0}))
            .has_value());
}

} // namespace
