// SPDX-License-Identifier: MIT
#pragma once

// Associativity of a closed list, where every composite is listed with the right ends: a set of
// generators, chosen in list order, and the triples whose middle is one of them, walked in blocks.

#include "composites.hpp"
#include "end_table.hpp"
#include "type_index.hpp"

#include <cstddef>
#include <utility>

namespace Tarvelic::detail {

// As many composable triples as one constant evaluation walks: each evaluation has a budget of
// steps (clang's -fconstexpr-steps), so associativity is decided in blocks of pairs.
inline constexpr std::size_t triples_per_block = std::size_t{1} << 11;

struct Triple {
    std::size_t f = none;
    std::size_t g = none;
    std::size_t h = none;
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
