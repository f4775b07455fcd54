// SPDX-License-Identifier: MIT
#include "category_check/search_memory.hpp"

#include "category_check/counts.hpp"

#include <cstdio>
#include <iterator>

namespace CategoryCheck {
namespace {

// In decimal units to a tenth, "22.5 GB", the unit that the tenth rounds to ("1.0 MB", not
// "1000.0 kB"): both sides of the comparison read alike.
std::string bytes_text(double bytes)
{
    static constexpr const char* units[] = {"kB", "MB", "GB", "TB", "PB", "EB"};
    // Whole bytes, with any fraction cut off: 999.7 gives 999 bytes.
    if (bytes < 1000)
        return std::to_string(static_cast<std::size_t>(bytes)) + " bytes";
    std::size_t unit = 0;
    bytes /= 1000;
    // From 999.95 on, one decimal would print 1000.0. So 999,960 bytes become 999.96 and then 1.0
    // MB, while 999,900 stay 999.9 kB. The second test keeps `unit` inside the array; past EB the
    // figure just grows.
    while (bytes >= 999.95 && unit + 1 < std::size(units)) {
        bytes /= 1000;
        ++unit;
    }
    char text[32];
    // snprintf stops at the buffer's size, so a huge figure is cut short and does not overrun it.
    std::snprintf(text, sizeof text, "%.1f %s", bytes, units[unit]);
    return text;
}

} // namespace

// The caller has already compared the two figures; this only words the result. As doubles they can
// hold a need beyond the range of std::size_t.
std::string search_needs_too_much(std::size_t objects, double need_bytes, double allowed_bytes)
{
    return "the search for a cartesian closed structure of " + with_commas(objects) +
           " objects would need " + bytes_text(need_bytes) + ", more than the " +
           bytes_text(allowed_bytes) + " it may take here; expected fewer objects";
}

std::string structure_needs_too_much(std::size_t objects, double need_bytes, double allowed_bytes)
{
    return "the cartesian closed structure of " + with_commas(objects) +
           " objects would need up to " + bytes_text(need_bytes) + ", more than the " +
           bytes_text(allowed_bytes) + " the search may keep here; expected fewer objects";
}

std::string limits_need_too_much(std::size_t diagrams, double need_bytes, double allowed_bytes)
{
    return "the search for limits would keep an answer for each of its " + with_commas(diagrams) +
           " diagrams, " + bytes_text(need_bytes) + ", more than the " + bytes_text(allowed_bytes) +
           " it may take here; expected fewer objects or morphisms";
}

} // namespace CategoryCheck
