// SPDX-License-Identifier: MIT
#pragma once

// The cartesian closed structure of a category given as a table, and the order in which it is
// searched for: one driver, for find_cartesian_closed at run time and for check_cartesian_closed
// in a constant expression.
//
// A finite category with binary products is a preorder (|hom(X, A^k)| = |hom(X, A)|^k for every
// k, and a finite category has a largest hom-set), so the search asks for a terminal object and
// a thin table first, and then for products and exponentials in a preorder, where the universal
// properties are subset tests of down-sets (detail/preorder_search.hpp): the product of a and b
// is a greatest lower bound, the exponential b^a the greatest x with x * a -> b. The walks of
// detail/closed_walks.hpp, which decide the properties of a structure a type witness names in any
// category, are not needed for that; the tests hold every structure the search finds to them.

#include "detail/closed_walks.hpp"
#include "detail/law_table.hpp"
#include "detail/preorder_search.hpp"
#include "table_verdict.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

namespace Tarvelic {

// Asked in this order, each presupposing those before it.
enum class ClosedProperty { terminal_object, binary_products, exponentials };

enum class ClosedFault {
    no_terminal_object, // no object has exactly one morphism from every object
    not_a_preorder,     // a finite category with binary products is a preorder: hom(a, b),
                        // a largest hom-set, has `count` (>= 2) members
    no_product,         // (a, b), the first pair a-major, has no product; c and d: two objects
                        // with morphisms to a and to b, neither with a morphism to the other
                        // (no_morphism, no_morphism where no object has morphisms to both)
    no_exponential,     // b^a, the first pair a-major, does not exist; c and d: two objects x
                        // with a morphism from x * a to b, neither with a morphism to the other
                        // (no_morphism both where there is no such x)
    not_confirmed,      // the walk of the property rejects what the search found for (a, b):
                        // d, the product or the exponential, fails its universal property at
                        // object c (no_morphism for an evaluation that does not go from d * a
                        // to b). Not given by the search itself: the walks' confirmation of a
                        // structure found (detail/closed_confirmation.hpp) says it, and the
                        // tests ask that of every structure the search finds.
};
struct ClosedFailure {
    ClosedProperty property = ClosedProperty::terminal_object;
    ClosedFault fault = ClosedFault::no_terminal_object;
    std::size_t a = no_morphism, b = no_morphism, c = no_morphism, d = no_morphism; // objects
    std::size_t count = 0;
};

// The verdict of the search, and the terminal object it found (no_morphism where none).
struct ClosedDecision {
    bool holds = true;
    std::array<LawVerdict, 3> properties{LawVerdict::not_asked, LawVerdict::not_asked,
                                         LawVerdict::not_asked};
    ClosedFailure failure;
    std::size_t terminal = no_morphism;
};

namespace detail {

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
    verdict.holds = false;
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
constexpr ClosedDecision decide_terminal_and_thin(const ClosedView& v, std::size_t* incoming,
                                                  bool* repeated)
{
    const LawTable& t = *v.table;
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
template <class Found>
constexpr ClosedDecision decide_products_and_exponentials(const ClosedView& v, PreorderScratch s,
                                                          Found& found, Progress progress,
                                                          ClosedDecision verdict)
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
constexpr ClosedDecision decide_closed(const ClosedView& v, PreorderScratch s, bool* repeated,
                                       ClosedFound out, Progress progress)
{
    const std::size_t n = v.object_count;
    for (std::size_t i = 0; i < n * n; ++i) {
        out.product_at[i] = no_index;
        out.exponential_at[i] = no_index;
    }
    const ClosedDecision first = decide_terminal_and_thin(v, s.column, repeated);
    if (!first.holds) {
        return first;
    }
    return decide_products_and_exponentials(v, s, out, progress, first);
}

} // namespace detail

} // namespace Tarvelic
