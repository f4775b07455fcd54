// SPDX-License-Identifier: MIT
#pragma once

// Limits from their definitions alone, for the tests of the limits engine: every tuple of legs
// of every apex tried as a cone, every morphism between two apexes tried as a mediator, counted
// exactly, with nothing of the engine's (no leg forced by another, no preorder route, no
// opposite table: a colimit is read with the arrows turned here). And the check that an answer
// of the engine is what it claims, on those cones.

#include "category/category_table.hpp"
#include "category/limits.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace ReferenceLimits {

using Tarvelic::CategoryTable;
using Tarvelic::LimitSide;

// A diagram by positions of the category, arrows in the category's own direction.
struct Diagram {
    std::vector<std::size_t> object;
    struct Arrow {
        std::size_t from;
        std::size_t to;
        std::size_t image;
    };
    std::vector<Arrow> arrows;
};

struct RefCone {
    std::size_t apex;
    std::vector<std::size_t> legs;
    bool operator==(const RefCone&) const = default;
};

struct Reference {
    const CategoryTable& table;
    Diagram diagram;
    LimitSide side;
    std::vector<RefCone> cones;
    // How many mediating morphisms from cone c into cone w, counted where first asked.
    mutable std::vector<std::size_t> counted;
    std::size_t mediators(std::size_t c, std::size_t w) const
    {
        std::size_t& at = counted[c * cones.size() + w];
        if (at == Tarvelic::no_morphism) {
            at = count(cones[c], cones[w]);
        }
        return at;
    }

    bool colimit() const { return side == LimitSide::colimit; }
    // The hom-sets of the side's category, each found by scanning every morphism.
    std::vector<std::vector<std::size_t>> homs;
    const std::vector<std::size_t>& hom(std::size_t x, std::size_t y) const
    {
        return homs[x * table.object_count() + y];
    }
    std::size_t then(std::size_t f, std::size_t g) const
    {
        return colimit() ? table.composite(g, f) : table.composite(f, g);
    }
    bool is_cone(const RefCone& c) const
    {
        if (c.apex >= table.object_count() || c.legs.size() != diagram.object.size()) {
            return false;
        }
        for (std::size_t j = 0; j < c.legs.size(); ++j) {
            const std::vector<std::size_t>& h = hom(c.apex, diagram.object[j]);
            if (std::find(h.begin(), h.end(), c.legs[j]) == h.end()) {
                return false;
            }
        }
        return commutes(c.legs);
    }
    // leg_from then D(u) = leg_to for every arrow u; for a colimit D(u) runs the other way.
    bool commutes(const std::vector<std::size_t>& legs) const
    {
        for (const Diagram::Arrow& u : diagram.arrows) {
            const std::size_t earlier = colimit() ? u.to : u.from;
            const std::size_t later = colimit() ? u.from : u.to;
            if (then(legs[earlier], u.image) != legs[later]) {
                return false;
            }
        }
        return true;
    }
    bool mediates(std::size_t m, const RefCone& from, const RefCone& onto) const
    {
        const std::vector<std::size_t>& h = hom(from.apex, onto.apex);
        if (std::find(h.begin(), h.end(), m) == h.end()) {
            return false;
        }
        for (std::size_t j = 0; j < from.legs.size(); ++j) {
            if (then(m, onto.legs[j]) != from.legs[j]) {
                return false;
            }
        }
        return true;
    }
    std::size_t count(const RefCone& from, const RefCone& onto) const
    {
        std::size_t found = 0;
        for (const std::size_t m : hom(from.apex, onto.apex)) {
            found += mediates(m, from, onto) ? 1 : 0;
        }
        return found;
    }

    Reference(const CategoryTable& t, Diagram d, LimitSide s)
        : table(t), diagram(std::move(d)), side(s)
    {
        const std::size_t n = table.object_count();
        homs.resize(n * n);
        for (std::size_t f = 0; f < table.morphism_count(); ++f) {
            const std::size_t s = colimit() ? table.target(f) : table.source(f);
            const std::size_t t = colimit() ? table.source(f) : table.target(f);
            homs[s * n + t].push_back(f);
        }
        const std::size_t k = diagram.object.size();
        for (std::size_t x = 0; x < table.object_count(); ++x) {
            std::vector<std::vector<std::size_t>> homs;
            for (std::size_t j = 0; j < k; ++j) {
                homs.push_back(hom(x, diagram.object[j]));
            }
            // Every tuple of legs, as a counter over the hom-sets.
            std::vector<std::size_t> at(k, 0);
            bool more = true;
            for (const auto& h : homs) {
                more = more && !h.empty();
            }
            // Each tuple's legs come from the hom-sets, so only commuting is left to ask.
            std::vector<std::size_t> legs(k);
            while (more) {
                for (std::size_t j = 0; j < k; ++j) {
                    legs[j] = homs[j][at[j]];
                }
                if (commutes(legs)) {
                    cones.push_back({x, legs});
                }
                std::size_t j = 0;
                while (j < k && ++at[j] == homs[j].size()) {
                    at[j++] = 0;
                }
                more = j < k;
            }
        }
        counted.assign(cones.size() * cones.size(), Tarvelic::no_morphism);
    }

    std::size_t index_of(const RefCone& c) const
    {
        const auto at = std::find(cones.begin(), cones.end(), c);
        return at == cones.end() ? cones.size() : static_cast<std::size_t>(at - cones.begin());
    }
    bool weakly_terminal(std::size_t w) const
    {
        for (std::size_t c = 0; c < cones.size(); ++c) {
            if (mediators(c, w) == 0) {
                return false;
            }
        }
        return true;
    }
    bool terminal(std::size_t w) const
    {
        for (std::size_t c = 0; c < cones.size(); ++c) {
            if (mediators(c, w) != 1) {
                return false;
            }
        }
        return true;
    }
    bool exists() const
    {
        for (std::size_t w = 0; w < cones.size(); ++w) {
            if (terminal(w)) {
                return true;
            }
        }
        return false;
    }
    std::size_t weakly_terminal_count() const
    {
        std::size_t found = 0;
        for (std::size_t w = 0; w < cones.size(); ++w) {
            found += weakly_terminal(w) ? 1 : 0;
        }
        return found;
    }
};

// The diagram of a named question, written from the kinds' definitions in the category's own
// direction.
inline Diagram diagram_of(const CategoryTable& t, const Tarvelic::LimitQuestion& q)
{
    const std::size_t f = q.first;
    const std::size_t g = q.second;
    const bool colimit = q.side == LimitSide::colimit;
    switch (q.kind) {
    case Tarvelic::LimitKind::terminal_object:
    case Tarvelic::LimitKind::diagram:
        return {};
    case Tarvelic::LimitKind::binary_product:
        return {{f, g}, {}};
    case Tarvelic::LimitKind::equalizer:
        return {{t.source(f), t.target(f)}, {{0, 1, f}, {0, 1, g}}};
    case Tarvelic::LimitKind::pullback:
        if (colimit) {
            return {{t.target(f), t.target(g), t.source(f)}, {{2, 0, f}, {2, 1, g}}};
        }
        return {{t.source(f), t.source(g), t.target(f)}, {{0, 2, f}, {1, 2, g}}};
    }
    return {};
}

inline RefCone as_ref(const Tarvelic::Cone<>& c)
{
    return {c.apex, c.legs};
}

// What is wrong with the engine's answer against the reference, or empty where it is right: the
// limit found is a terminal cone, or the proof proves what it says and is the first that the
// order asks for (no cone; else no weakly terminal cone; else two mediators).
inline std::string check_answer(const Reference& r, const Tarvelic::LimitAnswer<>& a)
{
    if (a.exists != r.exists()) {
        return a.exists ? "a limit found where there is none" : "no limit found where there is one";
    }
    if (a.exists) {
        const std::size_t w = r.index_of(as_ref(a.limit));
        if (w == r.cones.size()) {
            return "the limit found is no cone";
        }
        return r.terminal(w) ? "" : "the limit found is not terminal";
    }
    const Tarvelic::LimitFailure<>& f = a.failure;
    using Tarvelic::LimitFault;
    const LimitFault expected = r.cones.empty()                  ? LimitFault::no_cone
                                : r.weakly_terminal_count() == 0 ? LimitFault::no_common_cone
                                                                 : LimitFault::two_mediators;
    if (f.fault != expected) {
        return "the fault is not the first that holds";
    }
    switch (f.fault) {
    case LimitFault::no_cone:
        return "";
    case LimitFault::no_common_cone: {
        const std::size_t c = r.index_of(as_ref(f.first));
        const std::size_t d = r.index_of(as_ref(f.second));
        if (c == r.cones.size() || d == r.cones.size()) {
            return "a cone of the pair is no cone";
        }
        for (std::size_t w = 0; w < r.cones.size(); ++w) {
            if (r.mediators(c, w) != 0 && r.mediators(d, w) != 0) {
                return "the pair has a cone above both";
            }
            if ((r.mediators(c, w) != 0 && r.mediators(w, c) == 0) ||
                (r.mediators(d, w) != 0 && r.mediators(w, d) == 0)) {
                return "a cone of the pair is not maximal";
            }
        }
        return "";
    }
    case LimitFault::two_mediators: {
        if (f.weakly_terminal != r.weakly_terminal_count() ||
            f.mediators.size() != f.weakly_terminal) {
            return "not one proof for each weakly terminal cone";
        }
        std::vector<std::size_t> seen;
        for (const Tarvelic::TwoMediators<>& p : f.mediators) {
            const std::size_t w = r.index_of(as_ref(p.onto));
            const std::size_t c = r.index_of(as_ref(p.from));
            if (w == r.cones.size() || c == r.cones.size() || !r.weakly_terminal(w)) {
                return "a proof's cone is no cone, or its target not weakly terminal";
            }
            if (std::find(seen.begin(), seen.end(), w) != seen.end()) {
                return "a weakly terminal cone proved twice";
            }
            seen.push_back(w);
            if (p.first == p.second || !r.mediates(p.first, r.cones[c], r.cones[w]) ||
                !r.mediates(p.second, r.cones[c], r.cones[w])) {
                return "the two mediating morphisms are not two, or do not mediate";
            }
        }
        return "";
    }
    }
    return "an unknown fault";
}

} // namespace ReferenceLimits
