// SPDX-License-Identifier: MIT
#pragma once

// The categories the run-time checker is measured on, as tables, and the floor it is measured
// against: one pass over the same composable pairs.

#include "category/category_table.hpp"

#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace TableModels {

using Tarvelic::CategoryTable;
using Tarvelic::no_morphism;

// A category with these ends and identities, and the composite compose(f, g) of every pair
// whose ends meet.
template <class Compose>
CategoryTable build(std::size_t objects, const std::vector<std::size_t>& source,
                    const std::vector<std::size_t>& target,
                    const std::vector<std::size_t>& identity, Compose compose)
{
    Tarvelic::CategoryBuilder builder(objects);
    for (std::size_t f = 0; f < source.size(); ++f) {
        builder.add_morphism(source[f], target[f]);
    }
    for (std::size_t x = 0; x < objects; ++x) {
        builder.set_identity(x, identity[x]);
    }
    builder.start_composites();
    std::vector<std::vector<std::size_t>> out(objects);
    for (std::size_t g = 0; g < source.size(); ++g) {
        out[source[g]].push_back(g);
    }
    for (std::size_t f = 0; f < source.size(); ++f) {
        for (const std::size_t g : out[target[f]]) {
            builder.add_composite(f, g, compose(f, g));
        }
    }
    return std::move(builder).finish();
}

// A monoid of n elements, unit `unit`, with the product times(f, g).
template <class Times> CategoryTable monoid(std::size_t n, std::size_t unit, Times times)
{
    Tarvelic::CategoryBuilder builder = Tarvelic::CategoryBuilder::monoid(n, unit);
    for (std::size_t f = 0; f < n; ++f) {
        for (std::size_t g = 0; g < n; ++g) {
            builder.set_product(f, g, times(f, g));
        }
    }
    return std::move(builder).finish();
}

inline CategoryTable cyclic(std::size_t n)
{
    return monoid(n, 0, [n](std::size_t f, std::size_t g) { return (f + g) % n; });
}

// One morphism each way between any two of n objects: x -> y is x * n + y.
inline CategoryTable codiscrete(std::size_t n)
{
    std::vector<std::size_t> source;
    std::vector<std::size_t> target;
    std::vector<std::size_t> identity(n);
    for (std::size_t x = 0; x < n; ++x) {
        for (std::size_t y = 0; y < n; ++y) {
            source.push_back(x);
            target.push_back(y);
        }
        identity[x] = x * n + x;
    }
    return build(n, source, target, identity,
                 [&](std::size_t f, std::size_t g) { return source[f] * n + target[g]; });
}

// The divisors of n ordered by division, a morphism d -> e for each d dividing e.
inline CategoryTable divisors(std::size_t n)
{
    std::vector<std::size_t> ds;
    for (std::size_t d = 1; d <= n; ++d) {
        if (n % d == 0) {
            ds.push_back(d);
        }
    }
    const std::size_t k = ds.size();
    std::vector<std::size_t> source;
    std::vector<std::size_t> target;
    std::vector<std::size_t> identity(k);
    std::vector<std::size_t> arrow(k * k, no_morphism);
    for (std::size_t a = 0; a < k; ++a) {
        for (std::size_t b = 0; b < k; ++b) {
            if (ds[b] % ds[a] == 0) {
                arrow[a * k + b] = source.size();
                source.push_back(a);
                target.push_back(b);
            }
        }
        identity[a] = arrow[a * k + a];
    }
    return build(k, source, target, identity,
                 [&](std::size_t f, std::size_t g) { return arrow[source[f] * k + target[g]]; });
}

// The maps from p points to themselves as a monoid: map c sends i to digit i of c in base p.
inline CategoryTable maps(std::size_t p)
{
    std::size_t n = 1;
    for (std::size_t i = 0; i < p; ++i) {
        n *= p;
    }
    std::vector<std::size_t> power(p + 1, 1);
    for (std::size_t i = 1; i <= p; ++i) {
        power[i] = power[i - 1] * p;
    }
    std::size_t identity = 0;
    for (std::size_t i = 0; i < p; ++i) {
        identity += i * power[i];
    }
    return monoid(n, identity, [&](std::size_t f, std::size_t g) {
        std::size_t code = 0;
        for (std::size_t i = 0; i < p; ++i) {
            code += g / power[f / power[i] % p] % p * power[i];
        }
        return code;
    });
}

struct Model {
    std::string_view name;
    CategoryTable (*make)();
};

inline const Model models[] = {
    {"Z/1000", [] { return cyclic(1000); }},
    {"Z/4096", [] { return cyclic(4096); }},
    {"codiscrete 100", [] { return codiscrete(100); }},
    {"divisors of 720720", [] { return divisors(720720); }},
    {"maps on 4 points", [] { return maps(4); }},
    {"maps on 5 points", [] { return maps(5); }},
    // Small ones, where what a check costs besides its walks shows.
    {"Z/3", [] { return cyclic(3); }},
    {"codiscrete 3", [] { return codiscrete(3); }},
};

// The floor: one pass over the composable pairs, reading each composite and the ends of its
// members, as the least a check of closure must do. It reads the table's own rows, as the walks
// do, so that no function call per pair is counted against the check; of a thin table, which
// keeps a bit for each pair, it reads the words of bits.
inline std::size_t one_pass(const CategoryTable& table)
{
    return Tarvelic::detail::with_law_table(table, [](const auto& t) {
        std::size_t sum = 0;
        if constexpr (std::decay_t<decltype(t)>::is_thin) {
            for (std::size_t w = 0; w <= t.pair_begin[t.morphism_count] / 64; ++w) {
                sum += static_cast<std::size_t>(t.thin.stated[w] ^ w);
            }
        } else {
            for (std::size_t f = 0; f < t.morphism_count; ++f) {
                const std::size_t y = t.target[f];
                const auto* const row = t.composite + t.pair_begin[f];
                for (std::size_t k = 0, n = t.out_count(y); k < n; ++k) {
                    sum += row[k] ^ t.source[f];
                }
            }
        }
        return sum;
    });
}

} // namespace TableModels
