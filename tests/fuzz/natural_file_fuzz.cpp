// SPDX-License-Identifier: MIT
// A libFuzzer target for the natural transformation file reader, its functors and their
// categories inline: whatever the bytes, it either refuses them with a fault placed in the file or
// gives two functors between the same two tables and a component for each object, all in range,
// which the law engine then checks. A functor or a category named by its path is refused by the
// reader, so no input makes it open a file.

#include "category/natural_table.hpp"
#include "category_check/read_natural.hpp"
#include "tests/fuzz/file_in_range.hpp"

#include <cstdint>
#include <cstdlib>

namespace {

bool functor_in_range(const CategoryCheck::FunctorFile& file)
{
    const auto& source = file.source.table;
    const auto& target = file.target.table;
    return FuzzChecks::in_range(file.source) && FuzzChecks::in_range(file.target) &&
           file.object_image.size() == source.object_count() &&
           file.morphism_image.size() == source.morphism_count() &&
           FuzzChecks::in_range(file.object_image, target.object_count()) &&
           FuzzChecks::in_range(file.morphism_image, target.morphism_count());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const simdjson::padded_string text(reinterpret_cast<const char*>(data), size);
    // Small enough that no input makes tables of more than a few megabytes.
    const CategoryCheck::FunctorPlace place{"natural.json", {}, {1 << 16}, 1 << 20, false};
    const auto read = CategoryCheck::read_natural(text, place);
    if (const auto* fault = std::get_if<CategoryCheck::Fault>(&read)) {
        if (fault->file != "natural.json" || fault->what.empty() ||
            (fault->line == 0) != (fault->what == "does not fit in the memory available"))
            std::abort();
        return 0;
    }
    const auto& file = std::get<CategoryCheck::NaturalFile>(read);
    if (!functor_in_range(file.first) || !functor_in_range(file.second) ||
        !CategoryCheck::same_category(file.first.source, file.second.source) ||
        !CategoryCheck::same_category(file.first.target, file.second.target) ||
        file.components.size() != file.first.source.table.object_count() ||
        !FuzzChecks::in_range(file.components, file.first.target.table.morphism_count()))
        std::abort();
    const Tarvelic::NaturalVerdict verdict = Tarvelic::check_natural(
        file.first.source.table, file.first.target.table, CategoryCheck::map_of(file.first),
        CategoryCheck::map_of(file.second), file.components);
    if (verdict.valid)
        static_cast<void>(Tarvelic::natural_inverses(file.first.target.table, file.components));
    return 0;
}
