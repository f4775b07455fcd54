// SPDX-License-Identifier: MIT
// The whole text of a category file, or of standard input, read into memory for the parser.
#pragma once

#include "category_check/fault.hpp"

#include <simdjson.h>

#include <cstddef>
#include <cstdlib>
#include <memory>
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

struct FreeBytes {
    void operator()(char* bytes) const { std::free(bytes); }
};

// A text read, in a buffer of its own that holds the padding the parser reads past its end: a
// stream's buffer grows in place and is handed to the parser as it is, never copied.
struct InputText {
    std::unique_ptr<char, FreeBytes> bytes;
    std::size_t size = 0;
    std::size_t capacity = 0; // at least size + simdjson::SIMDJSON_PADDING

    operator simdjson::padded_string_view() const
    {
        return simdjson::padded_string_view(bytes.get(), size, capacity);
    }
};

// What may be read: the file the user names may be a pipe or a terminal; a file that another
// file names must be a regular file, for a FIFO there would wait for a writer that may never come.
enum class InputKind { any, regular_file };

// Reads the file `name` ("-": standard input, unless `kind` asks for a regular file) whole,
// refusing more than `size_limit` bytes, an empty file, a folder and what `kind` excludes. A file
// that must be regular is opened without waiting, and looked at before it is read. A stream is
// read no further than a byte that can begin no JSON text, where the parser will refuse it. A
// fault's `what` reads after the file's name: "is empty; expected ...".
std::variant<InputText, Fault> read_input(const std::string& name, std::size_t size_limit,
                                          InputKind kind = InputKind::any);

} // namespace CategoryCheck
