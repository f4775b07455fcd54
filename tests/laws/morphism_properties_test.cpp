// SPDX-License-Identifier: MIT
// What each morphism is (monic, epic, split mono, split epi, isomorphism), at run time and in a
// constant expression, against a brute-force reference written from the definitions alone, on
// the skeletal finite sets up to 3 (where each property is also known by what the map does), a
// group, posets, the parallel pair, the simplex category up to [2] and the monoids of maps; and
// the sentences that say them.

#include "category/category_table.hpp"
#include "category/morphism_properties_data.hpp"
#include "category/morphism_properties_sentences.hpp"
#include "category/morphism_properties_table.hpp"
#include "tests/laws/map_categories.hpp"
#include "tests/laws/storages.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {

using LawStorages::preorder;
using MapCategories::finite_sets;
using MapCategories::Maps;
using MapCategories::maps;
using MapCategories::simplex;
using Tarvelic::CategoryTable;
using Tarvelic::MorphismProperty;
using Tarvelic::MorphismSummary;
using Tarvelic::no_morphism;

// The symmetric group on three points as a monoid, elements the six permutations in
// lexicographic order of their values.
CategoryTable symmetric_group()
{
    // Each map is read as digits in base 3 with v[0] the fastest, so the 27 codes are tried in
    // that order and six are kept: (2, 1, 0) has code 5 and comes first, while the identity (0, 1,
    // 2) has code 0 + 3 + 18 = 21 and comes last, as number 5.
    const Maps perms = maps({3}, [](const std::vector<std::size_t>& v) {
        return v[0] != v[1] && v[1] != v[2] && v[0] != v[2];
    });
    // Composites and identities are found by looking their values up among the kept maps. That
    // works because one-to-one maps of three points compose to one-to-one maps; a `keep` that is
    // not closed in this way would leave no_morphism as a composite.
    return perms.table();
}

// Two parallel arrows f, g: A -> B and the identities.
CategoryTable parallel_pair()
{
    // Morphisms 0 and 1 are the identities of A and B, 2 and 3 the two arrows. After an identity
    // the composite is g; an arrow ends at B, which only the identity 1 leaves, so the composite
    // is the arrow itself.
    return LawStorages::category(2, {0, 1, 0, 0}, {0, 1, 1, 1}, {0, 1},
                                 [](std::size_t f, std::size_t g) { return f < 2 ? g : f; });
}

// The summary from the definitions, morphisms tried in number order, hom(B, A) and the
// morphisms out of B in the order of the out-list of B (by target, then number), as the
// verdict says it names them.
MorphismSummary reference(const CategoryTable& t, std::size_t f)
{
    // The searches below read no_morphism in a field as "nothing found yet", so they rely on a
    // fresh summary starting with its witnesses at that value.
    MorphismSummary s;
    const std::size_t a = t.source(f);
    const std::size_t b = t.target(f);
    const std::size_t m = t.morphism_count();
    // Pairs g < h into A are tried by h first and then by g, and the outer condition ends the
    // search at the first hit. For the constant 0 on two points that is g = 0, h = 1, since
    // identity and swap both lead to it.
    for (std::size_t h = 0; h < m && s.monic_first == no_morphism; ++h) {
        for (std::size_t g = 0; g < h && t.target(h) == a; ++g) {
            // Sources need no comparison: a composite starts where its first morphism starts, so
            // two equal composites already come from morphisms with the same source.
            if (t.target(g) == a && t.composite(g, f) == t.composite(h, f)) {
                s.monic_first = g;
                s.monic_second = h;
                s.monic_composite = t.composite(g, f);
                break;
            }
        }
    }
    // The position in this list, not the morphism number, decides which pair is named as the
    // failure of epic. Changing the order of the two loops would change the expected witnesses,
    // though not the answers.
    std::vector<std::size_t> out;
    for (std::size_t y = 0; y < t.object_count(); ++y) {
        for (std::size_t g = 0; g < m; ++g) {
            if (t.source(g) == b && t.target(g) == y) {
                out.push_back(g);
            }
        }
    }
    for (std::size_t k = 0; k < out.size() && s.epic_first == no_morphism; ++k) {
        for (std::size_t j = 0; j < k; ++j) {
            // Targets are not compared for the same reason as the sources above: equal composites
            // end at the same object, so out[j] and out[k] are parallel.
            if (t.composite(f, out[j]) == t.composite(f, out[k])) {
                s.epic_first = out[j];
                s.epic_second = out[k];
                s.epic_composite = t.composite(f, out[j]);
                break;
            }
        }
    }
    for (std::size_t g = 0; g < m; ++g) {
        if (t.source(g) != b || t.target(g) != a) {
            continue;
        }
        // Composites are written in path order: f then g lands back in A, so g undoes f from the
        // right and is a retraction, while g then f is a round trip on B and makes g a section.
        const bool retracts = t.composite(f, g) == t.identity(a);
        const bool sections = t.composite(g, f) == t.identity(b);
        if (retracts && s.retraction == no_morphism) {
            s.retraction = g;
        }
        if (sections && s.section == no_morphism) {
            s.section = g;
        }
        // The inverse must pass both tests with one and the same g. In a category a retraction and
        // a section of the same f are equal, so when an inverse exists all three fields hold the
        // same number.
        if (retracts && sections && s.inverse == no_morphism) {
            s.inverse = g;
        }
    }
    // Monic and epic hold when no counterexample was found, the other three when a witness was.
    // The order is that of the counts too: position 0 counts the monic morphisms, position 4 the
    // isomorphisms.
    s.holds = {s.monic_first == no_morphism, s.epic_first == no_morphism,
               s.retraction != no_morphism, s.section != no_morphism, s.inverse != no_morphism};
    return s;
}

// Witnesses are compared as well as answers, so a verdict that names another genuine
// counterexample or another retraction still fails. The order of search is part of what is tested.
void expect_same(const MorphismSummary& got, const MorphismSummary& want, std::size_t f)
{
    SCOPED_TRACE("morphism " + std::to_string(f));
    EXPECT_EQ(got.holds, want.holds);
    EXPECT_EQ(got.monic_first, want.monic_first);
    EXPECT_EQ(got.monic_second, want.monic_second);
    EXPECT_EQ(got.monic_composite, want.monic_composite);
    EXPECT_EQ(got.epic_first, want.epic_first);
    EXPECT_EQ(got.epic_second, want.epic_second);
    EXPECT_EQ(got.epic_composite, want.epic_composite);
    EXPECT_EQ(got.retraction, want.retraction);
    EXPECT_EQ(got.section, want.section);
    EXPECT_EQ(got.inverse, want.inverse);
}

// The verdict against the reference, in every storage the table can be kept in.
void expect_reference(const CategoryTable& table)
{
    for (const LawStorages::CompositeStorage storage : LawStorages::storages_of(table)) {
        SCOPED_TRACE(LawStorages::name_of(storage));
        const CategoryTable copy = LawStorages::copy_in(table, storage);
        const Tarvelic::MorphismsVerdict<> verdict = Tarvelic::morphism_properties(copy);
        // These two assertions leave the function on failure, which keeps the loop below from
        // indexing a list of morphisms that is empty or too short.
        ASSERT_TRUE(verdict.valid);
        ASSERT_EQ(verdict.morphisms.size(), copy.morphism_count());
        std::array<std::size_t, Tarvelic::morphism_property_count> counts{};
        for (std::size_t f = 0; f < copy.morphism_count(); ++f) {
            // The reference reads the copy, not the original table, so both sides work from the
            // composites as this storage gives them back.
            const MorphismSummary want = reference(copy, f);
            expect_same(verdict.morphisms[f], want, f);
            for (std::size_t p = 0; p < counts.size(); ++p) {
                // Totals are summed from the reference's answers rather than from the verdict's,
                // so the final comparison checks the counts independently of the verdict's own
                // list.
                counts[p] += want.holds[p] ? 1 : 0;
            }
        }
        EXPECT_EQ(verdict.counts, counts);
    }
}

// An empty list has no pair to compare and counts as one to one, which is right for the map out of
// the empty set.
bool injective(const std::vector<std::size_t>& v)
{
    for (std::size_t i = 0; i < v.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (v[i] == v[j]) {
                return false;
            }
        }
    }
    return true;
}
// With size 0 there is nothing to hit and the answer is true; an empty list onto a set with points
// gives false at the first point.
bool surjective(const std::vector<std::size_t>& v, std::size_t size)
{
    for (std::size_t y = 0; y < size; ++y) {
        bool hit = false;
        for (const std::size_t x : v) {
            hit = hit || x == y;
        }
        if (!hit) {
            return false;
        }
    }
    return true;
}

TEST(MorphismProperties, FiniteSetsAsTheMapsSay)
{
    // Monic: one to one; epic: onto; a split mono: one to one from a set that is not empty, or
    // from the empty set to itself; a split epi: onto; an isomorphism: both.
    const Maps sets = finite_sets();
    const CategoryTable table = sets.table();
    // There are b^a maps from a points to b points, with 0^0 = 1: 4 from the empty set, 0 + 1 + 2
    // + 3 = 6 from one point, 0 + 1 + 4 + 9 = 14 from two and 0 + 1 + 8 + 27 = 36 from three.
    ASSERT_EQ(table.morphism_count(), 60U);
    const Tarvelic::MorphismsVerdict<> verdict = Tarvelic::morphism_properties(table);
    ASSERT_TRUE(verdict.valid);
    for (std::size_t f = 0; f < 60; ++f) {
        SCOPED_TRACE("morphism " + std::to_string(f));
        const std::size_t from = sets.sizes[sets.source[f]];
        const std::size_t to = sets.sizes[sets.target[f]];
        const bool one_to_one = injective(sets.values[f]);
        const bool onto = surjective(sets.values[f], to);
        const MorphismSummary& s = verdict.morphisms[f];
        EXPECT_EQ(s.has(MorphismProperty::monic), one_to_one);
        EXPECT_EQ(s.has(MorphismProperty::epic), onto);
        // The map from 0 to 1 is one to one, but no map goes from a point back to the empty set,
        // so nothing can be its retraction. Only 0 to 0 splits among the maps out of the empty
        // set.
        EXPECT_EQ(s.has(MorphismProperty::split_mono), one_to_one && (from > 0 || to == 0));
        EXPECT_EQ(s.has(MorphismProperty::split_epi), onto);
        EXPECT_EQ(s.has(MorphismProperty::isomorphism), one_to_one && onto);
    }
    // The injections: from 0 four, from 1 six (1 + 2 + 3), from 2 eight (2 + 6), from 3 six;
    // the bijections 1 + 1 + 2 + 6.
    EXPECT_EQ(verdict.counts[0], 4U + 6U + 8U + 6U);
    EXPECT_EQ(verdict.counts[4], 1U + 1U + 2U + 6U);
    expect_reference(table);
}

TEST(MorphismProperties, AgreeWithTheReferenceOnEachModel)
{
    // Building the list inside a lambda called on the spot lets it be filled step by step and
    // still be const.
    const std::vector<std::pair<const char*, CategoryTable>> models = [] {
        std::vector<std::pair<const char*, CategoryTable>> all;
        all.emplace_back("simplex up to [2]", simplex().table());
        all.emplace_back("symmetric group on 3", symmetric_group());
        all.emplace_back("parallel pair", parallel_pair());
        // An arrow runs from x to y where d[x] divides d[y]. No two different arrows are parallel,
        // so each is monic and epic, yet only the identities are isomorphisms: this model
        // separates the split properties from the plain ones.
        all.emplace_back("divisors of 12", preorder(6, [](std::size_t x, std::size_t y) {
                             constexpr std::size_t d[] = {1, 2, 3, 4, 6, 12};
                             return d[y] % d[x] == 0;
                         }));
        // All pairs are related, so each arrow has one going back, and both round trips can only
        // be identities.
        all.emplace_back("codiscrete on 3",
                         preorder(3, [](std::size_t, std::size_t) { return true; }));
        all.emplace_back("maps on 3 points",
                         maps({3}, [](const std::vector<std::size_t>&) { return true; }).table());
        all.emplace_back(
            "maps of 1 and 2 points",
            maps({1, 2}, [](const std::vector<std::size_t>&) { return true; }).table());
        return all;
    }();
    for (const auto& [name, table] : models) {
        SCOPED_TRACE(name);
        expect_reference(table);
    }
}

TEST(MorphismProperties, AGroupHasOnlyIsomorphisms)
{
    const CategoryTable group = symmetric_group();
    const Tarvelic::MorphismsVerdict<> verdict = Tarvelic::morphism_properties(group);
    ASSERT_TRUE(verdict.valid);
    for (std::size_t f = 0; f < 6; ++f) {
        const std::size_t g = verdict.morphisms[f].inverse;
        // Stops the test before no_morphism could be used as an index into the composites.
        ASSERT_NE(g, no_morphism);
        EXPECT_EQ(group.composite(f, g), group.identity(0));
        EXPECT_EQ(group.composite(g, f), group.identity(0));
    }
    // An inverse is at once a retraction and a section, and an invertible morphism cancels on both
    // sides, so all five counts reach the full six.
    EXPECT_EQ(verdict.counts, (std::array<std::size_t, 5>{6, 6, 6, 6, 6}));
}

TEST(MorphismProperties, AskNothingOfWhatIsNoCategory)
{
    // 1A and f: A -> B, with f given as the identity of B.
    const CategoryTable broken = LawStorages::category(
        2, {0, 0}, {0, 1}, {0, 1}, [](std::size_t f, std::size_t g) { return f == 0 ? g : f; });
    const Tarvelic::MorphismsVerdict<> verdict = Tarvelic::morphism_properties(broken);
    EXPECT_FALSE(verdict.valid);
    EXPECT_FALSE(verdict.category.valid);
    // The list stays empty when the table is no category, so a caller has to look at `valid`
    // before indexing it by morphism.
    EXPECT_TRUE(verdict.morphisms.empty());
    const std::vector<std::string> objects{"A", "B"};
    const std::vector<std::string> morphisms{"1A", "f"};
    EXPECT_EQ(Tarvelic::morphisms_sentence(verdict, broken,
                                           Tarvelic::NameLists<std::string>{objects, morphisms}),
              "not a category: the identity f of B runs from A to B, not from B to B");
}

// The maps of {0, 1} to itself in a constant expression: identity, swap, constant 0, constant 1.
constexpr Tarvelic::MonoidTable<4> two_point_maps{
    {{{0, 1, 2, 3}, {1, 0, 2, 3}, {2, 3, 2, 3}, {3, 2, 2, 3}}}, 0, {"id", "swap", "zero", "one"}};
constexpr Tarvelic::MorphismsVerdict<4> two_point_verdict =
    Tarvelic::morphism_properties(two_point_maps);
static_assert(two_point_verdict.valid);
// Swap done twice is the identity: row 1, column 1 of the table is 0.
static_assert(two_point_verdict.morphisms[1].inverse == 1);
static_assert(!two_point_verdict.morphisms[2].has(MorphismProperty::monic));
// Column 2 holds 2 in rows 0 and 1, so identity then zero and swap then zero are both zero.
static_assert(two_point_verdict.morphisms[2].monic_first == 0 &&
              two_point_verdict.morphisms[2].monic_second == 1);
static_assert(two_point_verdict.counts[4] == 2);

// Two objects and f: 0 -> 1 with g: 1 -> 0, f then g = 1A and g then f = 1B: an isomorphism.
constexpr Tarvelic::CategoryData<2, 4> isomorphic_pair{{{0, 1, 0, 1}},
                                                       {{0, 1, 1, 0}},
                                                       {{0, 1}},
                                                       {{{{0, no_morphism, 2, no_morphism}},
                                                         {{no_morphism, 1, no_morphism, 3}},
                                                         {{no_morphism, 2, no_morphism, 0}},
                                                         {{3, no_morphism, 1, no_morphism}}}},
                                                       {"1A", "1B", "f", "g"}};
// Row 2, column 3 is 0, the identity of the first object, and row 3, column 2 is 1, that of the
// second, so g = 3 passes both tests.
static_assert(Tarvelic::morphism_properties(isomorphic_pair).morphisms[2].inverse == 3);
// The two identities count as well, each being its own inverse.
static_assert(Tarvelic::morphism_properties(isomorphic_pair).counts[4] == 4);

TEST(MorphismProperties, DataAgreesWithTheTable)
{
    // The run-time table takes its composites from the same constant data, with morphisms numbered
    // alike, so the two verdicts can be compared entry by entry, witnesses included.
    const CategoryTable table =
        LawStorages::category(1, {0, 0, 0, 0}, {0, 0, 0, 0}, {0}, [](std::size_t f, std::size_t g) {
            return two_point_maps.times[f][g];
        });
    const Tarvelic::MorphismsVerdict<> at_run_time = Tarvelic::morphism_properties(table);
    for (std::size_t f = 0; f < 4; ++f) {
        expect_same(two_point_verdict.morphisms[f], at_run_time.morphisms[f], f);
    }
    EXPECT_EQ(two_point_verdict.counts, at_run_time.counts);
}

TEST(MorphismProperties, SaysEachProperty)
{
    struct Case {
        std::size_t f;
        MorphismProperty property;
        const char* sentence;
    };
    // Failures of monic and epic quote the pair found first. For zero, row 2 reads 2, 3, 2, 3, so
    // identity and zero, not identity and swap, are the pair that agree after it; no 0 stands in
    // that row, so it has no retraction either.
    const Case cases[] = {
        {0, MorphismProperty::monic, "id is monic"},
        {2, MorphismProperty::monic,
         "zero is not monic: id then zero and swap then zero are "
         "both zero"},
        {2, MorphismProperty::epic,
         "zero is not epic: zero then id and zero then zero are both "
         "zero"},
        {2, MorphismProperty::split_mono,
         "zero is no split mono: no r from 0 to 0 has zero then "
         "r the identity of 0"},
        {3, MorphismProperty::split_epi,
         "one is no split epi: no s from 0 to 0 has s then one "
         "the identity of 0"},
        {3, MorphismProperty::isomorphism,
         "one is no isomorphism: no g from 0 to 0 has both one "
         "then g the identity of 0 and g then one that of 0"},
        {1, MorphismProperty::split_mono,
         "swap is a split mono: swap then swap is the identity "
         "of 0"},
        {1, MorphismProperty::split_epi,
         "swap is a split epi: swap then swap is the identity of "
         "0"},
        {1, MorphismProperty::isomorphism,
         "swap is an isomorphism with inverse swap: swap then "
         "swap is the identity of 0, swap then swap that of 0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tarvelic::property_sentence(two_point_verdict, c.f, c.property, two_point_maps),
                  c.sentence);
    }
    EXPECT_EQ(Tarvelic::morphism_sentence(two_point_verdict, 1, two_point_maps),
              "swap from 0 to 0 is monic, epic, a split mono with retraction swap, a split epi "
              "with section swap and an isomorphism with inverse swap");
    EXPECT_EQ(Tarvelic::morphism_sentence(two_point_verdict, 3, two_point_maps),
              "one from 0 to 0 is not monic, not epic, no split mono, no split epi and no "
              "isomorphism");
    // One of each, in the category of one object and its identity.
    constexpr Tarvelic::MonoidTable<1> point{{{{0}}}, 0, {"1"}};
    // A count of one checks the singular wording; the four maps of two points check the plural.
    EXPECT_EQ(Tarvelic::morphisms_sentence(Tarvelic::morphism_properties(point), point),
              "of 1 morphism, 1 is monic, 1 epic, 1 split mono, 1 split epi and 1 isomorphism");
    EXPECT_EQ(Tarvelic::morphisms_sentence(two_point_verdict, two_point_maps),
              "of 4 morphisms, 2 are monic, 2 epic, 2 split monos, 2 split epis and 2 "
              "isomorphisms");

    // Both halves, and names that need quotes: f: A -> B, a split mono (retraction r) that is
    // not epic, in the finite sets 1 -> 2.
    const Maps sets = maps({1, 2}, [](const std::vector<std::size_t>&) { return true; });
    // Numbers run by source, then target, then value: 0 is the identity of one, 1 and 2 are the
    // points of two, 3 is the map from two to one, and 4 to 7 are the maps of two to itself.
    const CategoryTable table = sets.table();
    const std::vector<std::string> objects{"one", "two"};
    std::vector<std::string> names;
    for (std::size_t f = 0; f < table.morphism_count(); ++f) {
        std::string name = "m";
        for (const std::size_t v : sets.values[f]) {
            name += std::to_string(v);
        }
        // The space in "first point" is what calls for quotes in the sentence. Other names show
        // only values, so morphisms 3 and 4 are both m00; the retraction meant below is number 3,
        // the only map from two to one.
        names.push_back(f == 1 ? "first point" : name);
    }
    const Tarvelic::NameLists<std::string> named{objects, names};
    const Tarvelic::MorphismsVerdict<> verdict = Tarvelic::morphism_properties(table);
    // Morphism 1 is 0 |-> 0 from one to two.
    ASSERT_EQ(sets.values[1], (std::vector<std::size_t>{0}));
    // It is not epic because the maps (0, 0) and (0, 1) of two agree on point 0, the only point it
    // reaches, and differ on point 1.
    EXPECT_EQ(Tarvelic::morphism_sentence(verdict, 1, table, named),
              "\"first point\" from one to two is monic and a split mono with retraction m00; not "
              "epic, no split epi and no isomorphism");
}

} // namespace
