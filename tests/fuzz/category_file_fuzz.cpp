// SPDX-License-Identifier: MIT
// A libFuzzer target for the category file reader: whatever the bytes, it either refuses them
// with a place and a reason or gives a table whose indices are all in range, which the law
// engine then checks. Where simdjson takes the text as JSON, the syntax scanner that places
// simdjson's faults finds none.

#include "category_check/json_syntax.hpp"
#include "category_check/read_category.hpp"

#include <cstdint>
#include <cstdlib>

namespace {

bool in_range(const std::vector<std::size_t>& indices, std::size_t count)
{
    for (const std::size_t index : indices)
        if (index >= count)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const simdjson::padded_string text(reinterpret_cast<const char*>(data), size);
    // Small enough that no input makes a table of more than a few megabytes.
    const auto read = CategoryCheck::read_category(text, CategoryCheck::ReadLimits{1 << 16});
    if (const auto* fault = std::get_if<CategoryCheck::InputFault>(&read)) {
        if (fault->where.empty() || fault->what.empty())
            std::abort();
        return 0;
    }
    const auto& file = std::get<CategoryCheck::CategoryFile>(read);
    const auto& table = file.table;
    const std::size_t morphisms = table.source.size();
    if (table.target.size() != morphisms || table.identity.size() != table.object_count ||
        file.object_names.size() != table.object_count || file.morphism_names.size() != morphisms ||
        !in_range(table.source, table.object_count) ||
        !in_range(table.target, table.object_count) || !in_range(table.identity, morphisms) ||
        table.composite.size() != Tarvelic::pair_count(file.pairs))
        std::abort();
    for (const std::size_t h : table.composite)
        if (h != Tarvelic::no_morphism && h >= morphisms)
            std::abort();
    if (CategoryCheck::find_syntax_fault(text, simdjson::DEFAULT_MAX_DEPTH))
        std::abort();
    static_cast<void>(Tarvelic::check_category(table, file.pairs));
    return 0;
}
