// SPDX-License-Identifier: MIT
#pragma once

// The normal forms of a complete system of rules on paths, the same at compile time and at run
// time. The irreducible paths are those in which no left side occurs; they are read by the
// automaton of the left sides (a trie of them with failure links): its state after a path is the
// longest end of the path that begins some left side, and a path is irreducible while no state
// it passes ends one. The states that end none, with the objects for the empty state, are a
// finite graph whose paths from an object's empty state are the normal forms out of it: they are
// infinite where the graph has a cycle (its path is a loop whose powers are all irreducible, so
// pairwise distinct), else counted on the graph before any is enumerated.
//
// The normal forms are then enumerated breadth first from each object's identity, generators in
// order, which is shortlex order: each is its parent then one generator, and its state is one
// step from its parent's. A morphism's composite with a generator is that child where it is
// irreducible, else the normal form of the path, rewritten and found by following children from
// the identity.

#include "../presentation_limits.hpp"
#include "rewriting_completion.hpp"
#include "rewriting_words.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tarvelic::detail {

inline constexpr std::size_t no_entry = static_cast<std::size_t>(-1);

struct Automaton {
    Trie trie;
    std::vector<std::uint32_t> fail;
    std::vector<std::uint8_t> match;

    constexpr std::uint32_t step(std::uint32_t node, std::uint32_t letter) const
    {
        while (true) {
            const std::uint32_t next = trie.child(node, letter);
            if (next != no_node) {
                return next;
            }
            if (node == 0) {
                return 0;
            }
            node = fail[node];
        }
    }
};

constexpr Automaton left_sides_automaton(std::size_t generators, const std::vector<WordRule>& rules)
{
    Automaton a{Trie(generators), {}, {}};
    std::vector<std::uint8_t> ends;
    for (const WordRule& rule : rules) {
        if (!rule.active) {
            continue;
        }
        std::uint32_t node = 0;
        for (const std::uint32_t g : rule.left) {
            node = a.trie.child_or_add(node, g);
        }
        if (ends.size() < a.trie.size()) {
            ends.resize(a.trie.size(), 0);
        }
        ends[node] = 1;
    }
    ends.resize(a.trie.size(), 0);
    a.fail.assign(a.trie.size(), 0);
    a.match = ends;
    // Breadth first, so that each node's failure is settled before its children's.
    std::vector<std::uint32_t> queue{0};
    for (std::size_t at = 0; at < queue.size(); ++at) {
        const std::uint32_t node = queue[at];
        a.trie.for_each_child(node, [&](std::uint32_t letter, std::uint32_t child) {
            a.fail[child] = node == 0 ? 0 : a.step(a.fail[node], letter);
            a.match[child] = a.match[child] != 0 || a.match[a.fail[child]] != 0 ? 1 : 0;
            queue.push_back(child);
        });
    }
    return a;
}

struct Enumeration {
    PresentationStatus status = PresentationStatus::complete;
    PresentationLimit limit = PresentationLimit::none;
    std::vector<std::size_t> loop;
    std::size_t loop_object = 0;
    std::size_t counted = 0;
    std::vector<std::size_t> source;
    std::vector<std::size_t> target;
    std::vector<std::size_t> parent;
    std::vector<std::size_t> last;
    std::vector<std::size_t> identity;
    std::vector<std::size_t> follow;
};

// The generators out of each object, in order: out[out_begin[x]..out_begin[x + 1]).
struct OutGenerators {
    std::vector<std::size_t> out_begin;
    std::vector<std::uint32_t> out;
};

constexpr OutGenerators out_generators(std::size_t objects, const std::vector<std::size_t>& from)
{
    OutGenerators o{std::vector<std::size_t>(objects + 1, 0),
                    std::vector<std::uint32_t>(from.size(), 0)};
    for (const std::size_t x : from) {
        ++o.out_begin[x + 1];
    }
    for (std::size_t x = 0; x < objects; ++x) {
        o.out_begin[x + 1] += o.out_begin[x];
    }
    std::vector<std::size_t> next(o.out_begin.begin(), o.out_begin.end() - 1);
    for (std::size_t g = 0; g < from.size(); ++g) {
        o.out[next[from[g]]++] = static_cast<std::uint32_t>(g);
    }
    return o;
}

// Infinite (with a loop) or the number of normal forms, saturated at the greatest size_t.
constexpr void count_normal_forms(std::size_t objects, const std::vector<std::size_t>& to,
                                  const Automaton& a, const OutGenerators& o, Enumeration& e)
{
    const std::size_t nodes = a.trie.size();
    // A state is a node of the trie other than the root, or the root at an object.
    auto object_of = [&](std::size_t state, std::size_t letter) {
        return state >= nodes ? state - nodes : to[letter];
    };
    std::vector<std::uint8_t> colour(nodes + objects, 0);
    std::vector<std::size_t> count(nodes + objects, 0);
    struct Frame {
        std::size_t state;
        std::size_t object;
        std::size_t next;
    };
    std::vector<Frame> stack;
    auto add = [](std::size_t x, std::size_t y) {
        return x > static_cast<std::size_t>(-1) - y ? static_cast<std::size_t>(-1) : x + y;
    };
    std::size_t total = 0;
    for (std::size_t x = 0; x < objects; ++x) {
        stack.push_back({nodes + x, x, o.out_begin[x]});
        colour[nodes + x] = 1;
        count[nodes + x] = 1;
        while (!stack.empty()) {
            Frame& f = stack.back();
            if (f.next == o.out_begin[f.object + 1]) {
                colour[f.state] = 2;
                const std::size_t done = count[f.state];
                stack.pop_back();
                if (!stack.empty()) {
                    count[stack.back().state] = add(count[stack.back().state], done);
                }
                continue;
            }
            const std::uint32_t g = o.out[f.next++];
            const std::uint32_t node =
                a.step(f.state >= nodes ? 0 : static_cast<std::uint32_t>(f.state), g);
            if (a.match[node]) {
                continue;
            }
            const std::size_t state = node == 0 ? nodes + to[g] : node;
            if (colour[state] == 1) {
                // A cycle: the generators taken from `state`'s frame up to here, then g.
                std::size_t k = stack.size();
                while (stack[k - 1].state != state) {
                    --k;
                }
                for (std::size_t t = k - 1; t + 1 < stack.size(); ++t) {
                    e.loop.push_back(o.out[stack[t].next - 1]);
                }
                e.loop.push_back(g);
                e.loop_object = stack[k - 1].object;
                e.status = PresentationStatus::infinite;
                return;
            }
            if (colour[state] == 2) {
                count[f.state] = add(count[f.state], count[state]);
                continue;
            }
            colour[state] = 1;
            count[state] = 1;
            stack.push_back({state, object_of(state, g), o.out_begin[object_of(state, g)]});
        }
        total = add(total, count[nodes + x]);
    }
    e.counted = total;
}

// The normal forms of the complete system `c`, numbered hom-set by hom-set; `stop(done, total)`
// is asked now and then and its limit ends the enumeration.
template <class Stop>
constexpr Enumeration enumerate_words(std::size_t objects, const std::vector<std::size_t>& from,
                                      const std::vector<std::size_t>& to, const Completion& c,
                                      std::size_t morphism_limit, Stop&& stop)
{
    Enumeration e;
    const std::size_t generators = from.size();
    const Automaton a = left_sides_automaton(generators, c.rules);
    const OutGenerators o = out_generators(objects, from);
    count_normal_forms(objects, to, a, o, e);
    if (e.status == PresentationStatus::infinite) {
        return e;
    }
    if (e.counted > morphism_limit) {
        e.status = PresentationStatus::undecided;
        e.limit = PresentationLimit::morphisms;
        return e;
    }
    const std::size_t n = e.counted;
    std::vector<std::size_t> source(n, 0), target(n, 0), parent(n, 0), last(n, 0);
    std::vector<std::uint32_t> state(n, 0);
    std::vector<std::size_t> follow(n * generators, no_entry);
    std::vector<std::size_t> identity(objects, 0);
    std::size_t made = 0;
    for (std::size_t x = 0; x < objects; ++x) {
        const std::size_t first = made;
        identity[x] = made;
        source[made] = x;
        target[made] = x;
        parent[made] = no_entry;
        last[made] = no_entry;
        state[made] = 0;
        ++made;
        for (std::size_t m = first; m < made; ++m) {
            const std::size_t y = target[m];
            for (std::size_t k = o.out_begin[y]; k < o.out_begin[y + 1]; ++k) {
                const std::uint32_t g = o.out[k];
                const std::uint32_t node = a.step(state[m], g);
                if (a.match[node]) {
                    continue;
                }
                source[made] = x;
                target[made] = to[g];
                parent[made] = m;
                last[made] = g;
                state[made] = node;
                follow[m * generators + g] = made;
                ++made;
            }
            if (m % 4096 == 4095) {
                e.limit = stop(m, n);
                if (e.limit != PresentationLimit::none) {
                    e.status = PresentationStatus::undecided;
                    e.counted = made;
                    return e;
                }
            }
        }
    }
    state.clear();
    state.shrink_to_fit();
    // The composites that rewrite: the path, rewritten, followed from its source's identity.
    Word word;
    Word scratch;
    for (std::size_t m = 0; m < n; ++m) {
        const std::size_t y = target[m];
        for (std::size_t k = o.out_begin[y]; k < o.out_begin[y + 1]; ++k) {
            const std::uint32_t g = o.out[k];
            if (follow[m * generators + g] != no_entry) {
                continue;
            }
            word.clear();
            for (std::size_t p = m; parent[p] != no_entry; p = parent[p]) {
                word.push_back(static_cast<std::uint32_t>(last[p]));
            }
            for (std::size_t i = 0, j = word.size(); i + 1 < j; ++i, --j) {
                const std::uint32_t t = word[i];
                word[i] = word[j - 1];
                word[j - 1] = t;
            }
            word.push_back(g);
            reduce(word, c.index, c.rules, scratch);
            std::size_t at = identity[source[m]];
            for (const std::uint32_t h : word) {
                at = follow[at * generators + h];
            }
            follow[m * generators + g] = at;
        }
        if (m % 4096 == 4095) {
            e.limit = stop(m, n);
            if (e.limit != PresentationLimit::none) {
                e.status = PresentationStatus::undecided;
                return e;
            }
        }
    }
    // Hom-set by hom-set: each source's morphisms are together, in shortlex order; a stable
    // grouping by target keeps that order within each hom-set.
    std::vector<std::size_t> renumber(n, 0);
    std::vector<std::size_t> per_target(objects + 1, 0);
    for (std::size_t x = 0; x < objects; ++x) {
        const std::size_t first = identity[x];
        const std::size_t end = x + 1 < objects ? identity[x + 1] : n;
        per_target.assign(objects + 1, 0);
        for (std::size_t m = first; m < end; ++m) {
            ++per_target[target[m] + 1];
        }
        per_target[0] = first;
        for (std::size_t y = 0; y < objects; ++y) {
            per_target[y + 1] += per_target[y];
        }
        for (std::size_t m = first; m < end; ++m) {
            renumber[m] = per_target[target[m]]++;
        }
    }
    auto moved = [&](std::size_t m) { return m == no_entry ? no_entry : renumber[m]; };
    e.source.assign(n, 0);
    e.target.assign(n, 0);
    e.parent.assign(n, 0);
    e.last.assign(n, 0);
    e.follow.assign(n * generators, no_entry);
    for (std::size_t m = 0; m < n; ++m) {
        const std::size_t to_m = renumber[m];
        e.source[to_m] = source[m];
        e.target[to_m] = target[m];
        e.parent[to_m] = moved(parent[m]);
        e.last[to_m] = last[m];
        for (std::size_t g = 0; g < generators; ++g) {
            e.follow[to_m * generators + g] = moved(follow[m * generators + g]);
        }
    }
    e.identity.assign(objects, 0);
    for (std::size_t x = 0; x < objects; ++x) {
        e.identity[x] = renumber[identity[x]];
    }
    return e;
}

} // namespace Tarvelic::detail
