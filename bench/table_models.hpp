// SPDX-License-Identifier: MIT
#pragma once

// The categories the run-time checker is measured on, as tables, and the floor it is measured
// against: one pass over the same composable pairs.

#include "category/category_table.hpp"

#include <cstddef>
#include <string_view>
#include <vector>

namespace TableModels {

using Tarvelic::CategoryTable;
using Tarvelic::no_morphism;

// Places every composite given by compose(f, g) for the pairs whose ends meet.
template <class Compose> void fill(CategoryTable& table, Compose compose)
{
    const Tarvelic::PairNumbering pairs = Tarvelic::number_pairs(table);
    table.composite.assign(Tarvelic::pair_count(pairs), no_morphism);
    for (std::size_t f = 0; f < table.source.size(); ++f) {
        const std::size_t y = table.target[f];
        for (std::size_t k = pairs.out_begin[y]; k < pairs.out_begin[y + 1]; ++k) {
            const std::size_t g = pairs.out[k];
            table.composite[Tarvelic::pair_of(pairs, f, g)] = compose(f, g);
        }
    }
}

inline CategoryTable cyclic(std::size_t n)
{
    CategoryTable t{1, std::vector<std::size_t>(n), std::vector<std::size_t>(n), {0}, {}};
    fill(t, [n](std::size_t f, std::size_t g) { return (f + g) % n; });
    return t;
}

// One morphism each way between any two of n objects: x -> y is x * n + y.
inline CategoryTable codiscrete(std::size_t n)
{
    CategoryTable t{n, {}, {}, std::vector<std::size_t>(n), {}};
    for (std::size_t x = 0; x < n; ++x) {
        for (std::size_t y = 0; y < n; ++y) {
            t.source.push_back(x);
            t.target.push_back(y);
        }
        t.identity[x] = x * n + x;
    }
    fill(t, [&t, n](std::size_t f, std::size_t g) { return t.source[f] * n + t.target[g]; });
    return t;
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
    CategoryTable t{k, {}, {}, std::vector<std::size_t>(k), {}};
    std::vector<std::size_t> arrow(k * k, no_morphism);
    for (std::size_t a = 0; a < k; ++a) {
        for (std::size_t b = 0; b < k; ++b) {
            if (ds[b] % ds[a] == 0) {
                arrow[a * k + b] = t.source.size();
                t.source.push_back(a);
                t.target.push_back(b);
            }
        }
        t.identity[a] = arrow[a * k + a];
    }
    fill(t, [&](std::size_t f, std::size_t g) { return arrow[t.source[f] * k + t.target[g]]; });
    return t;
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
    CategoryTable t{1, std::vector<std::size_t>(n), std::vector<std::size_t>(n), {identity}, {}};
    fill(t, [&](std::size_t f, std::size_t g) {
        std::size_t code = 0;
        for (std::size_t i = 0; i < p; ++i) {
            code += g / power[f / power[i] % p] % p * power[i];
        }
        return code;
    });
    return t;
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
};

// The floor: one pass over the composable pairs, reading each composite and the ends of its
// members, as the least a check of closure must do.
inline std::size_t one_pass(const CategoryTable& table, const Tarvelic::PairNumbering& pairs)
{
    std::size_t sum = 0;
    const std::size_t* const c = table.composite.data();
    for (std::size_t f = 0; f < table.source.size(); ++f) {
        const std::size_t y = table.target[f];
        const std::size_t* const row = c + pairs.pair_begin[f];
        for (std::size_t k = 0, n = pairs.out_begin[y + 1] - pairs.out_begin[y]; k < n; ++k) {
            sum += row[k] ^ table.source[f];
        }
    }
    return sum;
}

} // namespace TableModels
