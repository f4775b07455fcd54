#pragma once

// A list of morphisms as tables of numbers, built once, on which the laws are decided inside
// constant evaluation:
// - the ends of every morphism as object numbers, and the morphisms out of each object grouped by
//   target, so that a hom-set is a range and the pairs whose ends meet are found by walking the
//   out-lists;
// - the composite of every such pair, computed by the category's own rule once, as the position
//   where it is listed;
// - for a list whose composites are all listed with the right ends, a set of generators, so that
//   associativity is walked only over the triples whose middle is one of them.
// The laws come to the composites in order, each asked only where those before it hold: so the
// tables are asked only of distinct morphisms whose identities are neutral, and associativity
// only where every composite is listed; every comparison is then one of positions.

#include "morphism.hpp"
#include "type_index.hpp"
#include "type_list.hpp"

#include <cstddef>
#include <type_traits>
#include <utility>

namespace Tarvelic::detail {

struct Range {
    std::size_t first;
    std::size_t last;
    constexpr std::size_t size() const { return last - first; }
};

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

// As many composable triples as one constant evaluation walks: each evaluation has a budget of
// steps (clang's -fconstexpr-steps), so associativity is decided in blocks of pairs.
inline constexpr std::size_t triples_per_block = std::size_t{1} << 11;

struct Triple {
    std::size_t f = none;
    std::size_t g = none;
    std::size_t h = none;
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

    // The first pair whose composite is not listed, or not from the first's source to the
    // second's target; none where every composite is.
    static constexpr std::size_t unclosed = [] {
        for (std::size_t p = 0; p < pair_count; ++p) {
            const std::size_t fg = composite.at[p];
            if (fg == none || ends.source[fg] != ends.source[pairs.at[p].first] ||
                ends.target[fg] != ends.target[pairs.at[p].second]) {
                return p;
            }
        }
        return none;
    }();
};

// The generators of a closed list, and associativity walked in blocks over the triples whose
// middle is one of them. Apart from Composites, whose members are built as soon as it is named,
// so that they are built only for a list that is closed.
template <class Morphisms> struct Generators {
    using Tables = Composites<Morphisms>;
    static constexpr std::size_t m = Tables::m;
    static constexpr const EndTable<m>& ends = Tables::ends;
    static constexpr std::size_t pair_count = Tables::pair_count;
    static constexpr const auto& pairs = Tables::pairs;
    static constexpr const auto& pair_begin = Tables::pair_begin;
    static constexpr const auto& composite = Tables::composite;
    static constexpr const CompositeTable<m>& table = Tables::table;

    // Morphisms that give every morphism as a composite of them, chosen in list order: one that
    // those before it do not give joins them. The given morphisms are kept in a list for each
    // object they end at, so that a new generator meets only those it composes with: each
    // composable pair is composed at most twice, and the cost is that of the pairs, not of m
    // times the number chosen (all m, in a category with few composites).
    static constexpr Array<bool, m> generator = [] {
        Array<bool, m> chosen{};
        bool given[m + 1]{};
        std::size_t queue[m + 1]{};
        // The given morphisms that end at x: ending_at[x], then next_ending[i] from each i.
        std::size_t ending_at[2 * m + 1]{};
        std::size_t next_ending[m + 1]{};
        for (std::size_t x = 0; x < ends.object_count; ++x) {
            ending_at[x] = none;
        }
        std::size_t queued = 0;
        std::size_t done = 0;
        auto give = [&](std::size_t i) {
            if (!given[i]) {
                given[i] = true;
                queue[queued++] = i;
                next_ending[i] = ending_at[ends.target[i]];
                ending_at[ends.target[i]] = i;
            }
        };
        for (std::size_t g = 0; g < m; ++g) {
            if (given[g]) {
                continue;
            }
            chosen.at[g] = true;
            // Those not yet done meet g again below; giving is idempotent.
            for (std::size_t f = ending_at[ends.source[g]]; f != none; f = next_ending[f]) {
                give(table.composite_of(f, g));
            }
            give(g);
            for (; done < queued; ++done) {
                const std::size_t r = queue[done];
                const Range next = ends.out_of(ends.target[r]);
                for (std::size_t k = next.first; k < next.last; ++k) {
                    if (chosen.at[ends.out[k]]) {
                        give(table.composite_of(r, ends.out[k]));
                    }
                }
            }
        }
        return chosen;
    }();

    // The pairs (f, g) whose triples (f, g, h) are walked: those with g among the generators.
    // The middles g for which every such triple holds are closed under composition (Light's
    // associativity test), so they are all morphisms once they hold the generators.
    static constexpr std::size_t walked_count = [] {
        std::size_t count = 0;
        for (std::size_t p = 0; p < pair_count; ++p) {
            count += generator.at[pairs.at[p].second] ? 1 : 0;
        }
        return count;
    }();
    static constexpr Array<std::size_t, walked_count> walked = [] {
        Array<std::size_t, walked_count> chosen{};
        std::size_t count = 0;
        for (std::size_t p = 0; p < pair_count; ++p) {
            if (generator.at[pairs.at[p].second]) {
                chosen.at[count++] = p;
            }
        }
        return chosen;
    }();

    // A walked pair (f, g) starts as many triples as g's target has morphisms out. A block takes
    // the walked pairs in order while their triples stay within its budget, and at least one, so
    // that there are about as many blocks as the triples fill, however uneven the out-lists.
    static constexpr std::size_t triples_from(std::size_t q)
    {
        return ends.out_of(ends.target[pairs.at[walked.at[q]].second]).size();
    }
    static constexpr std::size_t block_end(std::size_t q)
    {
        std::size_t triples = triples_from(q++);
        while (q < walked_count && triples + triples_from(q) <= triples_per_block) {
            triples += triples_from(q++);
        }
        return q;
    }
    static constexpr std::size_t block_count = [] {
        std::size_t blocks = 0;
        for (std::size_t q = 0; q < walked_count; q = block_end(q)) {
            ++blocks;
        }
        return blocks;
    }();
    // Block b walks the pairs from block_start[b] to block_start[b + 1].
    static constexpr Array<std::size_t, block_count + 1> block_start = [] {
        Array<std::size_t, block_count + 1> start{};
        std::size_t b = 0;
        for (std::size_t q = 0; q < walked_count; q = block_end(q)) {
            start.at[b++] = q;
        }
        start.at[b] = walked_count;
        return start;
    }();

    // The first triple of block B whose two sides differ, or a triple of none. Every composite
    // is listed and well ended, so both sides are positions in the list.
    template <std::size_t B>
    static constexpr Triple block_failure = [] {
        const std::size_t* const c = composite.at;
        for (std::size_t q = block_start.at[B]; q < block_start.at[B + 1]; ++q) {
            const std::size_t p = walked.at[q];
            const std::size_t f = pairs.at[p].first;
            const std::size_t g = pairs.at[p].second;
            const std::size_t x = ends.target[g];
            const std::size_t out_first = ends.out_begin[x];
            const std::size_t out_last = ends.out_begin[x + 1];
            // The pairs of g, of f and of f then g, each by the out-position of its second.
            const std::size_t g_pairs = pair_begin.at[g] - out_first;
            const std::size_t f_pairs = pair_begin.at[f] - ends.out_begin[ends.target[f]];
            const std::size_t fg_pairs = pair_begin.at[c[p]] - out_first;
            for (std::size_t k = out_first; k < out_last; ++k) {
                if (c[fg_pairs + k] != c[f_pairs + ends.out_position[c[g_pairs + k]]]) {
                    return Triple{f, g, ends.out[k]};
                }
            }
        }
        return Triple{};
    }();
    template <std::size_t... Bs> static constexpr Triple first_failure(std::index_sequence<Bs...>)
    {
        const Triple failures[] = {block_failure<Bs>..., Triple{}};
        for (const Triple& triple : failures) {
            if (triple.f != none) {
                return triple;
            }
        }
        return Triple{};
    }
    // The first triple that does not associate, or a triple of none, for a closed list.
    static constexpr Triple unassociative = first_failure(std::make_index_sequence<block_count>{});
};

} // namespace Tarvelic::detail
