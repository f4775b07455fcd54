// SPDX-License-Identifier: MIT
// The date stamp leaves errno as it found it, also where looking its time zone up fails: the
// caller may be holding the cause of a failed write there. Only the first conversion to local time
// in a process looks the zone up, so this test is a program of its own.

#include "reporting/latex_report.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

TEST(CurrentDate, LeavesErrnoAsItFoundIt)
{
    // A fixed offset, which the C library still looks for as a zone file first, and does not find.
    ASSERT_EQ(setenv("TZ", "XST-14", 1), 0);
    errno = EDOM;
    const std::string date = Tarvelic::Reporting::current_date();
    const int after = errno;

    // That call looked the zone up: it is the one in force now.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ASSERT_NE(localtime_r(&now, &local), nullptr);
    ASSERT_EQ(local.tm_gmtoff, 14 * 3600) << "the time zone was looked up before current_date";
    EXPECT_EQ(after, EDOM) << "current_date left errno " << after << " (" << std::strerror(after)
                           << ") behind, for the date " << date;
}

} // namespace
