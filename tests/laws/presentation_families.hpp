// SPDX-License-Identifier: MIT
#pragma once

// Presentations with published sizes, for the tests of category/presentation.hpp and the
// benchmarks: generators numbered as the comments say, equations in "then" order. Constexpr,
// for the compile-time sizes too.

#include "category/presentation.hpp"

#include <cstddef>

namespace Tarvelic::families {

constexpr Path word(std::vector<std::size_t> generators, std::size_t object = 0)
{
    return {std::move(generators), object};
}

// The symmetric group S_n by its Coxeter presentation: s_i (generator i, 0 <= i < n - 1) squares
// to the identity, neighbours braid, others commute. n! elements.
constexpr Presentation coxeter(std::size_t n)
{
    Presentation p{1, std::vector<Generator>(n > 0 ? n - 1 : 0), {}};
    for (std::size_t i = 0; i + 1 < n; ++i) {
        p.equations.push_back({word({i, i}), word({})});
        for (std::size_t j = i + 1; j + 1 < n; ++j) {
            if (j == i + 1) {
                p.equations.push_back({word({i, j, i}), word({j, i, j})});
            } else {
                p.equations.push_back({word({i, j}), word({j, i})});
            }
        }
    }
    return p;
}

// The Jones (Temperley-Lieb) monoid J_n: e_i idempotent, e_i e_j e_i = e_i for neighbours, others
// commute. The n-th Catalan number of elements.
constexpr Presentation jones(std::size_t n)
{
    Presentation p{1, std::vector<Generator>(n > 0 ? n - 1 : 0), {}};
    for (std::size_t i = 0; i + 1 < n; ++i) {
        p.equations.push_back({word({i, i}), word({i})});
        for (std::size_t j = 0; j + 1 < n; ++j) {
            if (j + 1 == i || j == i + 1) {
                p.equations.push_back({word({i, j, i}), word({i})});
            } else if (j > i + 1) {
                p.equations.push_back({word({i, j}), word({j, i})});
            }
        }
    }
    return p;
}

// The free category on a path of n arrows, i: i -> i + 1. (n + 1)(n + 2) / 2 morphisms.
constexpr Presentation arrow_path(std::size_t n)
{
    Presentation p{n + 1, {}, {}};
    for (std::size_t i = 0; i < n; ++i) {
        p.generators.push_back({i, i + 1});
    }
    return p;
}

// The square 0 -> 1 -> 3, 0 -> 2 -> 3 (generators 0: 0->1, 1: 1->3, 2: 0->2, 3: 2->3), commuting
// (9 morphisms) or not (10).
constexpr Presentation square(bool commuting)
{
    Presentation p{4, {{0, 1}, {1, 3}, {0, 2}, {2, 3}}, {}};
    if (commuting) {
        p.equations.push_back({word({0, 1}), word({2, 3})});
    }
    return p;
}

// The simplex category on [0]..[top] (top 1 or 2) by its cofaces d^i: [n-1] -> [n] and
// codegeneracies s^j: [n+1] -> [n] and the cosimplicial identities; Hom([m], [n]) has
// C(m + n + 1, m + 1) members, 7 morphisms up to [1] and 31 up to [2]. Generators: 0 d^0 and
// 1 d^1: [0] -> [1]; 2 s^0: [1] -> [0]; 3 d^0, 4 d^1 and 5 d^2: [1] -> [2]; 6 s^0 and 7 s^1:
// [2] -> [1].
constexpr Presentation simplex(std::size_t top)
{
    Presentation p{2, {{0, 1}, {0, 1}, {1, 0}}, {}};
    p.equations = {{word({0, 2}), word({})}, {word({1, 2}), word({})}};
    if (top < 2) {
        return p;
    }
    p.objects = 3;
    p.generators.insert(p.generators.end(), {{1, 2}, {1, 2}, {1, 2}, {2, 1}, {2, 1}});
    const std::vector<PathEquation> more{
        {word({0, 4}), word({0, 3})}, {word({0, 5}), word({1, 3})}, {word({1, 5}), word({1, 4})},
        {word({6, 2}), word({7, 2})}, {word({3, 7}), word({2, 0})}, {word({3, 6}), word({}, 1)},
        {word({4, 6}), word({}, 1)},  {word({4, 7}), word({}, 1)},  {word({5, 7}), word({}, 1)},
        {word({5, 6}), word({2, 1})},
    };
    p.equations.insert(p.equations.end(), more.begin(), more.end());
    return p;
}

// The poset of an n x n grid, (x, y) <= (x', y') where x <= x' and y <= y', by its covering pairs
// (right: (x, y) -> (x + 1, y), up: (x, y) -> (x, y + 1)) and a commuting square for each cell:
// (n(n + 1) / 2)^2 morphisms. Object (x, y) is x * n + y.
constexpr Presentation grid(std::size_t n)
{
    Presentation p{n * n, {}, {}};
    std::vector<std::size_t> right(n * n, 0);
    std::vector<std::size_t> up(n * n, 0);
    for (std::size_t x = 0; x < n; ++x) {
        for (std::size_t y = 0; y < n; ++y) {
            if (x + 1 < n) {
                right[x * n + y] = p.generators.size();
                p.generators.push_back({x * n + y, (x + 1) * n + y});
            }
            if (y + 1 < n) {
                up[x * n + y] = p.generators.size();
                p.generators.push_back({x * n + y, x * n + y + 1});
            }
        }
    }
    for (std::size_t x = 0; x + 1 < n; ++x) {
        for (std::size_t y = 0; y + 1 < n; ++y) {
            p.equations.push_back({word({right[x * n + y], up[(x + 1) * n + y]}),
                                   word({up[x * n + y], right[x * n + y + 1]})});
        }
    }
    return p;
}

// The free commutative monoid on two generators: infinite.
constexpr Presentation free_commutative()
{
    return {1, {{0, 0}, {0, 0}}, {{word({1, 0}), word({0, 1})}}};
}

// The positive braid monoid on three strands, aba = bab: its shortlex completion has no end.
constexpr Presentation braids()
{
    return {1, {{0, 0}, {0, 0}}, {{word({0, 1, 0}), word({1, 0, 1})}}};
}

} // namespace Tarvelic::families
