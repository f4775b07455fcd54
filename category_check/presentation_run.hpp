// SPDX-License-Identifier: MIT
// What category_check does with a presentation file: completes it for the checks, or answers a
// question of its own (its graph of generators, the category written as a category file, the
// word problem), and the lines its report gains.
#pragma once

#include "category/presentation.hpp"
#include "category_check/category_file.hpp"
#include "category_check/options.hpp"
#include "category_check/progress_line.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string_view>

namespace CategoryCheck {

// The exit statuses of a presentation's answers beside 0, 1 and 2: its completion reached a
// limit, or the category it presents is infinite.
constexpr int presentation_undecided = 3;
constexpr int presentation_infinite = 4;

// The limits that the options set.
Tarvelic::CompletionLimits completion_limits(const Options& options);

// An answer of its own: its exit status, and what it writes on standard output.
struct PresentationAnswer {
    int status;
    std::function<void(std::ostream&)> write;
};

// Answers what the options ask of the presentation `file`; or completes it and gives nothing,
// for its table to be checked as any category's is. A bad path of --same is a fault, thrown.
std::optional<PresentationAnswer> run_presentation(const Options& options, CategoryFile& file,
                                                   std::size_t max_pairs, ProgressLine& line);

// Where the file is a question for a presentation (--same, --write-category) but is none: a
// fault, thrown.
void require_presentation(const Options& options, const CategoryFile& file);

// The member "presentation" of the JSON report: the presentation's figures and times.
void write_presentation_json(std::ostream& out, const CategoryFile& file);

// The report's first line, why the laws hold, and its last, the presentation's figures; each line
// after `prefix` (a functor's "source: " or "target: "). Nothing where the file is no presentation.
void write_presentation_head(std::ostream& out, const CategoryFile& file,
                             std::string_view prefix = "");
void write_presentation_figures(std::ostream& out, const CategoryFile& file,
                                std::string_view prefix = "");

} // namespace CategoryCheck
