// SPDX-License-Identifier: MIT
#pragma once

// The LaTeX report writer. Every function appends to the stream it is given, straight to its
// buffer, and never flushes or closes it. Each piece goes out as unformatted output does, though
// without a sentry (a tied stream is not flushed first): a stream that is not good gets nothing;
// a piece that the buffer does not take in full marks the stream bad, and so does an exception
// from the buffer. Where the stream's exceptions() includes badbit, a short piece throws
// ios_base::failure and the buffer's exception goes on to the caller; otherwise neither is thrown.
// After the first refused piece nothing more reaches the buffer, and errno keeps what the failing
// call left there, so the caller checks the stream, and reads errno, once, at the end.

// Beside this header, in the source tree and where it is installed.
#include "descriptions.hpp"
#include "export.hpp"

#include <ostream>
#include <string>
#include <string_view>

namespace Tarvelic::Reporting {

// Writes `text` so that LaTeX sets its characters literally in running text or typewriter type,
// with break points after ",", ":" and "=" and around "<" and ">". Bytes from 0x80 up pass
// through, so UTF-8 survives.
//
// Both escapers are meant for single-line text of printable ASCII, spaces and UTF-8 letters that
// the document's fonts have. Every other byte passes through unchanged and is LaTeX's to read: a
// line feed ends the line, a blank line ends the paragraph (and is refused inside a typewriter
// group or a paragraph heading), and pdfLaTeX refuses most other control bytes.
TARVELIC_REPORTING_API void write_latex_text(std::ostream& os, std::string_view text);

// Writes `text` for use between dollar signs: "#", "%", "&", "^" and "_" print literally, while
// backslashes, braces and the rest stay markup.
TARVELIC_REPORTING_API void write_latex_math(std::ostream& os, std::string_view text);

// The local date as "YYYY. MM. DD.". Leaves errno as it found it.
TARVELIC_REPORTING_API std::string current_date();

// Writes the whole document for `scenario`, front to back, dated with `current_date()`.
TARVELIC_REPORTING_API void print_latex(std::ostream& os, const ScenarioDescription& scenario);

} // namespace Tarvelic::Reporting
