// SPDX-License-Identifier: MIT
#pragma once

// The summary of every morphism of a category (category/morphism_properties.hpp) on its law
// table, the same walk in a constant expression and at run time. Monic and epic are decided by
// whether composing with f is one to one: for f: A -> B, the morphisms g into A give g then f in
// hom(X, B) for X the source of g, so two of them collide only within one X, and a mark of the
// composite (which g gave it, for this f) finds the first collision in one pass; likewise the
// morphisms g out of B give f then g. The splittings are looked for in hom(B, A). The morphisms
// into each object are listed once, grouped by target (a counting sort), so each f costs the
// morphisms into its source, those out of its target and hom(B, A): at most 3m composites, 3m^2
// in all for a monoid of m elements, and 2n + 3m words of scratch for n objects.

#include "../morphism_properties.hpp"
#include "closed_walks.hpp"
#include "law_table.hpp"

#include <cstddef>

namespace Tarvelic::detail {

// Scratch of the walk: in_begin and next have object_count + 1 words each, in, mark and
// marked_by morphism_count each.
struct SummaryScratch {
    std::size_t* in_begin;
    std::size_t* next;
    std::size_t* in;
    std::size_t* mark;
    std::size_t* marked_by;
};

constexpr std::size_t summary_scratch_words(std::size_t objects, std::size_t morphisms)
{
    return 2 * (objects + 1) + 3 * morphisms;
}

constexpr SummaryScratch summary_scratch(std::size_t* words, std::size_t objects,
                                         std::size_t morphisms)
{
    std::size_t* const in = words + 2 * (objects + 1);
    return {words, words + objects + 1, in, in + morphisms, in + 2 * morphisms};
}

// The morphisms into each object, in ascending order within each: in[in_begin[y] ...
// in_begin[y + 1]), by a stable counting sort on the targets; the marks cleared.
template <class Table> constexpr void list_morphisms_into(const Table& t, SummaryScratch s)
{
    const std::size_t n = t.object_count;
    const std::size_t m = t.morphism_count;
    for (std::size_t y = 0; y <= n; ++y) {
        s.in_begin[y] = 0;
    }
    for (std::size_t f = 0; f < m; ++f) {
        ++s.in_begin[t.target[f] + 1];
        s.mark[f] = no_index;
        s.marked_by[f] = no_index;
    }
    for (std::size_t y = 0; y < n; ++y) {
        s.in_begin[y + 1] += s.in_begin[y];
    }
    for (std::size_t y = 0; y <= n; ++y) {
        s.next[y] = s.in_begin[y];
    }
    for (std::size_t f = 0; f < m; ++f) {
        s.in[s.next[t.target[f]]++] = f;
    }
}

// Of f, the first morphism (in walk order) whose composite with f repeats that of one before it:
// {first, second} and their composite, or no_index. `into` walks the morphisms into the source of f
// (g then f), else those out of its target (f then g). `stamp` tells this walk's marks from the
// others'.
struct Collision {
    std::size_t first = no_index;
    std::size_t second = no_index;
    std::size_t composite = no_index;
};

template <class Table>
constexpr Collision first_collision(const Table& t, SummaryScratch s, std::size_t f, bool into,
                                    std::size_t stamp)
{
    const auto visit = [&](std::size_t g) {
        const std::size_t c = into ? t.composite_of(g, f) : t.composite_of(f, g);
        if (c >= t.morphism_count) {
            return Collision{};
        }
        if (s.mark[c] == stamp) {
            return Collision{s.marked_by[c], g, c};
        }
        s.mark[c] = stamp;
        s.marked_by[c] = g;
        return Collision{};
    };
    if (into) {
        const std::size_t a = t.source[f];
        for (std::size_t k = s.in_begin[a]; k < s.in_begin[a + 1]; ++k) {
            const Collision found = visit(s.in[k]);
            if (found.first != no_index) {
                return found;
            }
        }
    } else {
        const std::size_t b = t.target[f];
        for (std::size_t k = t.out_begin[b]; k < t.out_begin[b + 1]; ++k) {
            const Collision found = visit(t.out[k]);
            if (found.first != no_index) {
                return found;
            }
        }
    }
    return {};
}

template <class Table>
constexpr MorphismSummary summarize_morphism(const Table& t, SummaryScratch s, std::size_t f)
{
    MorphismSummary summary;
    const std::size_t a = t.source[f];
    const std::size_t b = t.target[f];
    const Collision monic = first_collision(t, s, f, true, 2 * f);
    const Collision epic = first_collision(t, s, f, false, 2 * f + 1);
    summary.holds[static_cast<std::size_t>(MorphismProperty::monic)] = monic.first == no_index;
    summary.holds[static_cast<std::size_t>(MorphismProperty::epic)] = epic.first == no_index;
    summary.monic_first = monic.first;
    summary.monic_second = monic.second;
    summary.monic_composite = monic.composite;
    summary.epic_first = epic.first;
    summary.epic_second = epic.second;
    summary.epic_composite = epic.composite;
    const Range back = hom_in_out_list(t, b, a);
    for (std::size_t k = back.first; k < back.last; ++k) {
        const std::size_t g = t.out[k];
        const bool retracts = t.composite_of(f, g) == t.identity[a];
        const bool sections = t.composite_of(g, f) == t.identity[b];
        if (retracts && summary.retraction == no_index) {
            summary.retraction = g;
        }
        if (sections && summary.section == no_index) {
            summary.section = g;
        }
        if (retracts && sections && summary.inverse == no_index) {
            summary.inverse = g;
        }
    }
    summary.holds[static_cast<std::size_t>(MorphismProperty::split_mono)] =
        summary.retraction != no_index;
    summary.holds[static_cast<std::size_t>(MorphismProperty::split_epi)] =
        summary.section != no_index;
    summary.holds[static_cast<std::size_t>(MorphismProperty::isomorphism)] =
        summary.inverse != no_index;
    return summary;
}

// Every morphism's summary into out[f], and the counts of each property; the table must be a
// category (its composites all given, its identities neutral).
template <class Table, class Summaries, class Counts>
constexpr void summarize_morphisms(const Table& t, SummaryScratch s, Summaries& out, Counts& counts)
{
    list_morphisms_into(t, s);
    for (std::size_t f = 0; f < t.morphism_count; ++f) {
        out[f] = summarize_morphism(t, s, f);
        for (std::size_t p = 0; p < morphism_property_count; ++p) {
            counts[p] += out[f].holds[p] ? 1 : 0;
        }
    }
}

} // namespace Tarvelic::detail
