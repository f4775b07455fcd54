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
// irreducible, else found by following the right side of the rule that applies (below).

#include "../presentation_limits.hpp"
#include "rewriting_completion.hpp"
#include "rewriting_words.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tarvelic::detail {

// Morphisms are numbered in four bytes while they are made, and in the composites with
// generators: none for an identity's parent and last generator and for a composite that cannot
// be found (which a complete system never gives), unfilled for a composite not found yet.
using Index = std::uint32_t;
inline constexpr Index no_entry = 0xFFFF'FFFFu;
inline constexpr Index unfilled = 0xFFFF'FFFEu;
inline constexpr std::size_t most_morphisms = 0xFFFF'FFFDu;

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
    std::vector<std::size_t> follow_begin;
    std::vector<std::size_t> rank;
    std::vector<Index> follow;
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
    if (e.counted > morphism_limit || e.counted > most_morphisms) {
        e.status = PresentationStatus::undecided;
        e.limit = PresentationLimit::morphisms;
        return e;
    }
    const std::size_t n = e.counted;
    std::vector<Index> source(n, 0), target(n, 0), parent(n, 0), last(n, 0);
    std::vector<std::uint32_t> state(n, 0);
    std::vector<std::size_t> identity(objects, 0);
    std::size_t made = 0;
    for (std::size_t x = 0; x < objects; ++x) {
        const std::size_t first = made;
        identity[x] = made;
        source[made] = static_cast<Index>(x);
        target[made] = static_cast<Index>(x);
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
                source[made] = static_cast<Index>(x);
                target[made] = static_cast<Index>(to[g]);
                parent[made] = static_cast<Index>(m);
                last[made] = g;
                state[made] = node;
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
    // Hom-set by hom-set: each source's morphisms are together, in shortlex order; sorted by
    // target, ties by that order, within each source.
    std::vector<std::size_t> order(n, 0);
    for (std::size_t m = 0; m < n; ++m) {
        order[m] = m;
    }
    for (std::size_t x = 0; x < objects; ++x) {
        const std::size_t end = x + 1 < objects ? identity[x + 1] : n;
        std::sort(order.begin() + static_cast<std::ptrdiff_t>(identity[x]),
                  order.begin() + static_cast<std::ptrdiff_t>(end),
                  [&](std::size_t f, std::size_t g) {
                      return target[f] != target[g] ? target[f] < target[g] : f < g;
                  });
    }
    std::vector<Index> renumber(n, 0);
    for (std::size_t k = 0; k < n; ++k) {
        renumber[order[k]] = static_cast<Index>(k);
    }
    e.source.assign(n, 0);
    e.target.assign(n, 0);
    e.parent.assign(n, no_morphism);
    e.last.assign(n, no_morphism);
    e.follow_begin.assign(n + 1, 0);
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t m = order[k];
        e.source[k] = source[m];
        e.target[k] = target[m];
        if (parent[m] != no_entry) {
            e.parent[k] = renumber[parent[m]];
            e.last[k] = last[m];
        }
        const std::size_t y = target[m];
        e.follow_begin[k + 1] = e.follow_begin[k] + (o.out_begin[y + 1] - o.out_begin[y]);
    }
    e.identity.assign(objects, 0);
    for (std::size_t x = 0; x < objects; ++x) {
        e.identity[x] = renumber[identity[x]];
    }
    e.rank.assign(generators, 0);
    for (std::size_t x = 0; x < objects; ++x) {
        for (std::size_t k = o.out_begin[x]; k < o.out_begin[x + 1]; ++k) {
            e.rank[o.out[k]] = k - o.out_begin[x];
        }
    }
    // The composites with generators: a child where irreducible, else (below) rewritten.
    std::vector<Index>& follow = e.follow;
    follow.assign(e.follow_begin[n], unfilled);
    auto at = [&](std::size_t m, std::size_t g) -> Index& {
        return follow[e.follow_begin[m] + e.rank[g]];
    };
    for (std::size_t m = 0; m < n; ++m) {
        if (e.parent[m] != no_morphism) {
            at(e.parent[m], e.last[m]) = static_cast<Index>(m);
        }
    }
    // m then g where that path is reducible: it ends in the left side l of a rule l -> r, l the
    // last |l| - 1 generators of m then g, so m then g is u then r, u the ancestor of m |l| - 1
    // generators up, followed generator by generator. Each step is a composite with a generator
    // that is either known or computed first, on a frame of its own: the paths they stand for
    // come before m then g in shortlex, so the frames end.
    struct Frame {
        std::size_t m;
        std::size_t g;
        std::size_t at;
        std::uint32_t rule;
        std::size_t k;
    };
    std::vector<Frame> frames;
    auto open = [&](std::size_t m, std::size_t g) {
        std::uint32_t node = c.index.trie.child(0, static_cast<std::uint32_t>(g));
        std::size_t x = m;
        while (node != no_node && c.index.trie.value[node] == no_node &&
               e.parent[x] != no_morphism) {
            node = c.index.trie.child(node, static_cast<std::uint32_t>(e.last[x]));
            x = e.parent[x];
        }
        // The automaton found a left side ending m then g; the trie finds the same.
        frames.push_back({m, g, x, node == no_node ? no_node : c.index.trie.value[node], 0});
    };
    for (std::size_t m = 0; m < n; ++m) {
        const std::size_t y = e.target[m];
        for (std::size_t k = o.out_begin[y]; k < o.out_begin[y + 1]; ++k) {
            if (at(m, o.out[k]) != unfilled) {
                continue;
            }
            open(m, o.out[k]);
            while (!frames.empty()) {
                const std::size_t f = frames.size() - 1;
                if (frames[f].rule == no_node) {
                    // Unreachable for a complete system; a wrong answer is named, not followed.
                    at(frames[f].m, frames[f].g) = no_entry;
                    frames.pop_back();
                    continue;
                }
                const Word& right = c.rules[frames[f].rule].right;
                bool waiting = false;
                while (frames[f].k < right.size()) {
                    const Index next = at(frames[f].at, right[frames[f].k]);
                    if (next == unfilled) {
                        open(frames[f].at, right[frames[f].k]);
                        waiting = true;
                        break;
                    }
                    frames[f].at = next;
                    ++frames[f].k;
                    if (next == no_entry) {
                        break;
                    }
                }
                if (!waiting) {
                    at(frames[f].m, frames[f].g) = static_cast<Index>(frames[f].at);
                    frames.pop_back();
                }
            }
        }
        if (m % 4096 == 4095) {
            e.limit = stop(m, n);
            if (e.limit != PresentationLimit::none) {
                e.status = PresentationStatus::undecided;
                return e;
            }
        }
    }
    return e;
}

} // namespace Tarvelic::detail
