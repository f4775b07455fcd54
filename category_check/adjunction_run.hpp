// SPDX-License-Identifier: MIT
// The adjunction questions of category_check: --adjunction checks an adjunction file, and
// --right-adjoint searches a functor file for a right adjoint, writing what it finds where asked.
#pragma once

#include "category_check/input_text.hpp"
#include "category_check/memory_policy.hpp"
#include "category_check/options.hpp"
#include "category_check/progress_line.hpp"

#include <functional>
#include <ostream>

namespace CategoryCheck {

// Whether every law and search asked holds, and what to write to standard output. A fault is
// thrown.
struct Report {
    bool holds = false;
    std::function<void(std::ostream&)> write;
};

Report check_adjunction_file(const Options& options, const MemoryPolicy& memory, InputText& text,
                             ProgressLine& line);

Report search_right_adjoint_file(const Options& options, const MemoryPolicy& memory,
                                 InputText& text, ProgressLine& line);

} // namespace CategoryCheck
