// SPDX-License-Identifier: MIT
#pragma once

// The date stamp's format, apart from the clock, so that it can be checked on any given day. It is
// inline: the tests call it from their own copy, which the shared library need not export.

#include <ctime>
#include <string>

namespace Tarvelic::Reporting {

// `local` as "YYYY. MM. DD.".
inline std::string format_date(const std::tm& local)
{
    char buffer[32]{};
    std::strftime(buffer, sizeof buffer, "%Y. %m. %d.", &local);
    return std::string(buffer);
}

} // namespace Tarvelic::Reporting
