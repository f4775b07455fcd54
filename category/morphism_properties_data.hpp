// SPDX-License-Identifier: MIT
#pragma once

// What each morphism of a finite category written as data is (category/morphism_properties.hpp),
// decided in a constant expression by the walk that morphism_properties of a CategoryTable runs:
//
//     constexpr Tarvelic::MonoidTable<2> z2{{{{0, 1}, {1, 0}}}};
//     static_assert(Tarvelic::morphism_properties(z2).morphisms[1].inverse == 1);
//
// The category laws are decided first; where one fails, no morphism is asked about.

#include "category_data.hpp"
#include "category_verdict.hpp"
#include "detail/data_tables.hpp"
#include "detail/morphism_summaries.hpp"
#include "morphism_properties.hpp"

#include <cstddef>

namespace Tarvelic {

template <std::size_t Objects, std::size_t Morphisms>
constexpr MorphismsVerdict<Morphisms>
morphism_properties(const CategoryData<Objects, Morphisms>& data)
{
    MorphismsVerdict<Morphisms> verdict;
    verdict.category = detail::decide_data(data);
    if (!verdict.category.valid) {
        return verdict;
    }
    const detail::DataTables<Objects, Morphisms> tables(data);
    std::size_t words[detail::summary_scratch_words(Objects, Morphisms)]{};
    detail::summarize_morphisms(tables.table, detail::summary_scratch(words, Objects, Morphisms),
                                verdict.morphisms, verdict.counts);
    verdict.valid = true;
    return verdict;
}

template <std::size_t N>
constexpr MorphismsVerdict<N> morphism_properties(const MonoidTable<N>& table)
{
    return morphism_properties(detail::as_data(table));
}

} // namespace Tarvelic
