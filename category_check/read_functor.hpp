// SPDX-License-Identifier: MIT
// Reading a functor from the JSON text of a functor file (docs/category-file.md), with the category
// files it names.
#pragma once

#include "category_check/fault.hpp"
#include "category_check/functor_file.hpp"
#include "category_check/json_values.hpp"
#include "category_check/read_category.hpp"

#include <simdjson.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <variant>

namespace CategoryCheck {

// Where the functor file names its categories, and how much of them may be read.
struct FunctorPlace {
    std::string file;             // the functor file's name in messages
    std::filesystem::path folder; // what the paths of its categories are relative to
    ReadLimits limits;            // for each category
    std::size_t size_limit;       // the most bytes of a category file
    // Whether a category may be named by its path; where not (the fuzz target, which must open
    // no file), only a category inline is read and a path is refused.
    bool paths = true;
    Tarvelic::Progress progress{}; // told how far the read of each file has come
};

// The functor of `text`, the whole text of the functor file; a fault names that file, or a
// category file that it names.
std::variant<FunctorFile, Fault> read_functor(simdjson::padded_string_view text,
                                              const FunctorPlace& place);

namespace detail {

// The functor of `value`, a value inside a text that `values` reads (a natural transformation
// file's functor inline); its faults are placed in that text, its categories' paths relative to
// place.folder.
FunctorFile read_functor_value(const JsonValues& values, ondemand::value& value,
                               const FunctorPlace& place);

} // namespace detail

} // namespace CategoryCheck
