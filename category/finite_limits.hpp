// SPDX-License-Identifier: MIT
#pragma once

// Whether a finite category has all finite limits, or all finite colimits, read off the verdict
// of search_limits: a LimitsVerdict at run time (category/limits_table.hpp) or a LimitsSummary in
// a constant expression (category/limits_data.hpp). Every finite diagram has a limit exactly when
// there is a terminal object and every cospan has a pullback (products are pullbacks over the
// terminal object, equalizers pullbacks of a pair against the diagonal, and every finite limit is
// built from products and equalizers); dually, finite colimits are an initial object and a pushout
// of every span.

#include "category_verdict.hpp"
#include "limits.hpp"

#include <concepts>
#include <cstddef>

namespace Tarvelic {

// The two summaries, in this order.
enum class FiniteLimits { finite_limits, finite_colimits };

// The two properties each summary is made of: a terminal (initial) object and pullbacks
// (pushouts).
constexpr LimitProperty finite_limits_object(FiniteLimits summary)
{
    return summary == FiniteLimits::finite_limits ? LimitProperty::terminal_object
                                                  : LimitProperty::initial_object;
}
constexpr LimitProperty finite_limits_squares(FiniteLimits summary)
{
    return summary == FiniteLimits::finite_limits ? LimitProperty::pullbacks
                                                  : LimitProperty::pushouts;
}

// Anything with the verdict of each LimitProperty in `properties`.
template <class Verdict>
concept LimitPropertyVerdicts = requires(const Verdict& verdict, std::size_t p)
{
    {
        verdict.properties[p]
        } -> std::convertible_to<LawVerdict>;
};

// holds where both of its properties hold, fails where either fails, not_asked otherwise.
template <LimitPropertyVerdicts Verdict>
constexpr LawVerdict finite_limits_verdict(const Verdict& verdict, FiniteLimits summary)
{
    const LawVerdict object =
        verdict.properties[static_cast<std::size_t>(finite_limits_object(summary))];
    const LawVerdict squares =
        verdict.properties[static_cast<std::size_t>(finite_limits_squares(summary))];
    if (object == LawVerdict::fails || squares == LawVerdict::fails)
        return LawVerdict::fails;
    if (object == LawVerdict::holds && squares == LawVerdict::holds)
        return LawVerdict::holds;
    return LawVerdict::not_asked;
}

} // namespace Tarvelic
