// SPDX-License-Identifier: MIT
#pragma once

// Categories of finite maps for the tests: objects are sizes, a morphism is a map given by its
// values, and f then g is g after f; the skeletal finite sets and the simplex category among
// them.

#include "category/category_table.hpp"
#include "tests/laws/storages.hpp"

#include <cstddef>
#include <optional>
#include <vector>

namespace MapCategories {

using Tarvelic::CategoryTable;
using Tarvelic::no_morphism;

// A category of finite maps; `keep` chooses them.
struct Maps {
    std::vector<std::size_t> sizes;
    std::vector<std::size_t> source;
    std::vector<std::size_t> target;
    std::vector<std::vector<std::size_t>> values;
    std::vector<std::size_t> identity;

    std::size_t find(std::size_t from, std::size_t to, const std::vector<std::size_t>& v) const
    {
        for (std::size_t f = 0; f < values.size(); ++f) {
            if (source[f] == from && target[f] == to && values[f] == v) {
                return f;
            }
        }
        return no_morphism;
    }
    CategoryTable table(std::optional<LawStorages::CompositeStorage> storage = std::nullopt) const
    {
        return LawStorages::category(
            sizes.size(), source, target, identity,
            [&](std::size_t f, std::size_t g) {
                std::vector<std::size_t> v(values[f].size());
                for (std::size_t i = 0; i < v.size(); ++i) {
                    v[i] = values[g][values[f][i]];
                }
                return find(source[f], target[g], v);
            },
            storage);
    }
};

template <class Keep> Maps maps(const std::vector<std::size_t>& sizes, Keep keep)
{
    Maps c{sizes, {}, {}, {}, {}};
    for (std::size_t a = 0; a < sizes.size(); ++a) {
        for (std::size_t b = 0; b < sizes.size(); ++b) {
            // Every map from sizes[a] to sizes[b], the values as digits in base sizes[b].
            std::size_t count = 1;
            for (std::size_t i = 0; i < sizes[a]; ++i) {
                count *= sizes[b];
            }
            for (std::size_t code = 0; code < count; ++code) {
                std::vector<std::size_t> v(sizes[a]);
                std::size_t rest = code;
                for (std::size_t i = 0; i < sizes[a]; ++i) {
                    v[i] = rest % sizes[b];
                    rest /= sizes[b];
                }
                if (keep(v)) {
                    c.source.push_back(a);
                    c.target.push_back(b);
                    c.values.push_back(v);
                }
            }
        }
    }
    for (std::size_t a = 0; a < sizes.size(); ++a) {
        std::vector<std::size_t> v(sizes[a]);
        for (std::size_t i = 0; i < v.size(); ++i) {
            v[i] = i;
        }
        c.identity.push_back(c.find(a, a, v));
    }
    return c;
}

inline Maps finite_sets()
{
    return maps({0, 1, 2, 3}, [](const std::vector<std::size_t>&) { return true; });
}

// The simplex category up to [2]: the monotone maps of [0], [1], [2] (1, 2 and 3 points).
inline Maps simplex()
{
    return maps({1, 2, 3}, [](const std::vector<std::size_t>& v) {
        for (std::size_t i = 1; i < v.size(); ++i) {
            if (v[i - 1] > v[i]) {
                return false;
            }
        }
        return true;
    });
}

} // namespace MapCategories
