// SPDX-License-Identifier: MIT
#include "detail/date_format.hpp"
#include "latex_report.hpp"

#include <cerrno>
#include <ctime>

namespace Tarvelic::Reporting {

std::string current_date()
{
    // The first conversion looks the time zone up, and an unknown zone leaves ENOENT behind; the
    // caller may be holding the cause of a failed write in errno.
    const int cause = errno;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::string date = format_date(local);
    errno = cause;
    return date;
}

} // namespace Tarvelic::Reporting
