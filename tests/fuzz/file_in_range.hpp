// SPDX-License-Identifier: MIT
// What the fuzz targets hold a file that was read to: every list as long as it should be and
// every index in range, so that the law engine, which trusts its tables, may be run on it.
#pragma once

#include "category_check/category_file.hpp"

#include <cstddef>
#include <vector>

namespace FuzzChecks {

inline bool in_range(const std::vector<std::size_t>& indices, std::size_t count)
{
    for (const std::size_t index : indices)
        if (index >= count)
            return false;
    return true;
}

// A file by its order: a preorder on its objects, no morphism names, every pair in range and
// below in the closure, every object below itself.
inline bool order_in_range(const CategoryCheck::CategoryFile& file)
{
    const auto& order = file.preorder->order;
    const std::size_t objects = order.object_count();
    if (file.object_names.size() != objects || !file.morphism_names.empty() ||
        file.table.object_count() != 0)
        return false;
    for (const auto& [x, y] : file.preorder->pairs)
        if (x >= objects || y >= objects || !order.below(x, y))
            return false;
    for (std::size_t x = 0; x < objects; ++x)
        if (!order.below(x, x))
            return false;
    return true;
}

// The composites may be no_morphism, where the file gives none for a pair.
inline bool in_range(const CategoryCheck::CategoryFile& file)
{
    if (file.preorder)
        return order_in_range(file);
    const auto& table = file.table;
    const std::size_t objects = table.object_count();
    const std::size_t morphisms = table.morphism_count();
    if (file.object_names.size() != objects || file.morphism_names.size() != morphisms)
        return false;
    for (std::size_t x = 0; x < objects; ++x)
        if (table.identity(x) >= morphisms)
            return false;
    std::size_t pairs = 0;
    for (std::size_t f = 0; f < morphisms; ++f) {
        if (table.source(f) >= objects || table.target(f) >= objects)
            return false;
        for (const std::size_t g : table.out_of(table.target(f))) {
            const std::size_t h = table.composite(f, g);
            if (h != Tarvelic::no_morphism && h >= morphisms)
                return false;
            ++pairs;
        }
    }
    return pairs == table.pair_count();
}

} // namespace FuzzChecks
