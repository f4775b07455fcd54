#include "reporting/date_format.hpp"
#include "reporting/latex_report.hpp"

#include <ctime>

namespace Tarvelic::Reporting {

std::string format_date(const std::tm& local)
{
    char buffer[32]{};
    std::strftime(buffer, sizeof buffer, "%Y. %m. %d.", &local);
    return std::string(buffer);
}

std::string current_date()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return format_date(local);
}

} // namespace Tarvelic::Reporting
