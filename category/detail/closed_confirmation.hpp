// SPDX-License-Identifier: MIT
#pragma once

// The walks' confirmation of a structure the search found: each product and exponential asked of
// the universal property by the walks of closed_walks.hpp, the same walks that decide a
// structure a type witness names, in any category. The search on bitsets needs none of it; the
// tests ask it of every structure the search finds, so that the two ways stay one.

#include "../closed_verdict.hpp"
#include "closed_walks.hpp"

#include <cstddef>

namespace Tarvelic::detail {

struct Unconfirmed {
    bool found = false;
    ClosedFailure failure; // not_confirmed, as ClosedFault says
};

// The one morphism from x to y of a thin table (no_index where there is none).
template <class Table>
constexpr std::size_t sole_morphism(const ClosedViewOf<Table>& v, std::size_t x, std::size_t y)
{
    const Range r = v.hom(x, y);
    return r.size() == 0 ? no_index : v.morphism_at(r.first);
}

// The first product, then the first exponential, pairs a-major, that its walk rejects: the first
// `products` entries of `product` and `exponentials` of `exponential` (by a * n + b), a thin
// view's, with its projections and evaluation its one morphism of the right ends. `column` is
// scratch of n witnesses; the exponentials are asked where every product is given.
template <class Table>
constexpr Unconfirmed first_unconfirmed(const ClosedViewOf<Table>& v, const std::size_t* product,
                                        std::size_t products, const std::size_t* exponential,
                                        std::size_t exponentials, ProductWitness* column)
{
    const std::size_t n = v.object_count;
    auto rejected = [](ClosedProperty property, std::size_t i, std::size_t n_, Found at,
                       std::size_t d) {
        return Unconfirmed{true,
                           {property, ClosedFault::not_confirmed, i / n_, i % n_, at.at, d, 0}};
    };
    for (std::size_t i = 0; i < products; ++i) {
        const std::size_t a = i / n;
        const std::size_t b = i % n;
        const std::size_t p = product[i];
        const ProductWitness w{p, sole_morphism(v, p, a), sole_morphism(v, p, b)};
        if (const Found at = product_at(v, a, b, w); at.found()) {
            return rejected(ClosedProperty::binary_products, i, n, at, p);
        }
    }
    if (products < n * n) {
        return {};
    }
    for (std::size_t i = 0; i < exponentials; ++i) {
        const std::size_t a = i / n;
        const std::size_t b = i % n;
        if (b == 0) {
            for (std::size_t x = 0; x < n; ++x) {
                const std::size_t p = product[x * n + a];
                column[x] = {p, sole_morphism(v, p, x), sole_morphism(v, p, a)};
            }
        }
        const std::size_t e = exponential[i];
        const std::size_t evaluated = column[e].product;
        const ExponentialWitness w{e, evaluated, sole_morphism(v, evaluated, b)};
        Found at = evaluation_at(v, a, b, w);
        if (!at.found()) {
            at = exponential_at(v, a, b, w, column);
        }
        if (at.found()) {
            return rejected(ClosedProperty::exponentials, i, n, at, e);
        }
    }
    return {};
}

} // namespace Tarvelic::detail
