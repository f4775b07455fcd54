// SPDX-License-Identifier: MIT
// The laws of a functor and their first counterexample in words, with the files' names.
#pragma once

#include "category/functor_verdict.hpp"
#include "category_check/functor_file.hpp"

#include <string>
#include <string_view>

namespace CategoryCheck {

// What the law states: "composition is preserved".
std::string_view functor_law_statement(Tarvelic::FunctorLaw law);

// The failure as a sentence naming both sides: "the image of f then g is u, but the image of f
// then the image of g, a then b, is v".
std::string functor_failure_sentence(const FunctorFile& file,
                                     const Tarvelic::FunctorFailure& failure);

} // namespace CategoryCheck
