// SPDX-License-Identifier: MIT
// A text as a JSON string, for the JSON output and for the names that messages quote.
#pragma once

#include <string>
#include <string_view>

namespace CategoryCheck {

// `text` in quotes, with '"' and '\' escaped and each control character as \u00XX: a name the
// reader refuses may hold one (by an escape), which must not reach a terminal as it is.
inline std::string json_string(std::string_view text)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            quoted += "\\u00";
            quoted += digits[byte >> 4];
            quoted += digits[byte & 15];
        } else {
            quoted += c;
        }
    }
    quoted += '"';
    return quoted;
}

} // namespace CategoryCheck
