// SPDX-License-Identifier: MIT
// The whole text of a category file, or of standard input, read into memory for the parser.
#pragma once

#include "category_check/fault.hpp"

#include <simdjson.h>

#include <cstddef>
#include <string>
#include <variant>

namespace CategoryCheck {

// The name that stands for standard input.
inline constexpr std::string_view standard_input_name = "-";

// The name of the file the user names, as messages give it.
inline std::string shown_name(std::string_view name)
{
    return name == standard_input_name ? "standard input" : std::string(name);
}

// What may be read: the file the user names may be a pipe or a terminal; a file that another
// file names must be a regular file, for a FIFO there would wait for a writer that may never come.
enum class InputKind { any, regular_file };

// Reads the file `name` ("-": standard input, unless `kind` asks for a regular file) whole,
// refusing more than `size_limit` bytes, an empty file, a folder and what `kind` excludes. A file
// that must be regular is opened without waiting, and looked at before it is read. A fault's
// `what` reads after the file's name: "is empty; expected ...".
std::variant<simdjson::padded_string, Fault>
read_input(const std::string& name, std::size_t size_limit, InputKind kind = InputKind::any);

} // namespace CategoryCheck
