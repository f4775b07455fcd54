// SPDX-License-Identifier: MIT
#pragma once

// Functors and natural transformations decided from their definitions alone, for the tests to
// hold the library's engine to: a finite category as its ends, identities and a table of
// composites, every law asked of every object, morphism and composable pair, and nothing of the
// library's but the value that names no morphism.

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace ReferenceNatural {

inline constexpr std::size_t none = static_cast<std::size_t>(-1);

struct Category {
    std::size_t objects = 0;
    std::vector<std::size_t> source;
    std::vector<std::size_t> target;
    std::vector<std::size_t> identity;
    // composite[f][g] is f then g where the target of f is the source of g.
    std::vector<std::vector<std::size_t>> composite;

    std::size_t morphisms() const { return source.size(); }
    // f then g, none where either is no morphism or they do not compose.
    std::size_t then(std::size_t f, std::size_t g) const
    {
        if (f >= morphisms() || g >= morphisms() || target[f] != source[g]) {
            return none;
        }
        return composite[f][g];
    }
};

inline Category make(std::size_t objects, std::vector<std::size_t> source,
                     std::vector<std::size_t> target, std::vector<std::size_t> identity,
                     const std::function<std::size_t(std::size_t, std::size_t)>& compose)
{
    Category c{objects, std::move(source), std::move(target), std::move(identity), {}};
    c.composite.assign(c.morphisms(), std::vector<std::size_t>(c.morphisms(), none));
    for (std::size_t f = 0; f < c.morphisms(); ++f) {
        for (std::size_t g = 0; g < c.morphisms(); ++g) {
            if (c.target[f] == c.source[g]) {
                c.composite[f][g] = compose(f, g);
            }
        }
    }
    return c;
}

struct Functor {
    std::vector<std::size_t> objects;
    std::vector<std::size_t> morphisms;
};

// Every law of a functor, over every object, morphism and composable pair.
inline bool is_functor(const Category& c, const Category& d, const Functor& f)
{
    for (std::size_t x = 0; x < c.objects; ++x) {
        if (f.objects[x] >= d.objects) {
            return false;
        }
    }
    for (std::size_t m = 0; m < c.morphisms(); ++m) {
        const std::size_t image = f.morphisms[m];
        if (image >= d.morphisms() || d.source[image] != f.objects[c.source[m]] ||
            d.target[image] != f.objects[c.target[m]]) {
            return false;
        }
    }
    for (std::size_t x = 0; x < c.objects; ++x) {
        if (f.morphisms[c.identity[x]] != d.identity[f.objects[x]]) {
            return false;
        }
    }
    for (std::size_t m = 0; m < c.morphisms(); ++m) {
        for (std::size_t n = 0; n < c.morphisms(); ++n) {
            if (c.target[m] == c.source[n] &&
                f.morphisms[c.then(m, n)] != d.then(f.morphisms[m], f.morphisms[n])) {
                return false;
            }
        }
    }
    return true;
}

// Whether a_X runs from F(X) to G(X).
inline bool component_has_its_ends(const Category& d, const Functor& f, const Functor& g,
                                   const std::vector<std::size_t>& a, std::size_t x)
{
    return a[x] < d.morphisms() && d.source[a[x]] == f.objects[x] && d.target[a[x]] == g.objects[x];
}

// Both sides of the square of m: X -> Y: F(m) then a_Y, and a_X then G(m).
inline std::pair<std::size_t, std::size_t> square(const Category& c, const Category& d,
                                                  const Functor& f, const Functor& g,
                                                  const std::vector<std::size_t>& a, std::size_t m)
{
    return {d.then(f.morphisms[m], a[c.target[m]]), d.then(a[c.source[m]], g.morphisms[m])};
}

// a: F => G is natural: F and G are functors, each component runs from F(X) to G(X) and the
// square of every morphism commutes.
inline bool is_natural(const Category& c, const Category& d, const Functor& f, const Functor& g,
                       const std::vector<std::size_t>& a)
{
    if (!is_functor(c, d, f) || !is_functor(c, d, g)) {
        return false;
    }
    for (std::size_t x = 0; x < c.objects; ++x) {
        if (!component_has_its_ends(d, f, g, a, x)) {
            return false;
        }
    }
    for (std::size_t m = 0; m < c.morphisms(); ++m) {
        const auto [left, right] = square(c, d, f, g, a, m);
        if (left != right) {
            return false;
        }
    }
    return true;
}

// Whether h is an inverse of m.
inline bool inverse_pair(const Category& d, std::size_t m, std::size_t h)
{
    return m < d.morphisms() && h < d.morphisms() && d.then(m, h) == d.identity[d.source[m]] &&
           d.then(h, m) == d.identity[d.target[m]];
}

inline bool invertible(const Category& d, std::size_t m)
{
    for (std::size_t h = 0; h < d.morphisms(); ++h) {
        if (inverse_pair(d, m, h)) {
            return true;
        }
    }
    return false;
}

// Every map of objects and morphisms from c to d that is a functor, up to `limit` of them.
inline std::vector<Functor> functors(const Category& c, const Category& d, std::size_t limit)
{
    std::vector<Functor> found;
    Functor f{std::vector<std::size_t>(c.objects), std::vector<std::size_t>(c.morphisms())};
    const std::size_t n = c.objects + c.morphisms();
    std::vector<std::size_t> digits(n, 0);
    for (;;) {
        for (std::size_t i = 0; i < c.objects; ++i) {
            f.objects[i] = digits[i];
        }
        for (std::size_t i = 0; i < c.morphisms(); ++i) {
            f.morphisms[i] = digits[c.objects + i];
        }
        if (is_functor(c, d, f)) {
            found.push_back(f);
            if (found.size() == limit) {
                return found;
            }
        }
        std::size_t i = 0;
        for (; i < n; ++i) {
            const std::size_t base = i < c.objects ? d.objects : d.morphisms();
            if (++digits[i] < base) {
                break;
            }
            digits[i] = 0;
        }
        if (i == n) {
            return found;
        }
    }
}

} // namespace ReferenceNatural
