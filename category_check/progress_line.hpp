// SPDX-License-Identifier: MIT
// A line on a terminal that shows how far a long check has come, redrawn in place, and gone
// when the check ends.
#pragma once

#include "category/category_table.hpp"

#include <chrono>
#include <cstdio>

namespace CategoryCheck {

struct ProgressLine {
    std::FILE* terminal;                 // null: no line at all
    std::chrono::duration<double> delay; // how long a check runs before the line shows
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point last_drawn{};
    std::chrono::steady_clock::time_point stage_start = start;
    std::string_view stage{};
    bool shown = false;
};

// The engine's progress, drawn on `line` (which must outlive the check).
Tarvelic::Progress progress_on(ProgressLine& line);

// Clears the line where it was drawn.
void end_progress(ProgressLine& line);

} // namespace CategoryCheck
