// SPDX-License-Identifier: MIT
// The cartesian closed structure of categories written as data, searched for in a constant
// expression: each verdict and failure a compile-time fact.

#include "category/closed_data.hpp"

#include <array>
#include <cstddef>

namespace {

using Tarvelic::CategoryData;
using Tarvelic::ClosedFault;
using Tarvelic::ClosedProperty;
using Tarvelic::LawVerdict;
using Tarvelic::no_morphism;
using Tarvelic::no_object;

// A preorder on N points as data: a morphism x -> y for each x <= y, x-major.
template <std::size_t N> using Relation = std::array<std::array<bool, N>, N>;
template <std::size_t N> constexpr std::size_t related(const Relation<N>& leq)
{
    std::size_t count = 0;
    for (const auto& row : leq) {
        for (const bool x : row) {
            count += x ? 1 : 0;
        }
    }
    return count;
}
template <std::size_t N, std::size_t M>
constexpr CategoryData<N, M> preorder(const Relation<N>& leq)
{
    CategoryData<N, M> data{};
    std::array<std::size_t, N * N> at{};
    std::size_t count = 0;
    for (std::size_t x = 0; x < N; ++x) {
        for (std::size_t y = 0; y < N; ++y) {
            at[x * N + y] = leq[x][y] ? count : no_morphism;
            if (leq[x][y]) {
                data.source[count] = x;
                data.target[count] = y;
                ++count;
            }
        }
        data.identity[x] = at[x * N + x];
    }
    for (std::size_t f = 0; f < M; ++f) {
        for (std::size_t g = 0; g < M; ++g) {
            data.composite[f][g] = data.target[f] == data.source[g]
                                       ? at[data.source[f] * N + data.target[g]]
                                       : no_morphism;
        }
    }
    return data;
}

constexpr Relation<3> chain{{{true, true, true}, {false, true, true}, {false, false, true}}};
constexpr auto chain_closed = Tarvelic::search_cartesian_closed(preorder<3, related(chain)>(chain));
static_assert(chain_closed.valid && chain_closed.category.valid && chain_closed.terminal == 2);
static_assert(chain_closed.product[0 * 3 + 2] == 0 && chain_closed.exponential[2 * 3 + 1] == 1 &&
              chain_closed.exponential[1 * 3 + 2] == 2);

// 0 and 1 below 2: no lower bound of 0 and 1.
constexpr Relation<3> v{{{true, false, true}, {false, true, true}, {false, false, true}}};
constexpr auto v_closed = Tarvelic::search_cartesian_closed(preorder<3, related(v)>(v));
static_assert(!v_closed.valid && v_closed.properties[0] == LawVerdict::holds &&
              v_closed.properties[1] == LawVerdict::fails &&
              v_closed.properties[2] == LawVerdict::not_asked);
static_assert(v_closed.failure.property == ClosedProperty::binary_products &&
              v_closed.failure.fault == ClosedFault::no_product && v_closed.failure.a == 0 &&
              v_closed.failure.b == 1 && v_closed.failure.c == no_object);

// The diamond M3: a bottom, three atoms and a top; 1 * 2 is the bottom, and there is no
// greatest x with x * 1 -> 0, but 2 and 3.
constexpr Relation<5> m3{{{true, true, true, true, true},
                          {false, true, false, false, true},
                          {false, false, true, false, true},
                          {false, false, false, true, true},
                          {false, false, false, false, true}}};
constexpr auto m3_closed = Tarvelic::search_cartesian_closed(preorder<5, related(m3)>(m3));
static_assert(!m3_closed.valid && m3_closed.properties[1] == LawVerdict::holds &&
              m3_closed.failure.fault == ClosedFault::no_exponential && m3_closed.failure.a == 1 &&
              m3_closed.failure.b == 0 && m3_closed.failure.c == 2 && m3_closed.failure.d == 3);

// A preorder that is no poset: 1 and 2 isomorphic above 0, 3 beside them, 4 and 5 above 1, 2
// and 3, and a top 6. The maximal lower bounds of 4 and 5 are 1, 2 and 3; the first two not
// isomorphic are named. Without 4 and 5 (1 and 2 isomorphic, 3 beside them, under a top), the
// first of the two isomorphic objects stands for their product, and 3^1 is the first of 1, 2.
constexpr Relation<7> twins_beside{{{true, true, true, true, true, true, true},
                                    {false, true, true, false, true, true, true},
                                    {false, true, true, false, true, true, true},
                                    {false, false, false, true, true, true, true},
                                    {false, false, false, false, true, false, true},
                                    {false, false, false, false, false, true, true},
                                    {false, false, false, false, false, false, true}}};
constexpr auto twins_beside_closed =
    Tarvelic::search_cartesian_closed(preorder<7, related(twins_beside)>(twins_beside));
static_assert(!twins_beside_closed.valid &&
              twins_beside_closed.failure.fault == ClosedFault::no_product &&
              twins_beside_closed.failure.a == 4 && twins_beside_closed.failure.b == 5 &&
              twins_beside_closed.failure.c == 1 && twins_beside_closed.failure.d == 3);
static_assert(twins_beside_closed.product[4 * 7 + 3] == 3 &&
              twins_beside_closed.product[4 * 7 + 4] == 4 &&
              twins_beside_closed.product[4 * 7 + 5] == no_morphism);
constexpr Relation<5> twins{{{true, true, true, true, true},
                             {false, true, true, false, true},
                             {false, true, true, false, true},
                             {false, false, false, true, true},
                             {false, false, false, false, true}}};
constexpr auto twins_closed = Tarvelic::search_cartesian_closed(preorder<5, related(twins)>(twins));
static_assert(twins_closed.valid && twins_closed.product[2 * 5 + 2] == 1 &&
              twins_closed.product[3 * 5 + 1] == 0 && twins_closed.exponential[1 * 5 + 0] == 3 &&
              twins_closed.exponential[3 * 5 + 2] == 1 && twins_closed.exponential[2 * 5 + 1] == 4);

// Z/2 has no terminal object; a table that is no category is asked nothing.
constexpr Tarvelic::MonoidTable<2> z2{{{{0, 1}, {1, 0}}}};
constexpr auto z2_closed = Tarvelic::search_cartesian_closed(z2);
static_assert(!z2_closed.valid && z2_closed.failure.fault == ClosedFault::no_terminal_object);
constexpr Tarvelic::MonoidTable<2> unassociative{{{{0, 1}, {1, 1}}}, 1};
constexpr auto unassociative_closed = Tarvelic::search_cartesian_closed(unassociative);
static_assert(!unassociative_closed.valid && !unassociative_closed.category.valid &&
              unassociative_closed.properties[0] == LawVerdict::not_asked);

} // namespace
