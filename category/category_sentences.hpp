// SPDX-License-Identifier: MIT
#pragma once

// The laws of a category given as data and their verdict in words, the same for a CategoryTable
// at run time and for a CategoryData or MonoidTable checked in a constant expression: what each
// law states, the word for its verdict, and the first counterexample as a sentence with the
// category's names (sentence_names.hpp):
//
//     const Tarvelic::CategoryVerdict verdict = Tarvelic::check_category(table);
//     std::cout << Tarvelic::category_sentence(verdict, table, names) << '\n';
//     // (f then g) then h is u, but f then (g then h) is v
//
// A sentence starts in lower case and has no full stop: it is meant to follow the law it breaks,
// as in "composition is associative: fails: (f then g) then h is u, ...". Sentences are returned
// as strings, for one is printed as it is in a report and quoted in JSON.

#include "category_data.hpp"
#include "category_table.hpp"
#include "category_verdict.hpp"
#include "detail/sentence_parts.hpp"
#include "sentence_names.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace Tarvelic {

// What the law states: "composition is associative".
constexpr std::string_view law_statement(CategoryLaw law)
{
    switch (law) {
    case CategoryLaw::identities_have_their_ends:
        return "identities have their ends";
    case CategoryLaw::identities_are_neutral:
        return "identities are neutral";
    case CategoryLaw::closed_under_composition:
        return "closed under composition";
    case CategoryLaw::composition_is_associative:
        return "composition is associative";
    case CategoryLaw::ends_are_objects:
        return "ends are objects";
    }
    return "a law";
}

// "holds", "fails" or "not asked".
constexpr std::string_view verdict_word(LawVerdict verdict)
{
    switch (verdict) {
    case LawVerdict::holds:
        return "holds";
    case LawVerdict::fails:
        return "fails";
    case LawVerdict::not_asked:
        return "not asked";
    }
    return "unknown";
}

namespace detail {

template <class Value, class Names>
std::string category_failure_sentence(const Speaker<Value, Names>& name,
                                      const CategoryFailure& failure)
{
    const std::size_t f = failure.f;
    const std::size_t g = failure.g;
    switch (failure.law) {
    case CategoryLaw::identities_have_their_ends:
        if (f == Tarvelic::no_morphism)
            return "no identity is given for " + name.object(failure.object);
        if (!name.has_morphism(f))
            return "the identity given for " + name.object(failure.object) + " is " +
                   std::to_string(f) + ", which is no morphism of the category";
        return "the identity " + name.morphism(f) + " of " + name.object(failure.object) +
               " runs " + name.runs(f) + ", not " + name.ends(failure.object, failure.object);
    case CategoryLaw::identities_are_neutral:
        if (failure.left == Tarvelic::no_morphism)
            return name.then(f, g) + " is not given, but must be " + name.morphism(failure.right);
        if (!name.has_morphism(failure.left))
            return name.then(f, g) + " is given as " + std::to_string(failure.left) +
                   ", which is no morphism of the category, but must be " +
                   name.morphism(failure.right) + ", for an identity is neutral";
        return name.then(f, g) + " is " + name.morphism(failure.left) + ", but must be " +
               name.morphism(failure.right) + ", for an identity is neutral";
    case CategoryLaw::closed_under_composition:
        if (failure.left == Tarvelic::no_morphism)
            return name.then(f, g) + " is not given, though " + name.morphism(f) + " runs " +
                   name.runs(f) + " and " + name.morphism(g) + " " + name.runs(g);
        if (!name.has_morphism(failure.left))
            return name.then(f, g) + " is given as " + std::to_string(failure.left) +
                   ", which is no morphism of the category, where a morphism " +
                   name.ends(name.source(f), name.target(g)) + " is expected";
        return name.then(f, g) + " is given as " + name.morphism(failure.left) + ", which runs " +
               name.runs(failure.left) + ", not " + name.ends(name.source(f), name.target(g));
    case CategoryLaw::composition_is_associative:
        return std::string(1, '(') + name.then(f, g) + ") then " + name.morphism(failure.h) +
               " is " + name.morphism(failure.left) + ", but " + name.morphism(f) + " then (" +
               name.then(g, failure.h) + ") is " + name.morphism(failure.right);
    case CategoryLaw::ends_are_objects: {
        // The end is said by its number: it names no object to call by name.
        const std::size_t objects = objects_in(name.value);
        return std::string(failure.object == failure.left ? "the source" : "the target") + " of " +
               name.morphism(f) + " is " + std::to_string(failure.object) +
               ", which is no object of the category: " +
               (objects == 0 ? std::string("it has none")
                             : "the last is " + std::to_string(objects - 1));
    }
    }
    return "a law fails";
}

template <class Value, class Names>
std::string category_sentence(const Speaker<Value, Names>& name, const CategoryVerdict& verdict)
{
    if (verdict.valid)
        return "every law holds";
    if (verdict.ends == LawVerdict::fails)
        return category_failure_sentence(name, verdict.failure);
    for (const LawVerdict law : verdict.laws) {
        if (law == LawVerdict::fails)
            return category_failure_sentence(name, verdict.failure);
    }
    return "the laws are not decided";
}

} // namespace detail

// The counterexample as a sentence: "(f then g) then h is u, but f then (g then h) is v". `value`,
// a CategoryTable, CategoryData or MonoidTable, gives the ends of the morphisms and `names` their
// names; a CategoryData or MonoidTable may name itself.
template <detail::SpokenCategory Value, CategoryNames Names>
std::string failure_sentence(const CategoryFailure& failure, const Value& value, const Names& names)
{
    return detail::category_failure_sentence(detail::Speaker{value, names}, failure);
}
template <detail::SelfNamed Data>
std::string failure_sentence(const CategoryFailure& failure, const Data& data)
{
    return failure_sentence(failure, data, names_of(data));
}

// The verdict in one sentence: the first failure's where a law fails, "every law holds" where all
// hold, and "the laws are not decided" before they are.
template <detail::SpokenCategory Value, CategoryNames Names>
std::string category_sentence(const CategoryVerdict& verdict, const Value& value,
                              const Names& names)
{
    return detail::category_sentence(detail::Speaker{value, names}, verdict);
}
template <detail::SelfNamed Data>
std::string category_sentence(const CategoryVerdict& verdict, const Data& data)
{
    return category_sentence(verdict, data, names_of(data));
}

} // namespace Tarvelic
