// SPDX-License-Identifier: MIT
#pragma once

// The summaries of the limits a category has, in words: each property of search_limits as a
// whole, and whether it has finite limits or colimits (category/finite_limits.hpp):
//
//     Tarvelic::property_sentence(verdict, Tarvelic::LimitProperty::pullbacks, table, names)
//     // "43 of the 44 cospans have one; the pullback of f and g does not exist: ..."
//     Tarvelic::property_statement(Tarvelic::FiniteLimits::finite_limits)  // "has finite limits"
//     Tarvelic::finite_limits_sentence(verdict, Tarvelic::FiniteLimits::finite_limits)
//     // "it has no terminal object, and some cospan has no pullback"
//
// As in category_sentences.hpp, a sentence starts in lower case and has no full stop; the proof
// of a missing limit is limit_sentence's (limits_sentences.hpp).

#include "category_verdict.hpp"
#include "finite_limits.hpp"
#include "limits.hpp"
#include "limits_sentences.hpp"
#include "sentence_names.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace Tarvelic {

// What the limit, or colimit, of one diagram (limit_of_diagram) states: "the diagram has a
// limit".
constexpr std::string_view diagram_statement(LimitSide side)
{
    return side == LimitSide::limit ? "the diagram has a limit" : "the diagram has a colimit";
}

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

namespace detail {

// The diagrams of a property: "pair of objects", "parallel pair", "cospan", "span".
constexpr std::string_view diagram_noun(LimitProperty property, bool plural)
{
    switch (property) {
    case LimitProperty::terminal_object:
    case LimitProperty::initial_object:
        return plural ? "empty diagrams" : "empty diagram";
    case LimitProperty::binary_products:
    case LimitProperty::binary_coproducts:
        return plural ? "pairs of objects" : "pair of objects";
    case LimitProperty::equalizers:
    case LimitProperty::coequalizers:
        return plural ? "parallel pairs" : "parallel pair";
    case LimitProperty::pullbacks:
        return plural ? "cospans" : "cospan";
    case LimitProperty::pushouts:
        break;
    }
    return plural ? "spans" : "span";
}

} // namespace detail

// A property of the verdict of search_limits as a whole: how many of its diagrams have their
// limit, and the first one without, in limit_sentence's words: "each of the 21 pairs of objects
// has one"; "there is no parallel pair"; "43 of the 44 cospans have one; the pullback of f and g
// does not exist: ..."; for a terminal or initial object, limit_sentence of its one diagram
// ("the terminal object is 12"); "none of the 3 parallel pairs has one; ..." Empty where the
// property is not asked.
template <detail::SpokenCategory Value, CategoryNames Names>
std::string property_sentence(const LimitsVerdict& verdict, LimitProperty property,
                              const Value& value, const Names& names)
{
    const std::size_t p = static_cast<std::size_t>(property);
    if (verdict.properties[p] == LawVerdict::not_asked)
        return {};
    const auto& answers = verdict.answers[p];
    const bool empty_diagram =
        property == LimitProperty::terminal_object || property == LimitProperty::initial_object;
    if (empty_diagram && answers.size() == 1)
        return limit_sentence(answers.front(), value, names);
    if (answers.empty())
        return "there is no " + std::string(detail::diagram_noun(property, false));
    std::size_t found = 0;
    const LimitAnswer<>* missing = nullptr;
    for (const LimitAnswer<>& answer : answers) {
        found += answer.exists ? 1 : 0;
        if (!answer.exists && missing == nullptr)
            missing = &answer;
    }
    const std::string all = std::to_string(answers.size());
    if (missing == nullptr) {
        if (answers.size() == 1)
            return "the one " + std::string(detail::diagram_noun(property, false)) + " has one";
        return "each of the " + all + " " + std::string(detail::diagram_noun(property, true)) +
               " has one";
    }
    const std::string counted =
        answers.size() == 1
            ? "the one " + std::string(detail::diagram_noun(property, false)) + " has none"
        : found == 0 ? "none of the " + all + " " +
                           std::string(detail::diagram_noun(property, true)) + " has one"
                     : std::to_string(found) + " of the " + all + " " +
                           std::string(detail::diagram_noun(property, true)) +
                           (found == 1 ? " has one" : " have one");
    return counted + "; " + limit_sentence(*missing, value, names);
}

} // namespace Tarvelic
