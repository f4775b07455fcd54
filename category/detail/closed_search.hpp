// SPDX-License-Identifier: MIT
#pragma once

// The order in which the cartesian closed structure of a category given as a table is searched
// for: one driver, for search_cartesian_closed at run time and in a constant expression.
//
// A finite category with binary products is a preorder (|hom(X, A^k)| = |hom(X, A)|^k for every
// k, and a finite category has a largest hom-set), so the search asks for a terminal object and
// a thin table first, and then for products and exponentials in a preorder, where the universal
// properties are subset tests of down-sets (preorder_search.hpp): the product of a and b is a
// greatest lower bound, the exponential b^a the greatest x with x * a -> b. The walks of
// closed_walks.hpp, which decide the properties of a structure a type witness names in any
// category, are not needed for that; the tests hold every structure the search finds to them
// (closed_confirmation.hpp).

#include "../closed_verdict.hpp"
#include "category_driver.hpp"
#include "closed_walks.hpp"
#include "law_table.hpp"
#include "preorder_search.hpp"

#include <array>
#include <cstddef>

namespace Tarvelic {

namespace detail {

// What the search decided so far, and the terminal object it found (no_index where none).
struct ClosedDecision {
    bool failed = false;
    std::array<LawVerdict, 3> properties{LawVerdict::not_asked, LawVerdict::not_asked,
                                         LawVerdict::not_asked};
    ClosedFailure failure;
    std::size_t terminal = no_index;
};

// The constant-expression sink of the search: the product of (a, b) and the exponential b^a at
// a * n + b, each n * n entries, no_index where none was found.
struct ClosedFound {
    std::size_t* product_at;
    std::size_t* exponential_at;

    constexpr void product(std::size_t i, std::size_t p) { product_at[i] = p; }
    constexpr std::size_t product_of(std::size_t i) const { return product_at[i]; }
    constexpr void exponential(std::size_t i, std::size_t e) { exponential_at[i] = e; }
};

constexpr ClosedDecision failed(ClosedDecision verdict, ClosedFailure failure)
{
    verdict.failed = true;
    verdict.properties[static_cast<std::size_t>(failure.property)] = LawVerdict::fails;
    verdict.failure = failure;
    return verdict;
}
constexpr void holds(ClosedDecision& verdict, ClosedProperty property)
{
    verdict.properties[static_cast<std::size_t>(property)] = LawVerdict::holds;
}

// The first part of the search, from the out-lists alone, so that it keeps nothing for each pair
// of objects: the terminal object, then whether the table is the preorder that binary products
// need. `incoming` and `repeated` are scratch of n entries. Where both hold, the verdict says so
// with the products not yet asked.
template <class Table>
constexpr ClosedDecision decide_terminal_and_thin(const ClosedViewOf<Table>& v,
                                                  std::size_t* incoming, bool* repeated)
{
    const Table& t = *v.table;
    const std::size_t n = v.object_count;
    ClosedDecision verdict;

    // Terminal: an object with a morphism from every object, none twice from one; each out-list
    // is grouped by target, so a hom-set of two or more is two neighbours with one target.
    for (std::size_t y = 0; y < n; ++y) {
        incoming[y] = 0;
        repeated[y] = false;
    }
    std::size_t largest = 0;
    std::size_t largest_from = no_index;
    std::size_t largest_to = no_index;
    for (std::size_t x = 0; x < n; ++x) {
        std::size_t run = 0;
        for (std::size_t k = t.out_begin[x]; k < t.out_begin[x + 1]; ++k) {
            const std::size_t y = t.out_target[k];
            ++incoming[y];
            run = k > t.out_begin[x] && t.out_target[k - 1] == y ? run + 1 : 1;
            repeated[y] = repeated[y] || run > 1;
            if (run > largest) {
                largest = run;
                largest_from = x;
                largest_to = y;
            }
        }
    }
    for (std::size_t y = 0; y < n && verdict.terminal == no_index; ++y) {
        if (incoming[y] == n && !repeated[y] && first_not_reaching_once(v, y) == no_index) {
            verdict.terminal = y;
        }
    }
    if (verdict.terminal == no_index) {
        return failed(verdict, {ClosedProperty::terminal_object, ClosedFault::no_terminal_object});
    }
    holds(verdict, ClosedProperty::terminal_object);

    if (largest >= 2) {
        return failed(verdict, {ClosedProperty::binary_products, ClosedFault::not_a_preorder,
                                largest_from, largest_to, no_index, no_index, largest});
    }
    return verdict;
}

// The rest of the search, where decide_terminal_and_thin holds: products and exponentials, on
// the bitsets of detail/preorder_search.hpp, written into `found` (ClosedFound, or the run-time
// front end's own sink) pair by pair, up to the first that fails.
template <class Table, class Found>
constexpr ClosedDecision decide_products_and_exponentials(const ClosedViewOf<Table>& v,
                                                          PreorderScratch s, Found& found,
                                                          Progress progress, ClosedDecision verdict)
{
    const PreorderFailure failure = search_preorder(*v.table, v.object_count, s, found, progress);
    if (failure.part == 1) {
        return failed(verdict, {ClosedProperty::binary_products, ClosedFault::no_product, failure.a,
                                failure.b, failure.c, failure.d});
    }
    holds(verdict, ClosedProperty::binary_products);
    if (failure.part == 2) {
        return failed(verdict, {ClosedProperty::exponentials, ClosedFault::no_exponential,
                                failure.a, failure.b, failure.c, failure.d});
    }
    holds(verdict, ClosedProperty::exponentials);
    return verdict;
}

// The whole search, over one view whose objects are the table's own, with preorder_scratch of
// its object count, and n flags; `out` starts with no_index everywhere.
template <class Table>
constexpr ClosedDecision decide_closed(const ClosedViewOf<Table>& v, PreorderScratch s,
                                       bool* repeated, ClosedFound out, Progress progress)
{
    const std::size_t n = v.object_count;
    for (std::size_t i = 0; i < n * n; ++i) {
        out.product_at[i] = no_index;
        out.exponential_at[i] = no_index;
    }
    const ClosedDecision first = decide_terminal_and_thin(v, s.column, repeated);
    if (first.failed) {
        return first;
    }
    return decide_products_and_exponentials(v, s, out, progress, first);
}

} // namespace detail

} // namespace Tarvelic
