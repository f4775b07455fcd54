// SPDX-License-Identifier: MIT
// A preorder written as its relation: every relation on up to four points gets from
// check_category and search_cartesian_closed of its PreorderData, evaluated at run time, the
// verdict, failure, figures and structure that the same bits get from preorder_table and the
// run-time search, which walk the category's tables; and a monoid made from its multiplication is
// the table written out. preorder_data.cpp holds the same in constant expressions, at sizes.

#include "category/category_sentences.hpp"
#include "category/closed_sentences.hpp"
#include "category/closed_table.hpp"
#include "category/preorder_data.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <span>
#include <string>

namespace {

using Tarvelic::CategoryVerdict;

bool same_verdict(const CategoryVerdict& a, const CategoryVerdict& b)
{
    const Tarvelic::CategoryFailure& f = a.failure;
    const Tarvelic::CategoryFailure& g = b.failure;
    const Tarvelic::CategoryFigures& x = a.figures;
    const Tarvelic::CategoryFigures& y = b.figures;
    return a.valid == b.valid && a.laws == b.laws && a.ends == b.ends && f.law == g.law &&
           f.object == g.object && f.f == g.f && f.g == g.g && f.h == g.h && f.left == g.left &&
           f.right == g.right && x.objects == y.objects && x.morphisms == y.morphisms &&
           x.pairs == y.pairs && x.generators == y.generators &&
           x.triples_walked == y.triples_walked && x.thin == y.thin;
}

template <std::size_t N> void every_relation_agrees()
{
    std::size_t valid = 0;
    std::size_t closed = 0;
    for (unsigned long long bits = 0; bits < (1ULL << (N * N)); ++bits) {
        const Tarvelic::PreorderData<N> data{{bits}};
        const CategoryVerdict verdict = Tarvelic::check_category(data);
        const Tarvelic::CategoryTable table =
            Tarvelic::preorder_table(N, std::span<const unsigned long long>(data.relation));
        ASSERT_TRUE(same_verdict(verdict, Tarvelic::check_category(table))) << N << ": " << bits;
        ASSERT_EQ(Tarvelic::category_sentence(verdict, data, Tarvelic::names_of(data)),
                  Tarvelic::category_sentence(Tarvelic::check_category(table), table,
                                              Tarvelic::names_of(data)))
            << bits;
        valid += verdict.valid ? 1 : 0;
        const Tarvelic::ClosedVerdict<N> found = Tarvelic::search_cartesian_closed(data);
        const Tarvelic::ClosedVerdict<> run = Tarvelic::search_cartesian_closed(table);
        ASSERT_EQ(found.valid, run.valid) << bits;
        ASSERT_EQ(found.properties, run.properties) << bits;
        ASSERT_EQ(found.terminal, run.terminal) << bits;
        ASSERT_EQ(Tarvelic::closed_sentence(found, data), Tarvelic::closed_sentence(run, data))
            << bits;
        if (run.valid) {
            ++closed;
            for (std::size_t i = 0; i < N * N; ++i) {
                ASSERT_EQ(found.product[i], run.product[i]) << bits;
                ASSERT_EQ(found.exponential[i], run.exponential[i]) << bits;
            }
        }
    }
    // Preorders on N points are counted as they should be: 1, 4, 29, 355.
    constexpr std::size_t preorders[] = {1, 1, 4, 29, 355};
    EXPECT_EQ(valid, preorders[N]);
    EXPECT_GT(closed, 0u);
}

TEST(PreorderData, EveryRelationOnUpToFourPointsAgreesWithTheTable)
{
    every_relation_agrees<1>();
    every_relation_agrees<2>();
    every_relation_agrees<3>();
    every_relation_agrees<4>();
}

TEST(PreorderData, SaysItsMorphismsByTheirEnds)
{
    constexpr auto path = Tarvelic::preorder_from<3>(
        [](std::size_t x, std::size_t y) { return x == y || y == x + 1; });
    EXPECT_EQ(Tarvelic::category_sentence(Tarvelic::check_category(path), path),
              "0<=1 then 1<=2 is not given, though 0<=1 runs from 0 to 1 and 1<=2 from 1 to 2");
    constexpr auto open =
        Tarvelic::preorder_from<2>([](std::size_t, std::size_t) { return false; });
    EXPECT_EQ(Tarvelic::category_sentence(Tarvelic::check_category(open), open),
              "no identity is given for 0");
}

TEST(PreorderData, AMonoidFromItsMultiplicationIsItsTable)
{
    constexpr auto z4 =
        Tarvelic::monoid_from<4>([](std::size_t f, std::size_t g) { return (f + g) % 4; });
    for (std::size_t f = 0; f < 4; ++f) {
        for (std::size_t g = 0; g < 4; ++g) {
            EXPECT_EQ(z4.times[f][g], (f + g) % 4);
        }
    }
    EXPECT_TRUE(Tarvelic::check_category(z4).valid);
    // Right zero: f then g is g, with no unit to be neutral on the right.
    constexpr auto right_zero =
        Tarvelic::monoid_from<2>([](std::size_t, std::size_t g) { return g; }, 1);
    EXPECT_EQ(right_zero.unit, 1u);
    EXPECT_EQ(Tarvelic::check_category(right_zero).failure.law,
              Tarvelic::CategoryLaw::identities_are_neutral);
}

} // namespace
