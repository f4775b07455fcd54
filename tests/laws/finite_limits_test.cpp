// SPDX-License-Identifier: MIT
// Whether a category has finite limits and colimits, read off the verdict of search_limits: the
// table of the two properties each is made of, the words, and the summaries of the finite sets,
// a lattice and a group at run time and in a constant expression.

#include "category/finite_limits.hpp"
#include "category/finite_limits_sentences.hpp"
#include "category/limits_data.hpp"
#include "category/limits_table.hpp"
#include "tests/laws/map_categories.hpp"
#include "tests/laws/storages.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

using Tarvelic::FiniteLimits;
using Tarvelic::LawVerdict;
using Tarvelic::LimitProperty;

constexpr LawVerdict holds = LawVerdict::holds;
constexpr LawVerdict fails = LawVerdict::fails;
constexpr LawVerdict not_asked = LawVerdict::not_asked;

// The verdicts here are filled in by hand rather than searched for, so the test covers only how
// two property verdicts combine into a summary and its sentence. Each row runs once for limits and
// once for colimits.
TEST(FiniteLimits, ReadOffTheirTwoProperties)
{
    struct Case {
        LawVerdict object;
        LawVerdict squares;
        LawVerdict verdict;
        const char* limits;
        const char* colimits;
    };
    // One fails decides the summary even where the other property was not asked. One holds does
    // not: holds with not_asked stays not_asked, and its sentence is empty. When both fail, the
    // sentence names both, the object first.
    const Case cases[] = {
        {holds, holds, holds, "it has a terminal object and a pullback of every cospan",
         "it has an initial object and a pushout of every span"},
        {fails, holds, fails, "it has no terminal object", "it has no initial object"},
        {holds, fails, fails, "some cospan has no pullback", "some span has no pushout"},
        {fails, fails, fails, "it has no terminal object, and some cospan has no pullback",
         "it has no initial object, and some span has no pushout"},
        {fails, not_asked, fails, "it has no terminal object", "it has no initial object"},
        {holds, not_asked, not_asked, "", ""},
        {not_asked, not_asked, not_asked, "", ""},
    };
    for (const Case& c : cases) {
        for (const FiniteLimits summary :
             {FiniteLimits::finite_limits, FiniteLimits::finite_colimits}) {
            const bool limits = summary == FiniteLimits::finite_limits;
            Tarvelic::LimitsVerdict verdict;
            // The summary picks which slot is written, so the same row value stands for the
            // terminal object in the limits pass and the initial object in the colimits pass.
            verdict.properties[static_cast<std::size_t>(Tarvelic::finite_limits_object(summary))] =
                c.object;
            verdict.properties[static_cast<std::size_t>(Tarvelic::finite_limits_squares(summary))] =
                c.squares;
            // The other side's properties, and those between, do not count.
            for (const LimitProperty other :
                 {LimitProperty::binary_products, LimitProperty::equalizers,
                  LimitProperty::binary_coproducts, LimitProperty::coequalizers}) {
                // If a summary read one of these four slots, the first row, which expects holds,
                // would come out as fails.
                verdict.properties[static_cast<std::size_t>(other)] = fails;
            }
            SCOPED_TRACE(std::string(limits ? c.limits : c.colimits));
            EXPECT_EQ(Tarvelic::finite_limits_verdict(verdict, summary), c.verdict);
            EXPECT_EQ(Tarvelic::finite_limits_sentence(verdict, summary),
                      limits ? c.limits : c.colimits);
        }
    }
    EXPECT_EQ(Tarvelic::property_statement(FiniteLimits::finite_limits), "has finite limits");
    EXPECT_EQ(Tarvelic::property_statement(FiniteLimits::finite_colimits), "has finite colimits");
}

TEST(FiniteLimits, OfFiniteSetsALatticeAndAGroup)
{
    struct Case {
        const char* name;
        Tarvelic::CategoryTable table;
        LawVerdict limits;
        LawVerdict colimits;
    };
    // The divisors of 12 by divisibility, a lattice; Z/3 as one object; the finite sets of 0 to
    // 3 elements, where a pullback or pushout of four elements is missing; the finite sets of 0
    // and 1, the truncation that has all of them.
    std::vector<std::size_t> source;
    std::vector<std::size_t> target;
    constexpr std::size_t divisors[] = {1, 2, 3, 4, 6, 12};
    // A 6 by 6 table, row for the source and column for the target, that keeps no_morphism where
    // the one divisor does not divide the other.
    std::vector<std::size_t> at(36, Tarvelic::no_morphism);
    for (std::size_t x = 0; x < 6; ++x) {
        for (std::size_t y = 0; y < 6; ++y) {
            if (divisors[y] % divisors[x] == 0) {
                // The size is read before the two pushes, so it is the number the new morphism
                // gets. Divisor 1 takes 0 to 5, divisor 2 takes 6 to 9 for its targets 2, 4, 6 and
                // 12, and the last, 12 to itself, is 17.
                at[x * 6 + y] = source.size();
                source.push_back(x);
                target.push_back(y);
            }
        }
    }
    // The diagonal entries x * 6 + x, that is 7 * x, which hold the morphisms 0, 6, 10, 13, 15 and
    // 17.
    const std::vector<std::size_t> identity{at[0], at[7], at[14], at[21], at[28], at[35]};
    std::vector<Case> cases;
    cases.push_back({"divisors of 12",
                     LawStorages::category(6, source, target, identity,
                                           [&](std::size_t f, std::size_t g) {
                                               // A morphism is fixed by its ends, so the composite
                                               // is looked up by the source of f and the target of
                                               // g. For 1 -> 2 (morphism 1) then 2 -> 6 (morphism
                                               // 8) this reads at[4], morphism 4, which is 1 -> 6.
                                               // Divisibility is transitive, so a composable pair
                                               // always finds an entry.
                                               return at[source[f] * 6 + target[g]];
                                           }),
                     holds, holds});
    // The one object has three morphisms to itself where a terminal or initial object allows
    // exactly one, so both summaries fail on the object, not on the squares.
    cases.push_back(
        {"Z/3",
         LawStorages::category(1, {0, 0, 0}, {0, 0, 0}, {0},
                               [](std::size_t f, std::size_t g) { return (f + g) % 3; }),
         fails, fails});
    // Here the squares fail, not the object: two maps from a two-element set to a one-element set
    // need a pullback of four elements.
    cases.push_back({"finite sets up to 3", MapCategories::finite_sets().table(), fails, fails});
    // The predicate accepts every map. What remains is a chain of two objects, with at most one
    // map from one to another.
    cases.push_back(
        {"finite sets up to 1",
         MapCategories::maps({0, 1}, [](const std::vector<std::size_t>&) { return true; }).table(),
         holds, holds});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Tarvelic::LimitsVerdict verdict = Tarvelic::search_limits(c.table);
        // An ASSERT, because the limit verdicts mean nothing for a table that breaks the category
        // laws; it ends the whole test, later cases included.
        ASSERT_TRUE(verdict.category.valid);
        EXPECT_EQ(Tarvelic::finite_limits_verdict(verdict, FiniteLimits::finite_limits), c.limits);
        EXPECT_EQ(Tarvelic::finite_limits_verdict(verdict, FiniteLimits::finite_colimits),
                  c.colimits);
    }
}

TEST(FiniteLimits, SayEachPropertyAsAWhole)
{
    // Z/3 on one object, its elements 0, 1, 2; the walking arrow A -> B.
    const Tarvelic::CategoryTable z3 = LawStorages::category(
        1, {0, 0, 0}, {0, 0, 0}, {0}, [](std::size_t f, std::size_t g) { return (f + g) % 3; });
    // Morphisms 0 and 1 are the identities and 2 is the arrow. After an identity the composite is
    // g; the arrow can only be followed by the identity of B, so the composite is f itself.
    const Tarvelic::CategoryTable arrow =
        LawStorages::category(2, {0, 1, 0}, {0, 1, 1}, {0, 1},
                              [](std::size_t f, std::size_t g) { return f < 2 ? g : f; });
    const std::vector<std::string> z3_objects{"Z3"};
    const std::vector<std::string> z3_morphisms{"0", "1", "2"};
    const std::vector<std::string> arrow_objects{"A", "B"};
    const std::vector<std::string> arrow_morphisms{"1A", "1B", "f"};
    const Tarvelic::NameLists<std::string> z3_names{z3_objects, z3_morphisms};
    const Tarvelic::NameLists<std::string> arrow_names{arrow_objects, arrow_morphisms};
    const Tarvelic::LimitsVerdict of_z3 = Tarvelic::search_limits(z3);
    const Tarvelic::LimitsVerdict of_arrow = Tarvelic::search_limits(arrow);
    struct Case {
        const Tarvelic::LimitsVerdict& verdict;
        // Selects the table and names passed along with the verdict, so it must match the category
        // the verdict came from.
        bool group;
        LimitProperty property;
        std::string starts;
    };
    // Pairs are counted without order. Three morphisms into one object give 3 + 3 = 6 cospans, a
    // morphism paired with itself included, but only 3 parallel pairs, which need two different
    // morphisms. Objects A and B give the 3 pairs AA, AB and BB.
    const Case cases[] = {
        {of_z3, true, LimitProperty::pullbacks, "each of the 6 cospans has one"},
        {of_z3, true, LimitProperty::equalizers,
         "none of the 3 parallel pairs has one; the equalizer of 0 and 1 does not exist: "},
        {of_z3, true, LimitProperty::binary_products,
         "the one pair of objects has none; the product of Z3 and Z3 does not exist: "},
        {of_z3, true, LimitProperty::terminal_object, "the terminal object does not exist: "},
        {of_arrow, false, LimitProperty::terminal_object, "the terminal object is B"},
        {of_arrow, false, LimitProperty::equalizers, "there is no parallel pair"},
        {of_arrow, false, LimitProperty::binary_products, "each of the 3 pairs of objects has one"},
    };
    for (const Case& c : cases) {
        const std::string said =
            c.group ? Tarvelic::property_sentence(c.verdict, c.property, z3, z3_names)
                    : Tarvelic::property_sentence(c.verdict, c.property, arrow, arrow_names);
        // Only the opening is compared, which leaves the reason after the colon free; a mismatch
        // prints the whole sentence.
        EXPECT_EQ(said.substr(0, c.starts.size()), c.starts) << said;
    }
    // Where the laws fail, nothing is asked, and nothing said.
    Tarvelic::LimitsVerdict unasked;
    EXPECT_EQ(Tarvelic::property_sentence(unasked, LimitProperty::pullbacks, z3, z3_names), "");
}

// In a constant expression: Z/2 has neither; the category of one object and its identity both.
constexpr Tarvelic::MonoidTable<2> z2{{{{0, 1}, {1, 0}}}};
// With the identity as its only morphism, the one object is both initial and terminal, whereas the
// object of z2 has two morphisms to itself.
constexpr Tarvelic::MonoidTable<1> point{{{{0}}}};
// Evaluated while compiling, so a wrong verdict, or a search that cannot run in a constant
// expression, stops the build.
static_assert(Tarvelic::finite_limits_verdict(Tarvelic::search_limits(z2),
                                              FiniteLimits::finite_limits) == fails);
static_assert(Tarvelic::finite_limits_verdict(Tarvelic::search_limits(point),
                                              FiniteLimits::finite_colimits) == holds);

} // namespace
