// SPDX-License-Identifier: MIT
#pragma once

// What a check of a monoid written as data costs in a constant expression, estimated before it
// starts, against the compiler's budget for one constant evaluation: GCC's -fconstexpr-ops-limit
// (2^25 operations by default) or clang's -fconstexpr-steps (2^20 steps). A build that raises
// the budget says so by defining TARVELIC_CONSTEXPR_BUDGET to the same number.
//
// Every check of a monoid of n elements walks its n^2 pairs at least twice (closure, and the
// triples of at least one generator), and costs GCC about 200 operations a pair (Z/n: 400 fits,
// 416 does not) and clang fewer than 16 steps (Z/256 fits; clang stops while making the table of
// Z/320). The estimate takes 120 operations and 8 steps a pair, below what any monoid was seen
// to cost, so that it refuses only checks that cannot fit; one it lets through that does not
// fit stops with the compiler's own message.

#include <cstddef>
#include <type_traits>

namespace Tarvelic::detail {

#if defined(__clang__)
inline constexpr unsigned long long default_constexpr_budget = 1ULL << 20;
inline constexpr unsigned long long cost_of_a_pair = 13;
#else
inline constexpr unsigned long long default_constexpr_budget = 1ULL << 25;
inline constexpr unsigned long long cost_of_a_pair = 180;
#endif
#if defined(TARVELIC_CONSTEXPR_BUDGET)
inline constexpr unsigned long long constexpr_budget = TARVELIC_CONSTEXPR_BUDGET;
#else
inline constexpr unsigned long long constexpr_budget = default_constexpr_budget;
#endif

template <std::size_t N>
inline constexpr bool
    monoid_fits_the_budget = static_cast<unsigned long long>(N) * N* cost_of_a_pair
                             <= constexpr_budget;

// Not constexpr, so that a constant expression that calls it stops here, at one error that
// names it and the flags: the check would pass the budget.
inline void
monoid_check_passes_the_constexpr_budget_raise_it_with_fconstexpr_ops_limit_or_fconstexpr_steps_and_define_TARVELIC_CONSTEXPR_BUDGET()
{
}

// In a constant evaluation, stops where the check of a monoid of N elements cannot fit; nothing
// at run time, where the same check has no such budget.
template <std::size_t N> constexpr void refuse_past_the_budget()
{
    if constexpr (!monoid_fits_the_budget<N>) {
        if (std::is_constant_evaluated()) {
            monoid_check_passes_the_constexpr_budget_raise_it_with_fconstexpr_ops_limit_or_fconstexpr_steps_and_define_TARVELIC_CONSTEXPR_BUDGET();
        }
    }
}

} // namespace Tarvelic::detail
