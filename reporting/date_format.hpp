#pragma once

// The date stamp's format, apart from the clock, so that it can be checked on any given day.

#include <ctime>
#include <string>

namespace Tarvelic::Reporting {

// `local` as "YYYY. MM. DD.".
std::string format_date(const std::tm& local);

} // namespace Tarvelic::Reporting
