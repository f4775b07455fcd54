// SPDX-License-Identifier: MIT
// Presentations completed in a constant expression, to category data that check_category accepts.

#include "category/presentation_data.hpp"

#include <cstddef>

namespace {

using Tarvelic::Path;
using Tarvelic::Presentation;

// Every word below starts at object 0, so the default serves; an empty word has no generator to
// read a start from.
constexpr Path word(std::vector<std::size_t> generators, std::size_t object = 0)
{
    return {std::move(generators), object};
}

constexpr Presentation commuting_square()
{
    // Words list generators in the order followed: {0, 1} goes 0 to 1 to 3, {2, 3} goes 0 to 2 to
    // 3.
    return {4, {{0, 1}, {1, 3}, {0, 2}, {2, 3}}, {{word({0, 1}), word({2, 3})}}};
}
constexpr Presentation square()
{
    return {4, {{0, 1}, {1, 3}, {0, 2}, {2, 3}}, {}};
}

// S_4 by its Coxeter presentation.
constexpr Presentation s4()
{
    // With generator i as the swap of places i and i + 1, the last relation lets the disjoint
    // swaps 0 and 2 commute; without it the group would be infinite.
    return {1,
            {{0, 0}, {0, 0}, {0, 0}},
            {{word({0, 0}), word({})},
             {word({1, 1}), word({})},
             {word({2, 2}), word({})},
             {word({0, 1, 0}), word({1, 0, 1})},
             {word({1, 2, 1}), word({2, 1, 2})},
             {word({0, 2}), word({2, 0})}}};
}

// The simplex category up to [1]: d^0, d^1: [0] -> [1], s^0: [1] -> [0].
constexpr Presentation simplex_1()
{
    return {2, {{0, 1}, {0, 1}, {1, 0}}, {{word({0, 2}), word({})}, {word({1, 2}), word({})}}};
}

// S_3 kept as data, by its address.
constexpr Tarvelic::PresentationData<1, 2, 3, 3> s3{
    {{{0, 0}, {0, 0}}},
    {{{{{0, 0}, 2}, {{}, 0}}, {{{1, 1}, 2}, {{}, 0}}, {{{0, 1, 0}, 3}, {{1, 0, 1}, 3}}}}};

// The free commutative monoid on two generators.
constexpr Presentation free_commutative()
{
    return {1, {{0, 0}, {0, 0}}, {{word({1, 0}), word({0, 1})}}};
}

constexpr auto commuting_square_data = Tarvelic::presented_data<commuting_square>();
// Four identities, four generators and one diagonal, as the relation makes both ways round equal.
static_assert(commuting_square_data.source.size() == 9);
static_assert(Tarvelic::check_category(commuting_square_data).valid);

constexpr auto square_data = Tarvelic::presented_data<square>();
// With no relation the two diagonals stay distinct: 4 + 4 + 2.
static_assert(square_data.source.size() == 10);
static_assert(Tarvelic::check_category(square_data).valid);

constexpr auto s4_data = Tarvelic::presented_data<s4>();
static_assert(s4_data.source.size() == 24);
static_assert(Tarvelic::check_category(s4_data).valid);

constexpr auto simplex_data = Tarvelic::presented_data<simplex_1>();
// Two identities, three generators, and s^0 followed by d^0 or by d^1; longer words reduce by the
// relations.
static_assert(simplex_data.source.size() == 7);
static_assert(Tarvelic::check_category(simplex_data).valid);

constexpr auto s3_data = Tarvelic::presented_data<&s3>();
static_assert(s3_data.source.size() == 6);
static_assert(Tarvelic::check_category(s3_data).valid);

// Each element is a power of generator 0 times a power of generator 1, so no finite table could
// hold them.
static_assert(Tarvelic::presented_counts<free_commutative>().status ==
              Tarvelic::PresentationStatus::infinite);

} // namespace
