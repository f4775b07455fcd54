// SPDX-License-Identifier: MIT
#pragma once

// The cartesian closed structure of a finite category given as a table, searched for at run time
// by the universal properties: a terminal object, a product of every pair of objects and an
// exponential of every pair, each proposal confirmed by the same walks that decide the properties
// of a structure a type witness names (category/closed_verdict.hpp says how).

#include "category_table.hpp"
#include "closed_verdict.hpp"
#include "detail/closed_walks.hpp"
#include "table_verdict.hpp"

#include <array>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Tarvelic {

// What the search found and the walks confirmed, by objects: the terminal object, the chosen
// product of (a, b) and exponential b^a at a * object_count + b (no_morphism where none).
struct ClosedStructure {
    std::size_t terminal = no_morphism;
    std::vector<std::size_t> product;
    std::vector<std::size_t> exponential;
};

struct ClosedVerdict {
    bool holds = true;
    std::array<LawVerdict, 3> properties{LawVerdict::not_asked, LawVerdict::not_asked,
                                         LawVerdict::not_asked};
    ClosedFailure failure;
    ClosedStructure found;
};

// Presupposes a table that is a category (check_category holds on it). The terminal object and
// whether the table is a preorder are decided on its out-lists; the products and exponentials
// then keep the structure found and the hom-sets, four words for each pair of objects, and two
// bits: where there are more pairs of objects than max_object_pairs, that part throws
// std::length_error instead. Time: each walk that confirms a product or an exponential asks
// every object, n^3 steps in all.
inline ClosedVerdict find_cartesian_closed(const CategoryTable& table, const PairNumbering& pairs,
                                           Progress progress = {},
                                           std::size_t max_object_pairs = no_morphism)
{
    const detail::LawTable t = detail::law_table_of(table, pairs);
    const std::size_t n = table.object_count;
    std::vector<std::size_t> counts(2 * n);
    const std::unique_ptr<bool[]> repeated = std::make_unique<bool[]>(n + 1);
    // Hom-sets by binary search in the out-lists, until a table of them is worth its memory.
    const ClosedDecision first =
        detail::decide_terminal_and_thin({&t, n}, counts.data() + n, repeated.get());
    ClosedVerdict verdict;
    verdict.holds = first.holds;
    verdict.properties = first.properties;
    verdict.failure = first.failure;
    verdict.found.terminal = first.terminal;
    if (!first.holds) {
        return verdict;
    }
    if (n > max_object_pairs / n) {
        throw std::length_error("more pairs of objects than the search can keep");
    }
    std::vector<detail::Range> homs(n * n);
    detail::list_homs(t, homs.data());
    const detail::ClosedView view{&t, n, nullptr, homs.data(), false, true};
    const std::size_t words = detail::bit_words(n);
    std::vector<detail::ObjectBits> bits((2 * n + 1) * words);
    std::vector<detail::ProductWitness> column(n);
    verdict.found.product.resize(n * n);
    verdict.found.exponential.resize(n * n);
    const ClosedDecision decided = detail::decide_products_and_exponentials(
        view,
        {bits.data(), bits.data() + n * words, bits.data() + 2 * n * words, counts.data(),
         counts.data() + n, column.data(), repeated.get()},
        {verdict.found.product.data(), verdict.found.exponential.data()}, progress, first);
    verdict.holds = decided.holds;
    verdict.properties = decided.properties;
    verdict.failure = decided.failure;
    return verdict;
}

} // namespace Tarvelic
