// SPDX-License-Identifier: MIT
// Why a file cannot be checked: the one kind of fault that the readers give and the program
// prints, once, before it exits with status 2.
#pragma once

#include <cstddef>
#include <string>

namespace CategoryCheck {

struct Fault {
    std::string file;       // as the user knows it: the name given, or "standard input"
    std::size_t line = 0;   // from 1; 0 where the fault has no place in the text
    std::size_t column = 0; // from 1, in characters
    std::string what;       // what is wrong, and what was expected: "what; expected what"
};

// "FILE:LINE:COLUMN: what", or "FILE: what" where there is no place: the line that the program
// writes after "category_check: ".
inline std::string fault_message(const Fault& fault)
{
    std::string message = fault.file;
    if (fault.line != 0) {
        message += ':';
        message += std::to_string(fault.line);
        message += ':';
        message += std::to_string(fault.column);
    }
    message += ": ";
    message += fault.what;
    return message;
}

} // namespace CategoryCheck
