// SPDX-License-Identifier: MIT
#pragma once

// The cartesian closed structure that a witness names, as numbers on the tables of a category:
// what it names for a pair of objects, and the view of the category's tables that the walks of
// closed_walks.hpp take. The walks are shared by every witness on one category; a witness is
// asked only for the pairs a question touches, so that a question about one pair costs that pair.

#include "../type_list.hpp"
#include "blocks.hpp"
#include "closed_walks.hpp"
#include "composites.hpp"
#include "end_table.hpp"
#include "object_tables.hpp"
#include "type_index.hpp"

#include <cstddef>
#include <type_traits>
#include <utility>

namespace Tarvelic::detail {

template <class C> struct ClosedWalks {
    using Objects = typename C::objects;
    using Morphisms = typename C::morphisms;
    using Homs = ObjectTables<C>;
    static constexpr std::size_t n = Objects::size;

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

    // The objects in the order of C's, their hom-sets from the table of ranges, and the
    // composites by the category's rule. The terminal walk reads hom-sets alone, and is asked
    // of lists that need be no category: its view asks for no composite.
    static constexpr ClosedView homs{nullptr, n, Homs::end_of.at, Homs::homs.at, true, true};
    static constexpr ClosedView view{
        &Composites<Morphisms>::law_table, n, Homs::end_of.at, Homs::homs.at, true, true};

    // The hom-set between two objects, read from the table, for curry and uncurry.
    static constexpr Range hom(std::size_t x, std::size_t y)
    {
        return x == none || y == none ? Range{0, 0} : Homs::homs.at[x * n + y];
    }

    // The costs of the walks at a pair, for cutting them into blocks.
    static constexpr std::size_t incoming(std::size_t y)
    {
        return y == none ? 0 : Homs::incoming.at[y].total;
    }
    static constexpr std::size_t most_incoming(std::size_t y)
    {
        return y == none ? 0 : Homs::incoming.at[y].most;
    }
    static constexpr std::size_t product_cost(std::size_t a, std::size_t b, ProductWitness w)
    {
        return n + incoming(w.product) + incoming(a) * most_incoming(b);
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
