// SPDX-License-Identifier: MIT
#pragma once

// The reflexive-transitive closure of a relation given by pairs, as rows of bits: the strongly
// connected components of the pairs' graph (Tarjan's, without recursion, so a chain of any
// length keeps no stack of calls), each finished after every component it reaches, so that its
// row is the union of its members and of the rows of the components its pairs lead to, made
// once and shared by its members. Time: a word step for each pair and each word of a row,
// (p + n) ceil(n / 64) for p pairs and n objects; memory: the rows, and about 6 n + p words of
// scratch.

#include "object_bits.hpp"

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace Tarvelic::detail {

// The pairs' graph by source: the targets of x at next[begin[x]] ... next[begin[x + 1] - 1].
struct PairGraph {
    std::vector<std::size_t> begin;
    std::vector<std::size_t> next;
};

inline PairGraph pair_graph(std::size_t n,
                            std::span<const std::pair<std::size_t, std::size_t>> pairs)
{
    PairGraph g{std::vector<std::size_t>(n + 1, 0), std::vector<std::size_t>(pairs.size())};
    for (const auto& [x, y] : pairs) {
        ++g.begin[x + 1];
    }
    for (std::size_t x = 0; x < n; ++x) {
        g.begin[x + 1] += g.begin[x];
    }
    std::vector<std::size_t> at(g.begin.begin(), g.begin.end() - 1);
    for (const auto& [x, y] : pairs) {
        g.next[at[x]++] = y;
    }
    return g;
}

// The component of each object, numbered in the order they finish: a component is finished
// after every component its pairs reach, so the numbers ascend against the order.
inline std::vector<std::size_t> finished_components(const PairGraph& g, std::size_t n)
{
    constexpr std::size_t unseen = static_cast<std::size_t>(-1);
    std::vector<std::size_t> component(n, unseen);
    std::vector<std::size_t> index(n, unseen);
    std::vector<std::size_t> low(n, 0);
    std::vector<std::size_t> open;                         // Tarjan's stack of unfinished objects
    std::vector<std::pair<std::size_t, std::size_t>> path; // the walk: object, next pair
    std::size_t visited = 0;
    std::size_t finished = 0;
    for (std::size_t root = 0; root < n; ++root) {
        if (index[root] != unseen) {
            continue;
        }
        path.push_back({root, g.begin[root]});
        index[root] = low[root] = visited++;
        open.push_back(root);
        while (!path.empty()) {
            auto& [x, k] = path.back();
            if (k < g.begin[x + 1]) {
                const std::size_t y = g.next[k++];
                if (index[y] == unseen) {
                    index[y] = low[y] = visited++;
                    open.push_back(y);
                    path.push_back({y, g.begin[y]});
                } else if (component[y] == unseen && index[y] < low[x]) {
                    low[x] = index[y];
                }
                continue;
            }
            const std::size_t done = x;
            path.pop_back();
            if (!path.empty() && low[done] < low[path.back().first]) {
                low[path.back().first] = low[done];
            }
            if (low[done] == index[done]) {
                std::size_t member = unseen;
                do {
                    member = open.back();
                    open.pop_back();
                    component[member] = finished;
                } while (member != done);
                ++finished;
            }
        }
    }
    return component;
}

// The rows of the reflexive-transitive closure of `pairs` on n objects, `words` to a row: bit y
// of row x set where a path of pairs (perhaps empty) leads from x to y. Returns the number of
// components, the classes of isomorphic objects.
inline std::size_t close_rows(std::size_t n,
                              std::span<const std::pair<std::size_t, std::size_t>> pairs,
                              std::span<ObjectBits> rows, std::size_t words)
{
    const PairGraph g = pair_graph(n, pairs);
    const std::vector<std::size_t> component = finished_components(g, n);
    std::size_t classes = 0;
    for (const std::size_t c : component) {
        classes = c + 1 > classes ? c + 1 : classes;
    }
    // The members of each component, by component, and the first of each, whose row is made.
    std::vector<std::size_t> member_begin(classes + 1, 0);
    for (const std::size_t c : component) {
        ++member_begin[c + 1];
    }
    for (std::size_t c = 0; c < classes; ++c) {
        member_begin[c + 1] += member_begin[c];
    }
    std::vector<std::size_t> members(n);
    {
        std::vector<std::size_t> at(member_begin.begin(), member_begin.end() - 1);
        for (std::size_t x = 0; x < n; ++x) {
            members[at[component[x]]++] = x;
        }
    }
    for (std::size_t c = 0; c < classes; ++c) {
        ObjectBits* row = rows.data() + members[member_begin[c]] * words;
        for (std::size_t k = 0; k < words; ++k) {
            row[k] = 0;
        }
        for (std::size_t i = member_begin[c]; i < member_begin[c + 1]; ++i) {
            const std::size_t x = members[i];
            set_bit(row, x);
            for (std::size_t e = g.begin[x]; e < g.begin[x + 1]; ++e) {
                const std::size_t d = component[g.next[e]];
                if (d == c) {
                    continue;
                }
                // Finished before c, so its first member's row is whole.
                const ObjectBits* reached = rows.data() + members[member_begin[d]] * words;
                for (std::size_t k = 0; k < words; ++k) {
                    row[k] |= reached[k];
                }
            }
        }
        for (std::size_t i = member_begin[c] + 1; i < member_begin[c + 1]; ++i) {
            ObjectBits* copy = rows.data() + members[i] * words;
            for (std::size_t k = 0; k < words; ++k) {
                copy[k] = row[k];
            }
        }
    }
    return classes;
}

} // namespace Tarvelic::detail
