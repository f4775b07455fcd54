// SPDX-License-Identifier: MIT
#pragma once

// The laws of a category and of a functor, and the cartesian closed properties, decided here
// from their definitions alone, by brute force over every case: the reference the program's
// verdicts are held to. Nothing here calls the library.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Differential {

inline constexpr std::size_t none = SIZE_MAX;

// A finite category as a file states it: its names, ends, identities and the composites it
// gives (none where it gives none). `table_form`: one object given by a multiplication table,
// every composite given; otherwise by lists, where a composite with an identity that the file
// leaves out is the other morphism.
struct StatedCategory {
    bool table_form = false;
    std::vector<std::string> objects;
    std::vector<std::string> morphisms;
    std::vector<std::size_t> source;
    std::vector<std::size_t> target;
    std::vector<std::size_t> identity; // for each object
    std::vector<std::size_t> stated;   // f * m + g: f then g, or none
    std::size_t morphism_count() const { return morphisms.size(); }
    std::size_t object_count() const { return objects.size(); }
};

// The composites as the file means them: those stated, and for a category by lists those with
// an identity that it leaves out.
inline std::vector<std::size_t> composites(const StatedCategory& c)
{
    const std::size_t m = c.morphism_count();
    std::vector<std::size_t> composite = c.stated;
    if (c.table_form)
        return composite;
    std::vector<bool> is_identity(m);
    for (const std::size_t i : c.identity)
        is_identity[i] = true;
    for (std::size_t f = 0; f < m; ++f)
        for (std::size_t g = 0; g < m; ++g)
            if (c.target[f] == c.source[g] && composite[f * m + g] == none) {
                if (is_identity[f])
                    composite[f * m + g] = g;
                else if (is_identity[g])
                    composite[f * m + g] = f;
            }
    return composite;
}

// The laws of a category, in the program's order.
enum Law : std::size_t { identity_ends, neutral, closure, associativity, law_count };

struct CategoryReference {
    const StatedCategory& c;
    std::vector<std::size_t> composite = composites(c);

    std::size_t m() const { return c.morphism_count(); }
    std::size_t compose(std::size_t f, std::size_t g) const
    {
        if (f == none || g == none || c.target[f] != c.source[g])
            return none;
        return composite[f * m() + g];
    }
    bool composable(std::size_t f, std::size_t g) const { return c.target[f] == c.source[g]; }

    // Whether the identity of x runs from x to x.
    bool identity_has_its_ends(std::size_t x) const
    {
        const std::size_t i = c.identity[x];
        return c.source[i] == x && c.target[i] == x;
    }
    // Whether f then g, one of them an identity of the object where they meet, is the other.
    bool neutral_at(std::size_t f, std::size_t g) const
    {
        const std::size_t x = c.target[f];
        if (c.source[g] != x)
            return true;
        const std::size_t i = c.identity[x];
        if (f == i && compose(f, g) != g)
            return false;
        if (g == i && compose(f, g) != f)
            return false;
        return true;
    }
    bool closed_at(std::size_t f, std::size_t g) const
    {
        if (!composable(f, g))
            return true;
        const std::size_t h = compose(f, g);
        return h != none && c.source[h] == c.source[f] && c.target[h] == c.target[g];
    }
    bool associative_at(std::size_t f, std::size_t g, std::size_t h) const
    {
        if (!composable(f, g) || !composable(g, h))
            return true;
        return compose(compose(f, g), h) == compose(f, compose(g, h));
    }

    bool holds(Law law) const
    {
        const std::size_t n = c.object_count();
        switch (law) {
        case identity_ends:
            for (std::size_t x = 0; x < n; ++x)
                if (!identity_has_its_ends(x))
                    return false;
            return true;
        case neutral:
            for (std::size_t f = 0; f < m(); ++f)
                for (std::size_t g = 0; g < m(); ++g)
                    if (!neutral_at(f, g))
                        return false;
            return true;
        case closure:
            for (std::size_t f = 0; f < m(); ++f)
                for (std::size_t g = 0; g < m(); ++g)
                    if (!closed_at(f, g))
                        return false;
            return true;
        case associativity:
            for (std::size_t f = 0; f < m(); ++f)
                for (std::size_t g = 0; g < m(); ++g)
                    for (std::size_t h = 0; h < m(); ++h)
                        if (!associative_at(f, g, h))
                            return false;
            return true;
        case law_count:
            break;
        }
        return true;
    }
    // The first law that fails, or law_count where all hold.
    Law first_failure() const
    {
        for (std::size_t k = 0; k < law_count; ++k)
            if (!holds(static_cast<Law>(k)))
                return static_cast<Law>(k);
        return law_count;
    }
    std::size_t composable_pairs() const
    {
        std::size_t pairs = 0;
        for (std::size_t f = 0; f < m(); ++f)
            for (std::size_t g = 0; g < m(); ++g)
                pairs += composable(f, g) ? 1 : 0;
        return pairs;
    }
    std::vector<std::size_t> hom(std::size_t x, std::size_t y) const
    {
        std::vector<std::size_t> found;
        for (std::size_t f = 0; f < m(); ++f)
            if (c.source[f] == x && c.target[f] == y)
                found.push_back(f);
        return found;
    }
    bool thin() const
    {
        for (std::size_t x = 0; x < c.object_count(); ++x)
            for (std::size_t y = 0; y < c.object_count(); ++y)
                if (hom(x, y).size() > 1)
                    return false;
        return true;
    }
};

// A product of a and b: an object with projections through which every pair of morphisms from
// one object to a and to b factors exactly once.
struct Product {
    std::size_t object = none;
    std::size_t first = none;  // to a
    std::size_t second = none; // to b
};

// The cartesian closed properties of a category whose laws hold, by their universal properties.
struct ClosedReference {
    const CategoryReference& r;
    std::size_t n() const { return r.c.object_count(); }

    bool terminal(std::size_t t) const
    {
        for (std::size_t x = 0; x < n(); ++x)
            if (r.hom(x, t).size() != 1)
                return false;
        return true;
    }
    std::optional<std::size_t> some_terminal() const
    {
        for (std::size_t t = 0; t < n(); ++t)
            if (terminal(t))
                return t;
        return std::nullopt;
    }
    // Whether p, with these projections, is a product of a and b.
    bool product_with(std::size_t a, std::size_t b, const Product& p) const
    {
        for (std::size_t x = 0; x < n(); ++x) {
            const auto to_p = r.hom(x, p.object);
            const auto to_a = r.hom(x, a);
            const auto to_b = r.hom(x, b);
            if (to_p.size() != to_a.size() * to_b.size())
                return false;
            // Injective on a set as large as the pairs: a bijection.
            std::vector<bool> seen(r.m() * r.m());
            for (const std::size_t h : to_p) {
                const std::size_t u = r.compose(h, p.first);
                const std::size_t v = r.compose(h, p.second);
                if (u == none || v == none || seen[u * r.m() + v])
                    return false;
                seen[u * r.m() + v] = true;
            }
        }
        return true;
    }
    std::optional<Product> product_at(std::size_t a, std::size_t b, std::size_t p) const
    {
        for (const std::size_t first : r.hom(p, a))
            for (const std::size_t second : r.hom(p, b))
                if (product_with(a, b, {p, first, second}))
                    return Product{p, first, second};
        return std::nullopt;
    }
    std::optional<Product> product(std::size_t a, std::size_t b) const
    {
        for (std::size_t p = 0; p < n(); ++p)
            if (auto found = product_at(a, b, p))
                return found;
        return std::nullopt;
    }
    // h x a: x * a -> e * a, the morphism whose projections are h after the first and the
    // second; none where there is none or more than one.
    std::size_t times_a(std::size_t h, const Product& xa, const Product& ea) const
    {
        std::size_t found = none;
        for (const std::size_t k : r.hom(xa.object, ea.object))
            if (r.compose(k, ea.first) == r.compose(xa.first, h) &&
                r.compose(k, ea.second) == xa.second) {
                if (found != none)
                    return none;
                found = k;
            }
        return found;
    }
    // Whether e with evaluation ev: e * a -> b is an exponential b^a: every g: x * a -> b is
    // (h x a) then ev for exactly one h: x -> e. `products[x * n + y]` is a product of x and y.
    bool exponential_with(std::size_t a, std::size_t b, std::size_t e, std::size_t ev,
                          const std::vector<Product>& products) const
    {
        const Product& ea = products[e * n() + a];
        for (std::size_t x = 0; x < n(); ++x) {
            const Product& xa = products[x * n() + a];
            const auto to_e = r.hom(x, e);
            if (to_e.size() != r.hom(xa.object, b).size())
                return false;
            std::vector<bool> seen(r.m());
            for (const std::size_t h : to_e) {
                const std::size_t g = r.compose(times_a(h, xa, ea), ev);
                if (g == none || seen[g])
                    return false;
                seen[g] = true;
            }
        }
        return true;
    }
    bool exponential_at(std::size_t a, std::size_t b, std::size_t e,
                        const std::vector<Product>& products) const
    {
        for (const std::size_t ev : r.hom(products[e * n() + a].object, b))
            if (exponential_with(a, b, e, ev, products))
                return true;
        return false;
    }
    bool has_exponential(std::size_t a, std::size_t b, const std::vector<Product>& products) const
    {
        for (std::size_t e = 0; e < n(); ++e)
            if (exponential_at(a, b, e, products))
                return true;
        return false;
    }
};

// A functor file's content: each source object's image, and each source morphism's image
// (none where the file leaves an identity's out).
struct StatedFunctor {
    StatedCategory source;
    StatedCategory target;
    std::vector<std::size_t> object_image;
    std::vector<std::size_t> morphism_image;
};

enum FunctorLaw : std::size_t {
    objects_inside,
    morphisms_inside,
    identities_preserved,
    composition_preserved,
    functor_law_count
};

struct FunctorReference {
    const StatedFunctor& functor;
    CategoryReference source{functor.source};
    CategoryReference target{functor.target};

    // The image of f, an identity's left out being the identity of its object's image.
    std::size_t image(std::size_t f) const
    {
        if (functor.morphism_image[f] != none)
            return functor.morphism_image[f];
        for (std::size_t x = 0; x < functor.source.object_count(); ++x)
            if (functor.source.identity[x] == f)
                return functor.target.identity[functor.object_image[x]];
        return none;
    }
    bool inside(std::size_t f) const
    {
        const std::size_t i = image(f);
        return i != none &&
               functor.target.source[i] == functor.object_image[functor.source.source[f]] &&
               functor.target.target[i] == functor.object_image[functor.source.target[f]];
    }
    bool preserves_identity(std::size_t x) const
    {
        return image(functor.source.identity[x]) ==
               functor.target.identity[functor.object_image[x]];
    }
    bool preserves_composite(std::size_t f, std::size_t g) const
    {
        if (!source.composable(f, g))
            return true;
        return image(source.compose(f, g)) == target.compose(image(f), image(g));
    }
    bool holds(FunctorLaw law) const
    {
        const std::size_t m = functor.source.morphism_count();
        switch (law) {
        case objects_inside:
            for (const std::size_t y : functor.object_image)
                if (y >= functor.target.object_count())
                    return false;
            return true;
        case morphisms_inside:
            for (std::size_t f = 0; f < m; ++f)
                if (!inside(f))
                    return false;
            return true;
        case identities_preserved:
            for (std::size_t x = 0; x < functor.source.object_count(); ++x)
                if (!preserves_identity(x))
                    return false;
            return true;
        case composition_preserved:
            for (std::size_t f = 0; f < m; ++f)
                for (std::size_t g = 0; g < m; ++g)
                    if (!preserves_composite(f, g))
                        return false;
            return true;
        case functor_law_count:
            break;
        }
        return true;
    }
};

} // namespace Differential
