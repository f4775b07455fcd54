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

// What may be read: the file the user names may be a pipe or a terminal; a file that another
// file names must be a regular file, for a FIFO there would wait for a writer that may never come.
enum class InputKind { any, regular_file };

// Reads the file `name` ("-": standard input, unless `kind` asks for a regular file) whole,
// refusing more than `size_limit` bytes, an empty file, a folder and what `kind` excludes. A file
// that must be regular is opened without waiting, and looked at before it is read.
std::variant<simdjson::padded_string, ReadFault>
read_input(const std::string& name, std::size_t size_limit, InputKind kind = InputKind::any);

} // namespace CategoryCheck
