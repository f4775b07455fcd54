// SPDX-License-Identifier: MIT
// Where JSON text first goes wrong, by line and column, for the messages that simdjson, which
// says only what kind of fault it met, cannot place.
#pragma once

#include "category_check/fault.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace CategoryCheck {

struct TextPosition {
    std::size_t line;   // from 1
    std::size_t column; // from 1, in characters
};

// The line and column of the byte at `offset`.
TextPosition position_of(std::string_view text, std::size_t offset);

// The first fault of `text`, the text of `file`, as JSON (RFC 8259), with containers nested at
// most `max_depth` deep and integers that fit in 64 bits; nothing where the text is sound.
std::optional<Fault> find_syntax_fault(std::string_view text, std::string_view file,
                                       std::size_t max_depth);

} // namespace CategoryCheck
