// SPDX-License-Identifier: MIT
#include "category_check/closed_sentences.hpp"

#include <algorithm>

namespace CategoryCheck {
namespace {

// Turns the result of the search for a cartesian closed structure into counts, fixed phrases and
// full sentences. The two counts share one helper, which takes the entries equal to
// Tarvelic::no_morphism away from the size, so 9 entries with 2 of them give 7. The phrases depend
// on an enumerator alone, while the sentences look up names by position, so the verdict or failure
// must belong to the same category as the CategoryFile passed with it.
std::size_t found_in(const std::vector<std::size_t>& objects)
{
    return objects.size() - static_cast<std::size_t>(
                                std::count(objects.begin(), objects.end(), Tarvelic::no_morphism));
}

} // namespace

std::size_t products_found(const Tarvelic::ClosedVerdict<>& verdict)
{
    return found_in(verdict.product);
}

std::size_t exponentials_found(const Tarvelic::ClosedVerdict<>& verdict)
{
    return found_in(verdict.exponential);
}

std::string_view property_statement(Tarvelic::ClosedProperty property)
{
    // With no default label, a compiler that warns of unhandled enumerators can point here when a
    // property is added; the return below covers a value outside the cases.
    switch (property) {
    case Tarvelic::ClosedProperty::terminal_object:
        return "has a terminal object";
    case Tarvelic::ClosedProperty::binary_products:
        return "has binary products";
    case Tarvelic::ClosedProperty::exponentials:
        return "has exponentials";
    }
    return "a property";
}

std::string_view fault_name(Tarvelic::ClosedFault fault)
{
    switch (fault) {
    case Tarvelic::ClosedFault::no_terminal_object:
        return "no_terminal_object";
    case Tarvelic::ClosedFault::not_a_preorder:
        return "not_a_preorder";
    case Tarvelic::ClosedFault::no_product:
        return "no_product";
    case Tarvelic::ClosedFault::no_exponential:
        return "no_exponential";
    case Tarvelic::ClosedFault::not_confirmed:
        return "not_confirmed";
    }
    return "unknown";
}

std::string found_sentence(const CategoryFile& file, const Tarvelic::ClosedVerdict<>& verdict,
                           Tarvelic::ClosedProperty property)
{
    const std::size_t terminal = verdict.terminal;
    // The bound is tested before the name is read, so a terminal that is no position in
    // object_names gives an empty sentence.
    if (property == Tarvelic::ClosedProperty::terminal_object &&
        terminal < file.object_names.size())
        return file.object_names[terminal] + " is terminal";
    return {};
}

std::string closed_failure_sentence(const CategoryFile& file,
                                    const Tarvelic::ClosedFailure& failure)
{
    // Every position the search gives is in range; a stray one is shown, not followed.
    const auto object = [&](std::size_t x) {
        return x < file.object_names.size() ? file.object_names[x] : std::string("no object");
    };
    // Two objects that both could be the product or the exponential, and neither is the other's.
    const bool two_found = failure.c != Tarvelic::no_morphism;
    switch (failure.fault) {
    case Tarvelic::ClosedFault::no_terminal_object:
        return "no object has exactly one morphism from every object";
    case Tarvelic::ClosedFault::not_a_preorder:
        // Two different morphisms from a to b would give 2^n from a to the n-fold product of b,
        // more than a finite category holds once n is large. So one pair with a count of 2 is
        // enough to rule binary products out.
        return "a finite category with binary products is a preorder, but there are " +
               std::to_string(failure.count) + " morphisms from " + object(failure.a) + " to " +
               object(failure.b);
    case Tarvelic::ClosedFault::no_product: {
        const std::string pair = object(failure.a) + " and " + object(failure.b);
        if (!two_found)
            return pair + " have no product: no object has morphisms to both " + pair;
        // In a preorder the product is the greatest object below both. Here c and d are each below
        // both but not comparable, so neither can be the greatest.
        return pair + " have no product: " + object(failure.c) + " and " + object(failure.d) +
               " have morphisms to both, and neither has one to the other";
    }
    case Tarvelic::ClosedFault::no_exponential: {
        const std::string a = object(failure.a);
        const std::string b = object(failure.b);
        // In a preorder b^a is the greatest X with X * a below b. With a = P and b = Q the text
        // starts "Q^P does not exist".
        const std::string power = b + "^" + a;
        if (!two_found)
            return power + " does not exist: no object X has a morphism from X * " + a + " to " + b;
        return power + " does not exist: " + object(failure.c) + " * " + a + " and " +
               object(failure.d) + " * " + a + " have morphisms to " + b + ", and neither of " +
               object(failure.c) + " and " + object(failure.d) + " has one to the other";
    }
    case Tarvelic::ClosedFault::not_confirmed: {
        // The search proposed what the walks of the universal property reject: a fault of this
        // program, said as such.
        const std::string what =
            failure.property == Tarvelic::ClosedProperty::binary_products
                ? "product of " + object(failure.a) + " and " + object(failure.b)
                : "exponential " + object(failure.b) + "^" + object(failure.a);
        // In this fault d is the object proposed and c, where given, the place its property fails;
        // in the two cases above c and d are rival candidates.
        return "the search proposed " + object(failure.d) + " as the " + what +
               ", but its universal property fails" +
               (failure.c != Tarvelic::no_morphism ? " at " + object(failure.c) : std::string()) +
               " (a fault of category_check; please report it)";
    }
    }
    return "a property fails";
}

} // namespace CategoryCheck
