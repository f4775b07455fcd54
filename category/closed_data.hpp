// SPDX-License-Identifier: MIT
#pragma once

// The cartesian closed structure of a finite category written as data (category_data.hpp),
// searched for in a constant expression by the same driver and walks as search_cartesian_closed
// of a CategoryTable:
//
//     constexpr Tarvelic::CategoryData<2, 3> arrow{...};
//     static_assert(Tarvelic::search_cartesian_closed(arrow).valid);
//
// The category laws are decided first; where one fails, nothing of the structure is asked.

#include "category_data.hpp"
#include "category_verdict.hpp"
#include "closed_verdict.hpp"
#include "detail/closed_search.hpp"
#include "detail/data_tables.hpp"
#include "detail/preorder_search.hpp"

#include <cstddef>

namespace Tarvelic {

template <std::size_t Objects, std::size_t Morphisms>
constexpr ClosedVerdict<Objects>
search_cartesian_closed(const CategoryData<Objects, Morphisms>& data)
{
    ClosedVerdict<Objects> verdict;
    verdict.category = detail::decide_data(data);
    if (!verdict.category.valid) {
        return verdict;
    }
    const detail::DataTables<Objects, Morphisms> tables(data);
    const detail::ClosedView view{&tables.table, Objects};
    detail::ObjectBits bits[detail::preorder_bit_words(Objects)]{};
    std::size_t indices[detail::preorder_index_words(Objects, Morphisms)]{};
    bool repeated[Objects + 1]{};
    const detail::ClosedDecision decided =
        detail::decide_closed(view, detail::preorder_scratch(Objects, bits, indices), repeated,
                              {verdict.product.data(), verdict.exponential.data()}, Progress{});
    verdict.valid = !decided.failed;
    verdict.properties = decided.properties;
    verdict.failure = decided.failure;
    verdict.terminal = decided.terminal;
    return verdict;
}

template <std::size_t N>
constexpr ClosedVerdict<1> search_cartesian_closed(const MonoidTable<N>& table)
{
    detail::refuse_past_the_budget<N>();
    return search_cartesian_closed(detail::as_data(table));
}

} // namespace Tarvelic
