// SPDX-License-Identifier: MIT
// Reading a category from the JSON text of a category file (docs/category-file.md).
#pragma once

#include "category_check/category_file.hpp"
#include "category_check/fault.hpp"
#include "category_check/json_values.hpp"
#include "category_check/memory_policy.hpp"

#include <simdjson.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace CategoryCheck {

// The category of `text`, the whole text of the file `file` (its name in messages); `progress`
// is told, every so many elements of a long list, the byte offset the read has come to.
std::variant<CategoryFile, Fault> read_category(simdjson::padded_string_view text,
                                                std::string_view file, const ReadLimits& limits,
                                                Tarvelic::Progress progress = {});

namespace detail {

// The category of `value`, a value inside a text that `values` reads (a functor file's category
// inline); its faults are placed in that text.
CategoryFile read_category_value(const JsonValues& values, ondemand::value& value,
                                 const ReadLimits& limits);

} // namespace detail

} // namespace CategoryCheck
