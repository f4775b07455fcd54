// SPDX-License-Identifier: MIT
#pragma once

// A finite preorder (a poset, where the order is antisymmetric) written as constexpr data by its
// order relation, and a monoid by its multiplication, each made in a line from a function:
//
//     constexpr auto chain = Tarvelic::preorder_from<24>([](std::size_t x, std::size_t y) {
//         return x <= y;
//     });
//     static_assert(Tarvelic::check_category(chain).valid);
//     static_assert(Tarvelic::search_cartesian_closed(chain).valid);
//     constexpr auto z6 = Tarvelic::monoid_from<6>([](std::size_t f, std::size_t g) {
//         return (f + g) % 6;
//     });
//     static_assert(Tarvelic::check_category(z6).valid);
//
// A PreorderData keeps the relation's N x N bits and nothing for each pair of morphisms: its
// category has a morphism x -> y for each x <= y, numbered x-major, the identity of x its x -> x
// and every composite the one its ends imply, the category preorder_table makes of the same bits
// at run time, which gets the same verdict. Its laws come down to the relation (reflexive,
// transitive) and are decided on its bits; search_cartesian_closed takes the preorder route of
// the search, over out-lists made from the relation. detail/relation_laws.hpp says how.

#include "category_data.hpp"
#include "category_verdict.hpp"
#include "closed_verdict.hpp"
#include "detail/closed_search.hpp"
#include "detail/preorder_search.hpp"
#include "detail/relation_laws.hpp"

#include <array>
#include <concepts>
#include <cstddef>
#include <string>

namespace Tarvelic {

// x <= y where bit x * N + y of `relation` is set, 64 to a word from the lowest bit (as for
// preorder_table).
template <std::size_t N> struct PreorderData {
    std::array<unsigned long long, detail::relation_words(N)> relation{};

    constexpr bool relates(std::size_t x, std::size_t y) const
    {
        return x < N && y < N && detail::relates(relation.data(), N, x, y);
    }
};

// The preorder on N points with x <= y where leq(x, y).
template <std::size_t N, class Order>
requires std::predicate<const Order&, std::size_t, std::size_t>
constexpr PreorderData<N> preorder_from(const Order& leq)
{
    PreorderData<N> data;
    for (std::size_t x = 0; x < N; ++x) {
        for (std::size_t y = 0; y < N; ++y) {
            if (leq(x, y)) {
                const std::size_t bit = x * N + y;
                data.relation[bit / 64] |= 1ULL << (bit % 64);
            }
        }
    }
    return data;
}

// The monoid on the elements 0..N-1 whose f then g is times(f, g), `unit` its identity.
template <std::size_t N, class Times>
requires std::regular_invocable<const Times&, std::size_t, std::size_t>
constexpr MonoidTable<N> monoid_from(const Times& times, std::size_t unit = 0)
{
    MonoidTable<N> table;
    table.unit = unit;
    for (std::size_t f = 0; f < N; ++f) {
        for (std::size_t g = 0; g < N; ++g) {
            table.times[f][g] = static_cast<std::size_t>(times(f, g));
        }
    }
    return table;
}

template <std::size_t N> constexpr CategoryVerdict check_category(const PreorderData<N>& data)
{
    return detail::decide_relation<N>(data.relation.data());
}

// The structure of a preorder, by the search's preorder route: the category laws first, then a
// terminal object, products and exponentials on bitsets of down-sets.
template <std::size_t N>
constexpr ClosedVerdict<N> search_cartesian_closed(const PreorderData<N>& data)
{
    ClosedVerdict<N> verdict;
    verdict.category = check_category(data);
    if (!verdict.category.valid) {
        return verdict;
    }
    const detail::RelationTables<N> tables(data.relation.data());
    const detail::ClosedViewOf<detail::LawTableOf<detail::ThinEntry>> view{&tables.table, N};
    detail::ObjectBits bits[detail::preorder_bit_words(N)]{};
    std::size_t indices[detail::preorder_index_words(N, N * N)]{};
    bool repeated[N + 1]{};
    const detail::ClosedDecision decided =
        detail::decide_closed(view, detail::preorder_scratch(N, bits, indices), repeated,
                              {verdict.product.data(), verdict.exponential.data()}, Progress{});
    verdict.valid = !decided.failed;
    verdict.properties = decided.properties;
    verdict.failure = decided.failure;
    verdict.terminal = decided.terminal;
    return verdict;
}

// The names a PreorderData gives itself: objects by number, the morphism x -> y as "x<=y".
template <std::size_t N> struct PreorderNames {
    const PreorderData<N>* data = nullptr;

    std::string object_name(std::size_t x) const { return std::to_string(x); }
    std::string morphism_name(std::size_t f) const
    {
        std::size_t k = 0;
        for (std::size_t x = 0; x < N; ++x) {
            for (std::size_t y = 0; y < N; ++y) {
                if (data->relates(x, y) && k++ == f) {
                    return std::to_string(x) + "<=" + std::to_string(y);
                }
            }
        }
        return std::to_string(f);
    }
};

template <std::size_t N> PreorderNames<N> names_of(const PreorderData<N>& data)
{
    return {&data};
}

} // namespace Tarvelic
