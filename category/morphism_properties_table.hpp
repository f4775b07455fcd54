// SPDX-License-Identifier: MIT
#pragma once

// What each morphism of a finite category given as a table is (category/morphism_properties.hpp
// says what the verdict holds), at run time:
//
//     const Tarvelic::MorphismsVerdict<> verdict = Tarvelic::morphism_properties(table);
//     if (verdict.morphisms[f].has(Tarvelic::MorphismProperty::isomorphism)) ...
//
// The category laws are decided first; where one fails, no morphism is asked about. Cost: at most
// 3m composites for each of the m morphisms, and 2n + 3m words of scratch for n objects.

#include "category_table.hpp"
#include "category_verdict.hpp"
#include "detail/morphism_summaries.hpp"
#include "morphism_properties.hpp"

#include <cstddef>
#include <vector>

namespace Tarvelic {

// Given the verdict of check_category on the table.
inline MorphismsVerdict<> morphism_properties(const CategoryTable& table,
                                              const CategoryVerdict& laws)
{
    MorphismsVerdict<> verdict;
    verdict.category = laws;
    if (!laws.valid) {
        return verdict;
    }
    detail::with_law_table(table, [&](const auto& t) {
        std::vector<std::size_t> words(
            detail::summary_scratch_words(t.object_count, t.morphism_count));
        verdict.morphisms.resize(t.morphism_count);
        detail::summarize_morphisms(
            t, detail::summary_scratch(words.data(), t.object_count, t.morphism_count),
            verdict.morphisms, verdict.counts);
    });
    verdict.valid = true;
    return verdict;
}

// The same, deciding the category laws first.
inline MorphismsVerdict<> morphism_properties(const CategoryTable& table, Progress progress = {})
{
    return morphism_properties(table, check_category(table, progress));
}

} // namespace Tarvelic
