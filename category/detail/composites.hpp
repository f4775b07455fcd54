// SPDX-License-Identifier: MIT
#pragma once

// The composite of every pair whose ends meet, computed by the category's own rule once, as the
// position where it is listed. The laws come to the composites in order, each asked only where
// those before it hold: so they are asked only of distinct morphisms whose identities are
// neutral, and every comparison on them is one of positions.

#include "../morphism.hpp"
#include "../type_list.hpp"
#include "blocks.hpp"
#include "end_table.hpp"
#include "law_table.hpp"
#include "type_index.hpp"

#include <cstddef>
#include <utility>

namespace Tarvelic::detail {

struct Pair {
    std::size_t first;
    std::size_t second;
};

// The pairs of a list whose ends meet, numbered by their first morphism and then by the place of
// the second in the out-list of the object where the first ends: those of f from at[f] on.
template <std::size_t M> constexpr Array<std::size_t, M + 1> pair_begins(const EndTable<M>& e)
{
    Array<std::size_t, M + 1> begin{};
    for (std::size_t i = 0; i < M; ++i) {
        begin.at[i + 1] = begin.at[i] + e.out_of(e.target[i]).size();
    }
    return begin;
}

template <std::size_t P, std::size_t M> constexpr Array<Pair, P> list_pairs(const EndTable<M>& e)
{
    Array<Pair, P> pairs{};
    std::size_t p = 0;
    for (std::size_t i = 0; i < M; ++i) {
        const Range next = e.out_of(e.target[i]);
        for (std::size_t k = next.first; k < next.last; ++k) {
            pairs.at[p++] = {i, e.out[k]};
        }
    }
    return pairs;
}

// A view of the composites of a list, for the laws to compose by.
template <std::size_t M> struct CompositeTable {
    const EndTable<M>* ends;
    const std::size_t* pair_begin;
    const std::size_t* composite;

    // The number of the pair (i, j), whose ends meet.
    constexpr std::size_t pair(std::size_t i, std::size_t j) const
    {
        return pair_begin[i] + ends->out_position[j] - ends->out_begin[ends->source[j]];
    }

    // Where the composite of i then j is listed, for a pair whose ends meet.
    constexpr std::size_t composite_of(std::size_t i, std::size_t j) const
    {
        return composite[pair(i, j)];
    }
};

// The composites of a list of distinct morphisms whose identities are neutral, as the laws of a
// category come to them: closure is asked of such a list only, and associativity, and the laws of
// functors and cartesian closed structures, only of a list that is also closed.
template <class Morphisms> struct Composites {
    static constexpr std::size_t m = Morphisms::size;
    static constexpr const EndTable<m>& ends = EndsOf<Morphisms>::table;
    static constexpr Array<std::size_t, m + 1> pair_begin = pair_begins(ends);
    static constexpr std::size_t pair_count = pair_begin.at[m];
    static constexpr Array<Pair, pair_count> pairs = list_pairs<pair_count>(ends);

    // Morphism i is the identity of its source.
    static constexpr bool is_identity(std::size_t i)
    {
        return EndsOf<Morphisms>::identity_at.at[i] == i;
    }
    static constexpr bool with_identity(Pair pair)
    {
        return is_identity(pair.first) || is_identity(pair.second);
    }
    // The pairs with an identity: (id_A, f) and (f, id_B) for each f: A -> B whose identities are
    // listed, and an identity's pair with itself once.
    static constexpr std::size_t with_identity_count = [] {
        const auto& identity_at = EndsOf<Morphisms>::identity_at;
        std::size_t count = 0;
        for (std::size_t i = 0; i < m; ++i) {
            count += (identity_at.at[i] != none ? 1 : 0) + (identity_at.at[m + i] != none ? 1 : 0) -
                     (is_identity(i) ? 1 : 0);
        }
        return count;
    }();
    // The identities are neutral, so a pair with one composes to its other member, and the rule
    // need be asked only of the other pairs. That pays where the pairs with an identity are many,
    // as in a category with few composites; where they are few, listing the others costs more
    // than the rule calls it saves.
    static constexpr bool skips_identities = 2 * with_identity_count >= pair_count;
    // The pairs the rule is asked of, where it is not asked of all.
    static constexpr std::size_t ruled_count =
        skips_identities ? pair_count - with_identity_count : 0;
    static constexpr Array<std::size_t, ruled_count> ruled = [] {
        Array<std::size_t, ruled_count> chosen{};
        for (std::size_t p = 0, count = 0; count < ruled_count; ++p) {
            if (!with_identity(pairs.at[p])) {
                chosen.at[count++] = p;
            }
        }
        return chosen;
    }();
    template <std::size_t... Rs>
    static auto ruled_pairs(std::index_sequence<Rs...>) -> std::index_sequence<ruled.at[Rs]...>;

    // The members of pair p, for template arguments: clang reads them through a call with fewer
    // steps than as the member of an array element.
    static constexpr std::size_t first_of(std::size_t p) { return pairs.at[p].first; }
    static constexpr std::size_t second_of(std::size_t p) { return pairs.at[p].second; }

    // The rule is asked once for each of those pairs, as TryCompose would, without asking again
    // whether the ends meet; where the composite is listed.
    template <std::size_t... Ps>
    static constexpr Array<std::size_t, sizeof...(Ps)> compose_pairs(std::index_sequence<Ps...>)
    {
        return {
            {position<Morphisms,
                      RuleComposite<At<Morphisms, first_of(Ps)>, At<Morphisms, second_of(Ps)>>>...,
             none}};
    }
    // A pair with an identity takes the other's position.
    static constexpr Array<std::size_t, pair_count> compose()
    {
        if constexpr (!skips_identities) {
            return compose_pairs(std::make_index_sequence<pair_count>{});
        } else {
            const Array<std::size_t, ruled_count> by_rule =
                compose_pairs(decltype(ruled_pairs(std::make_index_sequence<ruled_count>{})){});
            Array<std::size_t, pair_count> numbers{};
            for (std::size_t p = 0, r = 0; p < pair_count; ++p) {
                const Pair pair = pairs.at[p];
                if (!with_identity(pair)) {
                    numbers.at[p] = by_rule.at[r++];
                } else {
                    numbers.at[p] = is_identity(pair.first) ? pair.second : pair.first;
                }
            }
            return numbers;
        }
    }
    static constexpr Array<std::size_t, pair_count> composite = compose();

    static constexpr CompositeTable<m> table{&ends, pair_begin.at, composite.at};

    // Where each morphism stands among those out of its source, and the identity of each
    // object (none where it is not listed), for the walks of law_table.hpp.
    static constexpr Array<std::size_t, m> rank = [] {
        Array<std::size_t, m> at{};
        for (std::size_t i = 0; i < m; ++i) {
            at.at[i] = ends.out_position[i] - ends.out_begin[ends.source[i]];
        }
        return at;
    }();
    static constexpr Array<std::size_t, 2 * m> identity = [] {
        Array<std::size_t, 2 * m> at{};
        for (std::size_t x = 0; x < ends.object_count; ++x) {
            at.at[x] = none;
        }
        for (std::size_t i = 0; i < m; ++i) {
            if (is_identity(i)) {
                at.at[ends.source[i]] = i;
            }
        }
        return at;
    }();
    static constexpr LawTable law_table{
        ends.object_count, m,        ends.source, ends.target,   identity.at,
        ends.out_begin,    ends.out, rank.at,     pair_begin.at, composite.at};

    // The first pair whose composite is not listed, or not from the first's source to the
    // second's target: item f, right g, left the composite.
    struct Closure {
        static constexpr std::size_t count = m;
        static constexpr std::size_t cost(std::size_t f)
        {
            return law_table.out_count(ends.target[f]) + 1;
        }
        static constexpr TableFound walk(std::size_t first, std::size_t last)
        {
            return first_unclosed(law_table, first, last);
        }
    };
    static constexpr TableFound unclosed = BlockWalk<Closure>::found;
};

} // namespace Tarvelic::detail
