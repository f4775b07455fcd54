// SPDX-License-Identifier: MIT
// A libFuzzer target for the functor file reader, its categories inline: whatever the bytes, it
// either refuses them with a fault placed in the functor file or gives two tables and images that
// are all in range, which the law engine then checks. A category named by its path is refused by
// the reader, so no input makes it open a file.

#include "category/functor_table.hpp"
#include "category_check/present_category.hpp"
#include "category_check/presentation_file.hpp"
#include "category_check/read_functor.hpp"
#include "tests/fuzz/file_in_range.hpp"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const simdjson::padded_string text(reinterpret_cast<const char*>(data), size);
    // Small enough that no input makes tables of more than a few megabytes.
    // A presentation's completion is cut short as soon: an infinite or undecided one is an
    // answer, thrown.
    const CategoryCheck::FunctorPlace place{"functor.json", {}, {1 << 16},           1 << 20,
                                            false,          {}, {1000, 1 << 16, 1.0}};
    std::variant<CategoryCheck::FunctorFile, CategoryCheck::Fault> read;
    try {
        read = CategoryCheck::read_functor(text, place);
    } catch (const CategoryCheck::NotFinite& answer) {
        if (answer.what.empty() || answer.status == Tarvelic::PresentationStatus::complete)
            std::abort();
        return 0;
    }
    if (const auto* fault = std::get_if<CategoryCheck::Fault>(&read)) {
        // No file is opened, so each fault is of the functor file, placed in it but where memory
        // ran out.
        if (fault->file != "functor.json" || fault->what.empty() ||
            (fault->line == 0) != (fault->what == "does not fit in the memory available"))
            std::abort();
        return 0;
    }
    const auto& file = std::get<CategoryCheck::FunctorFile>(read);
    const auto& source = file.source.table;
    const auto& target = file.target.table;
    if (!FuzzChecks::in_range(file.source) || !FuzzChecks::in_range(file.target) ||
        file.object_image.size() != source.object_count() ||
        file.morphism_image.size() != source.morphism_count() ||
        !FuzzChecks::in_range(file.object_image, target.object_count()) ||
        // Images given on generators may fail to compose (no_morphism), a law that fails.
        (!file.source.presentation &&
         !FuzzChecks::in_range(file.morphism_image, target.morphism_count())) ||
        file.generator_image.size() !=
            (file.source.presentation ? file.source.presentation->generator_names.size() : 0) ||
        !FuzzChecks::in_range(file.generator_image, target.morphism_count()))
        std::abort();
    static_cast<void>(
        Tarvelic::check_functor(source, target, file.object_image, file.morphism_image));
    return 0;
}
