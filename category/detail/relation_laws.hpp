// SPDX-License-Identifier: MIT
#pragma once

// The laws of a preorder written as its relation (category/preorder_data.hpp), decided on the
// relation's bits, and the out-lists that the cartesian closed search reads, made from them.
//
// The category of a relation has a morphism x -> y for each x <= y, numbered x-major, the identity
// of x its x -> x and every composite the one its ends imply, as preorder_table builds it at run
// time. In such a category identities are neutral and composition associates (it is thin), so the
// laws come down to two questions of the relation: the identities have their ends where it is
// reflexive, and composition is closed where it is transitive. The first failure and the figures
// are those that the table walks give preorder_table(n, relation):
//   identities  the first x without x <= x, whose identity is none
//   closure     the first pair (x -> y, y -> z) without x <= z, x, then y, then z ascending: the
//               order of the pairs (f by number, then g by its place in the out-list of y)
// Both are walked on rows of ceil(n / 64) words, about n^3 / 64 word steps at most.

#include "../category_verdict.hpp"
#include "law_table.hpp"
#include "object_bits.hpp"

#include <bit>
#include <cstddef>

namespace Tarvelic::detail {

// The words of the relation of n objects: bit x * n + y, 64 to a word from the lowest bit.
constexpr std::size_t relation_words(std::size_t n)
{
    return (n * n + 63) / 64;
}

constexpr bool relates(const unsigned long long* relation, std::size_t n, std::size_t x,
                       std::size_t y)
{
    const std::size_t bit = x * n + y;
    return ((relation[bit / 64] >> (bit % 64)) & 1) != 0;
}

// The relation as rows of bit_words(N) words (row x: the y with x <= y), and the number of the
// first morphism out of each object.
template <std::size_t N> struct RelationRows {
    static constexpr std::size_t words = bit_words(N);
    ObjectBits row[N * words + 1]{};
    std::size_t first[N + 1]{};

    constexpr explicit RelationRows(const unsigned long long* relation)
    {
        for (std::size_t x = 0; x < N; ++x) {
            std::size_t count = 0;
            for (std::size_t y = 0; y < N; ++y) {
                if (relates(relation, N, x, y)) {
                    set_bit(row + x * words, y);
                    ++count;
                }
            }
            first[x + 1] = first[x] + count;
        }
    }
    constexpr const ObjectBits* of(std::size_t x) const { return row + x * words; }
    constexpr std::size_t count(std::size_t x) const { return first[x + 1] - first[x]; }
    // The number of the morphism x -> y, where x <= y.
    constexpr std::size_t morphism(std::size_t x, std::size_t y) const
    {
        std::size_t below = 0;
        const ObjectBits* r = of(x);
        for (std::size_t k = 0; k < y / 64; ++k) {
            below += bit_count(r[k]);
        }
        if (y % 64 != 0) {
            below += bit_count(r[y / 64] & ((ObjectBits{1} << (y % 64)) - 1));
        }
        return first[x] + below;
    }
};

// The verdict check_category gives preorder_table(N, relation), decided on the relation.
template <std::size_t N>
constexpr CategoryVerdict decide_relation(const unsigned long long* relation)
{
    const RelationRows<N> rows(relation);
    constexpr std::size_t words = RelationRows<N>::words;
    CategoryVerdict verdict;
    std::size_t pairs = 0;
    for (std::size_t x = 0; x < N; ++x) {
        for (std::size_t y = 0; y < N; ++y) {
            pairs += has_bit(rows.of(x), y) ? rows.count(y) : 0;
        }
    }
    verdict.figures = {N, rows.first[N], pairs, 0, 0, false};
    verdict.ends = LawVerdict::holds;
    auto fail = [&](CategoryFailure failure) {
        verdict.laws[static_cast<std::size_t>(failure.law)] = LawVerdict::fails;
        verdict.failure = failure;
        return verdict;
    };
    auto holds = [&](CategoryLaw law) {
        verdict.laws[static_cast<std::size_t>(law)] = LawVerdict::holds;
    };

    for (std::size_t x = 0; x < N; ++x) {
        if (!has_bit(rows.of(x), x)) {
            return fail({CategoryLaw::identities_have_their_ends, x, no_morphism});
        }
    }
    holds(CategoryLaw::identities_have_their_ends);
    holds(CategoryLaw::identities_are_neutral);

    for (std::size_t x = 0; x < N; ++x) {
        const ObjectBits* from = rows.of(x);
        for (std::size_t y = 0; y < N; ++y) {
            if (!has_bit(from, y)) {
                continue;
            }
            const ObjectBits* next = rows.of(y);
            for (std::size_t k = 0; k < words; ++k) {
                if (const ObjectBits missing = next[k] & ~from[k]; missing != 0) {
                    const std::size_t z =
                        k * 64 + static_cast<std::size_t>(std::countr_zero(missing));
                    return fail({CategoryLaw::closed_under_composition, no_object,
                                 rows.morphism(x, y), rows.morphism(y, z), no_morphism,
                                 no_morphism});
                }
            }
        }
    }
    holds(CategoryLaw::closed_under_composition);
    verdict.figures.thin = true;
    holds(CategoryLaw::composition_is_associative);
    verdict.valid = true;
    return verdict;
}

// The out-lists of the relation's category, as the cartesian closed search reads them: a thin
// table that keeps no composite (the search reads none), each array as long as the relation.
template <std::size_t N> struct RelationTables {
    static constexpr std::size_t most = N * N + 1;
    std::size_t source[most]{};
    std::size_t target[most]{};
    std::size_t identity[N + 1]{};
    std::size_t out_begin[N + 1]{};
    std::size_t out[most]{};
    std::size_t rank[most]{};
    std::size_t pair_begin[most]{};
    std::size_t out_target[most]{};
    std::size_t ends_key[most]{};
    LawTableOf<ThinEntry> table{};

    // Asked only of a relation whose laws hold: x -> x is a morphism for every x.
    constexpr explicit RelationTables(const unsigned long long* relation)
    {
        std::size_t m = 0;
        for (std::size_t x = 0; x < N; ++x) {
            out_begin[x] = m;
            for (std::size_t y = 0; y < N; ++y) {
                if (relates(relation, N, x, y)) {
                    if (x == y) {
                        identity[x] = m;
                    }
                    source[m] = x;
                    target[m] = y;
                    out[m] = m;
                    rank[m] = m - out_begin[x];
                    out_target[m] = y;
                    ends_key[m] = x * N + y;
                    ++m;
                }
            }
        }
        out_begin[N] = m;
        for (std::size_t f = 0; f < m; ++f) {
            pair_begin[f + 1] = pair_begin[f] + (out_begin[target[f] + 1] - out_begin[target[f]]);
        }
        table = {N,   m,    source,     target,  identity,   out_begin,
                 out, rank, pair_begin, nullptr, out_target, ends_key};
    }
    RelationTables(const RelationTables&) = delete;
    RelationTables& operator=(const RelationTables&) = delete;
};

} // namespace Tarvelic::detail
