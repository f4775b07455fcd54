// SPDX-License-Identifier: MIT
#pragma once

// What each morphism is (morphism_properties, at run time of a CategoryTable and in a constant
// expression of a CategoryData or MonoidTable), in words with the category's names
// (sentence_names.hpp):
//
//     const Tarvelic::MorphismsVerdict<> verdict = Tarvelic::morphism_properties(table);
//     std::cout << Tarvelic::morphism_sentence(verdict, f, table, names) << '\n';
//     // f from A to B is monic and a split mono with retraction r; not epic, no split epi and
//     // no isomorphism
//     std::cout << Tarvelic::property_sentence(verdict, f, Tarvelic::MorphismProperty::epic,
//                                              table, names) << '\n';
//     // f is not epic: f then g and f then h are both k
//
// As in category_sentences.hpp, a sentence starts in lower case and has no full stop.

#include "category_sentences.hpp"
#include "detail/sentence_parts.hpp"
#include "morphism_properties.hpp"
#include "sentence_names.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace Tarvelic {

// What a morphism that has the property is: "monic", "a split mono".
constexpr std::string_view property_statement(MorphismProperty property)
{
    switch (property) {
    case MorphismProperty::monic:
        return "monic";
    case MorphismProperty::epic:
        return "epic";
    case MorphismProperty::split_mono:
        return "a split mono";
    case MorphismProperty::split_epi:
        return "a split epi";
    case MorphismProperty::isomorphism:
        return "an isomorphism";
    }
    return "a property";
}

// What one that lacks it is: "not monic", "no split mono".
constexpr std::string_view property_denial(MorphismProperty property)
{
    switch (property) {
    case MorphismProperty::monic:
        return "not monic";
    case MorphismProperty::epic:
        return "not epic";
    case MorphismProperty::split_mono:
        return "no split mono";
    case MorphismProperty::split_epi:
        return "no split epi";
    case MorphismProperty::isomorphism:
        return "no isomorphism";
    }
    return "not a property";
}

// The property's name, for scripts: "split_mono".
constexpr std::string_view property_name(MorphismProperty property)
{
    switch (property) {
    case MorphismProperty::monic:
        return "monic";
    case MorphismProperty::epic:
        return "epic";
    case MorphismProperty::split_mono:
        return "split_mono";
    case MorphismProperty::split_epi:
        return "split_epi";
    case MorphismProperty::isomorphism:
        return "isomorphism";
    }
    return "unknown";
}

namespace detail {

// The morphism that shows the property, where one name says it ("with inverse g").
template <class Value, class Names>
std::string shown_by(const Speaker<Value, Names>& name, const MorphismSummary& summary,
                     MorphismProperty property)
{
    switch (property) {
    case MorphismProperty::split_mono:
        return "with retraction " + name.morphism(summary.retraction);
    case MorphismProperty::split_epi:
        return "with section " + name.morphism(summary.section);
    case MorphismProperty::isomorphism:
        return "with inverse " + name.morphism(summary.inverse);
    case MorphismProperty::monic:
    case MorphismProperty::epic:
        break;
    }
    return {};
}

template <class Value, class Names>
std::string property_sentence(const Speaker<Value, Names>& name, const MorphismSummary& summary,
                              std::size_t f, MorphismProperty property)
{
    const std::string said = name.morphism(f);
    const std::string a = name.object(name.source(f));
    const std::string b = name.object(name.target(f));
    if (summary.has(property)) {
        switch (property) {
        case MorphismProperty::monic:
        case MorphismProperty::epic:
            return said + " is " + std::string(property_statement(property));
        case MorphismProperty::split_mono:
            return said + " is a split mono: " + name.then(f, summary.retraction) +
                   " is the identity of " + a;
        case MorphismProperty::split_epi:
            return said + " is a split epi: " + name.then(summary.section, f) +
                   " is the identity of " + b;
        case MorphismProperty::isomorphism:
            return said + " is an isomorphism with inverse " + name.morphism(summary.inverse) +
                   ": " + name.then(f, summary.inverse) + " is the identity of " + a + ", " +
                   name.then(summary.inverse, f) + " that of " + b;
        }
    }
    const std::string denied = said + " is " + std::string(property_denial(property)) + ": ";
    switch (property) {
    case MorphismProperty::monic:
        return denied + name.then(summary.monic_first, f) + " and " +
               name.then(summary.monic_second, f) + " are both " +
               name.morphism(summary.monic_composite);
    case MorphismProperty::epic:
        return denied + name.then(f, summary.epic_first) + " and " +
               name.then(f, summary.epic_second) + " are both " +
               name.morphism(summary.epic_composite);
    case MorphismProperty::split_mono:
        return denied + "no r from " + b + " to " + a + " has " + said +
               " then r the identity of " + a;
    case MorphismProperty::split_epi:
        return denied + "no s from " + b + " to " + a + " has s then " + said +
               " the identity of " + b;
    case MorphismProperty::isomorphism:
        return denied + "no g from " + b + " to " + a + " has both " + said +
               " then g the identity of " + a + " and g then " + said + " that of " + b;
    }
    return denied;
}

// "a, b and c"
inline std::string listed(const std::string* words, std::size_t count)
{
    std::string said;
    for (std::size_t k = 0; k < count; ++k) {
        if (k > 0)
            said += k + 1 == count ? " and " : ", ";
        said += words[k];
    }
    return said;
}

template <class Value, class Names>
std::string morphism_sentence(const Speaker<Value, Names>& name, const MorphismSummary& summary,
                              std::size_t f)
{
    std::string has[morphism_property_count];
    std::string lacks[morphism_property_count];
    std::size_t had = 0;
    std::size_t lacked = 0;
    for (std::size_t p = 0; p < morphism_property_count; ++p) {
        const auto property = static_cast<MorphismProperty>(p);
        if (summary.has(property)) {
            const std::string shown = shown_by(name, summary, property);
            has[had++] =
                std::string(property_statement(property)) + (shown.empty() ? "" : " " + shown);
        } else {
            lacks[lacked++] = std::string(property_denial(property));
        }
    }
    std::string said = name.morphism(f) + " " + name.runs(f) + " is ";
    if (had > 0)
        said += listed(has, had);
    if (had > 0 && lacked > 0)
        said += "; ";
    if (lacked > 0)
        said += listed(lacks, lacked);
    return said;
}

} // namespace detail

// One property of morphism f, with what shows it: "f is not epic: f then g and f then h are both
// k", "f is a split mono: f then r is the identity of A". `value`, a CategoryTable, CategoryData
// or MonoidTable, is the category asked and `names` its names; a CategoryData or MonoidTable may
// name itself. f must be summarized: verdict.valid and f below the number of morphisms.
template <std::size_t Morphisms, detail::SpokenCategory Value, CategoryNames Names>
std::string property_sentence(const MorphismsVerdict<Morphisms>& verdict, std::size_t f,
                              MorphismProperty property, const Value& value, const Names& names)
{
    return detail::property_sentence(detail::Speaker{value, names}, verdict.morphisms[f], f,
                                     property);
}
template <std::size_t Morphisms, detail::SelfNamed Data>
std::string property_sentence(const MorphismsVerdict<Morphisms>& verdict, std::size_t f,
                              MorphismProperty property, const Data& data)
{
    return property_sentence(verdict, f, property, data, names_of(data));
}

// All five of morphism f in one sentence, what it is first: "f from A to B is monic and a split
// mono with retraction r; not epic, no split epi and no isomorphism".
template <std::size_t Morphisms, detail::SpokenCategory Value, CategoryNames Names>
std::string morphism_sentence(const MorphismsVerdict<Morphisms>& verdict, std::size_t f,
                              const Value& value, const Names& names)
{
    return detail::morphism_sentence(detail::Speaker{value, names}, verdict.morphisms[f], f);
}
template <std::size_t Morphisms, detail::SelfNamed Data>
std::string morphism_sentence(const MorphismsVerdict<Morphisms>& verdict, std::size_t f,
                              const Data& data)
{
    return morphism_sentence(verdict, f, data, names_of(data));
}

// The verdict in one sentence: where the category laws fail, the first failure after "not a
// category: "; else the counts, "of 4 morphisms, 4 are monic, 4 epic, 2 split monos, 2 split epis
// and 2 isomorphisms"; "the morphisms are not decided" before they are.
template <std::size_t Morphisms, detail::SpokenCategory Value, CategoryNames Names>
std::string morphisms_sentence(const MorphismsVerdict<Morphisms>& verdict, const Value& value,
                               const Names& names)
{
    const detail::Speaker name{value, names};
    if (!verdict.category.valid) {
        if (verdict.category.laws[0] == LawVerdict::not_asked)
            return "the morphisms are not decided";
        return "not a category: " + detail::category_sentence(name, verdict.category);
    }
    if (!verdict.valid)
        return "the morphisms are not decided";
    const auto count = [&](MorphismProperty property) {
        return std::to_string(verdict.counts[static_cast<std::size_t>(property)]);
    };
    const auto one = [&](MorphismProperty property) {
        return verdict.counts[static_cast<std::size_t>(property)] == 1;
    };
    const std::size_t m = detail::morphisms_in(value);
    const std::string parts[] = {count(MorphismProperty::monic) +
                                     (one(MorphismProperty::monic) ? " is" : " are") + " monic",
                                 count(MorphismProperty::epic) + " epic",
                                 count(MorphismProperty::split_mono) + " split mono" +
                                     (one(MorphismProperty::split_mono) ? "" : "s"),
                                 count(MorphismProperty::split_epi) + " split epi" +
                                     (one(MorphismProperty::split_epi) ? "" : "s"),
                                 count(MorphismProperty::isomorphism) + " isomorphism" +
                                     (one(MorphismProperty::isomorphism) ? "" : "s")};
    return "of " + std::to_string(m) + (m == 1 ? " morphism, " : " morphisms, ") +
           detail::listed(parts, morphism_property_count);
}
template <std::size_t Morphisms, detail::SelfNamed Data>
std::string morphisms_sentence(const MorphismsVerdict<Morphisms>& verdict, const Data& data)
{
    return morphisms_sentence(verdict, data, names_of(data));
}

} // namespace Tarvelic
