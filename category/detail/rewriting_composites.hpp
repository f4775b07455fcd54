// SPDX-License-Identifier: MIT
#pragma once

// The composites of a presented category (category/presentation.hpp), the same at compile time
// and at run time, found by following generators on normal forms: f then g is (f then g's
// parent) then g's last generator, one step of `follow` a pair, the g out of f's target taken in
// breadth-first order so that a parent comes before its children.

#include "../category_verdict.hpp"

#include <cstddef>
#include <vector>

namespace Tarvelic::detail {

// place(f, g, h) for each composable pair: f then g is h. C is a PresentedCategory.
template <class C, class Place> constexpr void for_each_composite(const C& c, Place&& place)
{
    const std::size_t n = c.source.size();
    const std::size_t objects = c.system.objects;
    std::vector<std::size_t> children_begin(n + 1, 0);
    for (std::size_t m = 0; m < n; ++m) {
        if (c.parent[m] != no_morphism) {
            ++children_begin[c.parent[m] + 1];
        }
    }
    for (std::size_t m = 0; m < n; ++m) {
        children_begin[m + 1] += children_begin[m];
    }
    std::vector<std::size_t> children(children_begin[n], 0);
    std::vector<std::size_t> next(children_begin.begin(), children_begin.end() - 1);
    for (std::size_t m = 0; m < n; ++m) {
        if (c.parent[m] != no_morphism) {
            children[next[c.parent[m]]++] = m;
        }
    }
    std::vector<std::size_t> order;
    std::vector<std::size_t> order_begin(objects + 1, 0);
    for (std::size_t x = 0; x < objects; ++x) {
        order_begin[x] = order.size();
        order.push_back(c.identity[x]);
        for (std::size_t k = order_begin[x]; k < order.size(); ++k) {
            const std::size_t m = order[k];
            for (std::size_t i = children_begin[m]; i < children_begin[m + 1]; ++i) {
                order.push_back(children[i]);
            }
        }
    }
    order_begin[objects] = order.size();
    std::vector<std::size_t> row(n, no_morphism);
    for (std::size_t f = 0; f < n; ++f) {
        const std::size_t y = c.target[f];
        for (std::size_t k = order_begin[y]; k < order_begin[y + 1]; ++k) {
            const std::size_t g = order[k];
            row[g] = c.parent[g] == no_morphism
                         ? f
                         : c.follow[c.follow_begin[row[c.parent[g]]] + c.generator_rank[c.last[g]]];
            place(f, g, row[g]);
        }
    }
}

} // namespace Tarvelic::detail
