// SPDX-License-Identifier: MIT
#pragma once

// A finite preorder as a category, held by its relation's bits alone: a row of bits for each
// object, bit y of row x set where x <= y, and nothing for each morphism. The morphisms are the
// pairs x <= y, numbered x-major (row by row, each row by ascending y), so that a morphism's ends
// are functions of its number and the number of a pair comes from the rows' counts; a composite
// is the morphism between its ends. A chain of 10,000 objects, 50,005,000 morphisms, keeps
// 12.5 MB of bits.
//
// A Preorder is made only by preorder_closure, as the reflexive-transitive closure of the pairs
// it is given, so its laws hold by construction: x <= x for every x gives each object its
// identity, with its ends; x <= y and y <= z give x <= z, so every composable pair has its
// composite; and with at most one morphism between two objects, both sides of the laws of
// neutrality and associativity, which have the same ends, are the same morphism.
// check_category says so without walking pairs or triples (category/preorder_sentences.hpp says
// why, law by law), and search_cartesian_closed asks for a structure on the bits directly.
//
//     const std::pair<std::size_t, std::size_t> covers[] = {{0, 1}, {1, 2}};
//     const Tarvelic::Preorder chain = Tarvelic::preorder_closure(3, covers);
//     chain.morphism_count();  // 6: 0 <= 0, 0 <= 1, 0 <= 2, 1 <= 1, 1 <= 2, 2 <= 2

#include "category_verdict.hpp"
#include "closed_table.hpp"
#include "closed_verdict.hpp"
#include "detail/closed_search.hpp"
#include "detail/object_bits.hpp"
#include "detail/preorder_closure.hpp"
#include "detail/preorder_search.hpp"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Tarvelic {

class Preorder;
Preorder preorder_closure(std::size_t objects,
                          std::span<const std::pair<std::size_t, std::size_t>> pairs);

// Objects are 0..object_count()-1 and morphisms 0..morphism_count()-1, the pairs x <= y x-major.
// Memory: ceil(n / 64) words of bits and two words besides for each of n objects.
class Preorder {
  public:
    Preorder() = default;

    std::size_t object_count() const { return objects_; }
    std::size_t morphism_count() const { return row_begin_.back(); }
    // The words of each object's row of bits.
    std::size_t row_words() const { return words_; }
    // Row x: bit y (of word y / 64, from the lowest bit) set where x <= y.
    std::span<const std::uint64_t> up(std::size_t x) const
    {
        return {bits_.data() + x * words_, words_};
    }
    bool below(std::size_t x, std::size_t y) const { return detail::has_bit(up(x).data(), y); }
    // The number of objects x with x <= y, y among them.
    std::size_t below_count(std::size_t y) const { return into_[y]; }
    // The classes of isomorphic objects (x <= y and y <= x).
    std::size_t class_count() const { return classes_; }
    // The pairs (f, g) with target(f) == source(g): for each y, the morphisms into y times
    // those out of y.
    std::size_t pair_count() const
    {
        std::size_t pairs = 0;
        for (std::size_t y = 0; y < objects_; ++y) {
            pairs += into_[y] * (row_begin_[y + 1] - row_begin_[y]);
        }
        return pairs;
    }

    // The morphism x -> y, no_morphism where x <= y does not hold.
    std::size_t morphism(std::size_t x, std::size_t y) const
    {
        if (x >= objects_ || y >= objects_ || !below(x, y)) {
            return no_morphism;
        }
        const std::uint64_t* row = up(x).data();
        std::size_t before = 0;
        for (std::size_t k = 0; k < y / 64; ++k) {
            before += static_cast<std::size_t>(std::popcount(row[k]));
        }
        const std::uint64_t lower = (std::uint64_t{1} << (y % 64)) - 1;
        return row_begin_[x] + before +
               static_cast<std::size_t>(std::popcount(row[y / 64] & lower));
    }
    std::size_t source(std::size_t f) const
    {
        // The last row that starts at or before f.
        std::size_t low = 0;
        std::size_t high = objects_;
        while (high - low > 1) {
            const std::size_t middle = low + (high - low) / 2;
            (row_begin_[middle] <= f ? low : high) = middle;
        }
        return low;
    }
    std::size_t target(std::size_t f) const
    {
        const std::size_t x = source(f);
        std::size_t left = f - row_begin_[x];
        const std::uint64_t* row = up(x).data();
        for (std::size_t k = 0;; ++k) {
            const auto count = static_cast<std::size_t>(std::popcount(row[k]));
            if (left < count) {
                std::uint64_t word = row[k];
                for (; left > 0; --left) {
                    word &= word - 1;
                }
                return k * 64 + static_cast<std::size_t>(std::countr_zero(word));
            }
            left -= count;
        }
    }
    std::size_t identity(std::size_t x) const { return morphism(x, x); }
    // f then g: the morphism from the source of f to the target of g, no_morphism where the ends
    // do not meet.
    std::size_t composite(std::size_t f, std::size_t g) const
    {
        if (f >= morphism_count() || g >= morphism_count() || target(f) != source(g)) {
            return no_morphism;
        }
        return morphism(source(f), target(g));
    }

  private:
    friend Preorder preorder_closure(std::size_t,
                                     std::span<const std::pair<std::size_t, std::size_t>>);

    std::size_t objects_ = 0;
    std::size_t words_ = 0;
    std::size_t classes_ = 0;
    std::vector<std::uint64_t> bits_;
    std::vector<std::size_t> row_begin_{0};
    std::vector<std::size_t> into_;
};

// The preorder on `objects` objects that `pairs` generate: x <= y where a path of pairs, perhaps
// empty, leads from x to y (the reflexive-transitive closure), found on rows of bits in about
// (p + n) ceil(n / 64) word steps for p pairs and n objects. Throws std::out_of_range for an end
// that is no object, and std::bad_alloc where the n rows do not fit.
inline Preorder preorder_closure(std::size_t objects,
                                 std::span<const std::pair<std::size_t, std::size_t>> pairs)
{
    for (const auto& [x, y] : pairs) {
        if (x >= objects || y >= objects) {
            throw std::out_of_range("an end of a pair that is no object");
        }
    }
    Preorder order;
    order.objects_ = objects;
    order.words_ = detail::bit_words(objects);
    order.bits_.resize(objects * order.words_);
    order.classes_ = detail::close_rows(objects, pairs, order.bits_, order.words_);
    order.row_begin_.assign(objects + 1, 0);
    order.into_.assign(objects, 0);
    for (std::size_t x = 0; x < objects; ++x) {
        const std::uint64_t* row = order.bits_.data() + x * order.words_;
        std::size_t count = 0;
        for (std::size_t k = 0; k < order.words_; ++k) {
            for (std::uint64_t word = row[k]; word != 0; word &= word - 1) {
                ++order.into_[k * 64 + static_cast<std::size_t>(std::countr_zero(word))];
                ++count;
            }
        }
        order.row_begin_[x + 1] = order.row_begin_[x] + count;
    }
    return order;
}

// The laws of a preorder hold by construction (above): the verdict says that every law holds,
// with the figures of the category (composable pairs for each y the morphisms into y times those
// out of it, thin, no generator or triple walked). What it walks is the n identities, x <= x,
// which the closure sets and every other law presupposes.
inline CategoryVerdict check_category(const Preorder& order, Progress = {})
{
    CategoryVerdict verdict;
    verdict.figures = {
        order.object_count(), order.morphism_count(), order.pair_count(), 0, 0, true};
    for (std::size_t x = 0; x < order.object_count(); ++x) {
        if (!order.below(x, x)) {
            // Not made by preorder_closure: no identity of x.
            verdict.laws[0] = LawVerdict::fails;
            verdict.failure = {CategoryLaw::identities_have_their_ends, x};
            verdict.figures.thin = false;
            return verdict;
        }
    }
    verdict.laws = {LawVerdict::holds, LawVerdict::holds, LawVerdict::holds, LawVerdict::holds};
    verdict.valid = true;
    return verdict;
}

namespace detail {

// The search's view of a preorder held by its bits: its rows, in place of a table's out-lists.
struct PreorderRows {
    const Preorder* order;
    std::size_t object_count;
};

// The positions of the objects along a linear extension (by the size of the down-set, isomorphic
// objects by descending number, as for a table), and every row of down-sets and up-sets filled
// at once from the bits: a word step for each morphism, and one for each word of a row.
inline void number_objects(const PreorderRows& t, std::size_t n, PreorderScratch s)
{
    const Preorder& order = *t.order;
    const std::size_t words = bit_words(n);
    std::size_t* starts = s.candidate;
    for (std::size_t k = 0; k < n; ++k) {
        s.object[k] = 0;
    }
    for (std::size_t y = 0; y < n; ++y) {
        ++s.object[order.below_count(y) - 1];
    }
    std::size_t start = 0;
    for (std::size_t size = 0; size < n; ++size) {
        starts[size] = start;
        start += s.object[size];
    }
    for (std::size_t y = n; y-- > 0;) {
        s.position[y] = starts[order.below_count(y) - 1]++;
    }
    for (std::size_t y = 0; y < n; ++y) {
        s.object[s.position[y]] = y;
    }
    for (std::size_t k = 0; k < 2 * n * words; ++k) {
        s.down[k] = 0;
    }
    for (std::size_t x = 0; x < n; ++x) {
        const std::uint64_t* row = order.up(x).data();
        ObjectBits* up = s.up + x * words;
        for (std::size_t k = 0; k < words; ++k) {
            for (std::uint64_t word = row[k]; word != 0; word &= word - 1) {
                const std::size_t y = k * 64 + static_cast<std::size_t>(std::countr_zero(word));
                set_bit(up, s.position[y]);
                set_bit(s.down + y * words, s.position[x]);
            }
        }
    }
    for (std::size_t k = 0; k < 2 * n; ++k) {
        s.filled[k] = 1;
    }
}

inline const ObjectBits* up_row(const PreorderRows&, const PreorderScratch& s, std::size_t words,
                                std::size_t x)
{
    return s.up + x * words;
}

} // namespace detail

// The words the search takes for a preorder of n objects before it asks the first pair.
constexpr std::size_t preorder_search_words(std::size_t n)
{
    return detail::preorder_bit_words(n) + detail::preorder_index_words(n, 0);
}

// The cartesian closed structure of a preorder, as search_cartesian_closed finds it for a table
// (category/closed_table.hpp), on the bits: the terminal object is the first whose down-set is
// every object, the category is thin by construction, and products and exponentials are the
// search's own, its rows filled from the preorder's. Time and memory as for a table, without the
// in-lists: preorder_search_words(n) words; past `max_object_pairs` as there, std::length_error.
inline ClosedVerdict<>
search_cartesian_closed(const Preorder& order, const CategoryVerdict& laws, Progress progress = {},
                        std::size_t max_object_pairs = static_cast<std::size_t>(-1))
{
    ClosedVerdict<> verdict;
    verdict.category = laws;
    if (!laws.valid) {
        return verdict;
    }
    const std::size_t n = order.object_count();
    detail::ClosedDecision first;
    for (std::size_t y = 0; y < n && first.terminal == detail::no_index; ++y) {
        if (order.below_count(y) == n) {
            first.terminal = y;
        }
    }
    if (first.terminal == detail::no_index) {
        first = detail::failed(first,
                               {ClosedProperty::terminal_object, ClosedFault::no_terminal_object});
        verdict.properties = first.properties;
        verdict.failure = first.failure;
        return verdict;
    }
    detail::holds(first, ClosedProperty::terminal_object);
    verdict.terminal = first.terminal;
    const std::size_t bit_words = detail::preorder_bit_words(n);
    if (bit_words / 4 > max_object_pairs) {
        throw std::length_error("more pairs of objects than the search can keep");
    }
    const std::unique_ptr<detail::ObjectBits[]> bits =
        std::make_unique_for_overwrite<detail::ObjectBits[]>(bit_words);
    std::vector<std::size_t> indices(detail::preorder_index_words(n, 0));
    detail::GrowingStructure found{&verdict.product, &verdict.exponential, max_object_pairs};
    const detail::PreorderRows rows{&order, n};
    const detail::ClosedDecision decided = detail::decide_products_and_exponentials(
        detail::ClosedViewOf<detail::PreorderRows>{&rows, n},
        detail::preorder_scratch(n, bits.get(), indices.data()), found, progress, first);
    verdict.valid = !decided.failed;
    verdict.properties = decided.properties;
    verdict.failure = decided.failure;
    return verdict;
}

inline ClosedVerdict<>
search_cartesian_closed(const Preorder& order, Progress progress = {},
                        std::size_t max_object_pairs = static_cast<std::size_t>(-1))
{
    return search_cartesian_closed(order, check_category(order, progress), progress,
                                   max_object_pairs);
}

} // namespace Tarvelic
