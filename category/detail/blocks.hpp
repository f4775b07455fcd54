// SPDX-License-Identifier: MIT
#pragma once

// Walks cut into blocks, each one constant evaluation within the compilers' default budgets of
// steps (clang's -fconstexpr-steps, GCC's -fconstexpr-ops-limit), and what a walk found first.

#include "end_table.hpp"
#include "type_index.hpp"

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

// What a walk found first: the item, and which way it fails there (or none at all).
struct Found {
    std::size_t item = none;
    std::size_t how = none;
    std::size_t at = none;
};

template <std::size_t N> constexpr Found first_found(const Found (&found)[N])
{
    for (const Found& f : found) {
        if (f.item != none) {
            return f;
        }
    }
    return Found{};
}

// A walk over the items of Law in blocks, and the first it finds: Law gives `count`, `cost(i)`
// and `at(i)`, what item i finds or Found{}.
template <class Law> struct PairWalk {
    using Cut = Blocks<Law>;
    template <std::size_t B>
    static constexpr Found block = [] {
        for (std::size_t i = Cut::start.at[B]; i < Cut::start.at[B + 1]; ++i) {
            if (const Found found = Law::at(i); found.item != none) {
                return found;
            }
        }
        return Found{};
    }();
    template <std::size_t... Bs> static constexpr Found first(std::index_sequence<Bs...>)
    {
        const Found found[] = {block<Bs>..., Found{}};
        return first_found(found);
    }
    static constexpr Found found = first(std::make_index_sequence<Cut::count>{});
};

} // namespace Tarvelic::detail
