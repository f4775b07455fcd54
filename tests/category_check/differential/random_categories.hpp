// SPDX-License-Identifier: MIT
#pragma once

// Random small categories, each built so that it is one (preorders and lattices, subcategories
// of finite sets closed under composition, free categories on graphs without cycles, monoids of
// transformations and products of cyclic groups, disjoint unions of these and a terminal object
// added), random functors between them, some built to be functors and some
// random maps, and one entry of any of them changed at random.

#include "tests/category_check/differential/reference_laws.hpp"

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace Differential {

// The generator's own draws, the same under every standard library.
struct Random {
    std::mt19937_64 engine;
    std::size_t below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(engine() % n); }
    bool chance(unsigned percent) { return below(100) < percent; }
    template <class T> const T& pick(const std::vector<T>& from)
    {
        return from[below(from.size())];
    }
};

// Names that a file must quote or that look like indices, beside plain ones.
inline std::string object_name(Random& random, std::size_t i)
{
    static const std::vector<std::string> styles{"X", "ob", "", "\xce\xb2", "q\"", "a b", "s\\"};
    const std::string& style = random.pick(styles);
    return style + std::to_string(i);
}

// A category by lists with every composite of a composable pair given.
inline StatedCategory empty_lists(std::size_t objects)
{
    StatedCategory c;
    c.objects.resize(objects);
    c.identity.assign(objects, none);
    return c;
}

inline void name_objects(Random& random, StatedCategory& c)
{
    for (std::size_t x = 0; x < c.object_count(); ++x)
        c.objects[x] = object_name(random, x);
}

// A preorder on named objects as a category: one morphism x -> y for each x <= y.
inline StatedCategory preorder_category(const std::vector<std::string>& objects,
                                        const std::vector<bool>& leq, const std::string& between)
{
    const std::size_t n = objects.size();
    StatedCategory c = empty_lists(n);
    c.objects = objects;
    std::vector<std::size_t> arrow(n * n, none);
    for (std::size_t x = 0; x < n; ++x)
        for (std::size_t y = 0; y < n; ++y)
            if (leq[x * n + y]) {
                arrow[x * n + y] = c.morphisms.size();
                c.morphisms.push_back(between.empty()
                                          ? "p" + std::to_string(x) + "_" + std::to_string(y)
                                          : objects[x] + between + objects[y]);
                c.source.push_back(x);
                c.target.push_back(y);
            }
    for (std::size_t x = 0; x < n; ++x)
        c.identity[x] = arrow[x * n + x];
    const std::size_t m = c.morphism_count();
    c.stated.assign(m * m, none);
    for (std::size_t f = 0; f < m; ++f)
        for (std::size_t g = 0; g < m; ++g)
            if (c.target[f] == c.source[g])
                c.stated[f * m + g] = arrow[c.source[f] * n + c.target[g]];
    return c;
}

// A preorder: a random relation closed to be reflexive and transitive.
inline StatedCategory random_preorder(Random& random)
{
    const std::size_t n = 1 + random.below(5);
    const unsigned density = static_cast<unsigned>(10 + random.below(50));
    std::vector<bool> leq(n * n);
    for (std::size_t x = 0; x < n; ++x)
        for (std::size_t y = 0; y < n; ++y)
            leq[x * n + y] = x == y || random.chance(density);
    for (std::size_t z = 0; z < n; ++z)
        for (std::size_t x = 0; x < n; ++x)
            for (std::size_t y = 0; y < n; ++y)
                if (leq[x * n + z] && leq[z * n + y])
                    leq[x * n + y] = true;
    std::vector<std::string> objects(n);
    for (std::size_t x = 0; x < n; ++x)
        objects[x] = object_name(random, x);
    return preorder_category(objects, leq, "");
}

// The divisors of a number ordered by division: a distributive lattice, cartesian closed (cut to
// its first eight divisors, still a poset, if not a lattice).
inline StatedCategory divisor_poset(Random& random)
{
    const std::size_t number = 1 + random.below(60);
    std::vector<std::size_t> divisors;
    for (std::size_t d = 1; d <= number && divisors.size() < 8; ++d)
        if (number % d == 0)
            divisors.push_back(d);
    const std::size_t n = divisors.size();
    std::vector<std::string> objects;
    std::vector<bool> leq(n * n);
    for (std::size_t x = 0; x < n; ++x) {
        objects.push_back(std::to_string(divisors[x]));
        for (std::size_t y = 0; y < n; ++y)
            leq[x * n + y] = divisors[y] % divisors[x] == 0;
    }
    return preorder_category(objects, leq, "|");
}

// A family of subsets of four points closed under intersection, with the whole set, ordered by
// inclusion: a lattice, often not distributive (and then without exponentials).
inline StatedCategory intersection_lattice(Random& random)
{
    std::vector<bool> in(16);
    in[15] = true;
    for (std::size_t s = 0; s < 15; ++s)
        in[s] = random.chance(22);
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t s = 0; s < 16; ++s)
            for (std::size_t t = 0; t < 16; ++t)
                if (in[s] && in[t] && !in[s & t])
                    in[s & t] = grew = true;
    }
    std::vector<std::size_t> sets;
    for (std::size_t s = 0; s < 16; ++s)
        if (in[s])
            sets.push_back(s);
    std::shuffle(sets.begin(), sets.end(), random.engine);
    const std::size_t n = sets.size();
    std::vector<std::string> objects;
    std::vector<bool> leq(n * n);
    for (std::size_t x = 0; x < n; ++x) {
        std::string name = "{";
        for (std::size_t p = 0; p < 4; ++p)
            if (sets[x] >> p & 1)
                name += (name.size() > 1 ? "," : "") + std::to_string(p);
        objects.push_back(name + "}");
        for (std::size_t y = 0; y < n; ++y)
            leq[x * n + y] = (sets[x] & sets[y]) == sets[x];
    }
    return preorder_category(objects, leq, " in ");
}

// A monoid: its elements and table, i then j.
struct Monoid {
    std::size_t size = 0;
    std::size_t identity = 0;
    std::vector<std::size_t> table;
};

// Z/a x Z/b, (i, j) as i * b + j.
inline Monoid cyclic_product(Random& random)
{
    const std::size_t a = 1 + random.below(6);
    const std::size_t b = 1 + random.below(3);
    Monoid monoid{a * b, 0, std::vector<std::size_t>(a * b * a * b)};
    for (std::size_t x = 0; x < a * b; ++x)
        for (std::size_t y = 0; y < a * b; ++y)
            monoid.table[x * a * b + y] = (x / b + y / b) % a * b + (x % b + y % b) % b;
    return monoid;
}

// The monoid of maps of k points generated by a few random ones, i then j being i followed by j;
// none where it grows past the limit.
inline std::optional<Monoid> transformation_monoid(Random& random, std::size_t limit)
{
    const std::size_t k = 1 + random.below(4);
    std::vector<std::vector<std::size_t>> maps(1);
    for (std::size_t p = 0; p < k; ++p)
        maps[0].push_back(p);
    const std::size_t generators = 1 + random.below(2);
    for (std::size_t i = 0; i < generators; ++i) {
        std::vector<std::size_t> map(k);
        for (auto& p : map)
            p = random.below(k);
        if (std::find(maps.begin(), maps.end(), map) == maps.end())
            maps.push_back(map);
    }
    const auto then = [](const std::vector<std::size_t>& f, const std::vector<std::size_t>& g) {
        std::vector<std::size_t> h(f.size());
        for (std::size_t p = 0; p < f.size(); ++p)
            h[p] = g[f[p]];
        return h;
    };
    for (std::size_t i = 0; i < maps.size(); ++i)
        for (std::size_t j = 0; j <= i; ++j)
            for (const auto& h : {then(maps[i], maps[j]), then(maps[j], maps[i])})
                if (std::find(maps.begin(), maps.end(), h) == maps.end()) {
                    if (maps.size() == limit)
                        return std::nullopt;
                    maps.push_back(h);
                }
    Monoid monoid{maps.size(), 0, std::vector<std::size_t>(maps.size() * maps.size())};
    for (std::size_t i = 0; i < maps.size(); ++i)
        for (std::size_t j = 0; j < maps.size(); ++j)
            monoid.table[i * maps.size() + j] = static_cast<std::size_t>(
                std::find(maps.begin(), maps.end(), then(maps[i], maps[j])) - maps.begin());
    return monoid;
}

// The same monoid with its elements in another order, so that the identity need not come first.
inline Monoid shuffled(Random& random, const Monoid& monoid)
{
    std::vector<std::size_t> order(monoid.size);
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::shuffle(order.begin(), order.end(), random.engine);
    std::vector<std::size_t> place(monoid.size);
    for (std::size_t i = 0; i < order.size(); ++i)
        place[order[i]] = i;
    Monoid result{monoid.size, place[monoid.identity],
                  std::vector<std::size_t>(monoid.table.size())};
    for (std::size_t i = 0; i < monoid.size; ++i)
        for (std::size_t j = 0; j < monoid.size; ++j)
            result.table[place[i] * monoid.size + place[j]] =
                place[monoid.table[i * monoid.size + j]];
    return result;
}

inline Monoid random_monoid(Random& random)
{
    if (random.chance(40))
        return shuffled(random, cyclic_product(random));
    for (;;)
        if (auto monoid = transformation_monoid(random, 16))
            return shuffled(random, *monoid);
}

// A monoid as a category of one object, by its table or by lists.
inline StatedCategory monoid_category(Random& random, const Monoid& monoid, bool table_form)
{
    StatedCategory c;
    c.table_form = table_form;
    c.objects = {table_form && random.chance(50) ? std::string("*") : object_name(random, 0)};
    for (std::size_t i = 0; i < monoid.size; ++i) {
        c.morphisms.push_back((table_form && random.chance(50) ? "" : "e") + std::to_string(i));
        c.source.push_back(0);
        c.target.push_back(0);
    }
    c.identity = {monoid.identity};
    c.stated = monoid.table;
    return c;
}

// A subcategory of finite sets: a few sets, a few random maps between them and the identities,
// closed under composition; none where it grows past the limit.
inline std::optional<StatedCategory> finite_sets(Random& random, std::size_t limit)
{
    const std::size_t n = 1 + random.below(3);
    std::vector<std::size_t> size(n);
    for (auto& s : size)
        s = random.below(4);
    struct Map {
        std::size_t from, to;
        std::vector<std::size_t> points;
        bool operator==(const Map&) const = default;
    };
    std::vector<Map> maps;
    for (std::size_t x = 0; x < n; ++x) {
        Map identity{x, x, {}};
        for (std::size_t p = 0; p < size[x]; ++p)
            identity.points.push_back(p);
        maps.push_back(identity);
    }
    const std::size_t generators = 1 + random.below(3);
    for (std::size_t i = 0; i < generators; ++i) {
        const std::size_t from = random.below(n);
        const std::size_t to = random.below(n);
        if (size[to] == 0 && size[from] > 0)
            continue;
        Map map{from, to, std::vector<std::size_t>(size[from])};
        for (auto& p : map.points)
            p = random.below(size[to]);
        if (std::find(maps.begin(), maps.end(), map) == maps.end())
            maps.push_back(map);
    }
    const auto then = [](const Map& f, const Map& g) {
        Map h{f.from, g.to, std::vector<std::size_t>(f.points.size())};
        for (std::size_t p = 0; p < f.points.size(); ++p)
            h.points[p] = g.points[f.points[p]];
        return h;
    };
    // Each pair once its later member is reached, so that what is added is composed too.
    for (std::size_t i = 0; i < maps.size(); ++i)
        for (std::size_t j = 0; j <= i; ++j)
            for (const auto& [f, g] : {std::pair{i, j}, std::pair{j, i}})
                if (maps[f].to == maps[g].from) {
                    Map h = then(maps[f], maps[g]);
                    if (std::find(maps.begin(), maps.end(), h) == maps.end()) {
                        if (maps.size() == limit)
                            return std::nullopt;
                        maps.push_back(std::move(h));
                    }
                }
    StatedCategory c = empty_lists(n);
    name_objects(random, c);
    const std::size_t m = maps.size();
    for (std::size_t f = 0; f < m; ++f) {
        c.morphisms.push_back(f < n ? "1_" + c.objects[f] : "m" + std::to_string(f));
        c.source.push_back(maps[f].from);
        c.target.push_back(maps[f].to);
    }
    for (std::size_t x = 0; x < n; ++x)
        c.identity[x] = x;
    c.stated.assign(m * m, none);
    for (std::size_t f = 0; f < m; ++f)
        for (std::size_t g = 0; g < m; ++g)
            if (maps[f].to == maps[g].from)
                c.stated[f * m + g] = static_cast<std::size_t>(
                    std::find(maps.begin(), maps.end(), then(maps[f], maps[g])) - maps.begin());
    return c;
}

// The free category on a random graph without cycles, parallel edges allowed: its morphisms
// the paths, composition their concatenation. Hom-sets of several members next to objects whose
// paths out are unique; none where the paths grow past the limit.
inline std::optional<StatedCategory> free_category(Random& random, std::size_t limit)
{
    const std::size_t n = 2 + random.below(3);
    const std::size_t edges = 1 + random.below(5);
    std::vector<std::pair<std::size_t, std::size_t>> edge;
    for (std::size_t e = 0; e < edges; ++e) {
        const std::size_t from = random.below(n - 1);
        edge.emplace_back(from, from + 1 + random.below(n - 1 - from));
    }
    // The paths, each a list of edges, the identities as the empty path at each object first.
    struct Path {
        std::size_t from, to;
        std::vector<std::size_t> edges;
    };
    std::vector<Path> paths;
    for (std::size_t x = 0; x < n; ++x)
        paths.push_back({x, x, {}});
    for (std::size_t i = 0; i < paths.size(); ++i)
        for (std::size_t e = 0; e < edges; ++e)
            if (edge[e].first == paths[i].to) {
                if (paths.size() == limit)
                    return std::nullopt;
                Path longer = paths[i];
                longer.to = edge[e].second;
                longer.edges.push_back(e);
                paths.push_back(longer);
            }
    StatedCategory c = empty_lists(n);
    name_objects(random, c);
    const std::size_t m = paths.size();
    for (std::size_t f = 0; f < m; ++f) {
        std::string name = f < n ? "1_" + c.objects[f] : "";
        for (const std::size_t e : paths[f].edges)
            name += (name.empty() ? "" : ".") + std::string(1, static_cast<char>('a' + e));
        c.morphisms.push_back(name);
        c.source.push_back(paths[f].from);
        c.target.push_back(paths[f].to);
    }
    for (std::size_t x = 0; x < n; ++x)
        c.identity[x] = x;
    c.stated.assign(m * m, none);
    for (std::size_t f = 0; f < m; ++f)
        for (std::size_t g = 0; g < m; ++g)
            if (paths[f].to == paths[g].from) {
                Path joined{paths[f].from, paths[g].to, paths[f].edges};
                joined.edges.insert(joined.edges.end(), paths[g].edges.begin(),
                                    paths[g].edges.end());
                for (std::size_t h = 0; h < m; ++h)
                    if (paths[h].from == joined.from && paths[h].edges == joined.edges)
                        c.stated[f * m + g] = h;
            }
    return c;
}

// Two categories side by side, the second's names marked apart.
inline StatedCategory disjoint_union(const StatedCategory& a, const StatedCategory& b)
{
    StatedCategory c = a;
    c.table_form = false;
    const std::size_t n = a.object_count();
    const std::size_t ma = a.morphism_count();
    const std::size_t mb = b.morphism_count();
    for (const auto& x : b.objects)
        c.objects.push_back(x + "'");
    for (std::size_t f = 0; f < mb; ++f) {
        c.morphisms.push_back(b.morphisms[f] + "'");
        c.source.push_back(b.source[f] + n);
        c.target.push_back(b.target[f] + n);
    }
    for (const std::size_t i : b.identity)
        c.identity.push_back(i + ma);
    const std::size_t m = ma + mb;
    c.stated.assign(m * m, none);
    for (std::size_t f = 0; f < ma; ++f)
        for (std::size_t g = 0; g < ma; ++g)
            c.stated[f * m + g] = a.stated[f * ma + g];
    for (std::size_t f = 0; f < mb; ++f)
        for (std::size_t g = 0; g < mb; ++g) {
            const std::size_t h = b.stated[f * mb + g];
            c.stated[(f + ma) * m + g + ma] = h == none ? none : h + ma;
        }
    return c;
}

// A category by lists of one of the kinds above.
inline StatedCategory random_lists(Random& random, bool allow_union = true)
{
    // Free categories often: theirs are the hom-sets of several members beside thin ones.
    if (random.chance(25))
        for (;;)
            if (auto c = free_category(random, 30))
                return *c;
    switch (random.below(allow_union ? 6 : 5)) {
    case 0:
        return random_preorder(random);
    case 3:
        return divisor_poset(random);
    case 4:
        return intersection_lattice(random);
    case 1:
        for (;;)
            if (auto c = finite_sets(random, 24))
                return *c;
    case 2:
        return monoid_category(random, random_monoid(random), false);
    default: {
        const StatedCategory first = random_lists(random, false);
        return disjoint_union(first, random_lists(random, false));
    }
    }
}

// The category with a terminal object added: one morphism from every object to it, and every
// morphism followed by the one to it is the one from its source.
inline StatedCategory with_terminal(const StatedCategory& c)
{
    const std::size_t n = c.object_count();
    const std::size_t m = c.morphism_count();
    StatedCategory t = c;
    t.table_form = false;
    t.objects.push_back("top");
    for (std::size_t x = 0; x <= n; ++x) {
        t.morphisms.push_back("!" + t.objects[x]);
        t.source.push_back(x);
        t.target.push_back(n);
    }
    t.identity.push_back(m + n);
    const std::size_t size = m + n + 1;
    t.stated.assign(size * size, none);
    for (std::size_t f = 0; f < m; ++f)
        for (std::size_t g = 0; g < m; ++g)
            t.stated[f * size + g] = c.stated[f * m + g];
    for (std::size_t f = 0; f < m; ++f)
        t.stated[f * size + m + c.target[f]] = m + c.source[f];
    for (std::size_t x = 0; x <= n; ++x)
        t.stated[(m + x) * size + m + n] = m + x;
    return t;
}

// A category by lists leaves out some composites with an identity, which the reader fills in.
inline void leave_out_identity_composites(Random& random, StatedCategory& c)
{
    if (c.table_form || random.chance(40))
        return;
    const std::size_t m = c.morphism_count();
    for (const std::size_t i : c.identity)
        for (std::size_t f = 0; f < m; ++f)
            if (random.chance(70)) {
                if (c.source[f] == c.source[i] && c.source[i] == c.target[i])
                    c.stated[i * m + f] = none;
                if (c.target[f] == c.source[i] && c.source[i] == c.target[i])
                    c.stated[f * m + i] = none;
            }
}

// One entry changed: a composite, a stated composite left out, or an identity. For a table, an
// entry or the identity element.
inline std::string change_one_entry(Random& random, StatedCategory& c)
{
    const std::size_t m = c.morphism_count();
    std::vector<std::size_t> given;
    for (std::size_t k = 0; k < c.stated.size(); ++k)
        if (c.stated[k] != none)
            given.push_back(k);
    const std::size_t what = random.below(given.empty() ? 1 : 10);
    if (what < 2 && (m > 1 || c.object_count() > 1)) {
        const std::size_t x = random.below(c.object_count());
        c.identity[x] = random.below(m);
        return "identity of " + c.objects[x];
    }
    if (given.empty())
        return "nothing";
    const std::size_t k = random.pick(given);
    if (what < 4 && !c.table_form) {
        c.stated[k] = none;
        return "composite left out";
    }
    // Often to a morphism that shares one end with the composite, wrong at the other end alone;
    // or to another between the same ends, which closure cannot see and associativity may.
    if (!c.table_form && random.chance(60)) {
        const std::size_t h = c.stated[k];
        const bool parallel = random.chance(50);
        std::vector<std::size_t> near;
        for (std::size_t f = 0; f < m; ++f)
            if (parallel ? f != h && c.source[f] == c.source[h] && c.target[f] == c.target[h]
                         : (c.source[f] == c.source[h]) != (c.target[f] == c.target[h]))
                near.push_back(f);
        if (!near.empty()) {
            c.stated[k] = random.pick(near);
            return parallel ? "composite changed to a parallel one"
                            : "composite changed at one end";
        }
    }
    c.stated[k] = random.below(m);
    return "composite changed";
}

// Functors.

// The identity functor of a category onto a copy of it whose objects and morphisms come in
// another order.
inline StatedFunctor identity_onto_copy(Random& random, const StatedCategory& c)
{
    StatedFunctor functor{c, c, {}, {}};
    const std::size_t n = c.object_count();
    const std::size_t m = c.morphism_count();
    if (c.table_form) {
        functor.object_image = {0};
    } else {
        std::vector<std::size_t> x_at(n), f_at(m);
        for (std::size_t x = 0; x < n; ++x)
            x_at[x] = x;
        for (std::size_t f = 0; f < m; ++f)
            f_at[f] = f;
        std::shuffle(x_at.begin(), x_at.end(), random.engine);
        std::shuffle(f_at.begin(), f_at.end(), random.engine);
        std::vector<std::size_t> x_place(n), f_place(m);
        for (std::size_t i = 0; i < n; ++i)
            x_place[x_at[i]] = i;
        for (std::size_t i = 0; i < m; ++i)
            f_place[f_at[i]] = i;
        StatedCategory& t = functor.target;
        for (std::size_t i = 0; i < n; ++i) {
            t.objects[i] = c.objects[x_at[i]];
            t.identity[i] = f_place[c.identity[x_at[i]]];
        }
        for (std::size_t i = 0; i < m; ++i) {
            t.morphisms[i] = c.morphisms[f_at[i]];
            t.source[i] = x_place[c.source[f_at[i]]];
            t.target[i] = x_place[c.target[f_at[i]]];
        }
        for (std::size_t f = 0; f < m; ++f)
            for (std::size_t g = 0; g < m; ++g) {
                const std::size_t h = c.stated[f * m + g];
                t.stated[f_place[f] * m + f_place[g]] = h == none ? none : f_place[h];
            }
        functor.object_image = x_place;
        functor.morphism_image = f_place;
    }
    if (c.table_form) {
        for (std::size_t f = 0; f < m; ++f)
            functor.morphism_image.push_back(f);
    }
    return functor;
}

// Every object to one object y, every morphism to the identity of y.
inline StatedFunctor constant(Random& random, const StatedCategory& source,
                              const StatedCategory& target)
{
    const std::size_t y = random.below(target.object_count());
    return {source, target, std::vector<std::size_t>(source.object_count(), y),
            std::vector<std::size_t>(source.morphism_count(), target.identity[y])};
}

// A map of objects that keeps the order, between two preorders; a constant one where a few
// tries find none.
inline StatedFunctor monotone(Random& random, const StatedCategory& source,
                              const StatedCategory& target)
{
    const CategoryReference t{target};
    const auto arrow = [&](std::size_t x, std::size_t y) {
        const auto found = t.hom(x, y);
        return found.empty() ? none : found[0];
    };
    for (int attempt = 0; attempt < 20; ++attempt) {
        std::vector<std::size_t> image(source.object_count());
        for (auto& y : image)
            y = random.below(target.object_count());
        StatedFunctor functor{source, target, image, {}};
        bool keeps = true;
        for (std::size_t f = 0; f < source.morphism_count() && keeps; ++f) {
            functor.morphism_image.push_back(
                arrow(image[source.source[f]], image[source.target[f]]));
            keeps = functor.morphism_image.back() != none;
        }
        if (keeps)
            return functor;
    }
    return constant(random, source, target);
}

// Z/a x Z/b onto Z/a or Z/b, as tables: a homomorphism.
inline StatedFunctor projection(Random& random)
{
    const std::size_t a = 1 + random.below(5);
    const std::size_t b = 1 + random.below(3);
    const auto cyclic = [](std::size_t p, std::size_t q) {
        Monoid monoid{p * q, 0, std::vector<std::size_t>(p * q * p * q)};
        for (std::size_t x = 0; x < p * q; ++x)
            for (std::size_t y = 0; y < p * q; ++y)
                monoid.table[x * p * q + y] = (x / q + y / q) % p * q + (x % q + y % q) % q;
        return monoid;
    };
    const bool first = random.chance(50);
    StatedFunctor functor{monoid_category(random, cyclic(a, b), true),
                          monoid_category(random, cyclic(first ? a : 1, first ? 1 : b), true),
                          {0},
                          {}};
    for (std::size_t x = 0; x < a * b; ++x)
        functor.morphism_image.push_back(first ? x / b : x % b);
    return functor;
}

// Images at random: of each morphism, often one between the images of its ends.
inline StatedFunctor random_map(Random& random, const StatedCategory& source,
                                const StatedCategory& target)
{
    StatedFunctor functor{source, target, std::vector<std::size_t>(source.object_count()), {}};
    for (auto& y : functor.object_image)
        y = random.below(target.object_count());
    const CategoryReference t{target};
    for (std::size_t f = 0; f < source.morphism_count(); ++f) {
        const auto between =
            t.hom(functor.object_image[source.source[f]], functor.object_image[source.target[f]]);
        functor.morphism_image.push_back(random.chance(80) && !between.empty()
                                             ? random.pick(between)
                                             : random.below(target.morphism_count()));
    }
    return functor;
}

// One image changed: of an object or of a morphism.
inline std::string change_one_image(Random& random, StatedFunctor& functor)
{
    if (random.chance(30)) {
        const std::size_t x = random.below(functor.object_image.size());
        functor.object_image[x] = random.below(functor.target.object_count());
        return "image of object " + functor.source.objects[x];
    }
    // Often an identity's, to another morphism from its image to itself: one that only the
    // identity law and the pairs with an identity see.
    if (random.chance(50)) {
        const std::size_t x = random.below(functor.source.object_count());
        const std::size_t y = functor.object_image[x];
        const auto loops = CategoryReference{functor.target}.hom(y, y);
        if (!loops.empty()) {
            functor.morphism_image[functor.source.identity[x]] = random.pick(loops);
            return "image of the identity of " + functor.source.objects[x];
        }
    }
    const std::size_t f = random.below(functor.morphism_image.size());
    functor.morphism_image[f] = random.below(functor.target.morphism_count());
    return "image of " + functor.source.morphisms[f];
}

// The images of identities that the file may leave out: those of a morphism that is the
// identity of exactly one object, with its ends, and whose image is that object's image's
// identity.
inline void leave_out_identity_images(Random& random, StatedFunctor& functor)
{
    if (random.chance(50))
        return;
    const StatedCategory& s = functor.source;
    for (std::size_t f = 0; f < s.morphism_count(); ++f) {
        const auto count = std::count(s.identity.begin(), s.identity.end(), f);
        if (count != 1)
            continue;
        const std::size_t x = static_cast<std::size_t>(
            std::find(s.identity.begin(), s.identity.end(), f) - s.identity.begin());
        if (s.source[f] == x && s.target[f] == x &&
            functor.morphism_image[f] == functor.target.identity[functor.object_image[x]] &&
            random.chance(60))
            functor.morphism_image[f] = none;
    }
}

} // namespace Differential
