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
#include <type_traits>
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

// F then G by the rule, as TryCompose would without asking again whether the ends meet; but a pair
// with an identity, which is neutral wherever composites are asked for, is its other member and
// costs no rule.
template <class F, class G> struct NeutralOrImpl {
    using type = RuleComposite<F, G>;
};
template <class F, class O> struct NeutralOrImpl<F, Identity<O>> {
    using type = F;
};
template <class O, class G> struct NeutralOrImpl<Identity<O>, G> {
    using type = G;
};
template <class O, class P> struct NeutralOrImpl<Identity<O>, Identity<P>> {
    using type = Identity<O>;
};
template <class F, class G> using NeutralOr = typename NeutralOrImpl<F, G>::type;

// The same for a whole row F then Gs..., where F is no identity, in one substitution. Asking of
// the row at once costs the compilers far less than asking of each pair whether the rule gives it
// a type; a row that fails is asked again pair by pair, so that the build stops at one error that
// names the pair. F then an identity is asked of the rule too (the identity law has asked it
// before, and found F): choosing the identity's other member for each pair through a class of two
// flags cost GCC a third of the time of the 256 maps on four points. Clang substitutes an alias
// anew wherever it is named, and the rule with it, so there the row is substituted once, as the
// return type of a call (NoComposites where some pair has none); GCC keeps what the rule gave,
// and asks the row in a requires-expression and then names it again, some percent faster than
// through the call on the large codiscrete categories.
struct NoComposites {};
template <class F, class... Gs>
auto row_composites(TypeList<Gs...>) -> TypeList<RuleGives<F, Gs>...>;
template <class F> NoComposites row_composites(...);
template <class F, class Gs> struct RowCompositesOf {
    using type = decltype(row_composites<F>(Gs{}));
};
template <class F, class Gs> using RowComposites = typename RowCompositesOf<F, Gs>::type;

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
    // The members of pair p, for template arguments: clang reads them through a call with fewer
    // steps than as the member of an array element.
    static constexpr std::size_t first_of(std::size_t p) { return pairs.at[p].first; }
    static constexpr std::size_t second_of(std::size_t p) { return pairs.at[p].second; }

    // The morphisms out of object Y, in the order of the out-list, as a list to expand the
    // rule over: a row of composites is then one pack expansion, and no pair looks a member up.
    template <std::size_t Y, std::size_t... Ks>
    static auto out_members(std::index_sequence<Ks...>)
        -> TypeList<At<Morphisms, ends.out[ends.out_begin[Y] + Ks]>...>;
    template <std::size_t Y>
    using OutOf = decltype(out_members<Y>(std::make_index_sequence<ends.out_of(Y).size()>{}));

    // Where each of Cs is listed, into `row`.
    template <class... Cs> static constexpr void place_row(TypeList<Cs...>, std::size_t* row)
    {
        const std::size_t composites[] = {position<Morphisms, Cs>..., none};
        for (std::size_t k = 0; k < sizeof...(Cs); ++k) {
            row[k] = composites[k];
        }
    }
    // Row F: where F then G is listed, for every G out of F's target, into `row`.
    template <class F, class... Gs>
    static constexpr void compose_row(TypeList<Gs...>, std::size_t* row)
    {
        if constexpr (is_identity_morphism<F>) {
            // The identity law holds by now: id then G is G.
            place_row(TypeList<Gs...>{}, row);
#if defined(__clang__)
        } else if constexpr (!std::is_same_v<RowComposites<F, TypeList<Gs...>>, NoComposites>) {
            place_row(RowComposites<F, TypeList<Gs...>>{}, row);
#else
        } else if constexpr (requires { typename TypeList<RuleGives<F, Gs>...>; }) {
            place_row(TypeList<RuleGives<F, Gs>...>{}, row);
#endif
        } else {
            place_row(TypeList<NeutralOr<F, Gs>...>{}, row);
        }
    }
    template <std::size_t... Fs>
    static constexpr Array<std::size_t, pair_count> compose(std::index_sequence<Fs...>)
    {
        Array<std::size_t, pair_count> numbers{};
        // A list rather than a fold, which clang nests once for each member.
        const bool rows[] = {(compose_row<At<Morphisms, Fs>>(OutOf<ends.target[Fs]>{},
                                                             numbers.at + pair_begin.at[Fs]),
                              true)...,
                             true};
        static_cast<void>(rows);
        return numbers;
    }
    static constexpr Array<std::size_t, pair_count> composite =
        compose(std::make_index_sequence<m>{});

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
    // The target at each place of the out-lists, and the ends as one number.
    struct Ends {
        Array<std::size_t, m> out_target;
        Array<std::size_t, m> ends_key;
    };
    static constexpr Ends ends_numbers = [] {
        Ends r{};
        number_ends(ends.object_count, m, ends.source, ends.target, ends.out, r.out_target.at,
                    r.ends_key.at);
        return r;
    }();
    static constexpr LawTable law_table{ends.object_count,
                                        m,
                                        ends.source,
                                        ends.target,
                                        identity.at,
                                        ends.out_begin,
                                        ends.out,
                                        rank.at,
                                        pair_begin.at,
                                        composite.at,
                                        ends_numbers.out_target.at,
                                        ends_numbers.ends_key.at};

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
