// SPDX-License-Identifier: MIT
#pragma once

// Reading a written document in the tests: rendering it, dropping its date, cutting out a part.

#include "reporting/latex_report.hpp"

#include <regex>
#include <sstream>
#include <string>
#include <string_view>

namespace Tarvelic::Reporting::Testing {

inline std::string render(const ScenarioDescription& scenario)
{
    std::ostringstream out;
    print_latex(out, scenario);
    return out.str();
}

// The date is the only part that changes between runs.
inline std::string undated(const std::string& document)
{
    static const std::regex date(R"(\\date\{\d{4}\. \d{2}\. \d{2}\.\})");
    return std::regex_replace(document, date, "\\date{DATE}");
}

// What lies strictly between the first `from` and the next `to` after it.
inline std::string between(const std::string& text, std::string_view from, std::string_view to)
{
    const auto start = text.find(from);
    if (start == std::string::npos) {
        return "<no " + std::string(from) + ">";
    }
    const auto begin = start + from.size();
    const auto end = text.find(to, begin);
    return end == std::string::npos ? "<no " + std::string(to) + ">"
                                    : text.substr(begin, end - begin);
}

} // namespace Tarvelic::Reporting::Testing
