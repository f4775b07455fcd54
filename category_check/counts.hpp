// SPDX-License-Identifier: MIT
// Counts as category_check writes them for people: the progress line and the messages.
#pragma once

#include <chrono>
#include <cstddef>
#include <iomanip>
#include <sstream>
#include <string>

namespace CategoryCheck {

// `n` with a comma between thousands, "1,234,567", which the eye reads at a glance as it grows.
inline std::string with_commas(std::size_t n)
{
    std::string digits = std::to_string(n);
    for (std::size_t i = digits.size(); i > 3; i -= 3)
        digits.insert(i - 3, 1, ',');
    return digits;
}

// A time in milliseconds to a tenth, "12.3 ms", as the figures lines give it.
inline std::string milliseconds(std::chrono::duration<double> time)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << time.count() * 1000 << " ms";
    return text.str();
}

} // namespace CategoryCheck
