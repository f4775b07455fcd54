// SPDX-License-Identifier: MIT
// The whole text of a category file, or of standard input, read into memory for the parser.
#pragma once

#include <simdjson.h>

#include <cstddef>
#include <string>
#include <variant>

namespace CategoryCheck {

// What could not be read, as the tail of a sentence that starts with the file's name.
struct ReadFault {
    std::string what;
};

// The name that stands for standard input.
inline constexpr std::string_view standard_input_name = "-";

// Reads the file `name` ("-": standard input) whole, refusing more than `size_limit` bytes, an
// empty file and what is no file.
std::variant<simdjson::padded_string, ReadFault> read_input(const std::string& name,
                                                            std::size_t size_limit);

} // namespace CategoryCheck
