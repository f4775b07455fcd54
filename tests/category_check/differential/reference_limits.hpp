// SPDX-License-Identifier: MIT
#pragma once

// Limits, colimits and what each morphism is, from the definitions alone, for the differential
// test: every cone over a diagram enumerated leg by leg, mediating morphisms counted by trying
// every morphism between the apexes; a colimit is a limit of the opposite category, seen through
// a view that turns every morphism around.

#include "tests/category_check/differential/reference_laws.hpp"

#include <array>
#include <cstddef>
#include <vector>

namespace Differential {

// The category, or its opposite, with its hom-sets listed once.
struct LimitView {
    const CategoryReference& r;
    bool opposite = false;
    std::vector<std::vector<std::size_t>> homs = [this] {
        const std::size_t n = r.c.object_count();
        std::vector<std::vector<std::size_t>> all(n * n);
        for (std::size_t f = 0; f < r.m(); ++f)
            all[source(f) * n + target(f)].push_back(f);
        return all;
    }();

    std::size_t source(std::size_t f) const { return opposite ? r.c.target[f] : r.c.source[f]; }
    std::size_t target(std::size_t f) const { return opposite ? r.c.source[f] : r.c.target[f]; }
    // f then g in the view.
    std::size_t then(std::size_t f, std::size_t g) const
    {
        return opposite ? r.compose(g, f) : r.compose(f, g);
    }
    const std::vector<std::size_t>& hom(std::size_t x, std::size_t y) const
    {
        return homs[x * r.c.object_count() + y];
    }
};

// Objects, and arrows (from, to, morphism) between them.
struct RefDiagram {
    std::vector<std::size_t> objects;
    std::vector<std::array<std::size_t, 3>> arrows;
};

struct RefCone {
    std::size_t apex = none;
    std::vector<std::size_t> legs;
    bool operator==(const RefCone&) const = default;
};

inline bool is_cone(const LimitView& v, const RefDiagram& d, const RefCone& cone)
{
    if (cone.apex == none || cone.legs.size() != d.objects.size())
        return false;
    for (std::size_t j = 0; j < d.objects.size(); ++j)
        if (cone.legs[j] == none || v.source(cone.legs[j]) != cone.apex ||
            v.target(cone.legs[j]) != d.objects[j])
            return false;
    for (const auto& [i, j, u] : d.arrows)
        if (v.then(cone.legs[i], u) != cone.legs[j])
            return false;
    return true;
}

inline std::vector<RefCone> all_cones(const LimitView& v, const RefDiagram& d, std::size_t objects)
{
    std::vector<RefCone> cones;
    for (std::size_t x = 0; x < objects; ++x) {
        std::vector<std::vector<std::size_t>> choices;
        for (const std::size_t y : d.objects)
            choices.push_back(v.hom(x, y));
        RefCone cone{x, std::vector<std::size_t>(d.objects.size(), none)};
        // Every choice of legs, odometer-wise.
        std::vector<std::size_t> at(d.objects.size(), 0);
        bool empty = false;
        for (const auto& c : choices)
            empty = empty || c.empty();
        if (empty)
            continue;
        while (true) {
            for (std::size_t j = 0; j < at.size(); ++j)
                cone.legs[j] = choices[j][at[j]];
            if (is_cone(v, d, cone))
                cones.push_back(cone);
            std::size_t j = 0;
            while (j < at.size() && ++at[j] == choices[j].size())
                at[j++] = 0;
            if (j == at.size())
                break;
        }
    }
    return cones;
}

// m mediates from the cone `from` to the cone `onto`: m then each leg of onto is from's leg.
inline bool mediates(const LimitView& v, std::size_t m, const RefCone& from, const RefCone& onto)
{
    if (m == none || v.source(m) != from.apex || v.target(m) != onto.apex)
        return false;
    for (std::size_t j = 0; j < from.legs.size(); ++j)
        if (v.then(m, onto.legs[j]) != from.legs[j])
            return false;
    return true;
}

inline std::size_t mediators(const LimitView& v, const RefCone& from, const RefCone& onto)
{
    std::size_t count = 0;
    for (const std::size_t m : v.hom(from.apex, onto.apex))
        count += mediates(v, m, from, onto) ? 1 : 0;
    return count;
}

// Every cone has exactly one mediating morphism to `limit`.
inline bool is_limit(const LimitView& v, const std::vector<RefCone>& cones, const RefCone& limit)
{
    for (const RefCone& cone : cones)
        if (mediators(v, cone, limit) != 1)
            return false;
    return true;
}

inline bool weakly_terminal(const LimitView& v, const std::vector<RefCone>& cones,
                            const RefCone& onto)
{
    for (const RefCone& cone : cones)
        if (mediators(v, cone, onto) == 0)
            return false;
    return true;
}

// What one morphism is, as the program's JSON says it.
struct RefMorphism {
    bool monic = true, epic = true;
    bool split_mono = false, split_epi = false, isomorphism = false;
};

inline RefMorphism morphism_properties(const CategoryReference& r, std::size_t f)
{
    const StatedCategory& c = r.c;
    RefMorphism p;
    const std::size_t a = c.source[f];
    const std::size_t b = c.target[f];
    for (std::size_t g = 0; g < r.m(); ++g)
        for (std::size_t h = 0; h < r.m(); ++h) {
            if (g == h)
                continue;
            if (c.target[g] == a && c.target[h] == a && c.source[g] == c.source[h] &&
                r.compose(g, f) == r.compose(h, f))
                p.monic = false;
            if (c.source[g] == b && c.source[h] == b && c.target[g] == c.target[h] &&
                r.compose(f, g) == r.compose(f, h))
                p.epic = false;
        }
    for (std::size_t g = 0; g < r.m(); ++g) {
        if (c.source[g] != b || c.target[g] != a)
            continue;
        const bool retracts = r.compose(f, g) == c.identity[a];
        const bool sections = r.compose(g, f) == c.identity[b];
        p.split_mono = p.split_mono || retracts;
        p.split_epi = p.split_epi || sections;
        p.isomorphism = p.isomorphism || (retracts && sections);
    }
    return p;
}

} // namespace Differential
