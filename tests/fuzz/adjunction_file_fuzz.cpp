// SPDX-License-Identifier: MIT
// A libFuzzer target for the adjunction file reader, its categories inline: whatever the bytes,
// it either refuses them with a fault placed in the adjunction file or gives two tables, two maps
// and two families of components, all in range, which check_adjunction then checks and the search
// for a right adjoint of F searches. A category named by its path is refused by the reader, so no
// input makes it open a file.

#include "category/adjunction_table.hpp"
#include "category_check/read_adjunction.hpp"
#include "tests/fuzz/file_in_range.hpp"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const simdjson::padded_string text(reinterpret_cast<const char*>(data), size);
    // Small enough that no input makes tables of more than a few megabytes.
    const CategoryCheck::FunctorPlace place{"adjunction.json", {}, {1 << 16}, 1 << 20, false};
    const auto read = CategoryCheck::read_adjunction(text, place);
    if (const auto* fault = std::get_if<CategoryCheck::Fault>(&read)) {
        if (fault->file != "adjunction.json" || fault->what.empty() ||
            (fault->line == 0) != (fault->what == "does not fit in the memory available"))
            std::abort();
        return 0;
    }
    const auto& file = std::get<CategoryCheck::AdjunctionFile>(read);
    const auto& c = file.left.source.table;
    const auto& d = file.left.target.table;
    if (!FuzzChecks::in_range(file.left.source) || !FuzzChecks::in_range(file.left.target) ||
        file.left.object_image.size() != c.object_count() ||
        file.left.morphism_image.size() != c.morphism_count() ||
        !FuzzChecks::in_range(file.left.object_image, d.object_count()) ||
        !FuzzChecks::in_range(file.left.morphism_image, d.morphism_count()) ||
        file.right.objects.size() != d.object_count() ||
        file.right.morphisms.size() != d.morphism_count() ||
        !FuzzChecks::in_range(file.right.objects, c.object_count()) ||
        !FuzzChecks::in_range(file.right.morphisms, c.morphism_count()) ||
        file.unit.size() != c.object_count() || file.counit.size() != d.object_count() ||
        !FuzzChecks::in_range(file.unit, c.morphism_count()) ||
        !FuzzChecks::in_range(file.counit, d.morphism_count()))
        std::abort();
    const Tarvelic::FunctorMap left{file.left.object_image, file.left.morphism_image};
    static_cast<void>(Tarvelic::check_adjunction(c, d, left, file.right, file.unit, file.counit));
    static_cast<void>(Tarvelic::search_right_adjoint(c, d, left));
    return 0;
}
