// SPDX-License-Identifier: MIT
#pragma once

// The universal properties of a cartesian closed structure as walks over index tables: the
// terminal object, a product and an exponential at one pair of objects, and where each is unmet.
// Constexpr free functions over a view of a category's LawTable, called in blocks by the type
// front end (category/cartesian_closed.hpp, each block one constant evaluation) and by the
// confirmation of a structure the search found (closed_confirmation.hpp).
//
// The walks take the objects in the view's order and pairs of objects A-major, (a, b) at
// a * object_count + b; within a pair, the objects X in order, and within X the hom-sets in the
// order of the out-lists, so that what a walk finds first is the first in this order:
//   terminal object   X with not exactly one morphism X -> T
//   product           the product object, the first projection, the second, then for each X
//                     the first cell (f: X -> A, g: X -> B), f-major, without exactly one h
//   evaluation        B^A and an evaluation from B^A x A to B
//   exponential       for each X the first f: X x A -> B without exactly one g: X -> B^A

#include "law_table.hpp"
#include "walk_values.hpp"

#include <cstddef>

namespace Tarvelic::detail {

// What a structure names for the product of a pair of objects, as numbers: the product's place
// among the objects, and the projections' among the morphisms.
struct ProductWitness {
    std::size_t product; // A x B, as an object
    std::size_t first;   // first<A, B>
    std::size_t second;  // second<A, B>
};

// What a structure names for the exponential of a pair of objects.
struct ExponentialWitness {
    std::size_t exponential; // B^A, as an object
    std::size_t evaluated;   // B^A x A, as an object
    std::size_t evaluation;  // evaluation<A, B>
};

// The ways a pair of objects fails a property, in the order they are asked (no_chosen_object:
// the witness names no object; not to be read as the library's no_object).
enum How : std::size_t { no_chosen_object, no_first, no_second, at_object, no_evaluation };

// Where a universal property fails at an object: the first morphism (or pair of morphisms) that
// has not exactly one mediating morphism, how many it has, and one of them.
struct Unmet {
    std::size_t left = no_index;  // f: X -> A, or f: X x A -> B
    std::size_t right = no_index; // g: X -> B, for a product
    std::size_t count = 0;
    std::size_t example = no_index;
};

// The morphisms from end x to end y of a table, as a range of its out-list: the morphisms out of
// x are grouped by target in ascending order, so the range is found by binary search.
template <class E>
constexpr Range hom_in_out_list(const LawTableOf<E>& t, std::size_t x, std::size_t y)
{
    auto lower_bound = [&](std::size_t to) {
        std::size_t first = t.out_begin[x];
        std::size_t last = t.out_begin[x + 1];
        while (first < last) {
            const std::size_t middle = first + (last - first) / 2;
            if (t.out_target[middle] < to) {
                first = middle + 1;
            } else {
                last = middle;
            }
        }
        return first;
    };
    return {lower_bound(y), lower_bound(y + 1)};
}

// A category's table seen by the walks: its objects in the order the walks take them, each at an
// end of the table (the same number where `object_end` is not given), and the hom-set between two
// of them from a table of ranges by x * object_count + y where there is one, else by binary
// search. Flags say which are given: no address is compared, so that the walks stay constant
// expressions for a compiler that keeps null-pointer checks.
template <class Table> struct ClosedViewOf {
    const Table* table = nullptr;
    std::size_t object_count = 0;
    const std::size_t* object_end = nullptr;
    const Range* homs = nullptr;
    bool ends_given = false;
    bool homs_given = false;

    constexpr std::size_t end_of(std::size_t x) const { return ends_given ? object_end[x] : x; }
    constexpr Range hom(std::size_t x, std::size_t y) const
    {
        if (x == no_index || y == no_index) {
            return {0, 0};
        }
        if (homs_given) {
            return homs[x * object_count + y];
        }
        const std::size_t from = end_of(x);
        const std::size_t to = end_of(y);
        return from == no_index || to == no_index ? Range{0, 0} : hom_in_out_list(*table, from, to);
    }
    // Morphism i goes from object x to object y.
    constexpr bool goes_between(std::size_t i, std::size_t x, std::size_t y) const
    {
        return x != no_index && y != no_index && i < table->morphism_count &&
               table->source[i] == end_of(x) && table->target[i] == end_of(y);
    }
    // Where f stands in the hom-set that starts at `from`.
    constexpr std::size_t offset(std::size_t f, const Range& from) const
    {
        return table->out_begin[table->source[f]] + table->rank[f] - from.first;
    }
    constexpr std::size_t morphism_at(std::size_t k) const { return table->out[k]; }
    constexpr std::size_t composite_of(std::size_t f, std::size_t g) const
    {
        return table->composite_of(f, g);
    }
};
using ClosedView = ClosedViewOf<LawTable>;

// The first object X with not exactly one morphism X -> t, or no_index: t is terminal where
// there is none.
template <class Table>
constexpr std::size_t first_not_reaching_once(const ClosedViewOf<Table>& v, std::size_t t)
{
    for (std::size_t x = 0; x < v.object_count; ++x) {
        if (v.hom(x, t).size() != 1) {
            return x;
        }
    }
    return no_index;
}

// Counters for the cells of a grid: one on the stack where there is one cell, the common case of
// a thin category, so that a walk over a preorder allocates nothing.
struct Tally {
    std::size_t cells;
    std::size_t one_count = 0;
    std::size_t one_example = no_index;
    std::size_t* count;
    std::size_t* example;
    constexpr explicit Tally(std::size_t n)
        : cells(n), count(n > 1 ? new std::size_t[n]{} : &one_count),
          example(n > 1 ? new std::size_t[n]{} : &one_example)
    {
    }
    Tally(const Tally&) = delete;
    Tally& operator=(const Tally&) = delete;
    constexpr ~Tally()
    {
        if (cells > 1) {
            delete[] count;
            delete[] example;
        }
    }
    constexpr void add(std::size_t cell, std::size_t what)
    {
        example[cell] = what;
        ++count[cell];
    }
};

// For f: X -> A and g: X -> B, each cell of the grid, the first whose number of h: X -> A x B
// with h then first = f and h then second = g is not one; or none.
template <class Table>
constexpr Unmet unmet_product(const ClosedViewOf<Table>& v, std::size_t a, std::size_t b,
                              std::size_t x, ProductWitness w)
{
    const Range to_a = v.hom(x, a);
    const Range to_b = v.hom(x, b);
    const Range to_p = v.hom(x, w.product);
    Tally met(to_a.size() * to_b.size());
    for (std::size_t k = to_p.first; k < to_p.last; ++k) {
        const std::size_t h = v.morphism_at(k);
        met.add(v.offset(v.composite_of(h, w.first), to_a) * to_b.size() +
                    v.offset(v.composite_of(h, w.second), to_b),
                h);
    }
    for (std::size_t cell = 0; cell < met.cells; ++cell) {
        if (met.count[cell] != 1) {
            return {v.morphism_at(to_a.first + cell / to_b.size()),
                    v.morphism_at(to_b.first + cell % to_b.size()), met.count[cell],
                    met.count[cell] == 0 ? no_index : met.example[cell]};
        }
    }
    return {};
}

// The chosen A x B is a product: an object with projections to A and B, and for every
// f: X -> A and g: X -> B exactly one h: X -> A x B with h then first = f and h then second = g.
template <class Table>
constexpr Found product_at(const ClosedViewOf<Table>& v, std::size_t a, std::size_t b,
                           ProductWitness w)
{
    const Table& t = *v.table;
    const std::size_t i = a * v.object_count + b;
    if (w.product == no_index) {
        return {i, no_chosen_object};
    }
    if (!v.goes_between(w.first, w.product, a)) {
        return {i, no_first};
    }
    if (!v.goes_between(w.second, w.product, b)) {
        return {i, no_second};
    }
    // Where w.first and w.second stand in the rows of the composites.
    const std::size_t first_pairs = t.rank[w.first];
    const std::size_t second_pairs = t.rank[w.second];
    for (std::size_t x = 0; x < v.object_count; ++x) {
        const Range to_a = v.hom(x, a);
        const Range to_b = v.hom(x, b);
        const Range to_p = v.hom(x, w.product);
        if (to_a.size() * to_b.size() == 1) {
            // One pair to meet: no grid.
            std::size_t met = 0;
            for (std::size_t k = to_p.first; k < to_p.last; ++k) {
                const std::size_t h = t.out[k];
                if constexpr (Table::is_thin) {
                    static_cast<void>(first_pairs);
                    static_cast<void>(second_pairs);
                    met += v.composite_of(h, w.first) == t.out[to_a.first] &&
                                   v.composite_of(h, w.second) == t.out[to_b.first]
                               ? 1
                               : 0;
                } else {
                    const std::size_t h_pairs = t.pair_begin[h];
                    met += t.composite[h_pairs + first_pairs] == t.out[to_a.first] &&
                                   t.composite[h_pairs + second_pairs] == t.out[to_b.first]
                               ? 1
                               : 0;
                }
            }
            if (met != 1) {
                return {i, at_object, x};
            }
        } else if (unmet_product(v, a, b, x, w).left != no_index) {
            return {i, at_object, x};
        }
    }
    return {};
}

// The evaluation goes from B^A x A to B, both objects.
template <class Table>
constexpr Found evaluation_at(const ClosedViewOf<Table>& v, std::size_t a, std::size_t b,
                              ExponentialWitness w)
{
    return w.exponential != no_index && v.goes_between(w.evaluation, w.evaluated, b)
               ? Found{}
               : Found{a * v.object_count + b, no_evaluation};
}

// For the f: X x A -> B in order, the first that not exactly one g: X -> B^A reaches as
// (g x id_A) then evaluation, where g x id_A is the one h: X x A -> B^A x A with h then first =
// first then g and h then second = second; or none. column[x] is the structure's X x A.
template <class Table>
constexpr Unmet unmet_exponential(const ClosedViewOf<Table>& v, std::size_t b, std::size_t x,
                                  ExponentialWitness w, const ProductWitness* column)
{
    const ProductWitness we = column[w.exponential];
    const ProductWitness wx = column[x];
    const Range to_exponential = v.hom(x, w.exponential);
    const Range mediating = v.hom(wx.product, w.evaluated);
    const Range to_b = v.hom(wx.product, b);
    Tally reached(to_b.size());
    for (std::size_t k = to_exponential.first; k < to_exponential.last; ++k) {
        const std::size_t g = v.morphism_at(k);
        const std::size_t first_then_g = v.composite_of(wx.first, g);
        std::size_t matches = 0;
        std::size_t chosen = no_index;
        for (std::size_t j = mediating.first; j < mediating.last; ++j) {
            const std::size_t h = v.morphism_at(j);
            if (v.composite_of(h, we.first) == first_then_g &&
                v.composite_of(h, we.second) == wx.second) {
                ++matches;
                chosen = h;
            }
        }
        // Where there is not exactly one such h, g x id_A is no morphism, and reaches no f.
        if (matches == 1) {
            reached.add(v.offset(v.composite_of(chosen, w.evaluation), to_b), g);
        }
    }
    for (std::size_t f = 0; f < reached.cells; ++f) {
        if (reached.count[f] != 1) {
            return {v.morphism_at(to_b.first + f), no_index, reached.count[f],
                    reached.count[f] == 0 ? no_index : reached.example[f]};
        }
    }
    return {};
}

// With its evaluation, B^A is universal: for every X and f: X x A -> B exactly one g: X -> B^A
// with (g x id_A) then evaluation = f. The evaluation and the products X x A, B^A x A among
// them, are presupposed.
template <class Table>
constexpr Found exponential_at(const ClosedViewOf<Table>& v, std::size_t a, std::size_t b,
                               ExponentialWitness w, const ProductWitness* column)
{
    for (std::size_t x = 0; x < v.object_count; ++x) {
        const ProductWitness wx = column[x];
        const Range to_b = v.hom(wx.product, b);
        if (to_b.size() == 1) {
            // One f to reach, as in a thin category: count the g that reach it, with no grid.
            const ProductWitness we = column[w.exponential];
            const Range to_exponential = v.hom(x, w.exponential);
            const Range mediating = v.hom(wx.product, w.evaluated);
            std::size_t reached = 0;
            for (std::size_t k = to_exponential.first; k < to_exponential.last; ++k) {
                const std::size_t first_then_g = v.composite_of(wx.first, v.morphism_at(k));
                std::size_t matches = 0;
                for (std::size_t j = mediating.first; j < mediating.last; ++j) {
                    const std::size_t h = v.morphism_at(j);
                    matches += v.composite_of(h, we.first) == first_then_g &&
                                       v.composite_of(h, we.second) == wx.second
                                   ? 1
                                   : 0;
                }
                reached += matches == 1 ? 1 : 0;
            }
            if (reached != 1) {
                return {a * v.object_count + b, at_object, x};
            }
        } else if (unmet_exponential(v, b, x, w, column).left != no_index) {
            return {a * v.object_count + b, at_object, x};
        }
    }
    return {};
}

} // namespace Tarvelic::detail
