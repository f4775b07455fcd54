// SPDX-License-Identifier: MIT
#pragma once

// Whether a category has finite limits or colimits (category/finite_limits.hpp), in words:
//
//     Tarvelic::property_statement(Tarvelic::FiniteLimits::finite_limits)  // "has finite limits"
//     Tarvelic::finite_limits_sentence(verdict, Tarvelic::FiniteLimits::finite_limits)
//     // "it has no terminal object, and some cospan has no pullback"
//
// As in category_sentences.hpp, a sentence starts in lower case and has no full stop; the proof
// of each missing limit is said by the sentences of the property it belongs to.

#include "category_verdict.hpp"
#include "finite_limits.hpp"
#include "limits.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace Tarvelic {

constexpr std::string_view property_statement(FiniteLimits summary)
{
    return summary == FiniteLimits::finite_limits ? "has finite limits" : "has finite colimits";
}

// Why the summary holds or fails, from its two properties: "it has a terminal object and a
// pullback of every cospan"; "it has no initial object"; "some span has no pushout"; empty where
// it is not asked.
template <LimitPropertyVerdicts Verdict>
std::string finite_limits_sentence(const Verdict& verdict, FiniteLimits summary)
{
    const bool limits = summary == FiniteLimits::finite_limits;
    const LawVerdict object =
        verdict.properties[static_cast<std::size_t>(finite_limits_object(summary))];
    const LawVerdict squares =
        verdict.properties[static_cast<std::size_t>(finite_limits_squares(summary))];
    const std::string object_name = limits ? "terminal object" : "initial object";
    const std::string missing_square =
        limits ? "some cospan has no pullback" : "some span has no pushout";
    switch (finite_limits_verdict(verdict, summary)) {
    case LawVerdict::holds:
        return "it has " + std::string(limits ? "a " : "an ") + object_name + " and a " +
               (limits ? "pullback of every cospan" : "pushout of every span");
    case LawVerdict::fails:
        if (object == LawVerdict::fails && squares == LawVerdict::fails)
            return "it has no " + object_name + ", and " + missing_square;
        if (object == LawVerdict::fails)
            return "it has no " + object_name;
        return missing_square;
    case LawVerdict::not_asked:
        break;
    }
    return {};
}

} // namespace Tarvelic
