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

// The composites may be no_morphism, where the file gives none for a pair.
inline bool in_range(const CategoryCheck::CategoryFile& file)
{
    const auto& table = file.table;
    const std::size_t morphisms = table.source.size();
    if (table.target.size() != morphisms || table.identity.size() != table.object_count ||
        file.object_names.size() != table.object_count || file.morphism_names.size() != morphisms ||
        !in_range(table.source, table.object_count) ||
        !in_range(table.target, table.object_count) || !in_range(table.identity, morphisms) ||
        table.composite.size() != Tarvelic::pair_count(file.pairs))
        return false;
    for (const std::size_t h : table.composite)
        if (h != Tarvelic::no_morphism && h >= morphisms)
            return false;
    return true;
}

} // namespace FuzzChecks
