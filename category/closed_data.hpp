// SPDX-License-Identifier: MIT
#pragma once

// The cartesian closed structure of a finite category written as data (category_data.hpp),
// searched for in a constant expression by the same driver as find_cartesian_closed:
//
//     constexpr Tarvelic::CategoryData<2, 3> arrow{...};
//     static_assert(Tarvelic::check_cartesian_closed(arrow).holds);
//
// The category laws are decided first; where one fails, nothing of the structure is asked.

#include "category_data.hpp"
#include "closed_verdict.hpp"
#include "detail/closed_walks.hpp"
#include "table_verdict.hpp"

#include <array>
#include <cstddef>

namespace Tarvelic {

template <std::size_t Objects> struct ClosedDataVerdict {
    bool holds = false;
    // The category laws, on which the structure presupposes that all hold.
    TableVerdict category;
    std::array<LawVerdict, 3> properties{LawVerdict::not_asked, LawVerdict::not_asked,
                                         LawVerdict::not_asked};
    ClosedFailure failure;
    // The terminal object, and the product of (a, b) and exponential b^a at a * Objects + b,
    // no_morphism where none was found.
    std::size_t terminal = no_morphism;
    std::array<std::size_t, Objects * Objects> product{};
    std::array<std::size_t, Objects * Objects> exponential{};
};

template <std::size_t Objects, std::size_t Morphisms>
constexpr ClosedDataVerdict<Objects>
check_cartesian_closed(const CategoryData<Objects, Morphisms>& data)
{
    ClosedDataVerdict<Objects> verdict;
    verdict.category = detail::decide_data(data);
    if (!verdict.category.holds) {
        return verdict;
    }
    const detail::DataTables<Objects, Morphisms> tables(data);
    const detail::ClosedView view{&tables.table, Objects};
    detail::ObjectBits bits[detail::preorder_bit_words(Objects)]{};
    std::size_t indices[detail::preorder_index_words(Objects, Morphisms)]{};
    bool repeated[Objects + 1]{};
    const ClosedDecision decided =
        detail::decide_closed(view, detail::preorder_scratch(Objects, bits, indices), repeated,
                              {verdict.product.data(), verdict.exponential.data()}, Progress{});
    verdict.holds = decided.holds;
    verdict.properties = decided.properties;
    verdict.failure = decided.failure;
    verdict.terminal = decided.terminal;
    return verdict;
}

template <std::size_t N>
constexpr ClosedDataVerdict<1> check_cartesian_closed(const MonoidTable<N>& table)
{
    return check_cartesian_closed(detail::as_data(table));
}

} // namespace Tarvelic
