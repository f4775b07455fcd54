// SPDX-License-Identifier: MIT
// category_check's command line.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace CategoryCheck {

enum class OutputForm { text, json, dot };

struct Options {
    std::string file;
    OutputForm form = OutputForm::text;
    bool functor = false;          // the file is a functor file
    bool cartesian_closed = false; // search for a cartesian closed structure too
};

struct ShowHelp {};
struct ShowVersion {};
struct UsageFault {
    std::string what;
};

std::variant<Options, ShowHelp, ShowVersion, UsageFault>
parse_options(const std::vector<std::string>& arguments);

} // namespace CategoryCheck
