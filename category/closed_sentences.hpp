// SPDX-License-Identifier: MIT
#pragma once

// The properties of a cartesian closed category and what the search (search_cartesian_closed, at
// run time of a CategoryTable and in a constant expression of a CategoryData or MonoidTable)
// finds, in words with the category's names (sentence_names.hpp):
//
//     const Tarvelic::ClosedVerdict<> verdict = Tarvelic::search_cartesian_closed(table);
//     std::cout << Tarvelic::closed_sentence(verdict, table, names) << '\n';
//     // A and B have no product: C and D have morphisms to both, and neither has one to the other
//
// As in category_sentences.hpp, a sentence starts in lower case and has no full stop.

#include "category_sentences.hpp"
#include "closed_verdict.hpp"
#include "detail/sentence_parts.hpp"
#include "sentence_names.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace Tarvelic {

// What the property states: "has binary products".
constexpr std::string_view property_statement(ClosedProperty property)
{
    switch (property) {
    case ClosedProperty::terminal_object:
        return "has a terminal object";
    case ClosedProperty::binary_products:
        return "has binary products";
    case ClosedProperty::exponentials:
        return "has exponentials";
    }
    return "a property";
}

// The fault's name, for scripts: "no_product".
constexpr std::string_view fault_name(ClosedFault fault)
{
    switch (fault) {
    case ClosedFault::no_terminal_object:
        return "no_terminal_object";
    case ClosedFault::not_a_preorder:
        return "not_a_preorder";
    case ClosedFault::no_product:
        return "no_product";
    case ClosedFault::no_exponential:
        return "no_exponential";
    case ClosedFault::not_confirmed:
        return "not_confirmed";
    }
    return "unknown";
}

namespace detail {

template <class Value, class Names>
std::string closed_failure_sentence(const Speaker<Value, Names>& name, const ClosedFailure& failure)
{
    const auto object = [&](std::size_t x) { return name.object(x); };
    // Two objects that both could be the product or the exponential, and neither is the other's.
    const bool two_found = failure.c != Tarvelic::no_object;
    switch (failure.fault) {
    case ClosedFault::no_terminal_object:
        return "no object has exactly one morphism from every object";
    case ClosedFault::not_a_preorder:
        return "a finite category with binary products is a preorder, but there are " +
               std::to_string(failure.count) + " morphisms from " + object(failure.a) + " to " +
               object(failure.b);
    case ClosedFault::no_product: {
        const std::string pair = object(failure.a) + " and " + object(failure.b);
        if (!two_found)
            return pair + " have no product: no object has morphisms to both " + pair;
        return pair + " have no product: " + object(failure.c) + " and " + object(failure.d) +
               " have morphisms to both, and neither has one to the other";
    }
    case ClosedFault::no_exponential: {
        const std::string a = object(failure.a);
        const std::string b = object(failure.b);
        const std::string power = b + "^" + a;
        if (!two_found)
            return power + " does not exist: no object X has a morphism from X * " + a + " to " + b;
        return power + " does not exist: " + object(failure.c) + " * " + a + " and " +
               object(failure.d) + " * " + a + " have morphisms to " + b + ", and neither of " +
               object(failure.c) + " and " + object(failure.d) + " has one to the other";
    }
    case ClosedFault::not_confirmed: {
        // The search proposed what the walks of the universal property reject: a fault of the
        // search, said as such.
        const std::string what =
            failure.property == ClosedProperty::binary_products
                ? "product of " + object(failure.a) + " and " + object(failure.b)
                : "exponential " + object(failure.b) + "^" + object(failure.a);
        return "the search proposed " + object(failure.d) + " as the " + what +
               ", but its universal property fails" +
               (failure.c != Tarvelic::no_object ? " at " + object(failure.c) : std::string()) +
               " (a fault of the search; please report it)";
    }
    }
    return "a property fails";
}

template <class Value, class Names>
std::string found_sentence(const Speaker<Value, Names>& name, std::size_t terminal,
                           ClosedProperty property)
{
    if (property == ClosedProperty::terminal_object && name.has_object(terminal))
        return name.object(terminal) + " is terminal";
    return {};
}

} // namespace detail

// The first failure as a sentence: "A and B have no product: C and D have morphisms to both, and
// neither has one to the other". `value`, a CategoryTable, CategoryData or MonoidTable, is the
// category searched and `names` its names; a CategoryData or MonoidTable may name itself.
template <detail::SpokenCategory Value, CategoryNames Names>
std::string failure_sentence(const ClosedFailure& failure, const Value& value, const Names& names)
{
    return detail::closed_failure_sentence(detail::Speaker{value, names}, failure);
}
template <detail::SelfNamed Data>
std::string failure_sentence(const ClosedFailure& failure, const Data& data)
{
    return failure_sentence(failure, data, names_of(data));
}

// What a property that holds found, where one name says it ("12 is terminal"); empty otherwise.
template <std::size_t Objects, detail::SpokenCategory Value, CategoryNames Names>
std::string found_sentence(const ClosedVerdict<Objects>& verdict, ClosedProperty property,
                           const Value& value, const Names& names)
{
    return detail::found_sentence(detail::Speaker{value, names}, verdict.terminal, property);
}

// The verdict in one sentence: where the category laws fail, the first failure after "not a
// category: "; else the first failure of the structure, "the category is cartesian closed" where
// every property holds, and "the properties are not decided" before they are.
template <std::size_t Objects, detail::SpokenCategory Value, CategoryNames Names>
std::string closed_sentence(const ClosedVerdict<Objects>& verdict, const Value& value,
                            const Names& names)
{
    const detail::Speaker name{value, names};
    if (verdict.valid)
        return "the category is cartesian closed";
    if (!verdict.category.valid)
        return "not a category: " + detail::category_sentence(name, verdict.category);
    for (const LawVerdict property : verdict.properties) {
        if (property == LawVerdict::fails)
            return detail::closed_failure_sentence(name, verdict.failure);
    }
    return "the properties are not decided";
}
template <std::size_t Objects, detail::SelfNamed Data>
std::string closed_sentence(const ClosedVerdict<Objects>& verdict, const Data& data)
{
    return closed_sentence(verdict, data, names_of(data));
}

} // namespace Tarvelic
