// SPDX-License-Identifier: MIT
#pragma once

// Functors, natural transformations and adjunctions decided straight from their definitions, for
// holding the library's checks to: every pair, every morphism and every object is asked, nothing
// is chosen, and a right adjoint exists where some G, unit and counit make an adjunction, found
// by trying them all. Only for small categories.

#include "category/category_table.hpp"

#include <cstddef>
#include <functional>
#include <vector>

namespace ReferenceAdjunction {

// Decides questions about small finite categories by exhaustive search over plain index vectors. A
// table is first copied by plain into a Plain, where objects and morphisms are numbers and
// composite[f][g] means f then g; the other functions read that copy. Candidate functors come from
// functors, and has_right_adjoint pairs each one with every family of units and counits and leaves
// the verdict to is_adjunction. The same question can be put through the objects (x, h) of F / y,
// which is what mediators, is_terminal and comma_objects serve. Vectors are indexed without bounds
// checks, so range and end tests come before the composites that rely on them.
inline constexpr std::size_t none = static_cast<std::size_t>(-1);

// A category read off a table: the ends, identities and every composite.
struct Plain {
    std::size_t objects = 0;
    // source and target are indexed by morphism and must have equal length, since morphisms()
    // counts source alone; identity is indexed by object.
    std::vector<std::size_t> source;
    std::vector<std::size_t> target;
    std::vector<std::size_t> identity;
    // composite[f][g] where target(f) = source(g), else none.
    std::vector<std::vector<std::size_t>> composite;

    std::size_t morphisms() const { return source.size(); }
    // Scans every morphism, so the result is in ascending order and is empty where no morphism
    // runs from x to y.
    std::vector<std::size_t> hom(std::size_t x, std::size_t y) const
    {
        std::vector<std::size_t> found;
        for (std::size_t f = 0; f < morphisms(); ++f) {
            if (source[f] == x && target[f] == y) {
                found.push_back(f);
            }
        }
        return found;
    }
    // The range test comes first, so none or any other index past the end gives false instead of
    // reading outside source.
    bool runs(std::size_t f, std::size_t x, std::size_t y) const
    {
        return f < morphisms() && source[f] == x && target[f] == y;
    }
};

inline Plain plain(const Tarvelic::CategoryTable& table)
{
    Plain p;
    p.objects = table.object_count();
    const std::size_t m = table.morphism_count();
    for (std::size_t f = 0; f < m; ++f) {
        p.source.push_back(table.source(f));
        p.target.push_back(table.target(f));
    }
    for (std::size_t x = 0; x < p.objects; ++x) {
        p.identity.push_back(table.identity(x));
    }
    // Pairs that do not meet keep none. With 3 morphisms there are 9 entries, and the table is
    // asked for a composite only where the ends match, which is why source and target are filled
    // earlier.
    p.composite.assign(m, std::vector<std::size_t>(m, none));
    for (std::size_t f = 0; f < m; ++f) {
        for (std::size_t g = 0; g < m; ++g) {
            if (p.target[f] == p.source[g]) {
                p.composite[f][g] = table.composite(f, g);
            }
        }
    }
    return p;
}

struct Map {
    std::vector<std::size_t> objects;
    std::vector<std::size_t> morphisms;
};

// Expects f to hold one image for each object and morphism of c; the values of those images may be
// anything, as they are tested here before use.
inline bool is_functor(const Plain& c, const Plain& d, const Map& f)
{
    for (std::size_t x = 0; x < c.objects; ++x) {
        // The range test must stay on the left, because the object's image is then used as an
        // index into d.identity.
        if (f.objects[x] >= d.objects || f.morphisms[c.identity[x]] != d.identity[f.objects[x]]) {
            return false;
        }
    }
    // This pass also proves every morphism image in range and with the right ends, so the
    // composites of d read in the next pass exist wherever u and v meet in c.
    for (std::size_t u = 0; u < c.morphisms(); ++u) {
        if (!d.runs(f.morphisms[u], f.objects[c.source[u]], f.objects[c.target[u]])) {
            return false;
        }
    }
    for (std::size_t u = 0; u < c.morphisms(); ++u) {
        for (std::size_t v = 0; v < c.morphisms(); ++v) {
            // Composability is asked first, since the entry for a pair that does not meet is none
            // and would index far outside f.morphisms.
            if (c.target[u] == c.source[v] &&
                f.morphisms[c.composite[u][v]] != d.composite[f.morphisms[u]][f.morphisms[v]]) {
                return false;
            }
        }
    }
    return true;
}

// Every functor from c to d.
inline std::vector<Map> functors(const Plain& c, const Plain& d)
{
    std::vector<Map> found;
    // One scratch map is shared by both recursions and overwritten in place; push_back stores a
    // copy of it, so later choices leave the found functors alone.
    Map map{std::vector<std::size_t>(c.objects), std::vector<std::size_t>(c.morphisms())};
    // Picks an image for morphism u among those with the right ends, so all object images must be
    // set already. An empty hom-set ends the branch with nothing found.
    std::function<void(std::size_t)> morphisms = [&](std::size_t u) {
        if (u == c.morphisms()) {
            if (is_functor(c, d, map)) {
                found.push_back(map);
            }
            return;
        }
        for (const std::size_t v : d.hom(map.objects[c.source[u]], map.objects[c.target[u]])) {
            map.morphisms[u] = v;
            morphisms(u + 1);
        }
    };
    // Walks every object map: 2 objects into 3 give 9 of them, each handed on to the morphism
    // search. Where c has no objects it goes there at once.
    std::function<void(std::size_t)> objects = [&](std::size_t x) {
        if (x == c.objects) {
            morphisms(0);
            return;
        }
        for (std::size_t y = 0; y < d.objects; ++y) {
            map.objects[x] = y;
            objects(x + 1);
        }
    };
    objects(0);
    return found;
}

// Applies first and then second, so each image in first must be a valid index into second.
inline Map then(const Map& first, const Map& second)
{
    Map map;
    for (const std::size_t x : first.objects) {
        map.objects.push_back(second.objects[x]);
    }
    for (const std::size_t u : first.morphisms) {
        map.morphisms.push_back(second.morphisms[u]);
    }
    return map;
}

inline Map identity(const Plain& c)
{
    Map map;
    for (std::size_t x = 0; x < c.objects; ++x) {
        map.objects.push_back(x);
    }
    for (std::size_t u = 0; u < c.morphisms(); ++u) {
        map.morphisms.push_back(u);
    }
    return map;
}

// a: F => G, for functors F and G from c to d: every component's ends and every square.
inline bool is_natural(const Plain& c, const Plain& d, const Map& f, const Map& g,
                       const std::vector<std::size_t>& a)
{
    // Ends are settled for all components before any square, which keeps each a[x] within range
    // when it indexes a composite.
    for (std::size_t x = 0; x < c.objects; ++x) {
        if (!d.runs(a[x], f.objects[x], g.objects[x])) {
            return false;
        }
    }
    for (std::size_t u = 0; u < c.morphisms(); ++u) {
        // The square for u: F(u) then the component at its target equals the component at its
        // source then G(u).
        if (d.composite[f.morphisms[u]][a[c.target[u]]] !=
            d.composite[a[c.source[u]]][g.morphisms[u]]) {
            return false;
        }
    }
    return true;
}

// Both triangles, where unit and counit have their ends.
inline bool left_triangle_at(const Plain& d, const Map& f, const std::vector<std::size_t>& unit,
                             const std::vector<std::size_t>& counit, std::size_t x)
{
    // F(unit at x) runs from F(x) to F(G(F(x))), and the counit at F(x) leads back, so the
    // composite is compared with the identity of F(x).
    const std::size_t fx = f.objects[x];
    return d.composite[f.morphisms[unit[x]]][counit[fx]] == d.identity[fx];
}
inline bool right_triangle_at(const Plain& c, const Map& g, const std::vector<std::size_t>& unit,
                              const std::vector<std::size_t>& counit, std::size_t y)
{
    const std::size_t gy = g.objects[y];
    return c.composite[unit[gy]][g.morphisms[counit[y]]] == c.identity[gy];
}

inline bool is_adjunction(const Plain& c, const Plain& d, const Map& f, const Map& g,
                          const std::vector<std::size_t>& unit,
                          const std::vector<std::size_t>& counit)
{
    // The order matters: then(f, g) indexes one map by the other's images, which is sound once
    // both are functors, and the triangles need the ends that naturality has checked.
    if (!is_functor(c, d, f) || !is_functor(d, c, g) ||
        !is_natural(c, c, identity(c), then(f, g), unit) ||
        !is_natural(d, d, then(g, f), identity(d), counit)) {
        return false;
    }
    for (std::size_t x = 0; x < c.objects; ++x) {
        if (!left_triangle_at(d, f, unit, counit, x)) {
            return false;
        }
    }
    for (std::size_t y = 0; y < d.objects; ++y) {
        if (!right_triangle_at(c, g, unit, counit, y)) {
            return false;
        }
    }
    return true;
}

// Whether some G, unit and counit make F a left adjoint: all are tried.
inline bool has_right_adjoint(const Plain& c, const Plain& d, const Map& f)
{
    for (const Map& g : functors(d, c)) {
        const Map fg = then(f, g);
        const Map gf = then(g, f);
        std::vector<std::size_t> unit(c.objects);
        std::vector<std::size_t> counit(d.objects);
        // Set once an adjunction is found; the pending loops still run on, but each further call
        // returns at once.
        bool found = false;
        std::function<void(std::size_t)> counits = [&](std::size_t y) {
            if (found) {
                return;
            }
            if (y == d.objects) {
                found = is_adjunction(c, d, f, g, unit, counit);
                return;
            }
            for (const std::size_t e : d.hom(gf.objects[y], y)) {
                counit[y] = e;
                counits(y + 1);
            }
        };
        // Chooses the unit component by component, then starts the counits for each full choice.
        // With 2 choices at each of 2 objects and a single counit family, is_adjunction is asked
        // up to 4 times.
        std::function<void(std::size_t)> units = [&](std::size_t x) {
            if (found) {
                return;
            }
            if (x == c.objects) {
                counits(0);
                return;
            }
            for (const std::size_t e : c.hom(x, fg.objects[x])) {
                unit[x] = e;
                units(x + 1);
            }
        };
        units(0);
        if (found) {
            return true;
        }
    }
    return false;
}

// The mediators u: x -> x0 with F(u) then e = h, all of them.
inline std::vector<std::size_t> mediators(const Plain& c, const Plain& d, const Map& f,
                                          std::size_t x, std::size_t h, std::size_t x0,
                                          std::size_t e)
{
    std::vector<std::size_t> found;
    for (const std::size_t u : c.hom(x, x0)) {
        // Takes e to start at F(x0); otherwise the entry is none and matches no morphism h.
        if (d.composite[f.morphisms[u]][e] == h) {
            found.push_back(u);
        }
    }
    return found;
}

// Whether (x0, e) is a terminal object of F / y: a unique mediator from every object of it.
inline bool is_terminal(const Plain& c, const Plain& d, const Map& f, std::size_t y, std::size_t x0,
                        std::size_t e)
{
    for (std::size_t x = 0; x < c.objects; ++x) {
        for (const std::size_t h : d.hom(f.objects[x], y)) {
            // Both none and two or more mediators refuse. The pair (x0, e) is taken to be an
            // object of F / y already, as its ends are not tested here.
            if (mediators(c, d, f, x, h, x0, e).size() != 1) {
                return false;
            }
        }
    }
    return true;
}

// The objects (x, h) of F / y.
inline std::vector<std::pair<std::size_t, std::size_t>>
comma_objects(const Plain& c, const Plain& d, const Map& f, std::size_t y)
{
    std::vector<std::pair<std::size_t, std::size_t>> found;
    for (std::size_t x = 0; x < c.objects; ++x) {
        for (const std::size_t h : d.hom(f.objects[x], y)) {
            found.emplace_back(x, h);
        }
    }
    return found;
}

} // namespace ReferenceAdjunction
