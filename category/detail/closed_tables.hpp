// SPDX-License-Identifier: MIT
#pragma once

// The universal properties of a cartesian closed structure on numbers: what the witness names for
// a pair of objects, and each property at one pair, on the tables of a category. The walks are
// shared by every witness on one category; a witness is asked only for the pairs a question
// touches, so that a question about one pair costs that pair.

#include "../type_list.hpp"
#include "blocks.hpp"
#include "composites.hpp"
#include "end_table.hpp"
#include "object_tables.hpp"
#include "type_index.hpp"

#include <cstddef>
#include <type_traits>
#include <utility>

namespace Tarvelic::detail {

// What the witness names for the product of a pair of objects, as numbers: the product's place
// among the objects, and the projections' among the morphisms.
struct ProductWitness {
    std::size_t product; // A x B, as an object
    std::size_t first;   // first<A, B>
    std::size_t second;  // second<A, B>
};

// What the witness names for the exponential of a pair of objects.
struct ExponentialWitness {
    std::size_t exponential; // B^A, as an object
    std::size_t evaluated;   // B^A x A, as an object
    std::size_t evaluation;  // evaluation<A, B>
};

// The ways a pair of objects fails a property, in the order they are asked.
enum How : std::size_t { no_object, no_first, no_second, at_object, no_evaluation };

// Where a universal property fails at an object: the first morphism (or pair of morphisms) that
// has not exactly one mediating morphism, how many it has, and one of them.
struct Unmet {
    std::size_t left = none;  // f: X -> A, or f: X x A -> B
    std::size_t right = none; // g: X -> B, for a product
    std::size_t count = 0;
    std::size_t example = none;
};

template <class C> struct ClosedWalks {
    using Objects = typename C::objects;
    using Morphisms = typename C::morphisms;
    using Homs = ObjectTables<C>;
    static constexpr std::size_t n = Objects::size;
    static constexpr const EndTable<Morphisms::size>& ends = EndsOf<Morphisms>::table;
    static constexpr const CompositeTable<Morphisms::size>& table = Composites<Morphisms>::table;

    template <std::size_t I> using ObjectAt = At<Objects, I>;

    // Where a type stands among the objects, none where it is none of them.
    template <class T>
    static constexpr std::size_t object = [] {
        constexpr std::size_t end = end_number<Morphisms, T>;
        if constexpr (end == none) {
            return none;
        } else {
            return Homs::object_at.at[end];
        }
    }();
    template <class M> static constexpr std::size_t index = position<Morphisms, M>;

    static constexpr Range hom(std::size_t x, std::size_t y)
    {
        return x == none || y == none ? Range{0, 0} : Homs::homs.at[x * n + y];
    }
    // Morphism i goes from object x to object y.
    static constexpr bool goes_between(std::size_t i, std::size_t x, std::size_t y)
    {
        return x != none && y != none &&
               ends.goes_between(i, Homs::end_of.at[x], Homs::end_of.at[y]);
    }
    static constexpr std::size_t incoming(std::size_t y)
    {
        return y == none ? 0 : Homs::incoming.at[y].total;
    }
    static constexpr std::size_t most_incoming(std::size_t y)
    {
        return y == none ? 0 : Homs::incoming.at[y].most;
    }
    // Where f stands in the hom-set that starts at `from`.
    static constexpr std::size_t offset(std::size_t f, const Range& from)
    {
        return ends.out_position[f] - from.first;
    }

    // For f: X -> A and g: X -> B, each cell of the grid, the first whose number of h: X -> A x B
    // with h then first = f and h then second = g is not one; or none.
    static constexpr Unmet unmet_product(std::size_t a, std::size_t b, std::size_t x,
                                         ProductWitness w)
    {
        const Range to_a = hom(x, a);
        const Range to_b = hom(x, b);
        const Range to_p = hom(x, w.product);
        const std::size_t cells = to_a.size() * to_b.size();
        std::size_t* met = new std::size_t[cells + 1]{};
        std::size_t* example = new std::size_t[cells + 1]{};
        for (std::size_t k = to_p.first; k < to_p.last; ++k) {
            const std::size_t h = ends.out[k];
            const std::size_t cell = offset(table.composite_of(h, w.first), to_a) * to_b.size() +
                                     offset(table.composite_of(h, w.second), to_b);
            example[cell] = h;
            ++met[cell];
        }
        Unmet found{};
        for (std::size_t cell = 0; cell < cells && found.left == none; ++cell) {
            if (met[cell] != 1) {
                found = {ends.out[to_a.first + cell / to_b.size()],
                         ends.out[to_b.first + cell % to_b.size()], met[cell],
                         met[cell] == 0 ? none : example[cell]};
            }
        }
        delete[] met;
        delete[] example;
        return found;
    }

    // The chosen A x B is a product: an object with projections to A and B, and for every
    // f: X -> A and g: X -> B exactly one h: X -> A x B with h then first = f and h then second
    // = g.
    static constexpr Found product_at(std::size_t a, std::size_t b, ProductWitness w)
    {
        const std::size_t i = a * n + b;
        if (w.product == none) {
            return {i, no_object};
        }
        if (!goes_between(w.first, w.product, a)) {
            return {i, no_first};
        }
        if (!goes_between(w.second, w.product, b)) {
            return {i, no_second};
        }
        const std::size_t first_pairs =
            ends.out_position[w.first] - ends.out_begin[ends.source[w.first]];
        const std::size_t second_pairs =
            ends.out_position[w.second] - ends.out_begin[ends.source[w.second]];
        for (std::size_t x = 0; x < n; ++x) {
            const Range to_a = hom(x, a);
            const Range to_b = hom(x, b);
            const Range to_p = hom(x, w.product);
            if (to_a.size() * to_b.size() == 1) {
                // One pair to meet, the common case of a thin category: no grid.
                std::size_t met = 0;
                for (std::size_t k = to_p.first; k < to_p.last; ++k) {
                    const std::size_t h_pairs = table.pair_begin[ends.out[k]];
                    met += table.composite[h_pairs + first_pairs] == ends.out[to_a.first] &&
                                   table.composite[h_pairs + second_pairs] == ends.out[to_b.first]
                               ? 1
                               : 0;
                }
                if (met != 1) {
                    return {i, at_object, x};
                }
            } else if (unmet_product(a, b, x, w).left != none) {
                return {i, at_object, x};
            }
        }
        return {};
    }
    static constexpr std::size_t product_cost(std::size_t a, std::size_t b, ProductWitness w)
    {
        return n + incoming(w.product) + incoming(a) * most_incoming(b);
    }

    // The evaluation goes from B^A x A to B, both objects.
    static constexpr Found evaluation_at(std::size_t a, std::size_t b, ExponentialWitness w)
    {
        return w.exponential != none && goes_between(w.evaluation, w.evaluated, b)
                   ? Found{}
                   : Found{a * n + b, no_evaluation};
    }

    // For the f: X x A -> B in order, the first that not exactly one g: X -> B^A reaches as
    // (g x id_A) then evaluation, where g x id_A is the one h: X x A -> B^A x A with h then first
    // = first then g and h then second = second; or none. Column x is the witness for X x A,
    // and the products are those of the witness.
    static constexpr Unmet unmet_exponential(std::size_t b, std::size_t x, ExponentialWitness w,
                                             const Array<ProductWitness, n>& column)
    {
        const ProductWitness we = column.at[w.exponential];
        const ProductWitness wx = column.at[x];
        const Range to_exponential = hom(x, w.exponential);
        const Range mediating = hom(wx.product, w.evaluated);
        const Range to_b = hom(wx.product, b);
        std::size_t* reached = new std::size_t[to_b.size() + 1]{};
        std::size_t* example = new std::size_t[to_b.size() + 1]{};
        for (std::size_t k = to_exponential.first; k < to_exponential.last; ++k) {
            const std::size_t g = ends.out[k];
            const std::size_t first_then_g = table.composite_of(wx.first, g);
            std::size_t matches = 0;
            std::size_t chosen = none;
            for (std::size_t j = mediating.first; j < mediating.last; ++j) {
                const std::size_t h = ends.out[j];
                if (table.composite_of(h, we.first) == first_then_g &&
                    table.composite_of(h, we.second) == wx.second) {
                    ++matches;
                    chosen = h;
                }
            }
            // Where there is not exactly one such h, g x id_A is no morphism, and reaches no f.
            if (matches == 1) {
                const std::size_t f = offset(table.composite_of(chosen, w.evaluation), to_b);
                example[f] = g;
                ++reached[f];
            }
        }
        Unmet found{};
        for (std::size_t f = 0; f < to_b.size() && found.left == none; ++f) {
            if (reached[f] != 1) {
                found = {ends.out[to_b.first + f], none, reached[f],
                         reached[f] == 0 ? none : example[f]};
            }
        }
        delete[] reached;
        delete[] example;
        return found;
    }

    // With its evaluation, B^A is universal: for every X and f: X x A -> B exactly one
    // g: X -> B^A with (g x id_A) then evaluation = f. The evaluation and the products X x A,
    // B^A x A among them, are presupposed.
    static constexpr Found exponential_at(std::size_t a, std::size_t b, ExponentialWitness w,
                                          Array<ProductWitness, n> column)
    {
        for (std::size_t x = 0; x < n; ++x) {
            if (unmet_exponential(b, x, w, column).left != none) {
                return {a * n + b, at_object, x};
            }
        }
        return {};
    }
    static constexpr std::size_t exponential_cost(std::size_t b, ExponentialWitness w)
    {
        return n + incoming(w.exponential) * (1 + most_incoming(w.evaluated)) + incoming(b);
    }
};

// What a witness W names, as numbers on the tables of C. Each entry is an expression in a pack,
// not a function of its own: the object and morphism numbers are looked up by type and shared by
// every witness that names the same, and nothing named after the witness is made per pair.
template <class C, class W> struct WitnessOf {
    using Walks = ClosedWalks<C>;
    template <class A, class B> using product = typename W::template product<A, B>;
    template <class A, class B> using exponential = typename W::template exponential<A, B>;
    template <class A, class B>
    static constexpr ProductWitness product_at{
        Walks::template object<product<A, B>>,
        Walks::template index<typename W::template first<A, B>>,
        Walks::template index<typename W::template second<A, B>>};
    template <class A, class B>
    static constexpr ExponentialWitness exponential_at{
        Walks::template object<exponential<A, B>>,
        Walks::template object<product<exponential<A, B>, A>>,
        Walks::template index<typename W::template evaluation<A, B>>};

    // The products X x A for every X, in the order of the objects.
    template <class A, class... Xs>
    static constexpr Array<ProductWitness, Walks::n> column_of(TypeList<Xs...>)
    {
        return {{product_at<Xs, A>..., ProductWitness{}}};
    }
    template <class A>
    static constexpr Array<ProductWitness, Walks::n> column = column_of<A>(typename C::objects{});
};

// What W names for every pair of objects (A, B), A-major, for the laws over all pairs.
template <class C, class W> struct ClosedTables : ClosedWalks<C> {
    using Walks = ClosedWalks<C>;
    using Named = WitnessOf<C, W>;
    static constexpr std::size_t n = Walks::n;
    template <std::size_t I> using ObjectAt = At<typename C::objects, I>;

    template <std::size_t... Is>
    static constexpr Array<ProductWitness, n * n> products_of(std::index_sequence<Is...>)
    {
        return {{Named::template product_at<ObjectAt<Is / n>, ObjectAt<Is % n>>...}};
    }
    template <std::size_t... Is>
    static constexpr Array<ExponentialWitness, n * n> exponentials_of(std::index_sequence<Is...>)
    {
        return {{Named::template exponential_at<ObjectAt<Is / n>, ObjectAt<Is % n>>...}};
    }
    static constexpr Array<ProductWitness, n* n> products =
        products_of(std::make_index_sequence<n * n>{});
    static constexpr Array<ExponentialWitness, n* n> exponentials =
        exponentials_of(std::make_index_sequence<n * n>{});

    // The products X x A for every X, for a pair whose first object is a: every n-th entry.
    static constexpr Array<Array<ProductWitness, n>, n> columns = [] {
        Array<Array<ProductWitness, n>, n> by_a{};
        for (std::size_t a = 0; a < n; ++a) {
            for (std::size_t x = 0; x < n; ++x) {
                by_a.at[a].at[x] = products.at[x * n + a];
            }
        }
        return by_a;
    }();
};

} // namespace Tarvelic::detail
