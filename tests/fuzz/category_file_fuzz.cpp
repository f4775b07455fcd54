// SPDX-License-Identifier: MIT
// A libFuzzer target for the category file reader: whatever the bytes, it either refuses them
// with a place and a reason or gives a table whose indices are all in range, which the law
// engine then checks. Where simdjson takes the text as JSON, the syntax scanner that places
// simdjson's faults finds none.

#include "category_check/json_syntax.hpp"
#include "category_check/present_category.hpp"
#include "category_check/read_category.hpp"
#include "tests/fuzz/file_in_range.hpp"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const simdjson::padded_string text(reinterpret_cast<const char*>(data), size);
    // Small enough that no input makes a table of more than a few megabytes.
    const auto read =
        CategoryCheck::read_category(text, "category.json", CategoryCheck::ReadLimits{1 << 16});
    if (const auto* fault = std::get_if<CategoryCheck::Fault>(&read)) {
        // A text that is read has a place for each fault, except where memory ran out.
        if (fault->file != "category.json" || fault->what.empty() ||
            (fault->line == 0) != (fault->what == "does not fit in the memory available"))
            std::abort();
        return 0;
    }
    auto file = std::get<CategoryCheck::CategoryFile>(read);
    // A presentation, completed within limits as small, or refused for its pairs without a place.
    if (file.presentation) {
        try {
            if (CategoryCheck::complete_category(file, "category.json", {1000, 1 << 16, 1.0},
                                                 1 << 16) != Tarvelic::PresentationStatus::complete)
                return 0;
        } catch (const CategoryCheck::Fault& fault) {
            if (fault.file != "category.json" || fault.line != 0 || fault.what.empty())
                std::abort();
            return 0;
        }
    }
    if (!FuzzChecks::in_range(file))
        std::abort();
    if (CategoryCheck::find_syntax_fault(text, "category.json", simdjson::DEFAULT_MAX_DEPTH))
        std::abort();
    static_cast<void>(CategoryCheck::with_category(
        file, [](const auto& category) { return Tarvelic::check_category(category); }));
    return 0;
}
