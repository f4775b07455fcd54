// SPDX-License-Identifier: MIT
// The one builder of a category given as data at run time: what it refuses, the pairs it counts
// before it allocates them, the composites with identities it fills in; and the verdicts'
// defaults, not decided until decided, at both times.

#include "category/category_table.hpp"
#include "category/closed_verdict.hpp"
#include "category/functor_verdict.hpp"
#include "tests/laws/storages.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

namespace {

using Tarvelic::CategoryBuilder;
using Tarvelic::CompositeAnswer;
using Tarvelic::LawVerdict;
using Tarvelic::no_morphism;

// The walking arrow: id0 = 0 and id1 = 1 on objects 0 and 1, and a = 2: 0 -> 1.
CategoryBuilder walking_arrow()
{
    // Morphisms are numbered in the order they are added, and the tests below name them by those
    // numbers. Reordering these calls would change what 0, 1 and 2 mean in each table of cases.
    CategoryBuilder builder(2);
    builder.add_morphism(0, 0);
    builder.add_morphism(1, 1);
    builder.add_morphism(0, 1);
    builder.set_identity(0, 0);
    builder.set_identity(1, 1);
    return builder;
}

// One row of the refusal test. Triples read first morphism, second morphism, composite, so {0, 2,
// 2} says that id0 then a is a.
struct CompositeCase {
    const char* what;
    // Given first, then asked.
    std::array<std::size_t, 3> before;
    std::array<std::size_t, 3> asked;
    CompositeAnswer answer;
    // The composite already in place when the answer is given_before, otherwise no_morphism.
    // Giving the same composite again counts as placed, so that row expects no_morphism here too.
    std::size_t given_before;
    // The composite of the asked pair afterwards, where it composes.
    std::size_t kept;
};

TEST(CategoryBuilder, RefusesAPairThatDoesNotComposeAndASecondComposite)
{
    constexpr std::size_t none = no_morphism;
    // Rows that need nothing given beforehand place id0 then id0, which leaves the asked pair
    // untouched. The last row first gives a then id1 as id0, whose ends are wrong, and that is
    // still placed: the builder checks that the pair composes, not where the composite starts and
    // ends.
    const CompositeCase cases[] = {
        {"a then a: a ends at 1, starts at 0",
         {0, 0, 0},
         {2, 2, 2},
         CompositeAnswer::does_not_compose,
         none,
         none},
        {"a then id0", {0, 0, 0}, {2, 0, 2}, CompositeAnswer::does_not_compose, none, none},
        {"a past the morphisms",
         {0, 0, 0},
         {3, 1, 2},
         CompositeAnswer::does_not_compose,
         none,
         none},
        {"no morphism second",
         {0, 0, 0},
         {2, none, 2},
         CompositeAnswer::does_not_compose,
         none,
         none},
        {"id0 then a, first given", {0, 0, 0}, {0, 2, 2}, CompositeAnswer::placed, none, 2},
        {"id0 then a, the same again", {0, 2, 2}, {0, 2, 2}, CompositeAnswer::placed, none, 2},
        {"id0 then a, another", {0, 2, 2}, {0, 2, 1}, CompositeAnswer::given_before, 2, 2},
        {"a then id1, another", {2, 1, 0}, {2, 1, 2}, CompositeAnswer::given_before, 0, 0},
    };
    for (const LawStorages::CompositeStorage storage : LawStorages::every_storage) {
        const char* in = LawStorages::name_of(storage);
        for (const CompositeCase& c : cases) {
            // A fresh builder for each row, because finish consumes it and a composite given in
            // one row would change the answer in the next.
            CategoryBuilder builder = walking_arrow();
            LawStorages::request(builder, storage);
            ASSERT_EQ(builder.add_composite(c.before[0], c.before[1], c.before[2]).answer,
                      CompositeAnswer::placed)
                << c.what << " in " << in;
            const Tarvelic::CompositeResult result =
                builder.add_composite(c.asked[0], c.asked[1], c.asked[2]);
            EXPECT_EQ(result.answer, c.answer) << c.what << " in " << in;
            EXPECT_EQ(result.before, c.given_before) << c.what << " in " << in;
            const Tarvelic::CategoryTable table = std::move(builder).finish();
            EXPECT_EQ(LawStorages::storage_of(table), storage) << c.what;
            // Rows that ask about 3 or no_morphism name no entry of the table, so only their
            // answer is checked. A refused pair within range, such as a then a, is still looked up
            // and must read as no_morphism.
            if (c.asked[0] < 3 && c.asked[1] < 3) {
                EXPECT_EQ(table.composite(c.asked[0], c.asked[1]), c.kept)
                    << c.what << " in " << in;
            }
        }
    }
}

TEST(CategoryBuilder, CountsThePairsBeforeItAllocatesThem)
{
    const CategoryBuilder builder = walking_arrow();
    // id0 id0, id0 a, a id1, id1 id1.
    EXPECT_EQ(builder.pair_count_within(4), std::optional<std::size_t>{4});
    // The limit is inclusive: four pairs fit within 4, while 3 gives an empty optional instead of
    // a count cut short.
    EXPECT_EQ(builder.pair_count_within(3), std::nullopt);
    EXPECT_EQ(builder.pair_count_within(0), std::nullopt);
    // Three objects without morphisms have zero pairs, which fit within 0. A count of zero is thus
    // distinct from the empty optional that means too many.
    EXPECT_EQ(CategoryBuilder(3).pair_count_within(0), std::optional<std::size_t>{0});
    // No composite was given, yet the table counts four: pair_count is the number of composable
    // pairs, not of the entries filled.
    EXPECT_EQ(std::move(CategoryBuilder(walking_arrow())).finish().pair_count(), 4U);
}

TEST(CategoryBuilder, CompletesTheCompositesWithIdentitiesNotGiven)
{
    CategoryBuilder builder = walking_arrow();
    // Given, and wrong: id0 then a as id0. Completion keeps what was given.
    ASSERT_EQ(builder.add_composite(0, 2, 0).answer, CompositeAnswer::placed);
    // Runs after the composite above is given, so it finds id0 then a taken and fills the other
    // three pairs: 0 then 0, 1 then 1, and 2 then 1.
    builder.complete_identity_composites();
    const Tarvelic::CategoryTable table = std::move(builder).finish();
    struct Pair {
        std::size_t f;
        std::size_t g;
        std::size_t composite;
    };
    for (const Pair p : {Pair{0, 0, 0}, Pair{1, 1, 1}, Pair{2, 1, 2}, Pair{0, 2, 0}}) {
        EXPECT_EQ(table.composite(p.f, p.g), p.composite) << p.f << " then " << p.g;
    }
    // Not composable, so none.
    EXPECT_EQ(table.composite(2, 0), no_morphism);
}

TEST(CategoryBuilder, LeavesOutWhatIsNotGivenWithoutCompletion)
{
    // finish accepts a table with gaps. They come to light when the laws are checked, where the
    // first missing composite with an identity fails neutrality.
    const Tarvelic::CategoryTable table = std::move(walking_arrow()).finish();
    EXPECT_EQ(table.composite(0, 2), no_morphism);
    const Tarvelic::CategoryVerdict v = Tarvelic::check_category(table);
    EXPECT_EQ(v.failure.law, Tarvelic::CategoryLaw::identities_are_neutral);
    EXPECT_EQ(v.failure.left, no_morphism);
}

TEST(CategoryBuilder, RefusesEndsAndIdentitiesOfNoObject)
{
    CategoryBuilder builder(2);
    // With two objects the valid ends are 0 and 1, so 2 is the first value refused, here as target
    // and next as source.
    EXPECT_THROW(builder.add_morphism(0, 2), std::out_of_range);
    EXPECT_THROW(builder.add_morphism(2, 0), std::out_of_range);
    EXPECT_THROW(builder.set_identity(2, 0), std::out_of_range);
    builder.add_morphism(0, 1);
    // Starting the composites closes the list of morphisms. The ends 0 and 1 were accepted just
    // before, so the throw below comes from the order of calls and not from the ends.
    builder.start_composites();
    EXPECT_THROW(builder.add_morphism(0, 1), std::logic_error);
}

TEST(CategoryBuilder, FillsAMultiplicationTableEntryByEntry)
{
    // A monoid is a category with one object, so any two of its three morphisms compose and all
    // nine products are needed. The table is addition modulo 3: 2 then 2 is 4 % 3 = 1.
    CategoryBuilder builder = CategoryBuilder::monoid(3);
    for (std::size_t f = 0; f < 3; ++f) {
        for (std::size_t g = 0; g < 3; ++g) {
            builder.set_product(f, g, (f + g) % 3);
        }
    }
    builder.set_product(3, 0, 0); // no element: ignored
    builder.set_identity(0, 0);
    const Tarvelic::CategoryTable table = std::move(builder).finish();
    EXPECT_EQ(table.object_count(), 1U);
    EXPECT_EQ(table.morphism_count(), 3U);
    EXPECT_EQ(table.composite(2, 2), 1U);
    EXPECT_EQ(table.composite(1, 2), 0U);
    EXPECT_TRUE(Tarvelic::check_category(table).valid);
}

// Entries of two bytes hold 65535 morphisms and "none", of four bytes 2^32 - 1.
static_assert(Tarvelic::detail::storage_holding(0) == LawStorages::CompositeStorage::two_bytes);
// Two bytes have 65536 values. One stands for none, which leaves the numbers 0 to 65534, enough
// for 65535 morphisms; one more needs four bytes.
static_assert(Tarvelic::detail::storage_holding(65535) == LawStorages::CompositeStorage::two_bytes);
static_assert(Tarvelic::detail::storage_holding(65536) ==
              LawStorages::CompositeStorage::four_bytes);
static_assert(Tarvelic::detail::storage_holding(0xFFFF'FFFF) ==
              LawStorages::CompositeStorage::four_bytes);
// The shift is a constant expression only where std::size_t is wider than 32 bits.
static_assert(Tarvelic::detail::storage_holding(std::size_t{1} << 32) ==
              LawStorages::CompositeStorage::eight_bytes);

TEST(CategoryBuilder, KeepsCompositesInTheNarrowestStorageThatHoldsThem)
{
    using LawStorages::CompositeStorage;
    // The walking arrow has at most one morphism from one object to another, which makes it thin.
    // The monoid has three on its one object, so it needs numbered entries.
    EXPECT_EQ(LawStorages::storage_of(std::move(walking_arrow()).finish()), CompositeStorage::thin);
    EXPECT_EQ(LawStorages::storage_of(std::move(CategoryBuilder::monoid(3)).finish()),
              CompositeStorage::two_bytes);
    // Two morphisms share the ends 0 and 1, so this category is not thin. The request itself is
    // accepted, and the refusal comes when the composites start.
    CategoryBuilder parallel(2);
    parallel.add_morphism(0, 1);
    parallel.add_morphism(0, 1);
    LawStorages::request(parallel, CompositeStorage::thin);
    EXPECT_THROW(parallel.start_composites(), std::logic_error);

    // A composite that does not fit widens the entries; "none" stays none.
    struct Widening {
        std::size_t given;
        CompositeStorage storage;
    };
    // 0xFFFE is the largest number two bytes can keep beside none. 0xFFFF would read as none
    // there, so it forces four bytes, and 2^32 forces eight.
    for (const Widening w : {Widening{0xFFFE, CompositeStorage::two_bytes},
                             Widening{0xFFFF, CompositeStorage::four_bytes},
                             Widening{std::size_t{1} << 32, CompositeStorage::eight_bytes}}) {
        CategoryBuilder builder = CategoryBuilder::monoid(3);
        // The value need not be one of the three morphisms: set_product stores it as given, which
        // lets a small table reach the widths of a huge one.
        builder.set_product(1, 1, w.given);
        // Written after the entries may have widened, to show that later products land correctly
        // in the new width.
        builder.set_product(2, 2, 2);
        const Tarvelic::CategoryTable table = std::move(builder).finish();
        EXPECT_EQ(LawStorages::storage_of(table), w.storage) << w.given;
        EXPECT_EQ(table.composite(1, 1), w.given);
        EXPECT_EQ(table.composite(2, 2), 2U);
        // This pair was never given. Widening must translate the narrow none into the wide one;
        // copied as a plain number, it would read as 65535 after the step to four bytes.
        EXPECT_EQ(table.composite(1, 2), no_morphism) << w.given;
    }
}

// Every verdict starts as not decided: not valid, and each law or property not asked.
constexpr bool none_asked(const auto& laws)
{
    // An empty list passes as well, since nothing in it was asked.
    for (const LawVerdict law : laws) {
        if (law != LawVerdict::not_asked) {
            return false;
        }
    }
    return true;
}
static_assert(!Tarvelic::CategoryVerdict{}.valid && none_asked(Tarvelic::CategoryVerdict{}.laws));
static_assert(!Tarvelic::FunctorVerdict{}.valid && none_asked(Tarvelic::FunctorVerdict{}.laws) &&
              !Tarvelic::FunctorVerdict{}.source.valid &&
              none_asked(Tarvelic::FunctorVerdict{}.target.laws));
// Index 8 is the last of the 3 * 3 products. Checking it shows that the whole array is filled with
// no_object; a zero left there would name object 0.
static_assert(!Tarvelic::ClosedVerdict<3>{}.valid &&
              none_asked(Tarvelic::ClosedVerdict<3>{}.properties) &&
              none_asked(Tarvelic::ClosedVerdict<3>{}.category.laws) &&
              Tarvelic::ClosedVerdict<3>{}.terminal == Tarvelic::no_object &&
              Tarvelic::ClosedVerdict<3>{}.product[8] == Tarvelic::no_object);

TEST(Verdicts, StartAsNotDecidedAtRunTime)
{
    // Without a size the tables of products and exponentials start empty, so there are no entries
    // to compare with no_object as in the sized verdict above.
    const Tarvelic::ClosedVerdict<> closed;
    EXPECT_FALSE(closed.valid);
    EXPECT_TRUE(none_asked(closed.properties));
    EXPECT_TRUE(none_asked(closed.category.laws));
    EXPECT_EQ(closed.terminal, Tarvelic::no_object);
    EXPECT_TRUE(closed.product.empty() && closed.exponential.empty());
    // The defaults must differ from 0, which is a valid object and morphism number, or an
    // untouched failure would seem to name a counterexample.
    const Tarvelic::CategoryFailure failure;
    EXPECT_EQ(failure.object, Tarvelic::no_object);
    EXPECT_EQ(failure.f, no_morphism);
}

} // namespace
