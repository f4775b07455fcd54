// SPDX-License-Identifier: MIT
#pragma once

// The products and exponentials of a finite preorder, found on bitsets of down-sets: in a thin
// category the universal properties are subset tests. The product of a and b is a greatest
// element of down(a) & down(b); the exponential b^a a greatest element of E(a, b), the x with
// x * a -> b. Both sets are down-sets, so a greatest element is one whose down-set is the whole
// set, and the objects with the largest down-set in it are the only candidates.
//
// The bits of every set are the objects' positions along a linear extension: ascending by the
// size of the down-set (x -> y and not y -> x makes down(x) the smaller), isomorphic objects in
// descending order of their numbers. The candidate of a set is then its highest bit: among the
// greatest elements of a preorder, which are isomorphic, the one with the lowest number.
//
// Pairs are asked a-major, each part over all pairs before the next; the first pair without a
// greatest element is named with two maximal members that are not isomorphic, the first in the
// objects' own order. The search keeps only the bitsets, n rows of ceil(n / 64) words each way,
// each row filled when first asked for (so that a pair that fails early is decided before the
// rows of all objects are made), the in-lists and a few words per object: what it finds it
// writes, pair by pair in order, into a sink. Constexpr, for the search at run time and in a
// constant expression alike.

#include "category_driver.hpp"
#include "law_table.hpp"
#include "object_bits.hpp"

#include <bit>
#include <cstddef>
#include <cstdint>

namespace Tarvelic::detail {

// What the search needs for n objects and m morphisms, all of it known before the first pair is
// asked. The bits need not be zero to begin with: each row is cleared when it is filled.
constexpr std::size_t preorder_bit_words(std::size_t n)
{
    return (2 * n + 64) * bit_words(n) + 64;
}
constexpr std::size_t preorder_index_words(std::size_t n, std::size_t m)
{
    return 7 * n + 1 + m;
}

// The scratch of preorder_bit_words(n) bits and preorder_index_words(n, m) indices, as the search
// uses it.
struct PreorderScratch {
    ObjectBits* down;       // row y: the positions of the x with x -> y
    ObjectBits* up;         // row x: the positions of the y with x -> y
    ObjectBits* rows;       // 64 rows of a set of positions, and a 64 x 64 block
    std::size_t* object;    // the object at each position
    std::size_t* position;  // the position of each object
    std::size_t* column;    // by position: the product of the object there and a
    std::size_t* candidate; // by position of b: b^a, no_index where there is none
    std::size_t* filled;    // 2 n flags: the rows of down, then of up, filled so far
    std::size_t* in_begin;  // n + 1: where the morphisms into each object start in in_source
    std::size_t* in_source; // m: the sources of the morphisms into each object in turn
};
constexpr PreorderScratch preorder_scratch(std::size_t n, ObjectBits* bits, std::size_t* indices)
{
    const std::size_t words = bit_words(n);
    return {bits,
            bits + n * words,
            bits + 2 * n * words,
            indices,
            indices + n,
            indices + 2 * n,
            indices + 3 * n,
            indices + 4 * n,
            indices + 6 * n,
            indices + 7 * n + 1};
}

// Where the search fails: the part (1 products, 2 exponentials; 0 where both hold), the pair
// (a, b) and two maximal members c, d of its set that are not isomorphic (no_index both where
// the set is empty).
struct PreorderFailure {
    std::size_t part = 0;
    std::size_t a = no_index, b = no_index, c = no_index, d = no_index;
};

// Turns a 64 x 64 block of bits: bit c of row r becomes bit r of row c. Each step swaps the
// off-diagonal quarters of every square of side 2 * width.
constexpr void transpose_block(ObjectBits* block)
{
    constexpr ObjectBits low_halves[] = {0x00000000FFFFFFFFU, 0x0000FFFF0000FFFFU,
                                         0x00FF00FF00FF00FFU, 0x0F0F0F0F0F0F0F0FU,
                                         0x3333333333333333U, 0x5555555555555555U};
    std::size_t step = 0;
    for (std::size_t width = 32; width != 0; width /= 2, ++step) {
        const ObjectBits low = low_halves[step];
        for (std::size_t r = 0; r < 64; ++r) {
            if ((r & width) != 0) {
                continue;
            }
            const ObjectBits swapped = ((block[r] >> width) ^ block[r + width]) & low;
            block[r] ^= swapped << width;
            block[r + width] ^= swapped;
        }
    }
}

// The highest position in `set`, or no_index where it is empty.
constexpr std::size_t highest_bit(const ObjectBits* set, std::size_t words)
{
    for (std::size_t k = words; k-- > 0;) {
        if (set[k] != 0) {
            return k * 64 + static_cast<std::size_t>(std::bit_width(set[k])) - 1;
        }
    }
    return no_index;
}

constexpr bool is_subset(const ObjectBits* set, const ObjectBits* of, std::size_t words)
{
    ObjectBits outside = 0;
    for (std::size_t k = 0; k < words; ++k) {
        outside |= set[k] & ~of[k];
    }
    return outside == 0;
}

// The row of down-sets and of up-sets of an object, filled where it is first asked for: from the
// in-lists, and from the table's out-lists.
constexpr const ObjectBits* down_row(const PreorderScratch& s, std::size_t words, std::size_t y)
{
    ObjectBits* row = s.down + y * words;
    if (s.filled[y] == 0) {
        for (std::size_t k = 0; k < words; ++k) {
            row[k] = 0;
        }
        for (std::size_t k = s.in_begin[y]; k < s.in_begin[y + 1]; ++k) {
            set_bit(row, s.position[s.in_source[k]]);
        }
        s.filled[y] = 1;
    }
    return row;
}
template <class Table>
constexpr const ObjectBits* up_row(const Table& t, const PreorderScratch& s, std::size_t words,
                                   std::size_t x)
{
    ObjectBits* row = s.up + x * words;
    if (s.filled[t.object_count + x] == 0) {
        for (std::size_t k = 0; k < words; ++k) {
            row[k] = 0;
        }
        for (std::size_t k = t.out_begin[x]; k < t.out_begin[x + 1]; ++k) {
            set_bit(row, s.position[t.out_target[k]]);
        }
        s.filled[t.object_count + x] = 1;
    }
    return row;
}

// The greatest element of a down-set, or no_index where it has none: its candidate, if the set
// lies below it.
constexpr std::size_t greatest_in(const ObjectBits* set, std::size_t words,
                                  const PreorderScratch& s)
{
    const std::size_t top = highest_bit(set, words);
    if (top == no_index) {
        return no_index;
    }
    const std::size_t x = s.object[top];
    return is_subset(set, down_row(s, words, x), words) ? x : no_index;
}

// Two members of `set` that are maximal in it and not isomorphic, so neither has a morphism to
// the other: the first maximal member in the objects' order, and the first maximal one without
// a morphism from it. A finite preorder in which every maximal member of a non-empty set is
// isomorphic to one has a greatest member, so where greatest_in finds none there are two.
template <class Table>
constexpr PreorderFailure two_maximal(const Table& t, std::size_t part, std::size_t a,
                                      std::size_t b, const ObjectBits* set,
                                      const PreorderScratch& s)
{
    const std::size_t n = t.object_count;
    const std::size_t words = bit_words(n);
    auto maximal = [&](std::size_t x) {
        const ObjectBits* up = up_row(t, s, words, x);
        const ObjectBits* down = down_row(s, words, x);
        for (std::size_t k = 0; k < words; ++k) {
            if ((up[k] & set[k] & ~down[k]) != 0) {
                return false;
            }
        }
        return true;
    };
    PreorderFailure found{part, a, b};
    for (std::size_t x = 0; x < n; ++x) {
        if (!has_bit(set, s.position[x]) || !maximal(x)) {
            continue;
        }
        if (found.c == no_index) {
            found.c = x;
        } else if (!has_bit(up_row(t, s, words, found.c), s.position[x])) {
            found.d = x;
            break;
        }
    }
    return found;
}

// The positions and the in-lists of a thin table with n objects; no row filled yet. The size of
// a down-set is the number of morphisms into its object, so the positions come from one counting
// sort.
template <class Table>
constexpr void number_objects(const Table& t, std::size_t n, PreorderScratch s)
{
    std::size_t* into = s.column; // the number of morphisms into each object
    for (std::size_t k = 0; k < n; ++k) {
        into[k] = 0;
    }
    for (std::size_t f = 0; f < t.morphism_count; ++f) {
        ++into[t.target[f]];
    }
    std::size_t* starts = s.candidate; // by size of down-set less one
    for (std::size_t k = 0; k < n; ++k) {
        s.object[k] = 0;
    }
    for (std::size_t y = 0; y < n; ++y) {
        ++s.object[into[y] - 1]; // every object has its identity, so each size is 1 to n
    }
    std::size_t start = 0;
    for (std::size_t size = 0; size < n; ++size) {
        const std::size_t count = s.object[size];
        starts[size] = start;
        start += count;
    }
    for (std::size_t y = n; y-- > 0;) {
        s.position[y] = starts[into[y] - 1]++;
    }
    for (std::size_t y = 0; y < n; ++y) {
        s.object[s.position[y]] = y;
    }
    std::size_t* next = s.candidate; // where the next source into each object goes
    s.in_begin[0] = 0;
    for (std::size_t y = 0; y < n; ++y) {
        s.in_begin[y + 1] = s.in_begin[y] + into[y];
        next[y] = s.in_begin[y];
    }
    for (std::size_t f = 0; f < t.morphism_count; ++f) {
        s.in_source[next[t.target[f]]++] = t.source[f];
    }
    for (std::size_t k = 0; k < 2 * n; ++k) {
        s.filled[k] = 0;
    }
}

// The products of every pair, then the exponentials, of a thin table with a terminal object,
// written into `found` in order: found.product(i, p) for the pairs i = a * n + b up to the first
// that fails, found.product_of(i) to read one back, then found.exponential(i, e) likewise.
template <class Table, class Found>
constexpr PreorderFailure search_preorder(const Table& t, std::size_t n, PreorderScratch s,
                                          Found& found, Progress progress)
{
    const std::size_t words = bit_words(n);
    number_objects(t, n, s);
    PreorderFailure failure;

    // Products: row a asks the pairs (a, b) with b >= a; the others are row b's, found already,
    // since (a, b) and (b, a) share their set, so the first pair that fails has a <= b.
    ObjectBits* bounds = s.rows;
    const bool products_failed = walk_in_pieces(
        n, [&](std::size_t a) { return (n - a) * words; },
        [&](std::size_t first, std::size_t last) {
            for (std::size_t a = first; a < last; ++a) {
                const ObjectBits* down_a = down_row(s, words, a);
                for (std::size_t b = 0; b < n; ++b) {
                    if (b < a) {
                        found.product(a * n + b, found.product_of(b * n + a));
                        continue;
                    }
                    const ObjectBits* down_b = down_row(s, words, b);
                    for (std::size_t k = 0; k < words; ++k) {
                        bounds[k] = down_a[k] & down_b[k];
                    }
                    const std::size_t p = greatest_in(bounds, words, s);
                    if (p == no_index) {
                        failure = two_maximal(t, 1, a, b, bounds, s);
                        return true;
                    }
                    found.product(a * n + b, p);
                }
            }
            return false;
        },
        progress, "products", words * n * (n + 1) / 2 + n);
    if (products_failed) {
        return failure;
    }

    // Exponentials: for each a, the rows up(x * a) by position of x, turned in blocks of 64 x 64
    // so that row b holds E(a, b); b^a is its greatest element. Every row is asked for here.
    for (std::size_t x = 0; x < n; ++x) {
        down_row(s, words, x);
        up_row(t, s, words, x);
    }
    ObjectBits* sets = s.rows;               // 64 rows of `words`: E(a, b) for 64 b's
    ObjectBits* block = s.rows + 64 * words; // 64 words
    const bool exponentials_failed = walk_in_pieces(
        n, [&](std::size_t) { return 3 * n * words; },
        [&](std::size_t first, std::size_t last) {
            for (std::size_t a = first; a < last; ++a) {
                for (std::size_t x = 0; x < n; ++x) {
                    s.column[x] = found.product_of(s.object[x] * n + a);
                }
                for (std::size_t j = 0; j < words; ++j) {
                    for (std::size_t i = 0; i < words; ++i) {
                        for (std::size_t r = 0; r < 64; ++r) {
                            const std::size_t x = i * 64 + r;
                            block[r] = x < n ? s.up[s.column[x] * words + j] : 0;
                        }
                        transpose_block(block);
                        for (std::size_t r = 0; r < 64; ++r) {
                            sets[r * words + i] = block[r];
                        }
                    }
                    for (std::size_t r = 0; r < 64 && j * 64 + r < n; ++r) {
                        s.candidate[j * 64 + r] = greatest_in(sets + r * words, words, s);
                    }
                }
                for (std::size_t b = 0; b < n; ++b) {
                    const std::size_t e = s.candidate[s.position[b]];
                    if (e == no_index) {
                        // E(a, b) once more, to name two of its maximal members.
                        for (std::size_t k = 0; k < words; ++k) {
                            sets[k] = 0;
                        }
                        for (std::size_t x = 0; x < n; ++x) {
                            if (has_bit(s.up + s.column[x] * words, s.position[b])) {
                                set_bit(sets, x);
                            }
                        }
                        failure = two_maximal(t, 2, a, b, sets, s);
                        return true;
                    }
                    found.exponential(a * n + b, e);
                }
            }
            return false;
        },
        progress, "exponentials", n * (3 * n * words + 1));
    return exponentials_failed ? failure : PreorderFailure{};
}

} // namespace Tarvelic::detail
