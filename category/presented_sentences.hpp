// SPDX-License-Identifier: MIT
#pragma once

// What a front end says of a presented category (presentation.hpp): why its laws hold by
// construction, and its answer where it is no finite category, infinite or undecided. Paths are
// named by the caller, as it writes them:
//
//     std::cout << Tarvelic::presentation_answer(presented, limits, "a;b");
//     // infinite: the powers of a;b are pairwise distinct morphisms
//
// As in category_sentences.hpp, a sentence starts in lower case and has no full stop.

#include "presentation.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace Tarvelic {

// Why a presented category is one, whatever its equations: said before its laws are walked.
constexpr std::string_view presented_laws_hold =
    "the laws hold by construction: the morphisms are the normal forms of paths, composed by "
    "joining paths and rewriting the join to its normal form, and joining is associative with "
    "the empty paths neutral; they are walked all the same, as a check of the completion";

// The limit that stopped a completion: "100,000 rules".
constexpr std::string_view limit_name(PresentationLimit limit)
{
    switch (limit) {
    case PresentationLimit::rules:
        return "rules";
    case PresentationLimit::morphisms:
        return "morphisms";
    case PresentationLimit::time:
        return "seconds";
    case PresentationLimit::none:
        break;
    }
    return "none";
}

// "complete", "infinite" or "undecided".
constexpr std::string_view status_word(PresentationStatus status)
{
    switch (status) {
    case PresentationStatus::complete:
        return "complete";
    case PresentationStatus::infinite:
        return "infinite";
    case PresentationStatus::undecided:
        return "undecided";
    }
    return "undecided";
}

// The answer of a presentation that is no finite category; `loop` names the infinite answer's
// path. Empty where the category is complete.
inline std::string presentation_answer(const PresentedCategory& presented,
                                       const CompletionLimits& limits, std::string_view loop)
{
    const auto limit_value = [&]() -> std::string {
        switch (presented.limit) {
        case PresentationLimit::rules:
            return std::to_string(limits.rules);
        case PresentationLimit::morphisms:
            return std::to_string(limits.morphisms);
        case PresentationLimit::time: {
            std::string seconds = std::to_string(limits.seconds);
            seconds.erase(seconds.find_last_not_of('0') + 1);
            if (seconds.back() == '.')
                seconds.pop_back();
            return seconds;
        }
        case PresentationLimit::none:
            break;
        }
        return "no";
    };
    switch (presented.status) {
    case PresentationStatus::complete:
        return {};
    case PresentationStatus::infinite:
        return "infinite: the powers of " + std::string(loop) +
               " are pairwise distinct morphisms, so the category presented has infinitely many";
    case PresentationStatus::undecided: {
        const std::string stopped = "undecided: stopped at the limit of " + limit_value() + " " +
                                    std::string(limit_name(presented.limit));
        const std::string rules = std::to_string(presented.system.rules.size()) + " rules";
        if (presented.system.status != PresentationStatus::complete)
            return stopped + " before the completion ended, with " + rules + " and " +
                   std::to_string(presented.counted) + " morphisms found by then";
        // The completion ended; the morphisms are counted before any is made, so the limit of
        // morphisms stops them unmade, with their number known.
        if (presented.limit == PresentationLimit::morphisms)
            return stopped + " after the completion ended, with " + rules +
                   ", and before the morphisms were made: they are " +
                   std::to_string(presented.counted);
        return stopped + " after the completion ended, with " + rules +
               ", and before the enumeration ended, with " + std::to_string(presented.counted) +
               " morphisms made by then";
    }
    }
    return {};
}

// A path and its normal form: "the normal form of s2;s1;s2 is s1;s2;s1"; where the completion
// stopped first, the form its rules rewrite the path to, which may not be normal.
inline std::string normal_form_sentence(std::string_view path, std::string_view form,
                                        bool complete = true)
{
    return (complete ? "the normal form of " : "the rules found so far rewrite ") +
           std::string(path) + (complete ? " is " : " to ") + std::string(form);
}

// The word problem's answer, its normal forms named by the caller: "the same morphism, a;b".
inline std::string same_answer(bool same, std::string_view left, std::string_view right,
                               bool complete = true)
{
    if (same)
        return (complete ? "the same morphism: both paths have the normal form "
                         : "the same morphism: both paths rewrite to ") +
               std::string(left);
    return "different morphisms: the normal forms are " + std::string(left) + " and " +
           std::string(right);
}

} // namespace Tarvelic
