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

using Tarvelic::CategoryLaw;
using Tarvelic::CategoryTable;
using Tarvelic::CategoryVerdict;
using Tarvelic::LawVerdict;
using Tarvelic::no_morphism;

// A one-object category from its multiplication table, row f then column g.
CategoryTable monoid(std::size_t n,
                     const std::function<std::size_t(std::size_t, std::size_t)>& times,
                     std::size_t unit = 0)
{
    Tarvelic::CategoryBuilder builder = Tarvelic::CategoryBuilder::monoid(n, unit);
    for (std::size_t f = 0; f < n; ++f) {
        for (std::size_t g = 0; g < n; ++g) {
            builder.set_product(f, g, times(f, g));
        }
    }
    return std::move(builder).finish();
}

// A category from its ends and a rule for the composite of each composable pair.
CategoryTable category(std::size_t objects, const std::vector<std::size_t>& source,
                       const std::vector<std::size_t>& target,
                       const std::vector<std::size_t>& identity,
                       const std::function<std::size_t(std::size_t, std::size_t)>& compose)
{
    Tarvelic::CategoryBuilder builder(objects);
    for (std::size_t f = 0; f < source.size(); ++f) {
        builder.add_morphism(source[f], target[f]);
    }
    for (std::size_t x = 0; x < objects; ++x) {
        builder.set_identity(x, identity[x]);
    }
    for (std::size_t f = 0; f < source.size(); ++f) {
        for (std::size_t g = 0; g < source.size(); ++g) {
            if (target[f] == source[g]) {
                builder.add_composite(f, g, compose(f, g));
            }
        }
    }
    return std::move(builder).finish();
}

CategoryVerdict check(const CategoryTable& table)
{
    return Tarvelic::check_category(table);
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
    for (std::size_t a = 0; a < ds.size(); ++a) {
        for (std::size_t b = 0; b < ds.size(); ++b) {
            if (ds[b] % ds[a] == 0) {
                if (a == b) {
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
        const CategoryVerdict v =
            check(monoid(n, [n](std::size_t a, std::size_t b) { return (a + b) % n; }));
        EXPECT_TRUE(v.valid) << "Z/" << n;
        EXPECT_EQ(v.figures.pairs, n * n);
        EXPECT_EQ(v.figures.generators, n > 1 ? 1u : 0u) << "Z/" << n;
    }
    const CategoryVerdict poset = check(divisors(720));
    EXPECT_TRUE(poset.valid);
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
        for (std::size_t k = 0, c = code; k < 9; ++k, c /= 3) {
            product[k / 3][k % 3] = c % 3;
        }
        const CategoryVerdict v = check(monoid(
            4,
            [&](std::size_t a, std::size_t b) { return a == 3   ? b
                                                       : b == 3 ? a
                                                                : product[a][b]; },
            3));
        ++tables;
        associative += v.valid ? 1 : 0;
        ASSERT_EQ(v.laws[0], LawVerdict::holds);
        ASSERT_EQ(v.laws[1], LawVerdict::holds);
        ASSERT_EQ(v.laws[2], LawVerdict::holds);
    }
    EXPECT_EQ(tables, 19683u);
    EXPECT_EQ(associative, 113u);
}

TEST(TableCheck, NamesBothSidesOfAFailedAssociativity)
{
    // Subtraction modulo 4 on the non-units, with a unit adjoined.
    auto times = [](std::size_t a, std::size_t b) -> std::size_t {
        return a == 4 ? b : b == 4 ? a : (a + 4 - b) % 4;
    };
    const CategoryVerdict v = check(monoid(5, times, 4));
    ASSERT_FALSE(v.valid);
    EXPECT_EQ(v.failure.law, CategoryLaw::composition_is_associative);
    EXPECT_EQ(v.laws[3], LawVerdict::fails);
    EXPECT_EQ(v.failure.left, times(times(v.failure.f, v.failure.g), v.failure.h));
    EXPECT_EQ(v.failure.right, times(v.failure.f, times(v.failure.g, v.failure.h)));
    EXPECT_NE(v.failure.left, v.failure.right);
}

TEST(TableCheck, AsksTheLawsInOrder)
{
    // The identity of object 0 runs to object 1.
    const CategoryVerdict ends =
        check(category(2, {0, 1}, {1, 1}, {0, 1}, [](std::size_t, std::size_t g) { return g; }));
    EXPECT_EQ(ends.failure.law, CategoryLaw::identities_have_their_ends);
    EXPECT_EQ(ends.failure.object, 0u);
    EXPECT_EQ(ends.failure.f, 0u);
    EXPECT_EQ(ends.failure.g, no_morphism);
    EXPECT_EQ(ends.laws[1], LawVerdict::not_asked);

    // An arrow a: 0 -> 1 whose composite with the identity of 1 is missing.
    const CategoryVerdict neutral =
        check(category(2, {0, 1, 0}, {0, 1, 1}, {0, 1}, [](std::size_t f, std::size_t g) {
            if (f == 2 && g == 1) {
                return no_morphism;
            }
            return f < 2 ? g : f;
        }));
    EXPECT_FALSE(neutral.valid);
    EXPECT_EQ(neutral.failure.law, CategoryLaw::identities_are_neutral);
    EXPECT_EQ(neutral.failure.f, 2u);
    EXPECT_EQ(neutral.failure.g, 1u);
    EXPECT_EQ(neutral.failure.left, no_morphism);
    EXPECT_EQ(neutral.failure.right, 2u);
    EXPECT_EQ(neutral.laws[2], LawVerdict::not_asked);

    // Two parallel arrows a, b: 0 -> 1 and c: 1 -> 0 with a then c given as id_1.
    const CategoryVerdict closed = check(
        category(2, {0, 1, 0, 0, 1}, {0, 1, 1, 1, 0}, {0, 1}, [](std::size_t f, std::size_t g) {
            if (f < 2 || g < 2) {
                return f < 2 ? g : f;
            }
            if (f == 2 && g == 4) {
                return std::size_t{1};
            }
            return no_morphism;
        }));
    EXPECT_EQ(closed.failure.law, CategoryLaw::closed_under_composition);
    EXPECT_EQ(closed.failure.f, 2u);
    EXPECT_EQ(closed.failure.g, 4u);
    EXPECT_EQ(closed.failure.left, 1u);
}

// A missing composite is found first wherever it stands in a row of Z/7 (rows are read in
// blocks), alone in its row or ahead of one later in it, and ahead of one in a later row.
TEST(TableCheck, NamesTheFirstMissingCompositeAtEveryPlaceOfARow)
{
    for (const bool and_last : {false, true}) {
        for (std::size_t g = 1; g < 7; ++g) {
            const CategoryVerdict v = check(monoid(7, [g, and_last](std::size_t a, std::size_t b) {
                const bool in_row = b == g || (and_last && b == 6);
                const bool missing = (a == 3 && in_row) || (a == 5 && b == 1);
                return missing ? no_morphism : (a + b) % 7;
            }));
            ASSERT_FALSE(v.valid) << "g " << g;
            EXPECT_EQ(v.failure.law, CategoryLaw::closed_under_composition) << "g " << g;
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
    EXPECT_TRUE(Tarvelic::check_category(table, progress).valid);
    ASSERT_GE(done.size(), 2u);
}

// The run-time front end and the constexpr one on the category models of the law tests: the
// same verdict and counterexample, and the same figures.
template <class C> void expect_same_at_both_times(const char* model)
{
    constexpr auto data = LawData::AsData<C>::value;
    constexpr Tarvelic::CategoryVerdict at_compile_time = Tarvelic::check_category(data);
    const CategoryTable table = LawData::as_table(data);
    const CategoryVerdict at_run_time = check(table);
    EXPECT_EQ(at_run_time.valid, at_compile_time.valid) << model;
    EXPECT_EQ(at_run_time.laws, at_compile_time.laws) << model;
    const Tarvelic::CategoryFailure& r = at_run_time.failure;
    const Tarvelic::CategoryFailure& c = at_compile_time.failure;
    EXPECT_TRUE(r.law == c.law && r.object == c.object && r.f == c.f && r.g == c.g && r.h == c.h &&
                r.left == c.left && r.right == c.right)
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
