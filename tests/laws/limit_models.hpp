// SPDX-License-Identifier: MIT
#pragma once

// The categories the limits tests and the benchmark ask: categories of functions between small
// finite sets (all maps, or the monotone ones of the simplex category), monoids, preorders and
// the parallel pair, as tables.

#include "category/category_table.hpp"
#include "tests/laws/storages.hpp"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <numeric>
#include <utility>
#include <vector>

namespace LimitModels {

using Tarvelic::CategoryTable;
inline constexpr std::size_t none = Tarvelic::no_morphism;

// A category of functions between finite sets of the given sizes: every map between them that
// `keep` keeps (with every identity and composite kept), composed as functions.
struct Functions {
    CategoryTable table;
    std::vector<std::size_t> size;
    std::vector<std::vector<std::size_t>> map;
};

inline Functions function_category(
    const std::vector<std::size_t>& sizes,
    const std::function<bool(std::size_t, std::size_t, const std::vector<std::size_t>&)>& keep)
{
    Functions c;
    c.size = sizes;
    std::vector<std::size_t> source;
    std::vector<std::size_t> target;
    std::map<std::pair<std::pair<std::size_t, std::size_t>, std::vector<std::size_t>>, std::size_t>
        number;
    for (std::size_t a = 0; a < sizes.size(); ++a) {
        for (std::size_t b = 0; b < sizes.size(); ++b) {
            if (sizes[a] != 0 && sizes[b] == 0) {
                continue;
            }
            std::vector<std::size_t> f(sizes[a], 0);
            while (true) {
                if (keep(a, b, f)) {
                    number[{{a, b}, f}] = source.size();
                    source.push_back(a);
                    target.push_back(b);
                    c.map.push_back(f);
                }
                std::size_t i = 0;
                while (i < f.size() && ++f[i] == sizes[b]) {
                    f[i++] = 0;
                }
                if (i == f.size()) {
                    break;
                }
            }
        }
    }
    std::vector<std::size_t> identity;
    for (std::size_t a = 0; a < sizes.size(); ++a) {
        std::vector<std::size_t> id(sizes[a]);
        std::iota(id.begin(), id.end(), std::size_t{0});
        identity.push_back(number.at({{a, a}, id}));
    }
    c.table = LawStorages::category(sizes.size(), source, target, identity,
                                    [&](std::size_t f, std::size_t g) {
                                        std::vector<std::size_t> h;
                                        for (const std::size_t x : c.map[f]) {
                                            h.push_back(c.map[g][x]);
                                        }
                                        return number.at({{source[f], target[g]}, h});
                                    });
    return c;
}

inline Functions finite_sets()
{
    return function_category({0, 1, 2, 3}, [](std::size_t, std::size_t,
                                              const std::vector<std::size_t>&) { return true; });
}

inline Functions simplex()
{
    return function_category({1, 2, 3},
                             [](std::size_t, std::size_t, const std::vector<std::size_t>& f) {
                                 return std::is_sorted(f.begin(), f.end());
                             });
}

inline CategoryTable monoid(std::size_t n,
                            const std::function<std::size_t(std::size_t, std::size_t)>& times)
{
    return LawStorages::category(1, std::vector<std::size_t>(n, 0), std::vector<std::size_t>(n, 0),
                                 {0}, times);
}

using LawStorages::preorder;

// Two objects A, B and two morphisms f, g: A -> B besides the identities.
inline CategoryTable parallel_pair()
{
    return LawStorages::category(2, {0, 1, 0, 0}, {0, 1, 1, 1}, {0, 1},
                                 [](std::size_t f, std::size_t g) { return f < 2 ? g : f; });
}

} // namespace LimitModels
