// SPDX-License-Identifier: MIT
// What category_check --limits asks of a category and writes: its limits and colimits by their
// universal properties (each missing one with its proof), whether it has finite limits and
// colimits, and what each morphism is.
#pragma once

#include "category/limits.hpp"
#include "category/morphism_properties.hpp"
#include "category_check/category_file.hpp"
#include "category_check/check_output.hpp"
#include "category_check/functor_file.hpp"

#include <ostream>
#include <string_view>

namespace CategoryCheck {

struct LimitsReport {
    Tarvelic::CategoryVerdict category;
    Tarvelic::LimitsVerdict limits;
    Tarvelic::MorphismsVerdict<> morphisms;
};

// Every property asked holds (the laws first): what the exit status says.
bool limits_hold(const LimitsReport& report);

// The questions, asked where the laws hold, the search's stages reported to `progress`; a Fault
// for `shown`, the file as the user knows it, where a diagram has more cones than the search
// keeps, or where the answers it keeps, one for each diagram, would take more than
// `allowed_bytes`.
LimitsReport ask_limits(const CategoryFile& file, const Tarvelic::CategoryVerdict& verdict,
                        std::string_view shown, Tarvelic::Progress progress, double allowed_bytes);

// The laws as write_text writes them, then one line for each limit property with the proof of
// its first missing limit, the two summaries, the counts of the morphisms and a line for each,
// and the figures last.
void write_limits_text(std::ostream& out, const CategoryFile& file, const LimitsReport& report,
                       const CheckTimes& times);

void write_limits_json(std::ostream& out, const CategoryFile& file, const LimitsReport& report,
                       const CheckTimes& times);

// The limit and the colimit of a functor file's functor, taken as a diagram in its target.
struct DiagramLimitsReport {
    Tarvelic::DiagramLimitVerdict<> limit;
    Tarvelic::DiagramLimitVerdict<> colimit;
};

// The functor's laws and both: the exit status holds where all hold and both exist.
bool limits_hold(const DiagramLimitsReport& report);

// Asked where the functor's laws hold; a Fault for `shown` where the diagram has more cones than
// the search keeps.
DiagramLimitsReport ask_diagram_limits(const FunctorFile& file, std::string_view shown);

// The functor's report, then a line for the limit and one for the colimit, and the figures.
void write_diagram_limits_text(std::ostream& out, const FunctorFile& file,
                               const DiagramLimitsReport& report, const CheckTimes& times);

void write_diagram_limits_json(std::ostream& out, const FunctorFile& file,
                               const DiagramLimitsReport& report, const CheckTimes& times);

} // namespace CategoryCheck
