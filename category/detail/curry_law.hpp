// SPDX-License-Identifier: MIT
#pragma once

// curry and uncurry, inverse to each other between X x A -> B and X -> B^A, for every three
// objects, walked in blocks of triples.

#include "../failures.hpp"
#include "../type_list.hpp"
#include "blocks.hpp"
#include "closed_tables.hpp"
#include "composites.hpp"
#include "end_table.hpp"
#include "type_index.hpp"

#include <cstddef>
#include <utility>

namespace Tarvelic::detail {

// An f of some X x A -> B, with X and A.
struct CurryItem {
    std::size_t morphism;
    std::size_t x;
    std::size_t a;
};

// curry and uncurry are inverse bijections where, for every X, A and B, each f: X x A -> B is
// curried into X -> B^A and uncurried back to f, and the two hom-sets are as large: then curry is
// one to one into a set as large, so onto, and uncurry is its inverse on all of X -> B^A. So
// uncurry is asked only of curry's images, half of what asking both ways would instantiate. Where
// every f comes back but X -> B^A is larger, a g that curry does not reach is not given back by
// uncurry then curry, whatever uncurry does.
template <class C, class W> struct CurryLaw {
    using Category = C;
    using Witness = W;
    using Objects = typename C::objects;
    using Morphisms = typename C::morphisms;
    using Tables = ClosedTables<C, W>;
    static constexpr std::size_t n = Tables::n;
    static constexpr const EndTable<Morphisms::size>& ends = EndsOf<Morphisms>::table;

    // The triples X, A, B, X-major, by (x * n + a) * n + b, and their two hom-sets.
    static constexpr std::size_t count = n * n * n;
    static constexpr Range uncurried(std::size_t t)
    {
        return Tables::hom(Tables::products.at[t / n].product, t % n);
    }
    static constexpr Range curried(std::size_t t)
    {
        return Tables::hom(t / (n * n), Tables::exponentials.at[t % (n * n)].exponential);
    }

    // Every f of every hom-set X x A -> B, with X and A, for curry to be asked of;
    // where each triple's items begin, and what each triple costs the walk. Made in one pass over
    // the triples, each hom-set found once.
    static constexpr std::size_t item_count = [] {
        std::size_t total = 0;
        for (std::size_t xa = 0; xa < n * n; ++xa) {
            for (std::size_t b = 0; b < n; ++b) {
                total += Tables::hom(Tables::products.at[xa].product, b).size();
            }
        }
        return total;
    }();
    struct ItemTable {
        Array<std::size_t, count + 1> begin;
        Array<std::size_t, count> cost;
        Array<CurryItem, item_count> items;
    };
    static constexpr ItemTable table = [] {
        ItemTable made{};
        std::size_t i = 0;
        for (std::size_t x = 0, t = 0; x < n; ++x) {
            for (std::size_t a = 0; a < n; ++a) {
                const std::size_t product = Tables::products.at[x * n + a].product;
                for (std::size_t b = 0; b < n; ++b, ++t) {
                    const Range from = Tables::hom(product, b);
                    const Range to = Tables::hom(x, Tables::exponentials.at[a * n + b].exponential);
                    made.begin.at[t] = i;
                    made.cost.at[t] = 1 + from.size() + to.size();
                    for (std::size_t k = from.first; k < from.last; ++k) {
                        made.items.at[i++] = {ends.out[k], x, a};
                    }
                }
            }
        }
        made.begin.at[count] = i;
        return made;
    }();
    static constexpr const Array<std::size_t, count + 1>& item_begin = table.begin;
    static constexpr const Array<CurryItem, item_count>& items = table.items;
    static constexpr std::size_t cost(std::size_t t) { return table.cost.at[t]; }
    static constexpr std::size_t morphism_of(std::size_t i) { return items.at[i].morphism; }
    static constexpr std::size_t x_of(std::size_t i) { return items.at[i].x; }
    static constexpr std::size_t a_of(std::size_t i) { return items.at[i].a; }

    // The members X, A and f of every item as three lists, each one expansion over the items
    // (B is f's target: the hom-sets are found by the ends' numbers, one for each type); then
    // curry is asked of every item in one expansion over the lists at once, and uncurry of what
    // it gives in another. The witness is asked of types only, and each list reads one number of
    // an item by one call: the expressions in a template argument are made again for every item.
    // On the codiscrete category on 32 objects (32768 items), asking the witness of the objects
    // computed from the triple's number in each argument cost GCC 10 KiB an item and clang 14;
    // this way the lists and both asks cost 6 and 10.
    template <std::size_t... Is>
    static auto item_lists(std::index_sequence<Is...>)
        -> TypeList<TypeList<At<Objects, x_of(Is)>...>, TypeList<At<Objects, a_of(Is)>...>,
                    TypeList<At<Morphisms, morphism_of(Is)>...>>;
    using Items = decltype(item_lists(std::make_index_sequence<item_count>{}));
    template <class... Xs, class... As, class... Fs>
    static constexpr auto curry_each(TypeList<TypeList<Xs...>, TypeList<As...>, TypeList<Fs...>>)
    {
        return TypeList<typename W::template curry<Xs, As, typename Fs::target, Fs>...>{};
    }
    using Curried = decltype(curry_each(Items{}));
    // Where each item's curried g is listed, and whether uncurry gives its f back: numbers and
    // flags rather than a pair for each item, which cost GCC a record of its own for every item;
    // both from one expansion, so that the item lists are taken apart once.
    struct Sent {
        Array<std::size_t, item_count> image;
        Array<bool, item_count> back;
    };
    template <class... Xs, class... As, class... Fs, class... Gs>
    static constexpr Sent send_each(TypeList<TypeList<Xs...>, TypeList<As...>, TypeList<Fs...>>,
                                    TypeList<Gs...>)
    {
        return {
            {{position<Morphisms, Gs>..., none}},
            {{std::is_same_v<typename W::template uncurry<Xs, As, typename Fs::target, Gs>, Fs>...,
              false}}};
    }
    static constexpr Sent sent = send_each(Items{}, Curried{});
    static constexpr const Array<std::size_t, item_count>& image = sent.image;
    static constexpr const Array<bool, item_count>& back = sent.back;

    static constexpr Found at(std::size_t t)
    {
        const Range other = curried(t);
        for (std::size_t i = item_begin.at[t]; i < item_begin.at[t + 1]; ++i) {
            const std::size_t curried_to = image.at[i];
            const bool inside = curried_to != none &&
                                other.first <= ends.out_position[curried_to] &&
                                ends.out_position[curried_to] < other.last;
            if (!inside || !back.at[i]) {
                return {t, items.at[i].morphism, 0};
            }
        }
        if (other.size() == uncurried(t).size()) {
            return {};
        }
        // curry is one to one here, so X -> B^A is the larger: find a g it does not reach.
        for (std::size_t k = other.first; k < other.last; ++k) {
            bool reached = false;
            for (std::size_t i = item_begin.at[t]; i < item_begin.at[t + 1]; ++i) {
                reached = reached || image.at[i] == ends.out[k];
            }
            if (!reached) {
                return {t, ends.out[k], 1};
            }
        }
        return {};
    }
};

template <class C, class W, Found F> struct CurryFailureOf {
    using Objects = typename C::objects;
    static constexpr std::size_t n = Objects::size;
    using X = At<Objects, F.item / (n * n)>;
    using A = At<Objects, F.item / n % n>;
    using B = At<Objects, F.item % n>;
    using M = At<typename C::morphisms, F.how>;
    // `at` says which way the walk found it: 0 curry first, 1 uncurry first.
    template <class G> using Curried = typename W::template curry<X, A, B, G>;
    template <class G> using Uncurried = typename W::template uncurry<X, A, B, G>;
    static constexpr auto failure()
    {
        if constexpr (F.at == 0) {
            return std::type_identity<CurryNotInverse<X, A, B, M, CurryWay::curry_first, Curried<M>,
                                                      Uncurried<Curried<M>>>>{};
        } else {
            return std::type_identity<CurryNotInverse<X, A, B, M, CurryWay::uncurry_first,
                                                      Uncurried<M>, Curried<Uncurried<M>>>>{};
        }
    }
    using type = typename decltype(failure())::type;
};
template <class C, class W, Found F>
requires(F.item == none) struct CurryFailureOf<C, W, F> {
    using type = Holds;
};

template <class C, class W> struct CurryUncurry {
    using failure = typename CurryFailureOf<C, W, PairWalk<CurryLaw<C, W>>::found>::type;
};

} // namespace Tarvelic::detail
