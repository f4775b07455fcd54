// SPDX-License-Identifier: MIT
// Must not compile: the check of a monoid whose pairs cost more than the constant-evaluation
// budget stops before it begins, at the call that names the flags raising it. The budget is made
// small here, as a build that defines TARVELIC_CONSTEXPR_BUDGET sets it, so that the source
// stays small; at the default budget the same holds from about 430 elements with GCC.

#define TARVELIC_CONSTEXPR_BUDGET 100000

#include "category/category_data.hpp"

#include <cstddef>

constexpr std::size_t n = 100;
constexpr Tarvelic::MonoidTable<n> cyclic = [] {
    Tarvelic::MonoidTable<n> table;
    for (std::size_t f = 0; f < n; ++f) {
        for (std::size_t g = 0; g < n; ++g) {
            table.times[f][g] = (f + g) % n;
        }
    }
    return table;
}();
// Checked at run time, the same table has no such budget: this compiles.
bool at_run_time()
{
    return Tarvelic::check_category(cyclic).valid;
}
static_assert(Tarvelic::check_category(cyclic).valid);
