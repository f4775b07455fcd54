// SPDX-License-Identifier: MIT
#pragma once

// The limit of one finite diagram by its universal property, the same at run time and in a
// constant expression, over a view of a category's table that may be its opposite (so that a
// colimit is the limit of the opposite view, with no second engine).
//
// Where the category is not a preorder, the cones over the diagram are enumerated once, apex by
// apex, and each leg is either forced by an arrow from an object whose leg is chosen or taken
// from its hom-set; then for each cone W in order, the mediating morphisms from each cone into W
// are counted up to two. The first W that every cone maps to exactly once is the limit. Where
// none is:
//   - no cone at all: no_cone;
//   - no cone is weakly terminal (every cone maps to it): then two maximal cones (every cone
//     above one maps back to it) have no cone above both: no_common_cone, found by climbing
//     (find_unbounded_pair);
//   - else every weakly terminal cone receives two mediating morphisms from some cone (it is
//     reached at least once by every cone and not exactly once by all): two_mediators, the first
//     such cone for each.
// In a preorder every hom-set has at most one member, so a cone is an apex below every D(j) and
// the limit is a greatest element of the intersection of their down-sets: limit_meets.hpp.

#include "../limits.hpp"
#include "closed_walks.hpp"
#include "law_table.hpp"
#include "limit_buffer.hpp"
#include "walk_values.hpp"

#include <cstddef>

namespace Tarvelic::detail {

// A category's table, or its opposite: hom(x, y) is the hom-set from x to y of the view, a range
// of the table's out-lists, and then(f, g) is f then g in the view.
template <class Table> struct LimitView {
    const Table* table = nullptr;
    bool opposite = false;

    constexpr std::size_t object_count() const { return table->object_count; }
    constexpr Range hom(std::size_t x, std::size_t y) const
    {
        return opposite ? hom_in_out_list(*table, y, x) : hom_in_out_list(*table, x, y);
    }
    constexpr std::size_t at(std::size_t k) const { return table->out[k]; }
    constexpr std::size_t then(std::size_t f, std::size_t g) const
    {
        return opposite ? table->composite_of(g, f) : table->composite_of(f, g);
    }
    constexpr std::size_t source(std::size_t f) const
    {
        return opposite ? table->target[f] : table->source[f];
    }
    constexpr std::size_t target(std::size_t f) const
    {
        return opposite ? table->source[f] : table->target[f];
    }
};

// A diagram in a view: the image of each of its objects, and its arrows (no identities needed)
// with their ends among its objects, in the view's direction, and their images, morphisms of the
// view between the images of those ends.
struct LimitDiagram {
    std::size_t objects = 0;
    const std::size_t* object = nullptr;
    std::size_t arrows = 0;
    const std::size_t* arrow_source = nullptr;
    const std::size_t* arrow_target = nullptr;
    const std::size_t* arrow_image = nullptr;
};

// The cones found, each an apex and `legs` legs, one for each object of the diagram.
struct ConeStore {
    std::size_t legs = 0;
    LimitBuffer<std::size_t> apex;
    LimitBuffer<std::size_t> leg;

    constexpr std::size_t size() const { return apex.size(); }
    constexpr const std::size_t* legs_of(std::size_t c) const { return leg.data() + c * legs; }
};

// A weakly terminal cone onto, a cone from, and two mediating morphisms, as positions.
struct MediatorProof {
    std::size_t onto = no_index;
    std::size_t from = no_index;
    std::size_t first = no_index;
    std::size_t second = no_index;
};

// What the search decided, with cones as numbers in `cones`.
struct ConeSearch {
    bool exists = false;
    bool too_many = false; // more cones than the caller allowed: nothing is decided
    std::size_t limit = no_index;
    LimitFault fault = LimitFault::no_cone;
    std::size_t first = no_index;
    std::size_t second = no_index;
    LimitBuffer<MediatorProof> proofs;
    ConeStore cones;
    std::size_t enumerated = 0;
};

// The order in which the legs are chosen: an object whose leg an arrow from a chosen one forces
// first, else one that no arrow from an object not yet chosen reaches (so that its leg forces
// others), else the first not chosen. forced[p] is the arrow that forces the leg at place p,
// no_index where it is taken from its hom-set.
constexpr void leg_order(const LimitDiagram& d, std::size_t* order, std::size_t* place,
                         std::size_t* forced)
{
    const std::size_t k = d.objects;
    for (std::size_t j = 0; j < k; ++j) {
        place[j] = no_index;
    }
    for (std::size_t p = 0; p < k; ++p) {
        std::size_t pick = no_index;
        std::size_t by = no_index;
        for (std::size_t u = 0; u < d.arrows && pick == no_index; ++u) {
            if (place[d.arrow_source[u]] != no_index && place[d.arrow_target[u]] == no_index) {
                pick = d.arrow_target[u];
                by = u;
            }
        }
        for (std::size_t j = 0; j < k && pick == no_index; ++j) {
            if (place[j] != no_index) {
                continue;
            }
            bool reached = false;
            for (std::size_t u = 0; u < d.arrows && !reached; ++u) {
                reached = d.arrow_target[u] == j && d.arrow_source[u] != j &&
                          place[d.arrow_source[u]] == no_index;
            }
            if (!reached) {
                pick = j;
            }
        }
        for (std::size_t j = 0; j < k && pick == no_index; ++j) {
            if (place[j] == no_index) {
                pick = j;
            }
        }
        order[p] = pick;
        place[pick] = p;
        forced[p] = by;
    }
}

// Every cone over d, apex by apex in order of the objects, legs in the order of leg_order and
// each from its hom-set in out-list order; false where there are more than `most`.
template <class View>
constexpr bool enumerate_cones(const View& v, const LimitDiagram& d, ConeStore& cones,
                               std::size_t most)
{
    const std::size_t k = d.objects;
    cones.legs = k;
    const std::size_t n = v.object_count();
    if (k == 0) {
        for (std::size_t x = 0; x < n; ++x) {
            if (cones.size() == most) {
                return false;
            }
            cones.apex.push_back(x);
        }
        return true;
    }
    LimitBuffer<std::size_t> order(k);
    LimitBuffer<std::size_t> place(k);
    LimitBuffer<std::size_t> forced(k);
    leg_order(d, order.data(), place.data(), forced.data());
    LimitBuffer<std::size_t> leg(k, no_index);
    LimitBuffer<std::size_t> next(k);
    LimitBuffer<std::size_t> last(k);
    // Whether the arrows whose later end (in leg order) is at place p commute.
    auto commutes = [&](std::size_t p) {
        for (std::size_t u = 0; u < d.arrows; ++u) {
            const std::size_t s = place[d.arrow_source[u]];
            const std::size_t t = place[d.arrow_target[u]];
            if ((s == p && t <= p) || (t == p && s <= p)) {
                if (v.then(leg[d.arrow_source[u]], d.arrow_image[u]) != leg[d.arrow_target[u]]) {
                    return false;
                }
            }
        }
        return true;
    };
    for (std::size_t x = 0; x < n; ++x) {
        auto begin = [&](std::size_t p) {
            if (forced[p] != no_index) {
                next[p] = 0;
                last[p] = 1;
            } else {
                const Range r = v.hom(x, d.object[order[p]]);
                next[p] = r.first;
                last[p] = r.last;
            }
        };
        // Sets the next leg at place p that commutes with those before; false where none is left.
        auto advance = [&](std::size_t p) {
            const std::size_t j = order[p];
            while (next[p] < last[p]) {
                const std::size_t at = next[p]++;
                if (forced[p] != no_index) {
                    const std::size_t u = forced[p];
                    leg[j] = v.then(leg[d.arrow_source[u]], d.arrow_image[u]);
                } else {
                    leg[j] = v.at(at);
                }
                if (commutes(p)) {
                    return true;
                }
            }
            return false;
        };
        std::size_t p = 0;
        begin(0);
        while (true) {
            if (advance(p)) {
                if (p + 1 == k) {
                    if (cones.size() == most) {
                        return false;
                    }
                    cones.apex.push_back(x);
                    for (std::size_t j = 0; j < k; ++j) {
                        cones.leg.push_back(leg[j]);
                    }
                } else {
                    ++p;
                    begin(p);
                }
            } else if (p == 0) {
                break;
            } else {
                --p;
            }
        }
    }
    return true;
}

// The mediating morphisms from cone c into cone w, counted up to `cap`; the first two found are
// written to first and second.
template <class View>
constexpr std::size_t count_mediators(const View& v, const ConeStore& cones, std::size_t c,
                                      std::size_t w, std::size_t cap, std::size_t& first,
                                      std::size_t& second)
{
    const Range r = v.hom(cones.apex[c], cones.apex[w]);
    const std::size_t* from = cones.legs_of(c);
    const std::size_t* onto = cones.legs_of(w);
    std::size_t count = 0;
    for (std::size_t k = r.first; k < r.last && count < cap; ++k) {
        const std::size_t m = v.at(k);
        bool mediates = true;
        for (std::size_t j = 0; j < cones.legs && mediates; ++j) {
            mediates = v.then(m, onto[j]) == from[j];
        }
        if (mediates) {
            (count == 0 ? first : second) = m;
            ++count;
        }
    }
    return count;
}

// Whether cone c has a mediating morphism into cone w.
template <class View>
constexpr bool maps_to(const View& v, const ConeStore& cones, std::size_t c, std::size_t w)
{
    std::size_t first = no_index;
    std::size_t second = no_index;
    return count_mediators(v, cones, c, w, 1, first, second) != 0;
}

// A maximal cone above c (every cone it maps to maps back to it), by climbing: while some cone
// above the one reached does not map back, go there. Each step is strictly higher, so the climb
// ends within the cones' count.
template <class View>
constexpr std::size_t maximal_above(const View& v, const ConeStore& cones, std::size_t c)
{
    std::size_t m = c;
    for (bool climbed = true; climbed;) {
        climbed = false;
        for (std::size_t w = 0; w < cones.size() && !climbed; ++w) {
            if (w != m && maps_to(v, cones, m, w) && !maps_to(v, cones, w, m)) {
                m = w;
                climbed = true;
            }
        }
    }
    return m;
}

// Where no cone is weakly terminal: M, maximal above the first cone, and N, maximal above the
// first cone d that does not map to M (there is one, M not being weakly terminal). A cone above
// both would be above M, so map back to M, and d would map to M through N and it: none is.
template <class View> constexpr void find_unbounded_pair(const View& v, ConeSearch& s)
{
    const ConeStore& cones = s.cones;
    const std::size_t m = maximal_above(v, cones, 0);
    std::size_t d = 0;
    while (d < cones.size() && maps_to(v, cones, d, m)) {
        ++d;
    }
    s.fault = LimitFault::no_common_cone;
    s.first = m;
    s.second = maximal_above(v, cones, d);
}

// The limit of d by enumerating its cones: `most` bounds the cones kept.
template <class View>
constexpr ConeSearch search_cones(const View& v, const LimitDiagram& d, std::size_t most)
{
    ConeSearch s;
    if (!enumerate_cones(v, d, s.cones, most)) {
        s.too_many = true;
        return s;
    }
    const std::size_t count = s.cones.size();
    s.enumerated = count;
    if (count == 0) {
        s.fault = LimitFault::no_cone;
        return s;
    }
    for (std::size_t w = 0; w < count; ++w) {
        bool weakly_terminal = true;
        MediatorProof proof{w, no_index, no_index, no_index};
        for (std::size_t c = 0; c < count && weakly_terminal; ++c) {
            std::size_t first = no_index;
            std::size_t second = no_index;
            const std::size_t found = count_mediators(v, s.cones, c, w, 2, first, second);
            weakly_terminal = found != 0;
            if (found == 2 && proof.from == no_index) {
                proof = {w, c, first, second};
            }
        }
        if (!weakly_terminal) {
            continue;
        }
        if (proof.from == no_index) {
            s.exists = true;
            s.limit = w;
            return s;
        }
        s.proofs.push_back(proof);
    }
    if (!s.proofs.empty()) {
        s.fault = LimitFault::two_mediators;
        return s;
    }
    find_unbounded_pair(v, s);
    return s;
}

} // namespace Tarvelic::detail
