// SPDX-License-Identifier: MIT
// Reading a category from the JSON text of a category file (docs/category-file.md).
#pragma once

#include "category_check/category_file.hpp"
#include "category_check/json_values.hpp"

#include <simdjson.h>

#include <cstddef>
#include <string>
#include <variant>

namespace CategoryCheck {

struct ReadLimits {
    // The most composable pairs a category may have: its table holds one entry for each.
    std::size_t max_pairs;
};

std::variant<CategoryFile, InputFault> read_category(const simdjson::padded_string& text,
                                                     const ReadLimits& limits);

} // namespace CategoryCheck
