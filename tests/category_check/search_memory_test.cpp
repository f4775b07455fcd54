// SPDX-License-Identifier: MIT
// What the program says where the search for a cartesian closed structure would take more memory
// than it may: the objects with commas, the bytes in decimal units to a tenth, either refusal.
#include "category_check/search_memory.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

using namespace CategoryCheck;

// One refusal's numbers and the whole sentence expected for them, so a change of wording, comma or
// unit shows up as a failure.
struct Case {
    bool structure; // the structure found grows past its bound, or the bitsets are refused first
    std::size_t objects;
    // Bytes, as is the allowance; a double holds even the largest figure here, 4.2e15, exactly.
    double need;
    double allowed;
    // Compared with a std::string, so by its text and not by its address.
    const char* said;
};

TEST(SearchMemory, SaysTheNeedAgainstTheAllowance)
{
    // The rows sit at the edges of the units: 999 stays a whole number of bytes, 1,000 becomes 1.0
    // kB, and 999,999, which to a tenth would be 1000.0 kB, must move up to 1.0 MB.
    const Case cases[] = {
        {false, 300'000, 22.5e9, 2.4e9,
         "the search for a cartesian closed structure of 300,000 objects would need 22.5 GB, more "
         "than the 2.4 GB it may take here; expected fewer objects"},
        {false, 999, 999, 998,
         "the search for a cartesian closed structure of 999 objects would need 999 bytes, more "
         "than the 998 bytes it may take here; expected fewer objects"},
        {false, 1'000, 1'000, 999'999,
         "the search for a cartesian closed structure of 1,000 objects would need 1.0 kB, more "
         "than the 1.0 MB it may take here; expected fewer objects"},
        {false, 1'234'567, 4.2e15, 1.5e12,
         "the search for a cartesian closed structure of 1,234,567 objects would need 4.2 PB, "
         "more than the 1.5 TB it may take here; expected fewer objects"},
        {true, 40'000, 2.56e10, 1.6e9,
         "the cartesian closed structure of 40,000 objects would need up to 25.6 GB, more than "
         "the 1.6 GB the search may keep here; expected fewer objects"},
        {true, 100, 3.2e6, 1e6,
         "the cartesian closed structure of 100 objects would need up to 3.2 MB, more than the "
         "1.0 MB the search may keep here; expected fewer objects"},
    };
    for (const Case& c : cases) {
        // Both functions take need before allowance, two doubles that the compiler would let
        // change places; only the expected sentence tells them apart.
        const std::string said = c.structure
                                     ? structure_needs_too_much(c.objects, c.need, c.allowed)
                                     : search_needs_too_much(c.objects, c.need, c.allowed);
        // A failed row doesn't stop the later ones, and its object count, different in each row,
        // identifies it.
        EXPECT_EQ(said, c.said) << c.objects << " objects";
    }
}

TEST(SearchMemory, SaysTheLimitsAnswersAgainstTheAllowance)
{
    EXPECT_EQ(
        limits_need_too_much(335'335'002, 80.5e9, 6.3e9),
        "the search for limits would keep an answer for each of its 335,335,002 diagrams, "
        "80.5 GB, more than the 6.3 GB it may take here; expected fewer objects or morphisms");
    // The diagrams and the bytes are separate arguments, so a small need can go with a large count
    // to reach the form in plain bytes.
    EXPECT_EQ(limits_need_too_much(41'709'002, 999, 998),
              "the search for limits would keep an answer for each of its 41,709,002 diagrams, "
              "999 bytes, more than the 998 bytes it may take here; expected fewer objects or "
              "morphisms");
}

} // namespace
