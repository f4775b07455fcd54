// SPDX-License-Identifier: MIT
#pragma once

// The laws of a category decided on a table of numbers: one walk for each law, a constexpr free
// function over a range of the table, called in blocks by the type front end and by the constexpr
// table front end (each block one constant evaluation) and in one pass by check_category.
//
// Objects are 0..object_count-1 and morphisms 0..morphism_count-1. The morphisms out of object x
// stand in `out` from out_begin[x] to out_begin[x + 1], grouped by target and each group in
// ascending order; rank[g] is where g stands among those out of its source. The composable pairs
// (f, g) are numbered by f and then by the rank of g: pair_begin[f] + rank[g]. Every walk takes
// its items in that order, so what it finds first is the first in this order:
//   identities     by object
//   neutrality     by morphism f: id_A then f before f then id_B
//   closure        by pair
//   associativity  by f, then g, then h, each g and h in the order of the out-lists

#include <cstddef>
#include <type_traits>

namespace Tarvelic::detail {

inline constexpr std::size_t no_index = static_cast<std::size_t>(-1);

// The entry type of a thin table, which holds no composite: where no two morphisms share both
// ends, the composite of a pair is the one morphism between the pair's ends, so a table keeps
// only which pairs were given one and the few given that are not that morphism.
struct ThinEntry {};

// Which pairs of a thin table have a composite given (bit p of `stated` for pair p), and, sorted
// by pair, those given other than the morphism between the pair's ends (a morphism with other
// ends, or an index past the morphisms).
struct ThinComposites {
    const unsigned long long* stated = nullptr;
    const std::size_t* odd_pair = nullptr;
    const std::size_t* odd_value = nullptr;
    std::size_t odd_count = 0;
};

// Composites stored as Entry, an unsigned type whose greatest value is "none", or ThinEntry.
template <class Entry> struct LawTableOf {
    static constexpr bool is_thin = std::is_same_v<Entry, ThinEntry>;

    std::size_t object_count = 0;
    std::size_t morphism_count = 0;
    const std::size_t* source = nullptr;
    const std::size_t* target = nullptr;
    // The identity of each object; no_index for an object without one.
    const std::size_t* identity = nullptr;
    const std::size_t* out_begin = nullptr;
    const std::size_t* out = nullptr;
    const std::size_t* rank = nullptr;
    const std::size_t* pair_begin = nullptr;
    // The composite of each pair, Entry(-1) where there is none (none in a thin table).
    const Entry* composite = nullptr;
    // The target of the morphism at each place of `out`, and the ends of each morphism as one
    // number, source * object_count + target.
    const std::size_t* out_target = nullptr;
    const std::size_t* ends_key = nullptr;
    ThinComposites thin{};

    constexpr std::size_t out_count(std::size_t x) const { return out_begin[x + 1] - out_begin[x]; }
    constexpr std::size_t pair(std::size_t f, std::size_t g) const
    {
        return pair_begin[f] + rank[g];
    }
    // The composite stored for pair p of a table with composites, no_index where none.
    constexpr std::size_t entry(std::size_t p) const
    {
        if constexpr (std::is_same_v<Entry, std::size_t>) {
            return composite[p];
        } else {
            const Entry e = composite[p];
            return e == static_cast<Entry>(-1) ? no_index : e;
        }
    }
    // The morphism from x to y of a thin table, where there is one (no_index where none): the
    // out-list of x is in ascending order of target.
    constexpr std::size_t between(std::size_t x, std::size_t y) const
    {
        std::size_t first = out_begin[x];
        std::size_t last = out_begin[x + 1];
        while (first < last) {
            const std::size_t mid = first + (last - first) / 2;
            if (out_target[mid] < y) {
                first = mid + 1;
            } else {
                last = mid;
            }
        }
        return first < out_begin[x + 1] && out_target[first] == y ? out[first] : no_index;
    }
    constexpr bool stated(std::size_t p) const
    {
        return ((thin.stated[p / 64] >> (p % 64)) & 1) != 0;
    }
    // Where pair p stands among the odd composites of a thin table, or odd_count.
    constexpr std::size_t odd_at(std::size_t p) const
    {
        std::size_t first = 0;
        std::size_t last = thin.odd_count;
        while (first < last) {
            const std::size_t mid = first + (last - first) / 2;
            if (thin.odd_pair[mid] < p) {
                first = mid + 1;
            } else {
                last = mid;
            }
        }
        return first < thin.odd_count && thin.odd_pair[first] == p ? first : thin.odd_count;
    }
    constexpr std::size_t composite_of(std::size_t f, std::size_t g) const
    {
        if constexpr (is_thin) {
            const std::size_t p = pair(f, g);
            if (!stated(p)) {
                return no_index;
            }
            const std::size_t odd = odd_at(p);
            return odd != thin.odd_count ? thin.odd_value[odd] : between(source[f], target[g]);
        } else if constexpr (std::is_same_v<Entry, std::size_t>) {
            return composite[pair(f, g)];
        } else {
            return entry(pair(f, g));
        }
    }
    constexpr bool is_identity(std::size_t f) const { return identity[source[f]] == f; }
};

using LawTable = LawTableOf<std::size_t>;

// The first thing a walk finds: the item, which way it fails there, and the values it compared.
struct TableFound {
    std::size_t item = no_index;
    std::size_t how = 0;
    std::size_t left = no_index;
    std::size_t right = no_index;
    constexpr bool found() const { return item != no_index; }
};

// Out-lists, ranks, pair numbers, out targets and end keys from the ends alone: two stable counting
// sorts, by target and then by source. out_begin has object_count + 1 entries, pair_begin
// morphism_count + 1, out, rank, out_target and ends_key morphism_count; `by_target` is scratch of
// morphism_count entries and `next` of object_count + 1.
// The target at each place of `out`, and each morphism's ends as one number.
constexpr void number_ends(std::size_t objects, std::size_t m, const std::size_t* source,
                           const std::size_t* target, const std::size_t* out,
                           std::size_t* out_target, std::size_t* ends_key)
{
    for (std::size_t i = 0; i < m; ++i) {
        ends_key[i] = source[i] * objects + target[i];
        out_target[i] = target[out[i]];
    }
}

struct OutLists {
    std::size_t* out_begin;
    std::size_t* out;
    std::size_t* rank;
    std::size_t* pair_begin;
    std::size_t* out_target;
    std::size_t* ends_key;
};
constexpr void number_out_lists(std::size_t objects, std::size_t m, const std::size_t* source,
                                const std::size_t* target, OutLists lists, std::size_t* by_target,
                                std::size_t* next)
{
    std::size_t* const out_begin = lists.out_begin;
    std::size_t* const out = lists.out;
    std::size_t* const rank = lists.rank;
    std::size_t* const pair_begin = lists.pair_begin;
    for (std::size_t x = 0; x <= objects; ++x) {
        next[x] = 0;
        out_begin[x] = 0;
    }
    for (std::size_t i = 0; i < m; ++i) {
        ++next[target[i] + 1];
    }
    for (std::size_t x = 0; x < objects; ++x) {
        next[x + 1] += next[x];
    }
    for (std::size_t i = 0; i < m; ++i) {
        by_target[next[target[i]]++] = i;
    }
    for (std::size_t i = 0; i < m; ++i) {
        ++out_begin[source[i] + 1];
    }
    for (std::size_t x = 0; x < objects; ++x) {
        out_begin[x + 1] += out_begin[x];
        next[x] = out_begin[x];
    }
    for (std::size_t k = 0; k < m; ++k) {
        const std::size_t i = by_target[k];
        rank[i] = next[source[i]] - out_begin[source[i]];
        out[next[source[i]]++] = i;
    }
    pair_begin[0] = 0;
    for (std::size_t i = 0; i < m; ++i) {
        pair_begin[i + 1] = pair_begin[i] + (out_begin[target[i] + 1] - out_begin[target[i]]);
    }
    number_ends(objects, m, source, target, out, lists.out_target, lists.ends_key);
}

// The first morphism with an end that is no object: item the morphism, how 0 where its source is
// none (the source is asked first), 1 where its target is; left and right its source and target.
// Asked before anything is built on the ends, which index the tables of objects.
constexpr TableFound first_end_outside(std::size_t objects, std::size_t m,
                                       const std::size_t* source, const std::size_t* target)
{
    for (std::size_t f = 0; f < m; ++f) {
        if (source[f] >= objects || target[f] >= objects) {
            return {f, source[f] >= objects ? std::size_t{0} : std::size_t{1}, source[f],
                    target[f]};
        }
    }
    return {};
}

// The first object in [first, last) without an identity from itself to itself (no_index, or any
// index past the morphisms, is none).
template <class E>
constexpr std::size_t first_identity_off_its_object(const LawTableOf<E>& t, std::size_t first,
                                                    std::size_t last)
{
    for (std::size_t x = first; x < last; ++x) {
        const std::size_t i = t.identity[x];
        if (i >= t.morphism_count || t.source[i] != x || t.target[i] != x) {
            return x;
        }
    }
    return no_index;
}

// The first f in [first, last) with id_A then f (how 0) or f then id_B (how 1) other than f: left
// is the composite given, right is f. Asked only where every identity has its ends.
template <class E>
constexpr TableFound first_not_neutral(const LawTableOf<E>& t, std::size_t first, std::size_t last)
{
    // In a thin table, where the identities have their ends, a composite given for id_A then f
    // or f then id_B is f unless it is odd.
    auto composite = [&t](std::size_t g, std::size_t h, std::size_t f) {
        if constexpr (LawTableOf<E>::is_thin) {
            const std::size_t p = t.pair(g, h);
            if (!t.stated(p)) {
                return no_index;
            }
            const std::size_t odd = t.thin.odd_count == 0 ? 0 : t.odd_at(p);
            return odd != t.thin.odd_count ? t.thin.odd_value[odd] : f;
        } else {
            static_cast<void>(f);
            return t.composite_of(g, h);
        }
    };
    for (std::size_t f = first; f < last; ++f) {
        const std::size_t before = composite(t.identity[t.source[f]], f, f);
        if (before != f) {
            return {f, 0, before, f};
        }
        const std::size_t after = composite(f, t.identity[t.target[f]], f);
        if (after != f) {
            return {f, 1, after, f};
        }
    }
    return {};
}

// Whether each of the n values from `row` is below `bound`, decided in blocks of four with one
// branch each.
template <class E> constexpr bool all_below(const E* row, std::size_t n, std::size_t bound)
{
    std::size_t k = 0;
    for (; k + 4 <= n; k += 4) {
        if ((row[k] >= bound) | (row[k + 1] >= bound) | (row[k + 2] >= bound) |
            (row[k + 3] >= bound)) {
            return false;
        }
    }
    for (; k < n; ++k) {
        if (row[k] >= bound) {
            return false;
        }
    }
    return true;
}

// How a composite breaks closure.
inline constexpr std::size_t no_composite = 0;
inline constexpr std::size_t wrong_ends = 1;

// The first pair of a thin table with f in [first, last) that has no composite given or one
// other than the morphism between its ends: the first unstated pair against the first odd one.
constexpr TableFound first_unclosed_thin(const LawTableOf<ThinEntry>& t, std::size_t first,
                                         std::size_t last)
{
    const std::size_t begin = t.pair_begin[first];
    const std::size_t end = t.pair_begin[last];
    std::size_t p = begin;
    // Whole words of stated pairs are skipped at once.
    while (p < end) {
        if (p % 64 == 0 && p + 64 <= end && t.thin.stated[p / 64] == ~0ULL) {
            p += 64;
        } else if (t.stated(p)) {
            ++p;
        } else {
            break;
        }
    }
    // The first odd pair from `begin` on.
    std::size_t odd = 0;
    for (std::size_t high = t.thin.odd_count; odd < high;) {
        const std::size_t mid = odd + (high - odd) / 2;
        if (t.thin.odd_pair[mid] < begin) {
            odd = mid + 1;
        } else {
            high = mid;
        }
    }
    const bool odd_first = odd < t.thin.odd_count && t.thin.odd_pair[odd] < p;
    if (odd_first) {
        p = t.thin.odd_pair[odd];
    }
    if (p >= end) {
        return {};
    }
    // The f whose pairs hold p.
    std::size_t low = first;
    std::size_t high = last;
    while (high - low > 1) {
        const std::size_t mid = low + (high - low) / 2;
        if (t.pair_begin[mid] <= p) {
            low = mid;
        } else {
            high = mid;
        }
    }
    const std::size_t f = low;
    const std::size_t g = t.out[t.out_begin[t.target[f]] + (p - t.pair_begin[f])];
    if (!odd_first) {
        return {f, no_composite, no_index, g};
    }
    const std::size_t fg = t.thin.odd_value[odd];
    return {f, fg >= t.morphism_count ? no_composite : wrong_ends, fg, g};
}

// The first pair (f, g) with f in [first, last) whose composite is missing or between other ends
// than source(f) -> target(g): item f, right g, left the composite given.
template <class E>
constexpr TableFound first_unclosed(const LawTableOf<E>& t, std::size_t first, std::size_t last)
{
    if constexpr (LawTableOf<E>::is_thin) {
        return first_unclosed_thin(t, first, last);
    } else {
        const std::size_t m = t.morphism_count;
        // With one object every morphism has the right ends: only a missing composite breaks
        // closure, and a row is read without a branch for each pair.
        const bool one_object = t.object_count == 1;
        for (std::size_t f = first; f < last; ++f) {
            if (one_object && all_below(t.composite + t.pair_begin[f], t.out_count(0), m)) {
                continue;
            }
            const std::size_t y = t.target[f];
            const E* const c = t.composite + t.pair_begin[f];
            const std::size_t* const out_target = t.out_target + t.out_begin[y];
            const std::size_t from = t.source[f] * t.object_count;
            for (std::size_t k = 0, n = t.out_count(y); k < n; ++k) {
                // "None" is the entry type's greatest value, past every morphism.
                const E fg = c[k];
                if (fg >= m || t.ends_key[fg] != from + out_target[k]) {
                    return {f, fg >= m ? no_composite : wrong_ends, t.entry(t.pair_begin[f] + k),
                            t.out[t.out_begin[y] + k]};
                }
            }
        }
        return {};
    }
}

// Whether every hom-set from x has at most one member: then any two morphisms from x with the
// same target are equal, and so are both sides of every triple (f, g, h) with f from x, since
// closure with the right ends makes both run from x to the target of h. Such triples need no
// walk: thin categories (posets, codiscrete categories) walk none at all.
template <class E> constexpr bool thin_from(const LawTableOf<E>& t, std::size_t x)
{
    for (std::size_t k = t.out_begin[x] + 1; k < t.out_begin[x + 1]; ++k) {
        if (t.target[t.out[k]] == t.target[t.out[k - 1]]) {
            return false;
        }
    }
    return true;
}

// Scratch for choose_generators: `given`, `queue`, `next_ending` and `next_chosen` of
// morphism_count entries, `ending_at` and `chosen_from` of object_count.
struct GeneratorScratch {
    bool* given;
    std::size_t* queue;
    std::size_t* ending_at;
    std::size_t* next_ending;
    std::size_t* chosen_from;
    std::size_t* next_chosen;
};

// Generators of a closed category whose identities are neutral, taken from `order` (the
// non-identities, in the order to try them): one that those before it do not give joins them,
// and the identities are given from the start. Each given morphism is kept in a list for the
// object it ends at, and each generator in a list for the object it starts at, so that a new
// generator meets only those it composes with and each pair (f, g) with g chosen is composed at
// most twice, and no other pair is looked at. Marks `chosen` and returns how many.
template <class E>
constexpr std::size_t choose_generators(const LawTableOf<E>& t, const std::size_t* order,
                                        std::size_t order_count, bool* chosen, GeneratorScratch s)
{
    const std::size_t m = t.morphism_count;
    for (std::size_t i = 0; i < m; ++i) {
        chosen[i] = false;
        s.given[i] = t.is_identity(i);
    }
    for (std::size_t x = 0; x < t.object_count; ++x) {
        s.ending_at[x] = no_index;
        s.chosen_from[x] = no_index;
    }
    std::size_t queued = 0;
    std::size_t done = 0;
    std::size_t count = 0;
    auto give = [&](std::size_t i) {
        if (!s.given[i]) {
            s.given[i] = true;
            s.queue[queued++] = i;
            s.next_ending[i] = s.ending_at[t.target[i]];
            s.ending_at[t.target[i]] = i;
        }
    };
    for (std::size_t o = 0; o < order_count; ++o) {
        const std::size_t g = order[o];
        if (s.given[g]) {
            continue;
        }
        chosen[g] = true;
        s.next_chosen[g] = s.chosen_from[t.source[g]];
        s.chosen_from[t.source[g]] = g;
        ++count;
        // Those not yet done meet g again below; giving is idempotent.
        for (std::size_t f = s.ending_at[t.source[g]]; f != no_index; f = s.next_ending[f]) {
            give(t.composite_of(f, g));
        }
        give(g);
        for (; done < queued; ++done) {
            const std::size_t r = s.queue[done];
            for (std::size_t h = s.chosen_from[t.target[r]]; h != no_index; h = s.next_chosen[h]) {
                give(t.composite_of(r, h));
            }
        }
    }
    return count;
}

// The non-identities in list order, into `order`; returns how many.
template <class E> constexpr std::size_t list_order(const LawTableOf<E>& t, std::size_t* order)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < t.morphism_count; ++i) {
        if (!t.is_identity(i)) {
            order[count++] = i;
        }
    }
    return count;
}

// The non-identities in the order that picks few generators: first those that are no composite
// of two non-identities (every set of generators holds them), then the others by how many
// distinct composites their row has, most first, each group in list order. Scratch: `stamp` and
// `distinct` of morphism_count entries, `decomposable` likewise, `bucket` of morphism_count + 1.
template <class E>
constexpr std::size_t generating_order(const LawTableOf<E>& t, std::size_t* order,
                                       std::size_t* stamp, std::size_t* distinct,
                                       bool* decomposable, std::size_t* bucket)
{
    const std::size_t m = t.morphism_count;
    for (std::size_t i = 0; i < m; ++i) {
        stamp[i] = no_index;
        distinct[i] = 0;
        decomposable[i] = false;
    }
    for (std::size_t f = 0; f < m; ++f) {
        if (t.is_identity(f)) {
            continue;
        }
        const std::size_t y = t.target[f];
        // f then id_y is f, one distinct composite that shows nothing decomposable.
        const std::size_t unit = t.rank[t.identity[y]];
        stamp[f] = f;
        ++distinct[f];
        auto note = [&](std::size_t k) {
            std::size_t fg = 0;
            if constexpr (LawTableOf<E>::is_thin) {
                fg = t.composite_of(f, t.out[t.out_begin[y] + k]);
            } else {
                fg = t.composite[t.pair_begin[f] + k];
            }
            if (stamp[fg] != f) {
                stamp[fg] = f;
                ++distinct[f];
            }
            decomposable[fg] = true;
        };
        for (std::size_t k = 0; k < unit; ++k) {
            note(k);
        }
        for (std::size_t k = unit + 1, n = t.out_count(y); k < n; ++k) {
            note(k);
        }
    }
    std::size_t placed = 0;
    for (std::size_t i = 0; i < m; ++i) {
        if (!t.is_identity(i) && !decomposable[i]) {
            order[placed++] = i;
        }
    }
    // The others by a counting sort on m - distinct, which keeps list order among equals.
    for (std::size_t k = 0; k <= m; ++k) {
        bucket[k] = 0;
    }
    for (std::size_t i = 0; i < m; ++i) {
        if (!t.is_identity(i) && decomposable[i]) {
            ++bucket[m - distinct[i]];
        }
    }
    for (std::size_t k = 0, sum = placed; k <= m; ++k) {
        const std::size_t here = bucket[k];
        bucket[k] = sum;
        sum += here;
    }
    for (std::size_t i = 0; i < m; ++i) {
        if (!t.is_identity(i) && decomposable[i]) {
            order[bucket[m - distinct[i]]++] = i;
            ++placed;
        }
    }
    return placed;
}

// The triples that generators would walk for every first member, thin or not: each (f, g, h) with
// g chosen. `into` is scratch of object_count entries.
template <class E>
constexpr std::size_t triples_with(const LawTableOf<E>& t, const bool* chosen, std::size_t* into)
{
    for (std::size_t x = 0; x < t.object_count; ++x) {
        into[x] = 0;
    }
    for (std::size_t f = 0; f < t.morphism_count; ++f) {
        ++into[t.target[f]];
    }
    std::size_t triples = 0;
    for (std::size_t g = 0; g < t.morphism_count; ++g) {
        triples += chosen[g] ? into[t.source[g]] * t.out_count(t.target[g]) : 0;
    }
    return triples;
}

// Scratch for plan_generators, of morphism_count entries each (bucket one more, into of
// object_count).
struct PlanScratch {
    std::size_t* order;
    GeneratorScratch choose;
    std::size_t* into;
    std::size_t* stamp;
    std::size_t* distinct;
    bool* decomposable;
    std::size_t* bucket;
};

// Generators in list order, or in generating_order where list order would walk more than twice
// the triples of the pairs: list order picks every morphism of a divisor poset (d -> f is listed
// before its factors) and 22 of the 256 maps on four points, the better order the covering pairs
// and 4. Marks `chosen` and returns how many.
template <class E>
constexpr std::size_t plan_generators(const LawTableOf<E>& t, bool* chosen, PlanScratch s)
{
    const std::size_t pairs = t.pair_begin[t.morphism_count];
    std::size_t count = choose_generators(t, s.order, list_order(t, s.order), chosen, s.choose);
    if (triples_with(t, chosen, s.into) > 2 * pairs) {
        const std::size_t candidates =
            generating_order(t, s.order, s.stamp, s.distinct, s.decomposable, s.bucket);
        count = choose_generators(t, s.order, candidates, chosen, s.choose);
    }
    return count;
}

// The middles walked: the generators out of each object x, in out-list order, from begin[x] to
// begin[x + 1] of `middles`; and the objects from which every hom-set is thin.
struct WalkedMiddles {
    const std::size_t* begin;
    const std::size_t* middles;
    const bool* thin;
};

// The triples walked with f first.
template <class E>
constexpr std::size_t triples_of(const LawTableOf<E>& t, const WalkedMiddles& w, std::size_t f)
{
    if (w.thin[t.source[f]]) {
        return 0;
    }
    std::size_t triples = 0;
    const std::size_t y = t.target[f];
    for (std::size_t k = w.begin[y]; k < w.begin[y + 1]; ++k) {
        triples += t.out_count(t.target[w.middles[k]]);
    }
    return triples;
}

// The first triple (f, g, h) that does not associate, with left = (f then g) then h and right =
// f then (g then h).
struct Unassociative {
    std::size_t f = no_index;
    std::size_t g = no_index;
    std::size_t h = no_index;
    std::size_t left = no_index;
    std::size_t right = no_index;
    constexpr bool found() const { return f != no_index; }
};

// The first k below n where left[k] differs from right[rank[middle[k]]], or n: compared in
// blocks of four with one branch each.
template <class E>
constexpr std::size_t first_unequal(const E* left, const E* middle, std::size_t n, const E* right,
                                    const std::size_t* rank)
{
    std::size_t k = 0;
    for (; k + 4 <= n; k += 4) {
        if (((left[k] ^ right[rank[middle[k]]]) | (left[k + 1] ^ right[rank[middle[k + 1]]]) |
             (left[k + 2] ^ right[rank[middle[k + 2]]]) |
             (left[k + 3] ^ right[rank[middle[k + 3]]])) != 0) {
            break;
        }
    }
    for (; k < n && left[k] == right[rank[middle[k]]]; ++k) {
    }
    return k;
}
// The same where each morphism is its own rank, as with one object. Written out rather than
// through a rank that returns its argument: constant evaluation pays for a call at every triple,
// a third of the walk's cost to clang on the 256 maps on four points.
template <class E>
constexpr std::size_t first_unequal(const E* left, const E* middle, std::size_t n, const E* right)
{
    std::size_t k = 0;
    for (; k + 4 <= n; k += 4) {
        if (((left[k] ^ right[middle[k]]) | (left[k + 1] ^ right[middle[k + 1]]) |
             (left[k + 2] ^ right[middle[k + 2]]) | (left[k + 3] ^ right[middle[k + 3]])) != 0) {
            break;
        }
    }
    for (; k < n && left[k] == right[middle[k]]; ++k) {
    }
    return k;
}

// The first such triple with f in [first, last) and g a walked middle; adds the triples walked
// to `walked`. The middles g for which every triple holds are closed under composition (Light's
// associativity test), so they are all morphisms once they hold the generators; the identities
// hold already where they are neutral. Asked only of a closed table: both sides are morphisms.
template <class E>
constexpr Unassociative first_unassociative(const LawTableOf<E>& t, const WalkedMiddles& w,
                                            std::size_t first, std::size_t last,
                                            std::size_t& walked)
{
    if constexpr (LawTableOf<E>::is_thin) {
        // Every object of a thin table is thin: no triple is walked.
        static_cast<void>(w);
        static_cast<void>(first);
        static_cast<void>(last);
        static_cast<void>(walked);
        return {};
    } else {
        const E* const c = t.composite;
        const bool one_object = t.object_count == 1;
        for (std::size_t f = first; f < last; ++f) {
            if (w.thin[t.source[f]]) {
                continue;
            }
            const std::size_t y = t.target[f];
            const std::size_t f_pairs = t.pair_begin[f];
            for (std::size_t q = w.begin[y]; q < w.begin[y + 1]; ++q) {
                const std::size_t g = w.middles[q];
                const std::size_t fg = c[f_pairs + t.rank[g]];
                const std::size_t z = t.target[g];
                const std::size_t* const out = t.out + t.out_begin[z];
                const E* const g_row = c + t.pair_begin[g];
                const E* const fg_row = c + t.pair_begin[fg];
                const std::size_t n = t.out_count(z);
                walked += n;
                // With one object the rank of a morphism is the morphism itself.
                const std::size_t k = one_object
                                          ? first_unequal(fg_row, g_row, n, c + f_pairs)
                                          : first_unequal(fg_row, g_row, n, c + f_pairs, t.rank);
                if (k != n) {
                    walked -= n - k - 1;
                    return {f, g, out[k], fg_row[k], c[f_pairs + t.rank[g_row[k]]]};
                }
            }
        }
        return {};
    }
}

// The generators out of each object, in out-list order, into `begin` (object_count + 1 entries)
// and `middles`.
template <class E>
constexpr void list_walked_middles(const LawTableOf<E>& t, const bool* chosen, std::size_t* begin,
                                   std::size_t* middles)
{
    std::size_t count = 0;
    for (std::size_t x = 0; x < t.object_count; ++x) {
        begin[x] = count;
        for (std::size_t k = t.out_begin[x]; k < t.out_begin[x + 1]; ++k) {
            if (chosen[t.out[k]]) {
                middles[count++] = t.out[k];
            }
        }
    }
    begin[t.object_count] = count;
}

// Scratch of the driver: flags and words of a few for each morphism and object.
struct LawScratch {
    bool* thin;
    bool* chosen;
    PlanScratch plan;
    std::size_t* middles_begin;
    std::size_t* middles;
};

// The scratch carved out of `words` and `flags`, of these sizes.
constexpr std::size_t scratch_words(std::size_t m, std::size_t objects)
{
    return 9 * m + 4 * objects + 14;
}
constexpr std::size_t scratch_flags(std::size_t m, std::size_t objects)
{
    return 3 * m + objects + 4;
}
constexpr LawScratch law_scratch(std::size_t* words, bool* flags, std::size_t m,
                                 std::size_t objects)
{
    auto take_words = [&](std::size_t n) {
        std::size_t* const at = words;
        words += n;
        return at;
    };
    auto take_flags = [&](std::size_t n) {
        bool* const at = flags;
        flags += n;
        return at;
    };
    LawScratch s{};
    s.thin = take_flags(objects + 1);
    s.chosen = take_flags(m + 1);
    s.plan.choose.given = take_flags(m + 1);
    s.plan.decomposable = take_flags(m + 1);
    s.plan.order = take_words(m + 1);
    s.plan.choose.queue = take_words(m + 1);
    s.plan.choose.ending_at = take_words(objects + 1);
    s.plan.choose.next_ending = take_words(m + 1);
    s.plan.choose.chosen_from = take_words(objects + 1);
    s.plan.choose.next_chosen = take_words(m + 1);
    s.plan.into = take_words(objects + 1);
    s.plan.stamp = take_words(m + 1);
    s.plan.distinct = take_words(m + 1);
    s.plan.bucket = take_words(m + 2);
    s.middles_begin = take_words(objects + 2);
    s.middles = take_words(m + 1);
    return s;
}

} // namespace Tarvelic::detail
