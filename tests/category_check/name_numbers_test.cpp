// SPDX-License-Identifier: MIT
// The table that numbers a file's names: every name found at its number through the table's
// growths, a name given again found as the first, and a name not given not found.
#include "category_check/name_numbers.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

namespace {

using namespace CategoryCheck;
using namespace CategoryCheck::detail;

struct Case {
    std::size_t count;
    bool reserved; // sized once beforehand, or grown name by name
};
std::string case_name(const Case& c)
{
    return (c.reserved ? "Reserved" : "Grown") + std::to_string(c.count);
}
void PrintTo(const Case& c, std::ostream* out)
{
    *out << case_name(c);
}

class NameNumbersTest : public testing::TestWithParam<Case> {};

TEST_P(NameNumbersTest, FindsEachNameAtItsNumber)
{
    const auto [count, reserved] = GetParam();
    NameList list;
    NameNumbers numbers;
    if (reserved)
        reserve_names(numbers, count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string name = "f" + std::to_string(i);
        ASSERT_EQ(add_number(numbers, list, name, i), i) << name;
        list.push_back(name);
    }
    ASSERT_EQ(list.size(), count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string name = "f" + std::to_string(i);
        EXPECT_EQ(list[i], name);
        EXPECT_EQ(number_of(numbers, list, name), i) << name;
        // Given again, as the next name would be: the number it has.
        EXPECT_EQ(add_number(numbers, list, name, count), i) << name;
    }
    for (const std::string& absent :
         {std::string("g0"), std::string("f"), "f" + std::to_string(count), std::string(),
          std::string("0f")})
        EXPECT_EQ(number_of(numbers, list, absent), no_name) << absent;
}

INSTANTIATE_TEST_SUITE_P(Counts, NameNumbersTest,
                         testing::Values(Case{0, false}, Case{1, false}, Case{8, false},
                                         Case{9, false}, Case{1000, false}, Case{1000, true},
                                         Case{51030, false}),
                         [](const testing::TestParamInfo<Case>& info) {
                             return case_name(info.param);
                         });

} // namespace
