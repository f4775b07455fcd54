// SPDX-License-Identifier: MIT
#pragma once

// A list of morphisms as a table of numbers, built once: the ends of every morphism as object
// numbers, and the morphisms out of each object grouped by target, so that a hom-set is a range
// and the pairs whose ends meet are found by walking the out-lists. Exact for any list.

#include "../morphism.hpp"
#include "../type_list.hpp"
#include "type_index.hpp"
#include "walk_values.hpp"

#include <cstddef>
#include <utility>

namespace Tarvelic::detail {

// Plain arrays, each with one entry more than it needs so that none is empty: the walks index
// them in their innermost loops, where a call to std::array's operator[] costs more than the
// work.
template <class T, std::size_t N> struct Array {
    T at[N + 1]{};
};

template <std::size_t M> struct EndTable {
    // The distinct ends, numbered in the order in which they first appear.
    std::size_t object_count = 0;
    std::size_t source[M + 1]{};
    std::size_t target[M + 1]{};
    // The morphisms grouped by source, then by target, each group in list order: those from
    // object x stand in out from out_begin[x] to out_begin[x + 1].
    std::size_t out_begin[2 * M + 2]{};
    std::size_t out[M + 1]{};
    // Where each morphism stands in out.
    std::size_t out_position[M + 1]{};

    constexpr Range out_of(std::size_t x) const
    {
        return x == none ? Range{0, 0} : Range{out_begin[x], out_begin[x + 1]};
    }

    // The first place in from's range whose target is not below `to`.
    constexpr std::size_t lower_bound(Range from, std::size_t to) const
    {
        while (from.first < from.last) {
            const std::size_t middle = from.first + (from.last - from.first) / 2;
            if (target[out[middle]] < to) {
                from.first = middle + 1;
            } else {
                from.last = middle;
            }
        }
        return from.first;
    }

    // The morphisms from x to y, as a range of out.
    constexpr Range hom(std::size_t x, std::size_t y) const
    {
        if (x == none || y == none) {
            return {0, 0};
        }
        const Range from = out_of(x);
        return {lower_bound(from, y), lower_bound(from, y + 1)};
    }

    // Whether morphism i goes from x to y.
    constexpr bool goes_between(std::size_t i, std::size_t x, std::size_t y) const
    {
        return i != none && source[i] == x && target[i] == y;
    }
};

// The table whose ends are numbered, with its out-lists grouped.
template <std::size_t M> constexpr EndTable<M> with_out_lists(EndTable<M> table)
{
    // Two stable counting sorts, by target and then by source, give the out-lists.
    std::size_t by_target[M + 1]{};
    std::size_t next[2 * M + 2]{};
    for (std::size_t i = 0; i < M; ++i) {
        ++next[table.target[i] + 1];
    }
    for (std::size_t x = 0; x < table.object_count; ++x) {
        next[x + 1] += next[x];
    }
    for (std::size_t i = 0; i < M; ++i) {
        by_target[next[table.target[i]]++] = i;
    }
    for (std::size_t i = 0; i < M; ++i) {
        ++table.out_begin[table.source[i] + 1];
    }
    for (std::size_t x = 0; x < table.object_count; ++x) {
        table.out_begin[x + 1] += table.out_begin[x];
        next[x] = table.out_begin[x];
    }
    for (std::size_t k = 0; k < M; ++k) {
        const std::size_t i = by_target[k];
        table.out_position[i] = next[table.source[i]];
        table.out[next[table.source[i]]++] = i;
    }
    return table;
}

template <class List> struct EndsOf;
template <class... Ms> struct EndsOf<TypeList<Ms...>> {
    static constexpr std::size_t m = sizeof...(Ms);
    using List = TypeList<Ms...>;
    // Every end as it stands, the sources and then the targets.
    using Ends = TypeList<typename Ms::source..., typename Ms::target...>;

    // An end is known by where its identity stands in the list, a lookup in the index that the
    // laws build anyway; an end whose identity is not listed once, by m and then where it stands
    // among the distinct such ends.
    static constexpr Array<std::size_t, 2 * m> identity_at{
        {position_of<Identity<typename Ms::source>>(index_of<List>)...,
         position_of<Identity<typename Ms::target>>(index_of<List>)..., none}};
    static constexpr std::size_t others = [] {
        std::size_t count = 0;
        for (std::size_t k = 0; k < 2 * m; ++k) {
            count += identity_at.at[k] == none ? 1 : 0;
        }
        return count;
    }();
    static constexpr Array<std::size_t, others> other_at = [] {
        Array<std::size_t, others> at{};
        std::size_t count = 0;
        for (std::size_t k = 0; k < 2 * m; ++k) {
            if (identity_at.at[k] == none) {
                at.at[count++] = k;
            }
        }
        return at;
    }();
    template <std::size_t... Os>
    static auto other_ends(std::index_sequence<Os...>) -> TypeList<At<Ends, other_at.at[Os]>...>;
    using Others = Distinct<decltype(other_ends(std::make_index_sequence<others>{}))>;

    template <class T> static constexpr std::size_t key_of()
    {
        constexpr std::size_t identity = position<List, Identity<T>>;
        if constexpr (identity != none) {
            return identity;
        } else {
            constexpr std::size_t other = position<Others, T>;
            return other == none ? none : m + other;
        }
    }
    template <std::size_t... Os>
    static constexpr Array<std::size_t, others> other_keys(std::index_sequence<Os...>)
    {
        return {{key_of<At<Ends, other_at.at[Os]>>()..., none}};
    }

    // The ends are numbered by their keys, in the order in which they first stand: source and
    // target of the first morphism, then the next.
    static constexpr EndTable<m> table = [] {
        EndTable<m> numbered{};
        std::size_t key[2 * m + 1]{};
        const Array<std::size_t, others> other_key = other_keys(std::make_index_sequence<others>{});
        for (std::size_t k = 0, o = 0; k < 2 * m; ++k) {
            key[k] = identity_at.at[k] != none ? identity_at.at[k] : other_key.at[o++];
        }
        // Keys run below m, for the identities, and below 3m for the other ends.
        std::size_t number_of_key[3 * m + 1]{};
        for (std::size_t k = 0; k <= 3 * m; ++k) {
            number_of_key[k] = none;
        }
        auto number = [&](std::size_t key) {
            if (number_of_key[key] == none) {
                number_of_key[key] = numbered.object_count++;
            }
            return number_of_key[key];
        };
        for (std::size_t i = 0; i < m; ++i) {
            numbered.source[i] = number(key[i]);
            numbered.target[i] = number(key[m + i]);
        }
        return with_out_lists(numbered);
    }();

    // The distinct ends, each where its number says, for the lookup of an object's number.
    static constexpr Array<std::size_t, 2 * m> first_end = [] {
        Array<std::size_t, 2 * m> first{};
        for (std::size_t i = m; i-- > 0;) {
            first.at[table.target[i]] = m + i;
            first.at[table.source[i]] = i;
        }
        return first;
    }();
    template <std::size_t... Xs>
    static auto distinct_ends(std::index_sequence<Xs...>)
        -> TypeList<At<Ends, first_end.at[Xs]>...>;
    using Objects = decltype(distinct_ends(std::make_index_sequence<table.object_count>{}));
};

// The object number of a type among the ends of the list; none where no morphism touches it.
template <class Morphisms, class Object>
inline constexpr std::size_t end_number = position<typename EndsOf<Morphisms>::Objects, Object>;

// The morphisms of the list from Source to Target, in the order of the list, from the tables.
template <class Morphisms, class Source, class Target> struct HomOf {
    static constexpr Range range =
        EndsOf<Morphisms>::table.hom(end_number<Morphisms, Source>, end_number<Morphisms, Target>);
    template <std::size_t... Ks>
    static auto members(std::index_sequence<Ks...>)
        -> TypeList<At<Morphisms, EndsOf<Morphisms>::table.out[range.first + Ks]>...>;
    using type = decltype(members(std::make_index_sequence<range.size()>{}));
};

} // namespace Tarvelic::detail
