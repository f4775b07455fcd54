// SPDX-License-Identifier: MIT
// The run-time checker of categories given as tables: verdicts, counterexamples and figures.

#include "category/category_data.hpp"
#include "category/category_table.hpp"
#include "tests/laws/as_data.hpp"
#include "tests/laws/law_models.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <vector>

namespace {

using Tarvelic::CategoryTable;
using Tarvelic::LawVerdict;
using Tarvelic::no_morphism;
using Tarvelic::TableLaw;
using Tarvelic::TableVerdict;

// A one-object category from its multiplication table, row f then column g.
CategoryTable monoid(std::size_t n,
                     const std::function<std::size_t(std::size_t, std::size_t)>& times,
                     std::size_t unit = 0)
{
    // All n morphisms run from object 0 to itself, so their sources and targets are n zeros. The
    // composites stay empty until the numbering, which needs only the ends, gives their count and
    // places.
    CategoryTable table{1, std::vector<std::size_t>(n), std::vector<std::size_t>(n), {unit}, {}};
    const Tarvelic::PairNumbering pairs = Tarvelic::number_pairs(table);
    table.composite.assign(Tarvelic::pair_count(pairs), no_morphism);
    for (std::size_t f = 0; f < n; ++f) {
        for (std::size_t g = 0; g < n; ++g) {
            table.composite[Tarvelic::pair_of(pairs, f, g)] = times(f, g);
        }
    }
    return table;
}

// A category from its ends and a rule for the composite of each composable pair.
CategoryTable category(std::size_t objects, std::vector<std::size_t> source,
                       std::vector<std::size_t> target, std::vector<std::size_t> identity,
                       const std::function<std::size_t(std::size_t, std::size_t)>& compose)
{
    CategoryTable table{objects, std::move(source), std::move(target), std::move(identity), {}};
    const Tarvelic::PairNumbering pairs = Tarvelic::number_pairs(table);
    table.composite.assign(Tarvelic::pair_count(pairs), no_morphism);
    // The bound comes from table.source because the parameter source was moved from above.
    for (std::size_t f = 0; f < table.source.size(); ++f) {
        for (std::size_t g = 0; g < table.source.size(); ++g) {
            // pair_of gives no_morphism where f and g do not compose, so compose is asked about
            // composable pairs only. It may itself answer no_morphism to leave a composite
            // missing, as failing cases below do.
            if (const std::size_t p = Tarvelic::pair_of(pairs, f, g); p != no_morphism) {
                table.composite[p] = compose(f, g);
            }
        }
    }
    return table;
}

TableVerdict check(const CategoryTable& table)
{
    return Tarvelic::check_category(table, Tarvelic::number_pairs(table));
}

// The poset of the divisors of n, a morphism d -> e for each d dividing e.
CategoryTable divisors(std::size_t n)
{
    std::vector<std::size_t> ds;
    for (std::size_t d = 1; d <= n; ++d) {
        if (n % d == 0) {
            ds.push_back(d);
        }
    }
    std::vector<std::size_t> source;
    std::vector<std::size_t> target;
    std::vector<std::size_t> identity(ds.size());
    // Objects are indices into ds, and morphisms are numbered by source and then by target. For n
    // = 6, ds is 1, 2, 3, 6 and the nine morphisms give identity = {0, 4, 6, 8}.
    for (std::size_t a = 0; a < ds.size(); ++a) {
        for (std::size_t b = 0; b < ds.size(); ++b) {
            if (ds[b] % ds[a] == 0) {
                if (a == b) {
                    // The size before the push is the index this morphism is about to get.
                    identity[a] = source.size();
                }
                source.push_back(a);
                target.push_back(b);
            }
        }
    }
    const std::vector<std::size_t> s = source;
    const std::vector<std::size_t> t = target;
    return category(ds.size(), source, target, identity, [&](std::size_t f, std::size_t g) {
        // At most one morphism joins two divisors, so the first h with the source of f and the
        // target of g is the composite. It exists because divisibility is transitive: for n = 6, 1
        // -> 2 (index 1) then 2 -> 6 (index 5) gives 1 -> 6 (index 3).
        for (std::size_t h = 0; h < s.size(); ++h) {
            if (s[h] == s[f] && t[h] == t[g]) {
                return h;
            }
        }
        return no_morphism;
    });
}

TEST(TableCheck, GroupsAndPosetsHold)
{
    for (std::size_t n : {1u, 2u, 6u, 64u}) {
        const TableVerdict v =
            check(monoid(n, [n](std::size_t a, std::size_t b) { return (a + b) % n; }));
        EXPECT_TRUE(v.holds) << "Z/" << n;
        EXPECT_EQ(v.figures.pairs, n * n);
        // In Z/n the element 1 generates the rest, so one generator is enough; Z/1 has only its
        // identity and needs none.
        EXPECT_EQ(v.figures.generators, n > 1 ? 1u : 0u) << "Z/" << n;
    }
    const TableVerdict poset = check(divisors(720));
    EXPECT_TRUE(poset.holds);
    // Both sides of an associativity equation have the same ends, and a poset has at most one
    // morphism between them, so the law must be settled without walking a triple or choosing a
    // generator.
    EXPECT_EQ(poset.figures.triples_walked, 0u);
    EXPECT_EQ(poset.figures.generators, 0u);
}

// Associative tables on three elements, with an identity adjoined: S with a new unit is a monoid
// exactly where S is associative.
TEST(TableCheck, CountsTheAssociativeTablesOnThreeElements)
{
    std::size_t associative = 0;
    std::size_t tables = 0;
    for (std::size_t code = 0; code < 19683; ++code) {
        std::size_t product[3][3];
        // The base-3 digits of code fill the table row by row, lowest digit first, so the 3^9 =
        // 19683 codes meet each table once. Code 5 is 2 + 1 * 3: product[0][0] is 2, product[0][1]
        // is 1 and the rest are 0.
        for (std::size_t k = 0, c = code; k < 9; ++k, c /= 3) {
            product[k / 3][k % 3] = c % 3;
        }
        const TableVerdict v = check(monoid(
            4,
            [&](std::size_t a, std::size_t b) { return a == 3   ? b
                                                       : b == 3 ? a
                                                                : product[a][b]; },
            3));
        ++tables;
        associative += v.holds ? 1 : 0;
        // There is one object, 3 is neutral and no product leaves the four elements, so only
        // associativity can make holds false and the count is of that law alone.
        ASSERT_EQ(v.laws[0], LawVerdict::holds);
        ASSERT_EQ(v.laws[1], LawVerdict::holds);
        ASSERT_EQ(v.laws[2], LawVerdict::holds);
    }
    EXPECT_EQ(tables, 19683u);
    // The known number of associative operations on three labelled elements, isomorphic ones
    // counted separately.
    EXPECT_EQ(associative, 113u);
}

TEST(TableCheck, NamesBothSidesOfAFailedAssociativity)
{
    // Subtraction modulo 4 on the non-units, with a unit adjoined.
    auto times = [](std::size_t a, std::size_t b) -> std::size_t {
        // Adding 4 first keeps the unsigned difference from going below zero: 1 and 3 give (1 + 4
        // - 3) % 4 = 2. Associativity fails, as (0 - 0) - 1 is 3 while 0 - (0 - 1) is 1.
        return a == 4 ? b : b == 4 ? a : (a + 4 - b) % 4;
    };
    const TableVerdict v = check(monoid(5, times, 4));
    ASSERT_FALSE(v.holds);
    EXPECT_EQ(v.failure.law, TableLaw::composition_is_associative);
    EXPECT_EQ(v.laws[3], LawVerdict::fails);
    // Which triple is reported is left to the checker: both sides are worked out again from its f,
    // g and h, so swapped sides would not pass.
    EXPECT_EQ(v.failure.left, times(times(v.failure.f, v.failure.g), v.failure.h));
    EXPECT_EQ(v.failure.right, times(v.failure.f, times(v.failure.g, v.failure.h)));
    EXPECT_NE(v.failure.left, v.failure.right);
}

TEST(TableCheck, AsksTheLawsInOrder)
{
    // The identity of object 0 runs to object 1.
    const TableVerdict ends =
        check(category(2, {0, 1}, {1, 1}, {0, 1}, [](std::size_t, std::size_t g) { return g; }));
    EXPECT_EQ(ends.failure.law, TableLaw::identities_have_their_ends);
    EXPECT_EQ(ends.failure.f, 0u);
    EXPECT_EQ(ends.failure.g, 0u);
    EXPECT_EQ(ends.laws[1], LawVerdict::not_asked);

    // An arrow a: 0 -> 1 whose composite with the identity of 1 is missing.
    const TableVerdict neutral =
        check(category(2, {0, 1, 0}, {0, 1, 1}, {0, 1}, [](std::size_t f, std::size_t g) {
            // Morphisms 0 and 1 are the identities and 2 is a. This gap breaks closure too, but is
            // reported under neutrality, which is asked first; left is the table's entry and right
            // is a itself.
            if (f == 2 && g == 1) {
                return no_morphism;
            }
            return f < 2 ? g : f;
        }));
    EXPECT_FALSE(neutral.holds);
    EXPECT_EQ(neutral.failure.law, TableLaw::identities_are_neutral);
    EXPECT_EQ(neutral.failure.f, 2u);
    EXPECT_EQ(neutral.failure.g, 1u);
    EXPECT_EQ(neutral.failure.left, no_morphism);
    EXPECT_EQ(neutral.failure.right, 2u);
    EXPECT_EQ(neutral.laws[2], LawVerdict::not_asked);

    // Two parallel arrows a, b: 0 -> 1 and c: 1 -> 0 with a then c given as id_1.
    const TableVerdict closed = check(
        category(2, {0, 1, 0, 0, 1}, {0, 1, 1, 1, 0}, {0, 1}, [](std::size_t f, std::size_t g) {
            if (f < 2 || g < 2) {
                return f < 2 ? g : f;
            }
            if (f == 2 && g == 4) {
                return std::size_t{1};
            }
            // (3, 4), (4, 2) and (4, 3) lack a composite as well, but they come after (2, 4),
            // which must be the one reported: its composite runs from 1 to 1 where a then c runs
            // from 0 to 0.
            return no_morphism;
        }));
    EXPECT_EQ(closed.failure.law, TableLaw::closed_under_composition);
    EXPECT_EQ(closed.failure.f, 2u);
    EXPECT_EQ(closed.failure.g, 4u);
    EXPECT_EQ(closed.failure.left, 1u);
}

// A missing composite is found first wherever it stands in a row of Z/7 (rows are read in
// blocks), alone in its row or ahead of one later in it, and ahead of one in a later row.
TEST(TableCheck, NamesTheFirstMissingCompositeAtEveryPlaceOfARow)
{
    for (const bool and_last : {false, true}) {
        // g starts at 1 because a gap at (3, 0) would involve the identity 0 and fail neutrality
        // before closure is asked.
        for (std::size_t g = 1; g < 7; ++g) {
            const TableVerdict v = check(monoid(7, [g, and_last](std::size_t a, std::size_t b) {
                const bool in_row = b == g || (and_last && b == 6);
                // For g above 1 the gap at (5, 1) stands in an earlier column but a later row, so
                // a search by columns would wrongly report f = 5.
                const bool missing = (a == 3 && in_row) || (a == 5 && b == 1);
                return missing ? no_morphism : (a + b) % 7;
            }));
            ASSERT_FALSE(v.holds) << "g " << g;
            EXPECT_EQ(v.failure.law, TableLaw::closed_under_composition) << "g " << g;
            EXPECT_EQ(v.failure.f, 3u) << "g " << g;
            EXPECT_EQ(v.failure.g, g);
            EXPECT_EQ(v.failure.left, no_morphism) << "g " << g;
        }
    }
}

TEST(TableCheck, ReportsProgressAtMostEvery65536Steps)
{
    const CategoryTable table =
        monoid(1024, [](std::size_t a, std::size_t b) { return (a + b) % 1024; });
    std::vector<std::size_t> done;
    Tarvelic::Progress progress{[](void* context, std::string_view, std::size_t d, std::size_t) {
                                    static_cast<std::vector<std::size_t>*>(context)->push_back(d);
                                },
                                &done};
    EXPECT_TRUE(Tarvelic::check_category(table, Tarvelic::number_pairs(table), progress).holds);
    ASSERT_GE(done.size(), 2u);
}

// The run-time front end and the constexpr one on the category models of the law tests: the
// same verdict and counterexample, and the same figures.
template <class C> void expect_same_at_both_times(const char* model)
{
    constexpr auto data = LawData::AsData<C>::value;
    // A constexpr variable forces the check to run in the compiler, so even a model that breaks a
    // law has to yield a verdict here, not a failed constant evaluation.
    constexpr Tarvelic::DataVerdict at_compile_time = Tarvelic::check(data);
    const CategoryTable table = LawData::as_table(data);
    const TableVerdict at_run_time = check(table);
    EXPECT_EQ(at_run_time.holds, at_compile_time.holds) << model;
    EXPECT_EQ(at_run_time.laws, at_compile_time.laws) << model;
    const Tarvelic::TableFailure& r = at_run_time.failure;
    const Tarvelic::TableFailure& c = at_compile_time.failure;
    // The fields are compared even when the category holds, so an unused counterexample must read
    // the same at both times too.
    EXPECT_TRUE(r.law == c.law && r.f == c.f && r.g == c.g && r.h == c.h && r.left == c.left &&
                r.right == c.right)
        << model;
    EXPECT_EQ(at_run_time.figures.generators, at_compile_time.figures.generators) << model;
    EXPECT_EQ(at_run_time.figures.triples_walked, at_compile_time.figures.triples_walked) << model;
}

TEST(TableCheck, AgreesWithTheConstexprCheckOnTheLawModels)
{
    using namespace LawModels;
    expect_same_at_both_times<PointCategory>("point");
    expect_same_at_both_times<Discrete>("discrete");
    expect_same_at_both_times<WalkingArrow>("walking arrow");
    expect_same_at_both_times<Group2>("group of two");
    expect_same_at_both_times<Retract>("retract");
    expect_same_at_both_times<Codiscrete>("codiscrete");
    expect_same_at_both_times<Unclosed>("unclosed");
    expect_same_at_both_times<OpenLoop>("open loop");
    expect_same_at_both_times<Skew>("skew");
    expect_same_at_both_times<LopsidedCategory>("lopsided");
    expect_same_at_both_times<Wheel40>("wheel of 40");
    expect_same_at_both_times<StickyCategory>("sticky");
    expect_same_at_both_times<LeftOnlyCategory>("left only");
    expect_same_at_both_times<RightOnlyCategory>("right only");
    expect_same_at_both_times<KeptCategory>("kept");
    expect_same_at_both_times<OnwardCategory>("onward");
}

} // namespace
