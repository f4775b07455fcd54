// SPDX-License-Identifier: MIT
// Reading the members of a presentation file (docs/category-file.md): its generators and its
// equations, once the category reader has found that the file is one and read its objects.
#pragma once

#include "category_check/json_values.hpp"
#include "category_check/presentation_file.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace CategoryCheck {

// The path that `text` writes as the program writes one ("f;g;h", "1_A"), or what is wrong with
// it: an unknown generator or object, or generators that do not meet.
std::variant<Tarvelic::Path, std::string>
path_of(std::string_view text, const PresentationFile& file, const NameList& objects);

namespace detail {

// The members that make a file a presentation, beside its objects.
constexpr std::array<std::string_view, 2> presentation_members{"generators", "equations"};

// The generators and equations of `top`, whose objects `objects` has read; `equations` says
// whether the member is there (it may be left out where there are none).
PresentationFile read_presentation(const JsonValues& values, ondemand::object& top,
                                   const Names& objects, std::size_t generators_at,
                                   std::optional<std::size_t> equations_at);

} // namespace detail
} // namespace CategoryCheck
