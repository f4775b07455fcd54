// SPDX-License-Identifier: MIT
#pragma once

// The order in which the cartesian closed structure of a category given as a table is searched
// for: one driver over the walks of closed_walks.hpp, for search_cartesian_closed at run time and
// in a constant expression. The search proposes each part of the structure and the walks that
// decide a structure a type witness names confirm it; a proposal they reject is reported as the
// failure it is.
//
// A finite category with binary products is a preorder (|hom(X, A^k)| = |hom(X, A)|^k for every
// k, and a finite category has a largest hom-set), so the search for products and exponentials
// is one in a preorder: the product of a and b is a greatest lower bound, the exponential b^a
// the greatest x with x * a -> b, each found on bitsets of down-sets.

#include "../closed_verdict.hpp"
#include "category_driver.hpp"
#include "closed_walks.hpp"
#include "law_table.hpp"
#include "object_bits.hpp"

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

// Scratch of the search, for n objects: `down` and `up` of n * bit_words(n) words, `bounds` of
// bit_words(n); `down_count`, `incoming` of n words, `column` of n witnesses and `repeated` of n
// flags.
struct ClosedScratch {
    ObjectBits* down; // row y: the x with a morphism x -> y
    ObjectBits* up;   // row x: the y with a morphism x -> y
    ObjectBits* bounds;
    std::size_t* down_count;
    std::size_t* incoming;
    ProductWitness* column;
    bool* repeated;
};

// Where the search writes the structure it found: the product of (a, b) and the exponential
// b^a at a * n + b, each n * n entries, no_index where none.
struct ClosedFound {
    std::size_t* product;
    std::size_t* exponential;
};

// The one morphism from x to y of a thin table (no_index where there is none).
template <class Table>
constexpr std::size_t sole_morphism(const ClosedViewOf<Table>& v, std::size_t x, std::size_t y)
{
    const Range r = v.hom(x, y);
    return r.size() == 0 ? no_index : v.morphism_at(r.first);
}

// Among the objects of `set` (a down-set of `size` members), a greatest one, or no_index where
// there is none: the first with the largest down-set, which is greatest where its down-set is
// all of `set`.
constexpr std::size_t greatest_of(const ObjectBits* set, std::size_t size, std::size_t n,
                                  const std::size_t* down_count)
{
    std::size_t best = no_index;
    for (std::size_t x = 0; x < n; ++x) {
        if (has_bit(set, x) && (best == no_index || down_count[x] > down_count[best])) {
            best = x;
        }
    }
    return best != no_index && down_count[best] == size ? best : no_index;
}

// Two members of `set` that are maximal in it and not isomorphic, so neither has a morphism to
// the other: the first maximal member, and the first maximal one without a morphism from it.
// A finite preorder in which every maximal member of a non-empty set is isomorphic to one has a
// greatest member, so where greatest_of finds none there are two.
struct TwoMaximal {
    std::size_t c = no_index;
    std::size_t d = no_index;
};
constexpr TwoMaximal two_maximal(const ObjectBits* set, std::size_t n, const ClosedScratch& s)
{
    const std::size_t words = bit_words(n);
    auto maximal = [&](std::size_t x) {
        const ObjectBits* up = s.up + x * words;
        const ObjectBits* down = s.down + x * words;
        for (std::size_t k = 0; k < words; ++k) {
            if ((up[k] & set[k] & ~down[k]) != 0) {
                return false;
            }
        }
        return true;
    };
    TwoMaximal found;
    for (std::size_t x = 0; x < n; ++x) {
        if (!has_bit(set, x) || !maximal(x)) {
            continue;
        }
        if (found.c == no_index) {
            found.c = x;
        } else if (!has_bit(s.up + found.c * words, x)) {
            found.d = x;
            return found;
        }
    }
    return found;
}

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

// The rest of the search, where decide_terminal_and_thin holds: products and exponentials, over
// a view whose objects are the table's own, its hom-sets best from a table of them.
template <class Table>
constexpr ClosedDecision decide_products_and_exponentials(const ClosedViewOf<Table>& v,
                                                          ClosedScratch s, ClosedFound out,
                                                          Progress progress, ClosedDecision verdict)
{
    const Table& t = *v.table;
    const std::size_t n = v.object_count;
    const std::size_t words = bit_words(n);
    for (std::size_t i = 0; i < n * n; ++i) {
        out.product[i] = no_index;
        out.exponential[i] = no_index;
    }
    for (std::size_t i = 0; i < n * words; ++i) {
        s.down[i] = 0;
        s.up[i] = 0;
    }
    for (std::size_t f = 0; f < t.morphism_count; ++f) {
        set_bit(s.down + t.target[f] * words, t.source[f]);
        set_bit(s.up + t.source[f] * words, t.target[f]);
    }
    for (std::size_t y = 0; y < n; ++y) {
        s.down_count[y] = 0;
        for (std::size_t k = 0; k < words; ++k) {
            s.down_count[y] += bit_count(s.down[y * words + k]);
        }
    }

    // Products: the greatest lower bound of each pair, confirmed by the product walk with its
    // projections, the one morphism to each of the pair.
    ClosedFailure failure;
    auto pair_cost = [&](std::size_t) { return n; };
    const bool products_failed = walk_in_pieces(
        n * n, pair_cost,
        [&](std::size_t first, std::size_t last) {
            for (std::size_t i = first; i < last; ++i) {
                const std::size_t a = i / n;
                const std::size_t b = i % n;
                std::size_t size = 0;
                for (std::size_t k = 0; k < words; ++k) {
                    s.bounds[k] = s.down[a * words + k] & s.down[b * words + k];
                    size += bit_count(s.bounds[k]);
                }
                const std::size_t p = greatest_of(s.bounds, size, n, s.down_count);
                if (p == no_index) {
                    const TwoMaximal two = two_maximal(s.bounds, n, s);
                    failure = {ClosedProperty::binary_products,
                               ClosedFault::no_product,
                               a,
                               b,
                               two.c,
                               two.d};
                    return true;
                }
                const ProductWitness w{p, sole_morphism(v, p, a), sole_morphism(v, p, b)};
                if (const Found rejected = product_at(v, a, b, w); rejected.found()) {
                    failure = {ClosedProperty::binary_products,
                               ClosedFault::not_confirmed,
                               a,
                               b,
                               rejected.at,
                               p};
                    return true;
                }
                out.product[i] = p;
            }
            return false;
        },
        progress, "products", n * n * (n + 1));
    if (products_failed) {
        return failed(verdict, failure);
    }
    holds(verdict, ClosedProperty::binary_products);

    // Exponentials: for each a, the products x * a with their projections as the walk's column;
    // for each b, the greatest x with x * a -> b, confirmed by the evaluation and exponential
    // walks.
    const bool exponentials_failed = walk_in_pieces(
        n * n, pair_cost,
        [&](std::size_t first, std::size_t last) {
            for (std::size_t i = first; i < last; ++i) {
                const std::size_t a = i / n;
                const std::size_t b = i % n;
                if (i == first || b == 0) {
                    for (std::size_t x = 0; x < n; ++x) {
                        const std::size_t p = out.product[x * n + a];
                        s.column[x] = {p, sole_morphism(v, p, x), sole_morphism(v, p, a)};
                    }
                }
                std::size_t size = 0;
                for (std::size_t k = 0; k < words; ++k) {
                    s.bounds[k] = 0;
                }
                for (std::size_t x = 0; x < n; ++x) {
                    if (has_bit(s.up + s.column[x].product * words, b)) {
                        set_bit(s.bounds, x);
                        ++size;
                    }
                }
                const std::size_t e = greatest_of(s.bounds, size, n, s.down_count);
                if (e == no_index) {
                    const TwoMaximal two = two_maximal(s.bounds, n, s);
                    failure = {ClosedProperty::exponentials,
                               ClosedFault::no_exponential,
                               a,
                               b,
                               two.c,
                               two.d};
                    return true;
                }
                const std::size_t evaluated = s.column[e].product;
                const ExponentialWitness w{e, evaluated, sole_morphism(v, evaluated, b)};
                Found rejected = evaluation_at(v, a, b, w);
                if (!rejected.found()) {
                    rejected = exponential_at(v, a, b, w, s.column);
                }
                if (rejected.found()) {
                    failure = {ClosedProperty::exponentials,
                               ClosedFault::not_confirmed,
                               a,
                               b,
                               rejected.at,
                               e};
                    return true;
                }
                out.exponential[i] = e;
            }
            return false;
        },
        progress, "exponentials", n * n * (n + 1));
    if (exponentials_failed) {
        return failed(verdict, failure);
    }
    holds(verdict, ClosedProperty::exponentials);
    return verdict;
}

// The whole search, over one view; each part presupposes those before it.
template <class Table>
constexpr ClosedDecision decide_closed(const ClosedViewOf<Table>& v, ClosedScratch s,
                                       ClosedFound out, Progress progress)
{
    const ClosedDecision first = decide_terminal_and_thin(v, s.incoming, s.repeated);
    if (first.failed) {
        for (std::size_t i = 0; i < v.object_count * v.object_count; ++i) {
            out.product[i] = no_index;
            out.exponential[i] = no_index;
        }
        return first;
    }
    return decide_products_and_exponentials(v, s, out, progress, first);
}

} // namespace detail

} // namespace Tarvelic
