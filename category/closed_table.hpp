// SPDX-License-Identifier: MIT
#pragma once

// The cartesian closed structure of a finite category given as a table, searched for at run time
// by the universal properties: a terminal object, a product of every pair of objects and an
// exponential of every pair, each proposal confirmed by the same walks that decide the properties
// of a structure a type witness names (category/closed_verdict.hpp says what the verdict holds).

#include "category_table.hpp"
#include "category_verdict.hpp"
#include "closed_verdict.hpp"
#include "detail/closed_search.hpp"
#include "detail/closed_walks.hpp"
#include "detail/object_bits.hpp"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Tarvelic {

// The search, given the verdict of check_category on the table: nothing is asked unless it is
// valid. The terminal object and whether the table is a preorder are decided on its out-lists;
// the products and exponentials then keep the structure found and the hom-sets, four words for
// each pair of objects, and two bits: where there are more pairs of objects than
// max_object_pairs, that part throws std::length_error instead. Time: each walk that confirms a
// product or an exponential asks every object, n^3 steps in all.
inline ClosedVerdict<>
search_cartesian_closed(const CategoryTable& table, const CategoryVerdict& laws,
                        Progress progress = {},
                        std::size_t max_object_pairs = static_cast<std::size_t>(-1))
{
    ClosedVerdict<> verdict;
    verdict.category = laws;
    if (!laws.valid) {
        return verdict;
    }
    return detail::with_law_table(table, [&](const auto& t) {
        const std::size_t n = table.object_count();
        std::vector<std::size_t> counts(2 * n);
        const std::unique_ptr<bool[]> repeated = std::make_unique<bool[]>(n + 1);
        // Hom-sets by binary search in the out-lists, until a table of them is worth its memory.
        const detail::ClosedDecision first =
            detail::decide_terminal_and_thin(detail::ClosedViewOf<std::decay_t<decltype(t)>>{&t, n},
                                             counts.data() + n, repeated.get());
        verdict.properties = first.properties;
        verdict.failure = first.failure;
        verdict.terminal = first.terminal;
        if (first.failed) {
            return verdict;
        }
        if (n > max_object_pairs / n) {
            throw std::length_error("more pairs of objects than the search can keep");
        }
        std::vector<detail::Range> homs(n * n);
        detail::list_homs(t, homs.data());
        const detail::ClosedViewOf<std::decay_t<decltype(t)>> view{&t,          n,     nullptr,
                                                                   homs.data(), false, true};
        const std::size_t words = detail::bit_words(n);
        std::vector<detail::ObjectBits> bits((2 * n + 1) * words);
        std::vector<detail::ProductWitness> column(n);
        verdict.product.resize(n * n);
        verdict.exponential.resize(n * n);
        const detail::ClosedDecision decided = detail::decide_products_and_exponentials(
            view,
            {bits.data(), bits.data() + n * words, bits.data() + 2 * n * words, counts.data(),
             counts.data() + n, column.data(), repeated.get()},
            {verdict.product.data(), verdict.exponential.data()}, progress, first);
        verdict.valid = !decided.failed;
        verdict.properties = decided.properties;
        verdict.failure = decided.failure;
        return verdict;
    });
}

// The same, deciding the category laws first.
inline ClosedVerdict<>
search_cartesian_closed(const CategoryTable& table, Progress progress = {},
                        std::size_t max_object_pairs = static_cast<std::size_t>(-1))
{
    return search_cartesian_closed(table, check_category(table, progress), progress,
                                   max_object_pairs);
}

} // namespace Tarvelic
