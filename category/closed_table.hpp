// SPDX-License-Identifier: MIT
#pragma once

// The cartesian closed structure of a finite category given as a table, searched for at run time
// by the universal properties: a terminal object, a product of every pair of objects and an
// exponential of every pair (category/closed_verdict.hpp says what the verdict holds).

#include "category_table.hpp"
#include "category_verdict.hpp"
#include "closed_verdict.hpp"
#include "detail/closed_search.hpp"
#include "detail/preorder_search.hpp"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Tarvelic {

namespace detail {

// The run-time sink of the search: the structure grows with the pairs found, so that a pair that
// fails early is decided before a table over all pairs is made; past `most` pairs in one part it
// throws std::length_error.
struct GrowingStructure {
    std::vector<std::size_t>* products;
    std::vector<std::size_t>* exponentials;
    std::size_t most;

    void product(std::size_t i, std::size_t p) { keep(*products, i, p); }
    std::size_t product_of(std::size_t i) const { return (*products)[i]; }
    void exponential(std::size_t i, std::size_t e) { keep(*exponentials, i, e); }
    void keep(std::vector<std::size_t>& pairs, std::size_t i, std::size_t object) const
    {
        if (i >= most) {
            throw std::length_error("more pairs of objects than the search can keep");
        }
        pairs.push_back(object);
    }
};

} // namespace detail

// The words the search takes for a table of n objects and m morphisms before it asks the first
// pair: its bitsets and its indices. A caller with less to give refuses the table up front.
constexpr std::size_t closed_search_words(std::size_t n, std::size_t m)
{
    return detail::preorder_bit_words(n) + detail::preorder_index_words(n, m);
}

// The search, given the verdict of check_category on the table: nothing is asked unless it is
// valid. The terminal object and whether the table is a preorder are decided on its out-lists;
// the products and exponentials then on bitsets of down-sets and up-sets, 2 n ceil(n / 64) words
// for n objects, and 7 n + m words besides for m morphisms, all allocated before the first pair is
// asked (a row of bits is filled where it is first asked for). The structure found grows by a
// word for each pair found, up to n^2 for the products and n^2 for the exponentials where all
// hold; where the bitsets would take more words than 4 max_object_pairs, or a part finds more
// than max_object_pairs pairs, the search throws std::length_error. Time: each pair asks
// ceil(n / 64) words, each exponential a share of a 64 x 64 block turned, n^3 / 64 word steps in
// all.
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
    // Dispatched once on how the table keeps its composites.
    return detail::with_law_table(table, [&](const auto& t) {
        using View = detail::ClosedViewOf<std::decay_t<decltype(t)>>;
        const std::size_t n = table.object_count();
        std::vector<std::size_t> indices(detail::preorder_index_words(n, t.morphism_count));
        const std::unique_ptr<bool[]> repeated = std::make_unique<bool[]>(n + 1);
        const detail::ClosedDecision first =
            detail::decide_terminal_and_thin(View{&t, n}, indices.data(), repeated.get());
        verdict.properties = first.properties;
        verdict.failure = first.failure;
        verdict.terminal = first.terminal;
        if (first.failed) {
            return verdict;
        }
        const std::size_t bit_words = detail::preorder_bit_words(n);
        if (bit_words / 4 > max_object_pairs) {
            throw std::length_error("more pairs of objects than the search can keep");
        }
        // Left as it comes: the search clears each row it fills, and no page of a row it never asks
        // for is touched.
        const std::unique_ptr<detail::ObjectBits[]> bits =
            std::make_unique_for_overwrite<detail::ObjectBits[]>(bit_words);
        detail::GrowingStructure found{&verdict.product, &verdict.exponential, max_object_pairs};
        const detail::ClosedDecision decided = detail::decide_products_and_exponentials(
            View{&t, n}, detail::preorder_scratch(n, bits.get(), indices.data()), found, progress,
            first);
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
