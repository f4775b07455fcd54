// SPDX-License-Identifier: MIT
// The laws and their first counterexample in words, with the file's names.
#pragma once

#include "category_check/category_file.hpp"

#include <string>
#include <string_view>

namespace CategoryCheck {

// What the law states, as a line of the report begins: "composition is associative".
std::string_view law_statement(Tarvelic::CategoryLaw law);

std::string_view verdict_word(Tarvelic::LawVerdict verdict);

// The failure as a sentence: "(f then g) then h is u, but f then (g then h) is v".
std::string failure_sentence(const CategoryFile& file, const Tarvelic::CategoryFailure& failure);

} // namespace CategoryCheck
