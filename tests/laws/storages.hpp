// SPDX-License-Identifier: MIT
#pragma once

// The ways a CategoryTable keeps its composites, for tests that hold each to the others: a table
// built from the same morphisms and composites in each storage must give the same verdicts; and
// the tests' one way to build a table from its ends and a rule for its composites.

#include "category/category_table.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace LawStorages {

using Tarvelic::detail::CompositeStorage;

inline constexpr CompositeStorage every_storage[] = {
    CompositeStorage::thin, CompositeStorage::two_bytes, CompositeStorage::four_bytes,
    CompositeStorage::eight_bytes};

inline const char* name_of(CompositeStorage storage)
{
    switch (storage) {
    case CompositeStorage::thin:
        return "thin";
    case CompositeStorage::two_bytes:
        return "2 bytes";
    case CompositeStorage::four_bytes:
        return "4 bytes";
    case CompositeStorage::eight_bytes:
        break;
    }
    return "8 bytes";
}

// Whether no two morphisms share both ends, so that a thin table can hold them.
inline bool thin_ends(const std::vector<std::size_t>& source,
                      const std::vector<std::size_t>& target)
{
    for (std::size_t f = 0; f < source.size(); ++f) {
        for (std::size_t g = f + 1; g < source.size(); ++g) {
            if (source[f] == source[g] && target[f] == target[g]) {
                return false;
            }
        }
    }
    return true;
}

// The storages that a category with these ends can be kept in.
inline std::vector<CompositeStorage> storages_for(const std::vector<std::size_t>& source,
                                                  const std::vector<std::size_t>& target)
{
    std::vector<CompositeStorage> storages;
    for (const CompositeStorage storage : every_storage) {
        if (storage != CompositeStorage::thin || thin_ends(source, target)) {
            storages.push_back(storage);
        }
    }
    return storages;
}

inline void request(Tarvelic::CategoryBuilder& builder, CompositeStorage storage)
{
    Tarvelic::detail::TableAccess::request_storage(builder, storage);
}

inline CompositeStorage storage_of(const Tarvelic::CategoryTable& table)
{
    return Tarvelic::detail::TableAccess::storage(table);
}

// Whether the table is thin: no two morphisms out of an object share a target.
inline bool is_thin(const Tarvelic::CategoryTable& table)
{
    for (std::size_t x = 0; x < table.object_count(); ++x) {
        const auto out = table.out_of(x);
        for (std::size_t k = 1; k < out.size(); ++k) {
            if (table.target(out[k]) == table.target(out[k - 1])) {
                return false;
            }
        }
    }
    return true;
}

// The storages the table's category can be kept in.
inline std::vector<CompositeStorage> storages_of(const Tarvelic::CategoryTable& table)
{
    std::vector<CompositeStorage> storages;
    for (const CompositeStorage storage : every_storage) {
        if (storage != CompositeStorage::thin || is_thin(table)) {
            storages.push_back(storage);
        }
    }
    return storages;
}

// The table with its morphisms, identities and composites, kept in `storage`.
inline Tarvelic::CategoryTable copy_in(const Tarvelic::CategoryTable& table,
                                       CompositeStorage storage)
{
    Tarvelic::CategoryBuilder builder(table.object_count());
    for (std::size_t f = 0; f < table.morphism_count(); ++f) {
        builder.add_morphism(table.source(f), table.target(f));
    }
    for (std::size_t x = 0; x < table.object_count(); ++x) {
        builder.set_identity(x, table.identity(x));
    }
    request(builder, storage);
    for (std::size_t f = 0; f < table.morphism_count(); ++f) {
        for (const std::size_t g : table.out_of(table.target(f))) {
            builder.add_composite(f, g, table.composite(f, g));
        }
    }
    return std::move(builder).finish();
}

// A category from its ends and a rule for the composite of each composable pair, its composites
// kept as the builder chooses or in `storage`.
inline Tarvelic::CategoryTable
category(std::size_t objects, const std::vector<std::size_t>& source,
         const std::vector<std::size_t>& target, const std::vector<std::size_t>& identity,
         const std::function<std::size_t(std::size_t, std::size_t)>& compose,
         std::optional<CompositeStorage> storage = std::nullopt)
{
    Tarvelic::CategoryBuilder builder(objects);
    if (storage) {
        request(builder, *storage);
    }
    for (std::size_t f = 0; f < source.size(); ++f) {
        builder.add_morphism(source[f], target[f]);
    }
    for (std::size_t x = 0; x < objects; ++x) {
        builder.set_identity(x, identity[x]);
    }
    for (std::size_t f = 0; f < source.size(); ++f) {
        for (std::size_t g = 0; g < source.size(); ++g) {
            if (target[f] == source[g]) {
                builder.add_composite(f, g, compose(f, g));
            }
        }
    }
    return std::move(builder).finish();
}

// A preorder on n points as a category: a morphism x -> y for each x <= y, x-major, each
// composite the morphism between its ends.
inline Tarvelic::CategoryTable preorder(std::size_t n,
                                        const std::function<bool(std::size_t, std::size_t)>& leq)
{
    std::vector<std::size_t> source;
    std::vector<std::size_t> target;
    std::vector<std::size_t> at(n * n, Tarvelic::no_morphism);
    for (std::size_t x = 0; x < n; ++x) {
        for (std::size_t y = 0; y < n; ++y) {
            if (leq(x, y)) {
                at[x * n + y] = source.size();
                source.push_back(x);
                target.push_back(y);
            }
        }
    }
    std::vector<std::size_t> identity(n);
    for (std::size_t x = 0; x < n; ++x) {
        identity[x] = at[x * n + x];
    }
    return category(n, source, target, identity,
                    [&](std::size_t f, std::size_t g) { return at[source[f] * n + target[g]]; });
}

} // namespace LawStorages
