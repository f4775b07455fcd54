// SPDX-License-Identifier: MIT
// The properties of a cartesian closed category, what was found and the first failure in words,
// with the file's names.
#pragma once

#include "category/closed_table.hpp"
#include "category_check/category_file.hpp"

#include <string>
#include <string_view>

namespace CategoryCheck {

// How many pairs of objects have the product, or the exponential, that the search found.
std::size_t products_found(const Tarvelic::ClosedVerdict<>& verdict);
std::size_t exponentials_found(const Tarvelic::ClosedVerdict<>& verdict);

// What the property states, as a line of the report begins: "has binary products".
std::string_view property_statement(Tarvelic::ClosedProperty property);

// The fault's name for scripts: "no_product".
std::string_view fault_name(Tarvelic::ClosedFault fault);

// What a property that holds found, where one name says it ("12 is terminal"); empty otherwise.
std::string found_sentence(const CategoryFile& file, const Tarvelic::ClosedVerdict<>& verdict,
                           Tarvelic::ClosedProperty property);

// The failure as a sentence: "A and B have no product: C and D have morphisms to both, and
// neither has one to the other".
std::string closed_failure_sentence(const CategoryFile& file,
                                    const Tarvelic::ClosedFailure& failure);

} // namespace CategoryCheck
