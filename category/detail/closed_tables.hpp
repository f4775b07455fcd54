// SPDX-License-Identifier: MIT
#pragma once

// The universal properties of a cartesian closed structure on numbers: what the witness names for
// each pair of objects, and each property at one pair, on the tables of a category.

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

// What the witness names for each pair of objects (A, B), A-major, as numbers: ends, and
// positions among the morphisms.
struct PairWitness {
    std::size_t product;     // A x B, as an object
    std::size_t first;       // first<A, B>
    std::size_t second;      // second<A, B>
    std::size_t exponential; // B^A, as an object
    std::size_t evaluated;   // B^A x A, as an object
    std::size_t evaluation;  // evaluation<A, B>
};

// The ways a pair of objects fails a property, in the order they are asked.
enum How : std::size_t { no_object, no_first, no_second, at_object, no_evaluation };

template <class C, class W> struct ClosedTables {
    using Objects = typename C::objects;
    using Morphisms = typename C::morphisms;
    using Homs = ObjectTables<C>;
    static constexpr std::size_t n = Objects::size;
    static constexpr const EndTable<Morphisms::size>& ends = EndsOf<Morphisms>::table;
    static constexpr const CompositeTable<Morphisms::size>& table = Composites<Morphisms>::table;

    template <std::size_t I> using ObjectAt = At<Objects, I>;
    template <class A, class B> using product = typename W::template product<A, B>;
    template <class A, class B> using exponential = typename W::template exponential<A, B>;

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

    template <class A, class B> static constexpr PairWitness witness_at()
    {
        return {object<product<A, B>>,
                index<typename W::template first<A, B>>,
                index<typename W::template second<A, B>>,
                object<exponential<A, B>>,
                object<product<exponential<A, B>, A>>,
                index<typename W::template evaluation<A, B>>};
    }
    template <std::size_t... Is>
    static constexpr Array<PairWitness, n * n> witnesses_of(std::index_sequence<Is...>)
    {
        return {{witness_at<ObjectAt<Is / n>, ObjectAt<Is % n>>()...}};
    }
    static constexpr Array<PairWitness, n* n> witness =
        witnesses_of(std::make_index_sequence<n * n>{});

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

    // The chosen A x B is a product: an object with projections to A and B, and for every
    // f: X -> A and g: X -> B exactly one h: X -> A x B with h then first = f and h then second
    // = g.
    static constexpr Found product_at(std::size_t i)
    {
        const std::size_t a = i / n;
        const std::size_t b = i % n;
        const PairWitness w = witness.at[i];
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
            const std::size_t cells = to_a.size() * to_b.size();
            if (cells == 1) {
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
                continue;
            }
            // Each h meets the one pair it composes to.
            std::size_t* met = new std::size_t[cells + 1]{};
            for (std::size_t k = to_p.first; k < to_p.last; ++k) {
                const std::size_t h_pairs = table.pair_begin[ends.out[k]];
                const std::size_t f = table.composite[h_pairs + first_pairs];
                const std::size_t g = table.composite[h_pairs + second_pairs];
                ++met[(ends.out_position[f] - to_a.first) * to_b.size() +
                      (ends.out_position[g] - to_b.first)];
            }
            bool once = true;
            for (std::size_t cell = 0; cell < cells; ++cell) {
                once = once && met[cell] == 1;
            }
            delete[] met;
            if (!once) {
                return {i, at_object, x};
            }
        }
        return {};
    }
    static constexpr std::size_t product_cost(std::size_t i)
    {
        const PairWitness w = witness.at[i];
        return n + incoming(w.product) + incoming(i / n) * most_incoming(i % n);
    }

    // The evaluation goes from B^A x A to B, both objects.
    static constexpr Found evaluation_at(std::size_t i)
    {
        const PairWitness w = witness.at[i];
        return w.exponential != none && goes_between(w.evaluation, w.evaluated, i % n)
                   ? Found{}
                   : Found{i, no_evaluation};
    }

    // With its evaluation, B^A is universal: for every f: X x A -> B exactly one g: X -> B^A with
    // (g x id_A) then evaluation = f, where g x id_A is the one h: X x A -> B^A x A with h then
    // first = first then g and h then second = second. The projections of B^A x A and of each
    // X x A that is an object must be morphisms between the right objects.
    static constexpr Found exponential_at(std::size_t i)
    {
        const std::size_t a = i / n;
        const std::size_t b = i % n;
        const PairWitness w = witness.at[i];
        if (const Found evaluation = evaluation_at(i); evaluation.item != none) {
            return evaluation;
        }
        const std::size_t e = w.exponential;
        const std::size_t ea = w.evaluated;
        const PairWitness we = witness.at[e * n + a];
        if (!goes_between(we.first, ea, e)) {
            return {i, no_first, e};
        }
        if (!goes_between(we.second, ea, a)) {
            return {i, no_second, e};
        }
        for (std::size_t x = 0; x < n; ++x) {
            const PairWitness wx = witness.at[x * n + a];
            const std::size_t xa = wx.product;
            if (xa == none) {
                continue; // no f: X x A -> B to reach
            }
            if (!goes_between(wx.first, xa, x)) {
                return {i, no_first, x};
            }
            if (!goes_between(wx.second, xa, a)) {
                return {i, no_second, x};
            }
            const Range to_exponential = hom(x, e);
            const Range mediating = hom(xa, ea);
            const Range to_b = hom(xa, b);
            std::size_t* reached = new std::size_t[to_b.size() + 1]{};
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
                    ++reached[ends.out_position[table.composite_of(chosen, w.evaluation)] -
                              to_b.first];
                }
            }
            bool once = true;
            for (std::size_t f = 0; f < to_b.size(); ++f) {
                once = once && reached[f] == 1;
            }
            delete[] reached;
            if (!once) {
                return {i, at_object, x};
            }
        }
        return {};
    }
    static constexpr std::size_t exponential_cost(std::size_t i)
    {
        const PairWitness w = witness.at[i];
        return n + incoming(w.exponential) * (1 + most_incoming(w.evaluated)) + incoming(i % n);
    }
};

} // namespace Tarvelic::detail
