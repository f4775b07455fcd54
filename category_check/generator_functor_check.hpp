// SPDX-License-Identifier: MIT
// A functor file whose source is a presentation: its functor, given on the generators, decided on
// them, and the lines its report gains.
#pragma once

#include "category/functor_verdict.hpp"
#include "category/generator_functor.hpp"
#include "category_check/functor_file.hpp"

#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace CategoryCheck {

// The laws on the generators, where the source is a presentation (else nothing); asked where
// `verdict` finds both categories are categories.
std::optional<Tarvelic::GeneratorFunctorVerdict>
check_on_generators(const FunctorFile& file, const Tarvelic::FunctorVerdict& verdict);

// The counterexample of a law on the generators that fails, in the library's words.
std::string generator_failure_sentence(const FunctorFile& file,
                                       const Tarvelic::GeneratorFunctorVerdict& verdict);

// Writes each law on the generators with its verdict, the counterexample after a failed one.
std::function<void(std::ostream&)>
generator_laws_writer(const FunctorFile& file, const Tarvelic::GeneratorFunctorVerdict& verdict);

} // namespace CategoryCheck
