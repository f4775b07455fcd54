// SPDX-License-Identifier: MIT
// The questions category_check asks of functors beyond their laws: whether a family of components
// between two functors is a natural transformation (--natural), and the composite of two functor
// files, written as a functor file (--compose).
#pragma once

#include "category/natural_table.hpp"
#include "category_check/check_output.hpp"
#include "category_check/input_text.hpp"
#include "category_check/memory_policy.hpp"
#include "category_check/natural_file.hpp"
#include "category_check/options.hpp"
#include "category_check/progress_line.hpp"

#include <optional>
#include <ostream>
#include <string>

namespace CategoryCheck {

struct NaturalCheck {
    NaturalFile file;
    Tarvelic::NaturalVerdict verdict;
    // Asked where the transformation is natural: whether it is a natural isomorphism.
    std::optional<Tarvelic::NaturalInverses> inverses;
    CheckTimes times;
};

// The transformation of `text` read, its functors' categories named relative to its folder, and
// checked; a fault is thrown. The text is let go once read.
NaturalCheck check_natural_input(const Options& options, const MemoryPolicy& memory,
                                 InputText& text, ProgressLine& line);

// The laws of both functors, each line marked with its functor, then the transformation's, whether
// it is an isomorphism where it is natural, and the figures of both categories last.
void write_natural_text(std::ostream& out, const NaturalCheck& check);

void write_natural_json(std::ostream& out, const NaturalCheck& check);

// The functor file of "F then G", F read from options.file and G from options.second_file, with
// its source and target inline in the form of lists; a fault is thrown where F's target is not
// G's source. Where F or G is no functor there is no composite to write: `holds` is false and
// `text` says which, and why.
struct Composite {
    bool holds;
    std::string text;
};
Composite composite_functor_file(const Options& options, const MemoryPolicy& memory,
                                 ProgressLine& line);

} // namespace CategoryCheck
