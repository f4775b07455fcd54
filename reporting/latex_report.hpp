#pragma once

// The LaTeX report writer. Every function appends to the stream it is given and never flushes,
// closes or queries it: checking for write errors is the caller's business.

#include "reporting/descriptions.hpp"

#include <ostream>
#include <string>
#include <string_view>

namespace Tarvelic::Reporting {

// Writes `text` so that LaTeX sets its characters literally in running text or typewriter type,
// with break points after ",", ":" and "=" and around "<" and ">". Bytes from 0x80 up pass
// through, so UTF-8 survives.
void write_latex_text(std::ostream& os, std::string_view text);

// Writes `text` for use between dollar signs: "#", "%", "&", "^" and "_" print literally, while
// backslashes, braces and the rest stay markup.
void write_latex_math(std::ostream& os, std::string_view text);

// The local date as "YYYY. MM. DD.".
std::string current_date();

// Writes the whole document for `scenario`, front to back, dated with `current_date()`.
void print_latex(std::ostream& os, const ScenarioDescription& scenario);

} // namespace Tarvelic::Reporting
