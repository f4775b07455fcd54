// SPDX-License-Identifier: MIT
// The run-time checker of categories given as tables: verdicts, counterexamples and figures.

#include "category/category_data.hpp"
#include "category/category_table.hpp"
#include "tests/laws/as_data.hpp"
#include "tests/laws/law_models.hpp"
#include "tests/laws/storages.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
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
    // All n * n products are set from the caller's rule, those with the unit included. A test can
    // therefore break the neutral law as easily as any other, and the unit may stand at any index,
    // such as 3 of 4 or 4 of 5 below.
    Tarvelic::CategoryBuilder builder = Tarvelic::CategoryBuilder::monoid(n, unit);
    for (std::size_t f = 0; f < n; ++f) {
        for (std::size_t g = 0; g < n; ++g) {
            builder.set_product(f, g, times(f, g));
        }
    }
    return std::move(builder).finish();
}

using LawStorages::category;

CategoryVerdict check(const CategoryTable& table)
{
    return Tarvelic::check_category(table);
}

// The poset of the divisors of n, a morphism d -> e for each d dividing e.
CategoryTable divisors(std::size_t n)
{
    // Objects are positions in this ascending list, not the divisors themselves. For n = 6 it is
    // 1, 2, 3, 6, so object 3 stands for 6; for 720 it has 30 entries.
    std::vector<std::size_t> ds;
    for (std::size_t d = 1; d <= n; ++d) {
        if (n % d == 0) {
            ds.push_back(d);
        }
    }
    std::vector<std::size_t> source;
    std::vector<std::size_t> target;
    std::vector<std::size_t> identity(ds.size());
    // Morphisms are numbered by source, then target. For n = 6, morphisms 0 to 3 leave 1, 4 and 5
    // leave 2, 6 and 7 leave 3, and 8 is the identity of 6, so identity becomes 0, 4, 6, 8.
    for (std::size_t a = 0; a < ds.size(); ++a) {
        for (std::size_t b = 0; b < ds.size(); ++b) {
            if (ds[b] % ds[a] == 0) {
                if (a == b) {
                    // The index must be read before the two push_backs, while source.size() is
                    // still the number that this morphism is about to get.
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
            // Two divisors have at most one morphism between them, so the ends alone pick the
            // composite. For n = 6, 1 -> 2 (number 1) followed by 2 -> 6 (number 5) gives 1 -> 6
            // (number 3). Divisibility is transitive, so the search succeeds for each composable
            // pair.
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
        // With a single object any two morphisms compose, so the composable pairs are the whole n
        // by n table.
        EXPECT_EQ(v.figures.pairs, n * n);
        // Adding 1 repeatedly reaches all of Z/n, so one generator is enough. Z/1 has nothing but
        // its identity, which does not count as a generator.
        EXPECT_EQ(v.figures.generators, n > 1 ? 1u : 0u) << "Z/" << n;
    }
    const CategoryVerdict poset = check(divisors(720));
    EXPECT_TRUE(poset.valid);
    // Both bracketings of a triple have the same ends, and in a poset equal ends mean equal
    // morphisms. Associativity then follows from closure, so no triple has to be walked and no
    // generators have to be found.
    EXPECT_EQ(poset.figures.triples_walked, 0u);
    EXPECT_EQ(poset.figures.generators, 0u);
}

// Associative tables on three elements, with an identity adjoined: S with a new unit is a monoid
// exactly where S is associative.
TEST(TableCheck, CountsTheAssociativeTablesOnThreeElements)
{
    std::size_t associative = 0;
    std::size_t tables = 0;
    // 19683 is 3 to the 9th: a code read as nine base-3 digits fills the nine cells of one table,
    // so the loop meets each table once.
    for (std::size_t code = 0; code < 19683; ++code) {
        std::size_t product[3][3];
        for (std::size_t k = 0, c = code; k < 9; ++k, c /= 3) {
            // Digit k, lowest first, goes to row k / 3 and column k % 3. Code 5 has the digits 2,
            // 1, 0, ..., so product[0][0] is 2, product[0][1] is 1 and the other cells are 0.
            product[k / 3][k % 3] = c % 3;
        }
        // The new unit takes index 3, so the elements 0 to 2 keep their numbers. A triple that
        // contains the unit associates whatever the table says, so adjoining it adds no failure of
        // its own.
        const CategoryVerdict v = check(monoid(
            4,
            [&](std::size_t a, std::size_t b) { return a == 3   ? b
                                                       : b == 3 ? a
                                                                : product[a][b]; },
            3));
        ++tables;
        associative += v.valid ? 1 : 0;
        // The first three laws hold by construction: there is one object, 3 is neutral, and each
        // product is below 4. Only associativity can vary. ASSERT ends the test at the first
        // exception instead of repeating the message for thousands of tables.
        ASSERT_EQ(v.laws[0], LawVerdict::holds);
        ASSERT_EQ(v.laws[1], LawVerdict::holds);
        ASSERT_EQ(v.laws[2], LawVerdict::holds);
    }
    EXPECT_EQ(tables, 19683u);
    // There are 113 associative operations on a set of three labelled elements; tables that differ
    // only by renaming the elements count separately.
    EXPECT_EQ(associative, 113u);
}

TEST(TableCheck, NamesBothSidesOfAFailedAssociativity)
{
    // Subtraction modulo 4 on the non-units, with a unit adjoined.
    auto times = [](std::size_t a, std::size_t b) -> std::size_t {
        // Adding 4 first keeps the unsigned difference from wrapping below zero: 1 - 3 becomes (1
        // + 4 - 3) % 4 = 2. The rule is not associative, as (0 - 0) - 1 gives 3 while 0 - (0 - 1)
        // gives 1.
        return a == 4 ? b : b == 4 ? a : (a + 4 - b) % 4;
    };
    const CategoryVerdict v = check(monoid(5, times, 4));
    ASSERT_FALSE(v.valid);
    EXPECT_EQ(v.failure.law, CategoryLaw::composition_is_associative);
    EXPECT_EQ(v.laws[3], LawVerdict::fails);
    // The two sides are recomputed from the reported f, g and h instead of being compared with
    // fixed numbers. Any genuine counterexample passes, so the test does not depend on which
    // triple the checker meets first.
    EXPECT_EQ(v.failure.left, times(times(v.failure.f, v.failure.g), v.failure.h));
    EXPECT_EQ(v.failure.right, times(v.failure.f, times(v.failure.g, v.failure.h)));
    EXPECT_NE(v.failure.left, v.failure.right);
}

TEST(TableCheck, AsksTheLawsInOrder)
{
    // The identity of object 0 runs to object 1.
    const CategoryVerdict ends =
        check(category(2, {0, 1}, {1, 1}, {0, 1}, [](std::size_t, std::size_t g) { return g; }));
    // Morphism 0 is named as the identity of object 0 but runs 0 -> 1. The failure carries the
    // object and the morphism; no second morphism is involved, so g stays no_morphism.
    EXPECT_EQ(ends.failure.law, CategoryLaw::identities_have_their_ends);
    EXPECT_EQ(ends.failure.object, 0u);
    EXPECT_EQ(ends.failure.f, 0u);
    EXPECT_EQ(ends.failure.g, no_morphism);
    // A law after the first broken one is reported as not asked, which is distinct from both
    // holding and failing.
    EXPECT_EQ(ends.laws[1], LawVerdict::not_asked);

    // An arrow a: 0 -> 1 whose composite with the identity of 1 is missing.
    const CategoryVerdict neutral =
        check(category(2, {0, 1, 0}, {0, 1, 1}, {0, 1}, [](std::size_t f, std::size_t g) {
            // Morphism 2 is a, and morphism 1 is the identity of object 1. Only this product is
            // withheld; the line after it answers the others correctly, an identity on the left
            // giving g and anything else giving f.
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
    // The left field holds what the table gave and the right one what neutrality demands, here a
    // itself.
    EXPECT_EQ(neutral.failure.right, 2u);
    EXPECT_EQ(neutral.laws[2], LawVerdict::not_asked);

    // Two parallel arrows a, b: 0 -> 1 and c: 1 -> 0 with a then c given as id_1.
    const CategoryVerdict closed = check(
        category(2, {0, 1, 0, 0, 1}, {0, 1, 1, 1, 0}, {0, 1}, [](std::size_t f, std::size_t g) {
            // The identities 0 and 1 are answered correctly first, so the neutral law passes and
            // the check gets as far as closure.
            if (f < 2 || g < 2) {
                return f < 2 ? g : f;
            }
            if (f == 2 && g == 4) {
                // Here a then c runs 0 -> 0, but morphism 1 runs 1 -> 1, so the composite exists
                // with the wrong ends. The explicit std::size_t matters because the lambda deduces
                // its return type, and a plain 1 would deduce int and conflict with the other
                // returns.
                return std::size_t{1};
            }
            return no_morphism;
        }));
    EXPECT_EQ(closed.failure.law, CategoryLaw::closed_under_composition);
    // Later pairs such as (3, 4) and (4, 2) have no composite at all, yet the pair (2, 4) comes
    // first in the order and is the one to be named.
    EXPECT_EQ(closed.failure.f, 2u);
    EXPECT_EQ(closed.failure.g, 4u);
    EXPECT_EQ(closed.failure.left, 1u);
}

// A missing composite is found first wherever it stands in a row of Z/7 (rows are read in
// blocks), alone in its row or ahead of one later in it, and ahead of one in a later row.
TEST(TableCheck, NamesTheFirstMissingCompositeAtEveryPlaceOfARow)
{
    for (const bool and_last : {false, true}) {
        // Column 0 is left out because 0 is the unit: a hole there would break the neutral law
        // before closure is asked.
        for (std::size_t g = 1; g < 7; ++g) {
            const CategoryVerdict v = check(monoid(7, [g, and_last](std::size_t a, std::size_t b) {
                const bool in_row = b == g || (and_last && b == 6);
                // Row 5 has a hole in column 1 throughout. With g = 4 it stands in an earlier
                // column than the hole at (3, 4), but in a later row, so naming (3, 4) shows that
                // rows take precedence over columns.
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
    // The lambda captures nothing and reaches the vector through the context pointer, which is the
    // address given as the second member. The vector therefore has to outlive the check.
    Tarvelic::Progress progress{[](void* context, std::string_view, std::size_t d, std::size_t) {
                                    static_cast<std::vector<std::size_t>*>(context)->push_back(d);
                                },
                                &done};
    EXPECT_TRUE(Tarvelic::check_category(table, progress).valid);
    // The table has 1024 * 1024 pairs, 16 times 65536, which leaves room for more than one report.
    // The exact number of reports is left open.
    ASSERT_GE(done.size(), 2u);
}

// The run-time front end and the constexpr one on the category models of the law tests: the
// same verdict and counterexample, and the same figures.
template <class C> void expect_same_at_both_times(const char* model)
{
    constexpr auto data = LawData::AsData<C>::value;
    // Declaring the verdict constexpr forces the compiler to evaluate the check, so an evaluation
    // that is not a constant expression stops the build instead of failing a test.
    constexpr Tarvelic::CategoryVerdict at_compile_time = Tarvelic::check_category(data);
    for (const LawStorages::CompositeStorage storage :
         LawStorages::storages_of(LawData::as_table(data))) {
        // The messages below name only the model, so the trace adds which storage was in use when
        // one of them fails.
        SCOPED_TRACE(LawStorages::name_of(storage));
        const CategoryTable table = LawData::as_table(data, storage);
        const CategoryVerdict at_run_time = check(table);
        EXPECT_EQ(at_run_time.valid, at_compile_time.valid) << model;
        EXPECT_EQ(at_run_time.laws, at_compile_time.laws) << model;
        const Tarvelic::CategoryFailure& r = at_run_time.failure;
        const Tarvelic::CategoryFailure& c = at_compile_time.failure;
        // All seven fields must agree, so both front ends have to stop at the same counterexample
        // and not merely at the same law.
        EXPECT_TRUE(r.law == c.law && r.object == c.object && r.f == c.f && r.g == c.g &&
                    r.h == c.h && r.left == c.left && r.right == c.right)
            << model;
        EXPECT_EQ(at_run_time.figures.generators, at_compile_time.figures.generators) << model;
        EXPECT_EQ(at_run_time.figures.triples_walked, at_compile_time.figures.triples_walked)
            << model;
    }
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

// A chain of n objects, a morphism x -> y for each x <= y, x-major: the ends and identities.
struct Chain {
    // Entry f of source and of target are the two ends of morphism f, while identity is indexed by
    // object. The three are filled together by chain().
    std::vector<std::size_t> source;
    std::vector<std::size_t> target;
    std::vector<std::size_t> identity;
    std::size_t at(std::size_t x, std::size_t y) const
    {
        // A pair of ends occurs at most once, so the first match is the only one. With x > y, or
        // an object outside the chain, the search runs out and gives no_morphism.
        for (std::size_t f = 0; f < source.size(); ++f) {
            if (source[f] == x && target[f] == y) {
                return f;
            }
        }
        return no_morphism;
    }
};
Chain chain(std::size_t n)
{
    Chain c;
    for (std::size_t x = 0; x < n; ++x) {
        // Starting y at x keeps just the pairs with x <= y, n * (n + 1) / 2 of them. A chain of
        // four has 10 morphisms, numbered 0 to 9, so 10 is the first index that names none.
        for (std::size_t y = x; y < n; ++y) {
            if (x == y) {
                c.identity.push_back(c.source.size());
            }
            c.source.push_back(x);
            c.target.push_back(y);
        }
    }
    return c;
}

// Each storage of the composites gives the same verdict, counterexample and figures: thin tables
// with a composite missing, one with other ends, one past the morphisms or too large for two or
// four bytes, and the first of two failures in pair order; tables of many such, which a thin
// table keeps as entries instead; and tables that cannot be thin.
TEST(TableCheck, EveryStorageOfTheCompositesGivesTheSameVerdict)
{
    using Rule = std::function<std::size_t(std::size_t, std::size_t)>;
    // In the chain of four: 0 = id0, 1: 0 -> 1, 2: 0 -> 2, 4 = id1, 5: 1 -> 2, 6: 1 -> 3,
    // 8: 2 -> 3. Pairs are taken by first, then second: (1, 5) and (1, 6) before (2, 8).
    const Chain c = chain(4);
    // The correct rule goes by ends alone: for the pair (1, 5) it looks up 0 -> 2 and gives 2.
    const Rule right = [c](std::size_t f, std::size_t g) { return c.at(c.source[f], c.target[g]); };
    auto except = [right](std::vector<std::array<std::size_t, 3>> given) -> Rule {
        // The exceptions are captured by value because the returned Rule outlives the call. They
        // are looked up first, and a pair that is not listed falls through to the correct
        // composite.
        return [right, given](std::size_t f, std::size_t g) {
            for (const auto& [ff, gg, h] : given) {
                if (ff == f && gg == g) {
                    return h;
                }
            }
            return right(f, g);
        };
    };
    // Two bytes reach 65535 and four bytes reach 2^32 - 1, so 70000 needs more than two and 2^40
    // more than four. Neither names one of the ten morphisms, so a table holding one must fail.
    constexpr std::size_t far = 70000;
    constexpr std::size_t beyond_four_bytes = std::size_t{1} << 40;
    // In a valid case f is no_morphism, and the loop below then reads none of the expected failure
    // fields. Otherwise left is the composite exactly as the table gave it.
    struct Case {
        const char* what;
        Rule compose;
        CategoryLaw law;
        std::size_t f;
        std::size_t g;
        std::size_t left;
    };
    constexpr CategoryLaw neutral = CategoryLaw::identities_are_neutral;
    constexpr CategoryLaw closed = CategoryLaw::closed_under_composition;
    // As an example, 1 -> 2 then 2 -> 3 must give 1 -> 3, number 6; "other ends" gives 5, which is
    // 1 -> 2. The last three cases touch a product with an identity, so they break the neutral
    // law, which is asked before closure.
    const Case thin_cases[] = {
        {"valid", right, CategoryLaw::composition_is_associative, no_morphism, no_morphism,
         no_morphism},
        {"missing", except({{5, 8, no_morphism}}), closed, 5, 8, no_morphism},
        {"other ends", except({{5, 8, 5}}), closed, 5, 8, 5},
        {"other ends before a missing one", except({{1, 5, 1}, {5, 8, no_morphism}}), closed, 1, 5,
         1},
        {"missing before one with other ends", except({{1, 6, no_morphism}, {2, 8, 2}}), closed, 1,
         6, no_morphism},
        {"one past the morphisms", except({{1, 5, 10}}), closed, 1, 5, 10},
        {"past two bytes", except({{1, 5, far}}), closed, 1, 5, far},
        {"past four bytes", except({{2, 8, beyond_four_bytes}}), closed, 2, 8, beyond_four_bytes},
        {"id0 then 0 -> 1 with other ends", except({{0, 1, 2}}), neutral, 0, 1, 2},
        {"0 -> 1 then id1 missing", except({{1, 4, no_morphism}}), neutral, 1, 4, no_morphism},
        {"0 -> 1 then id1 past two bytes", except({{1, 4, far}}), neutral, 1, 4, far},
    };
    auto expect_same = [](const CategoryVerdict& v, const CategoryVerdict& w, const char* what,
                          const char* storage) {
        const Tarvelic::CategoryFailure& a = v.failure;
        const Tarvelic::CategoryFailure& b = w.failure;
        EXPECT_TRUE(v.valid == w.valid && v.laws == w.laws && a.law == b.law &&
                    a.object == b.object && a.f == b.f && a.g == b.g && a.h == b.h &&
                    a.left == b.left && a.right == b.right)
            << what << " in " << storage;
        // The figures must match as well, thin included: that flag has to describe the category
        // and not the way its composites happen to be stored.
        EXPECT_TRUE(v.figures.pairs == w.figures.pairs &&
                    v.figures.generators == w.figures.generators &&
                    v.figures.triples_walked == w.figures.triples_walked &&
                    v.figures.thin == w.figures.thin)
            << what << " in " << storage;
    };
    for (const Case& k : thin_cases) {
        // Eight bytes hold each given value unchanged, 2^40 included, so this storage serves as
        // the reference for the others.
        const CategoryVerdict wide = check(category(4, c.source, c.target, c.identity, k.compose,
                                                    LawStorages::CompositeStorage::eight_bytes));
        if (k.f == no_morphism) {
            EXPECT_TRUE(wide.valid) << k.what;
        } else {
            // The reference is first held against the hand-written expectation. Otherwise all
            // storages could agree on the same wrong answer and still pass.
            EXPECT_EQ(wide.failure.law, k.law) << k.what;
            EXPECT_EQ(wide.failure.f, k.f) << k.what;
            EXPECT_EQ(wide.failure.g, k.g) << k.what;
            EXPECT_EQ(wide.failure.left, k.left) << k.what;
        }
        // Storages too narrow for a given value are asked for as well. The verdict must still
        // report that value in full, since expect_same compares the left field with the reference.
        for (const LawStorages::CompositeStorage storage : LawStorages::every_storage) {
            const CategoryTable table =
                category(4, c.source, c.target, c.identity, k.compose, storage);
            expect_same(check(table), wide, k.what, LawStorages::name_of(storage));
            // Generators are compared only for a valid table, where composition can be relied on.
            if (wide.valid) {
                EXPECT_EQ(Tarvelic::generating_morphisms(table),
                          Tarvelic::generating_morphisms(
                              category(4, c.source, c.target, c.identity, k.compose,
                                       LawStorages::CompositeStorage::eight_bytes)))
                    << LawStorages::name_of(storage);
            }
        }
    }

    // Codiscrete on 12 objects with every composite of two non-identities given as the identity
    // of the first's source: a thin table keeps so many composites with other ends as entries.
    std::vector<std::size_t> source;
    std::vector<std::size_t> target;
    std::vector<std::size_t> identity(12);
    // Each ordered pair of objects has one morphism, so x -> y gets number 12 * x + y and the
    // identity of x is 13 * x, 144 morphisms in all.
    for (std::size_t x = 0; x < 12; ++x) {
        for (std::size_t y = 0; y < 12; ++y) {
            if (x == y) {
                identity[x] = source.size();
            }
            source.push_back(x);
            target.push_back(y);
        }
    }
    const Rule to_first = [&](std::size_t f, std::size_t g) {
        if (source[f] == target[f]) {
            return g;
        }
        // The result has the right ends only when g returns to the source of f. For f = 1 (0 ->
        // 1), g = 12 (1 -> 0) rightly gives 0, but g = 14 (1 -> 2) also gives 0 where 0 -> 2 is
        // needed. Of the 1452 pairs of non-identities, 1320 are wrong in this way.
        return source[g] == target[g] ? f : identity[source[f]];
    };
    const CategoryVerdict wide = check(category(12, source, target, identity, to_first,
                                                LawStorages::CompositeStorage::eight_bytes));
    EXPECT_EQ(wide.failure.law, closed);
    const CategoryTable entries =
        category(12, source, target, identity, to_first, LawStorages::CompositeStorage::thin);
    // Thin storage was asked for, and this confirms that the table ended up in another one.
    // Without it the comparison that follows could pass without touching the converted entries.
    EXPECT_NE(LawStorages::storage_of(entries), LawStorages::CompositeStorage::thin);
    expect_same(check(entries), wide, "codiscrete", "thin made entries");
    // The same with the first of them past four bytes: the entries are made wide enough for it.
    const Rule far_first = [&](std::size_t f, std::size_t g) {
        // Only the pair that the previous verdict named is changed. It was already the first
        // failure, so the failure stays in place and just its left value becomes 2^40.
        return f == wide.failure.f && g == wide.failure.g ? beyond_four_bytes : to_first(f, g);
    };
    const CategoryTable far_entries =
        category(12, source, target, identity, far_first, LawStorages::CompositeStorage::thin);
    const CategoryVerdict beyond = check(far_entries);
    EXPECT_EQ(beyond.failure.left, beyond_four_bytes);
    expect_same(beyond,
                check(category(12, source, target, identity, far_first,
                               LawStorages::CompositeStorage::eight_bytes)),
                "codiscrete, one past four bytes", "thin made entries");

    // Tables that cannot be thin, in every width.
    const std::vector<std::size_t> one(5, 0);
    const std::vector<std::size_t> ends_of_z7(7, 0);
    const Rule minus = [](std::size_t a, std::size_t b) -> std::size_t {
        return a == 4 ? b : b == 4 ? a : (a + 4 - b) % 4;
    };
    const Rule z7_missing = [](std::size_t a, std::size_t b) {
        return a == 3 && b == 2 ? no_morphism : (a + b) % 7;
    };
    for (const LawStorages::CompositeStorage storage : LawStorages::every_storage) {
        // One object with several morphisms cannot be thin, because the ends no longer say which
        // morphism a composite is.
        if (storage == LawStorages::CompositeStorage::thin) {
            continue;
        }
        const char* name = LawStorages::name_of(storage);
        // This is the case that reaches associativity, so h and the right side are compared across
        // the widths too.
        expect_same(
            check(category(1, one, one, {4}, minus, storage)),
            check(category(1, one, one, {4}, minus, LawStorages::CompositeStorage::eight_bytes)),
            "subtraction", name);
        const CategoryVerdict missing =
            check(category(1, ends_of_z7, ends_of_z7, {0}, z7_missing, storage));
        EXPECT_EQ(missing.failure.f, 3u) << name;
        EXPECT_EQ(missing.failure.g, 2u) << name;
        EXPECT_EQ(missing.failure.left, no_morphism) << name;
    }
}

// A preorder from its relation: its composites are implied, so the table is thin, and it gives the
// verdict of the same morphisms with every composite given, in 8 bytes an entry.
TEST(TableCheck, APreorderFromItsRelation)
{
    // The meaning of f depends on the law: for closure, f and g are the failing pair, while for
    // the identity law f holds the object that lacks its identity. Valid cases leave law, f and g
    // unread.
    struct Case {
        const char* what;
        std::size_t n;
        std::vector<std::pair<std::size_t, std::size_t>> leq;
        bool valid;
        CategoryLaw law;
        std::size_t f;
        std::size_t g;
    };
    constexpr CategoryLaw closed = CategoryLaw::closed_under_composition;
    const Case cases[] = {
        {"no points", 0, {}, true, closed, 0, 0},
        {"a chain", 3, {{0, 0}, {1, 1}, {2, 2}, {0, 1}, {1, 2}, {0, 2}}, true, closed, 0, 0},
        {"two isomorphic points", 2, {{0, 0}, {1, 1}, {0, 1}, {1, 0}}, true, closed, 0, 0},
        // Morphisms x-major: 0 = id0, 1: 0 -> 1, 2 = id1, 3: 1 -> 2, 4 = id2.
        {"not transitive", 3, {{0, 0}, {1, 1}, {2, 2}, {0, 1}, {1, 2}}, false, closed, 1, 3},
        {"not reflexive at 1",
         3,
         {{0, 0}, {2, 2}, {0, 1}},
         false,
         CategoryLaw::identities_have_their_ends,
         1,
         0},
    };
    for (const Case& c : cases) {
        // The relation is a bit set with n * n bits in 64-bit words, rounded up. The extra word
        // keeps the vector from being empty when n is 0.
        std::vector<unsigned long long> relation((c.n * c.n + 63) / 64 + 1, 0);
        std::vector<std::size_t> source;
        std::vector<std::size_t> target;
        // A point that is not related to itself keeps no_morphism as its identity, so the table
        // written out in full breaks the same law at the same object as the one made from the
        // relation.
        std::vector<std::size_t> identity(c.n, no_morphism);
        for (std::size_t x = 0; x < c.n; ++x) {
            for (std::size_t y = 0; y < c.n; ++y) {
                // Scanning the list anew for each x and y numbers the morphisms x-major whatever
                // order the pairs are listed in. The pairs of a case must be distinct, since a
                // repeated one would be appended twice.
                for (const auto& [a, b] : c.leq) {
                    if (a == x && b == y) {
                        // The pair (x, y) is bit x * n + y; with n = 3, (1, 2) is bit 5 of word 0.
                        // The constant is 1ULL because the shift can reach 63, beyond the width of
                        // an int.
                        relation[(x * c.n + y) / 64] |= 1ULL << ((x * c.n + y) % 64);
                        if (x == y) {
                            identity[x] = source.size();
                        }
                        source.push_back(x);
                        target.push_back(y);
                    }
                }
            }
        }
        const CategoryTable table = Tarvelic::preorder_table(c.n, relation);
        EXPECT_EQ(LawStorages::storage_of(table), LawStorages::CompositeStorage::thin) << c.what;
        EXPECT_EQ(table.morphism_count(), c.leq.size()) << c.what;
        const CategoryVerdict v = check(table);
        EXPECT_EQ(v.valid, c.valid) << c.what;
        if (!c.valid) {
            EXPECT_EQ(v.failure.law, c.law) << c.what;
            if (c.law == closed) {
                EXPECT_EQ(v.failure.f, c.f) << c.what;
                EXPECT_EQ(v.failure.g, c.g) << c.what;
                EXPECT_EQ(v.failure.left, no_morphism) << c.what;
            } else {
                EXPECT_EQ(v.failure.object, c.f) << c.what;
            }
        }
        const CategoryVerdict wide = check(category(
            c.n, source, target, identity,
            [&](std::size_t f, std::size_t g) {
                // The implied composite is spelled out: the morphism from the source of f to the
                // target of g. In the case that is not transitive, 0 -> 1 then 1 -> 2 finds no 0
                // -> 2 and gives no_morphism.
                for (std::size_t h = 0; h < source.size(); ++h) {
                    if (source[h] == source[f] && target[h] == target[g]) {
                        return h;
                    }
                }
                return no_morphism;
            },
            LawStorages::CompositeStorage::eight_bytes));
        EXPECT_TRUE(v.valid == wide.valid && v.laws == wide.laws &&
                    v.failure.law == wide.failure.law && v.failure.object == wide.failure.object &&
                    v.failure.f == wide.failure.f && v.failure.g == wide.failure.g &&
                    v.failure.left == wide.failure.left && v.figures.pairs == wide.figures.pairs)
            << c.what;
    }
    const std::vector<unsigned long long> short_relation(1, ~0ULL);
    // Nine points need 81 bits, which is two words, so a single word must be refused.
    EXPECT_THROW(static_cast<void>(Tarvelic::preorder_table(9, short_relation)),
                 std::invalid_argument);
    // Eight points need exactly 64 bits, so the same word is just long enough. All its bits are
    // set, which relates each point to each other and to itself and gives 64 morphisms.
    EXPECT_EQ(Tarvelic::preorder_table(8, short_relation).morphism_count(), 64U);
    // Composites are implied only where the ends determine them.
    Tarvelic::CategoryBuilder parallel = Tarvelic::CategoryBuilder::monoid(2);
    // A monoid of two has two morphisms from its object to itself, so the ends leave the composite
    // undecided and the builder must refuse to imply it.
    EXPECT_THROW(parallel.imply_composites(), std::logic_error);
}

} // namespace
