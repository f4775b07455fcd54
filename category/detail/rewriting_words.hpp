// SPDX-License-Identifier: MIT
#pragma once

// Words of generators for the rewriting engine of category/presentation.hpp, the same at compile
// time and at run time: the shortlex order, and a trie of the left sides of the rules read
// backwards, with which a word is reduced left to right, a rewrite found as soon as its left
// side ends the word read so far.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tarvelic::detail {

using Word = std::vector<std::uint32_t>;
inline constexpr std::uint32_t no_node = static_cast<std::uint32_t>(-1);

// Shortlex: shorter first, then generator by generator.
constexpr bool shortlex_less(const Word& a, const Word& b)
{
    if (a.size() != b.size()) {
        return a.size() < b.size();
    }
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (a[k] != b[k]) {
            return a[k] < b[k];
        }
    }
    return false;
}

// Whether `part` occurs in `word` as a factor.
constexpr bool has_factor(const Word& word, const Word& part)
{
    if (part.size() > word.size()) {
        return false;
    }
    for (std::size_t at = 0; at + part.size() <= word.size(); ++at) {
        std::size_t k = 0;
        while (k < part.size() && word[at + k] == part[k]) {
            ++k;
        }
        if (k == part.size()) {
            return true;
        }
    }
    return false;
}

// A trie of words over `letters` generators. Children are a dense row for each node where the
// generators are few, else a list of (letter, child) for each node; `value` marks a node that
// ends a word (the number of its rule), no_node elsewhere.
struct Trie {
    std::size_t letters = 0;
    bool dense = true;
    std::vector<std::uint32_t> rows;        // dense: node * letters + letter
    std::vector<std::uint32_t> first_edge;  // sparse: each node's first edge
    std::vector<std::uint32_t> edge_letter; // sparse: an edge's letter
    std::vector<std::uint32_t> edge_child;  // sparse: an edge's child
    std::vector<std::uint32_t> edge_next;   // sparse: the next edge of the same node
    std::vector<std::uint32_t> value;

    constexpr explicit Trie(std::size_t generators = 0)
        : letters(generators), dense(generators <= 64)
    {
        add_node();
    }

    constexpr std::size_t size() const { return value.size(); }

    constexpr std::uint32_t add_node()
    {
        const auto node = static_cast<std::uint32_t>(value.size());
        value.push_back(no_node);
        if (dense) {
            rows.resize(rows.size() + letters, no_node);
        } else {
            first_edge.push_back(no_node);
        }
        return node;
    }

    constexpr std::uint32_t child(std::uint32_t node, std::uint32_t letter) const
    {
        if (dense) {
            return rows[node * letters + letter];
        }
        for (std::uint32_t e = first_edge[node]; e != no_node; e = edge_next[e]) {
            if (edge_letter[e] == letter) {
                return edge_child[e];
            }
        }
        return no_node;
    }

    constexpr std::uint32_t child_or_add(std::uint32_t node, std::uint32_t letter)
    {
        const std::uint32_t found = child(node, letter);
        if (found != no_node) {
            return found;
        }
        const std::uint32_t made = add_node();
        if (dense) {
            rows[node * letters + letter] = made;
        } else {
            edge_letter.push_back(letter);
            edge_child.push_back(made);
            edge_next.push_back(first_edge[node]);
            first_edge[node] = static_cast<std::uint32_t>(edge_letter.size() - 1);
        }
        return made;
    }

    // visit(letter, child) for each child of node.
    template <class Visit> constexpr void for_each_child(std::uint32_t node, Visit&& visit) const
    {
        if (dense) {
            for (std::size_t a = 0; a < letters; ++a) {
                if (rows[node * letters + a] != no_node) {
                    visit(static_cast<std::uint32_t>(a), rows[node * letters + a]);
                }
            }
            return;
        }
        for (std::uint32_t e = first_edge[node]; e != no_node; e = edge_next[e]) {
            visit(edge_letter[e], edge_child[e]);
        }
    }
};

// The left sides of the rules, each read backwards from its last generator, for finding the
// rule whose left side ends a word.
struct SuffixIndex {
    Trie trie;

    constexpr explicit SuffixIndex(std::size_t generators = 0) : trie(generators) {}

    constexpr void insert(const Word& left, std::uint32_t rule)
    {
        std::uint32_t node = 0;
        for (std::size_t k = left.size(); k-- > 0;) {
            node = trie.child_or_add(node, left[k]);
        }
        trie.value[node] = rule;
    }

    constexpr void erase(const Word& left)
    {
        std::uint32_t node = 0;
        for (std::size_t k = left.size(); k-- > 0 && node != no_node;) {
            node = trie.child(node, left[k]);
        }
        if (node != no_node) {
            trie.value[node] = no_node;
        }
    }

    // The rule whose left side ends word[0..end), the shortest such; no_node where none.
    constexpr std::uint32_t ending(const std::uint32_t* word, std::size_t end) const
    {
        std::uint32_t node = 0;
        for (std::size_t k = end; k-- > 0;) {
            node = trie.child(node, word[k]);
            if (node == no_node) {
                return no_node;
            }
            if (trie.value[node] != no_node) {
                return trie.value[node];
            }
        }
        return no_node;
    }
};

// Rewrites `word` to its irreducible form by the rules indexed, left to right: each generator
// read is pushed on the result, and where a left side ends it, that side is taken off and the
// right side is read next. `pending` is scratch.
template <class Rules>
constexpr void reduce(Word& word, const SuffixIndex& index, const Rules& rules, Word& pending)
{
    pending.assign(word.rbegin(), word.rend());
    word.clear();
    while (!pending.empty()) {
        word.push_back(pending.back());
        pending.pop_back();
        const std::uint32_t rule = index.ending(word.data(), word.size());
        if (rule != no_node) {
            const Word& left = rules[rule].left;
            const Word& right = rules[rule].right;
            word.resize(word.size() - left.size());
            for (std::size_t k = right.size(); k-- > 0;) {
                pending.push_back(right[k]);
            }
        }
    }
}

} // namespace Tarvelic::detail
