#pragma once

// How a row of the report's check tables is made from a compile-time expression: the text that
// the report shows is the expression's own source, and the verdict is its value.

#include "reporting/descriptions.hpp"

#include <span>
#include <string_view>

// `#` writes every run of white space in the source as one space, and none where there is none,
// which is how the report's texts are spaced. Variadic, because template arguments hold commas.
#define QUANTUM_CHECK(...) (CheckedExpression{#__VA_ARGS__, (__VA_ARGS__)})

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
constexpr Tarvelic::Reporting::ProofDescription
formula_check(std::string_view statement, CheckedExpression check, Outcome explanation)
{
    return {statement,   check.text, check.value ? explanation.if_verified : explanation.if_failed,
            check.value, {},         false};
}

// A check shown as its source expression, statement and substitutions alike, with its trace.
constexpr Tarvelic::Reporting::ProofDescription
code_check(CheckedExpression check, Outcome explanation,
           std::span<const Tarvelic::Reporting::TraceDescription> trace)
{
    return {check.text,  check.text, check.value ? explanation.if_verified : explanation.if_failed,
            check.value, trace,      true};
}
