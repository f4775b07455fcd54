// SPDX-License-Identifier: MIT
#pragma once

// Report rows made from compile-time expressions: the text that a row shows is the expression's
// own source, and its verdict is the expression's value, so the two cannot drift apart.
//
//     constexpr ProofDescription checks[] = {
//         formula_check("\\mathrm{Category}(C)", TARVELIC_CHECK(C::valid),
//                       {"C is a category.", "C is no category."}, "f is listed twice."),
//     };
//
// A failed check may name its counterexample, a sentence that the report sets after the
// explanation; a verified one shows none.

#include "descriptions.hpp"

#include <span>
#include <string_view>

// `#` writes every run of white space in the source as one space, and none where there is none.
// Variadic, because template arguments hold commas.
#define TARVELIC_CHECK(...) (::Tarvelic::Reporting::CheckedExpression{#__VA_ARGS__, (__VA_ARGS__)})

namespace Tarvelic::Reporting {

struct CheckedExpression {
    std::string_view text;
    bool value;
};

// A sentence for each verdict, so that a failed check does not read as a success.
struct Outcome {
    std::string_view if_verified;
    std::string_view if_failed;
};

// A check shown as a formula, or as a sentence in the CCC list, with its expression in math.
constexpr ProofDescription formula_check(std::string_view statement, CheckedExpression check,
                                         Outcome explanation, std::string_view counterexample = {})
{
    return {statement,
            check.text,
            check.value ? explanation.if_verified : explanation.if_failed,
            check.value,
            {},
            false,
            check.value ? std::string_view{} : counterexample};
}

// A check shown as its source expression, statement and substitutions alike, with its trace.
constexpr ProofDescription code_check(CheckedExpression check, Outcome explanation,
                                      std::span<const TraceDescription> trace = {},
                                      std::string_view counterexample = {})
{
    return {check.text,
            check.text,
            check.value ? explanation.if_verified : explanation.if_failed,
            check.value,
            trace,
            true,
            check.value ? std::string_view{} : counterexample};
}

} // namespace Tarvelic::Reporting
