// SPDX-License-Identifier: MIT
// A presentation file made a category: completed, its morphisms enumerated, and its table and
// names made for the checks, each morphism named by its normal form.
#pragma once

#include "category/presentation.hpp"
#include "category_check/category_file.hpp"
#include "category_check/presentation_file.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace CategoryCheck {

// Completes the presentation of `file` within `limits`; where it is complete, fills the file's
// table and names (each morphism its normal form, as path_text writes it), or throws a Fault
// (naming the file `name`) where the table would keep more than `max_pairs` composable pairs,
// with the figures found and `instead`, what may be asked instead, after "expected a smaller
// category". The answer is the presented category's status.
Tarvelic::PresentationStatus complete_category(CategoryFile& file, std::string_view name,
                                               const Tarvelic::CompletionLimits& limits,
                                               std::size_t max_pairs,
                                               Tarvelic::Progress progress = {},
                                               std::string_view instead = {});

// Thrown where a category a functor file names is a presentation that is not finite, or whose
// completion did not end within its limits: an answer, with the status of its own.
struct NotFinite {
    Tarvelic::PresentationStatus status;
    std::string what; // the answer's sentence, with the file's name before it
};

} // namespace CategoryCheck
