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

// Presupposes a table that is a category (check_category holds on it). Memory: the structure
// found and the hom-sets, four words per pair of objects, and two bits per pair. Time: each walk
// that confirms a product or an exponential asks every object, n^3 steps in all.
inline ClosedVerdict find_cartesian_closed(const CategoryTable& table, const PairNumbering& pairs,
                                           Progress progress = {})
{
    const detail::LawTable t = detail::law_table_of(table, pairs);
    const std::size_t n = table.object_count;
    std::vector<detail::Range> homs(n * n);
    detail::list_homs(t, homs.data());
    const detail::ClosedView view{&t, n, nullptr, homs.data(), false, true};
    const std::size_t words = detail::bit_words(n);
    std::vector<detail::ObjectBits> bits((2 * n + 1) * words);
    std::vector<std::size_t> counts(2 * n);
    std::vector<detail::ProductWitness> column(n);
    const std::unique_ptr<bool[]> repeated = std::make_unique<bool[]>(n + 1);
    ClosedVerdict verdict;
    verdict.found.product.resize(n * n);
    verdict.found.exponential.resize(n * n);
    const ClosedDecision decided = detail::decide_closed(
        view,
        {bits.data(), bits.data() + n * words, bits.data() + 2 * n * words, counts.data(),
         counts.data() + n, column.data(), repeated.get()},
        {verdict.found.product.data(), verdict.found.exponential.data()}, progress);
    verdict.holds = decided.holds;
    verdict.properties = decided.properties;
    verdict.failure = decided.failure;
    verdict.found.terminal = decided.terminal;
    return verdict;
}

} // namespace Tarvelic
