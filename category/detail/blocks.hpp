// SPDX-License-Identifier: MIT
#pragma once

// Walks cut into blocks, each one constant evaluation within the compilers' default budgets of
// steps (clang's -fconstexpr-steps, GCC's -fconstexpr-ops-limit), and what a walk found first.

#include "end_table.hpp"
#include "type_index.hpp"
#include "walk_values.hpp"

#include <cstddef>
#include <utility>

namespace Tarvelic::detail {

// Walks cut into blocks of items taken in order while their costs stay within the budget of one
// constant evaluation, and at least one: Costs gives `count` and `cost(i)`.
inline constexpr std::size_t cost_per_block = std::size_t{1} << 12;

template <class Costs> struct Blocks {
    static constexpr std::size_t block_end(std::size_t i)
    {
        std::size_t cost = Costs::cost(i++);
        while (i < Costs::count && cost + Costs::cost(i) <= cost_per_block) {
            cost += Costs::cost(i++);
        }
        return i;
    }
    static constexpr std::size_t count = [] {
        std::size_t blocks = 0;
        for (std::size_t i = 0; i < Costs::count; i = block_end(i)) {
            ++blocks;
        }
        return blocks;
    }();
    // Block b takes the items from start[b] to start[b + 1].
    static constexpr Array<std::size_t, count + 1> start = [] {
        Array<std::size_t, count + 1> starts{};
        std::size_t b = 0;
        for (std::size_t i = 0; i < Costs::count; i = block_end(i)) {
            starts.at[b++] = i;
        }
        starts.at[b] = Costs::count;
        return starts;
    }();
};

// The first of what the blocks of a walk found, each a value with `found()`; a default value
// where none found anything.
template <class Result, std::size_t N> constexpr Result first_found(const Result (&found)[N])
{
    for (const Result& r : found) {
        if (r.found()) {
            return r;
        }
    }
    return Result{};
}

// A walk over the items of Law in the blocks of Cut, and what the first block that finds something
// finds: Law gives `walk(first, last)`, what items [first, last) find first, and, for the default
// Cut, `count` and `cost(i)`.
template <class Law, class Cut = Blocks<Law>> struct BlockWalk {
    using Result = decltype(Law::walk(0, 0));
    template <std::size_t B>
    static constexpr Result block = Law::walk(Cut::start.at[B], Cut::start.at[B + 1]);
    template <std::size_t... Bs> static constexpr Result first(std::index_sequence<Bs...>)
    {
        const Result found[] = {block<Bs>..., Result{}};
        return first_found(found);
    }
    static constexpr Result found = first(std::make_index_sequence<Cut::count>{});
};

// A walk over the items of Law in blocks, item by item: Law gives `count`, `cost(i)` and
// `at(i)`, what item i finds or Found{}.
template <class Law> struct ItemWalk {
    static constexpr Found walk(std::size_t first, std::size_t last)
    {
        for (std::size_t i = first; i < last; ++i) {
            if (const Found found = Law::at(i); found.found()) {
                return found;
            }
        }
        return Found{};
    }
};
template <class Law> struct PairWalk {
    using Cut = Blocks<Law>;
    static constexpr Found found = BlockWalk<ItemWalk<Law>, Cut>::found;
};

} // namespace Tarvelic::detail
