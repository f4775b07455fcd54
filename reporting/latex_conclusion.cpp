// SPDX-License-Identifier: MIT
// The conclusion and the bibliography. A proposition holds only when it has checks and every one
// of them is verified: an empty list proves nothing. Trace steps do not count.

#include "detail/latex_sections.hpp"
#include "detail/stream_output.hpp"
#include "latex_report.hpp"

#include <algorithm>

namespace Tarvelic::Reporting {
namespace {

bool holds(std::span<const ProofDescription> checks)
{
    return !checks.empty() && std::all_of(checks.begin(), checks.end(),
                                          [](const ProofDescription& c) { return c.verified; });
}

void write_bibliography(std::ostream& os, std::span<const BibitemDescription> entries)
{
    put(os, "\\begin{thebibliography}{9}\n");
    for (const BibitemDescription& entry : entries) {
        put(os, "\\bibitem{");
        put(os, entry.key);
        put(os, "} ");
        write_latex_text(os, entry.title);
        if (!entry.url.empty()) {
            put(os, " \\url{");
            put(os, entry.url);
            put(os, "}");
        }
        put(os, "\n");
    }
    put(os, "\\end{thebibliography}\n");
}

} // namespace

void write_conclusion(std::ostream& os, const ScenarioDescription& scenario)
{
    const bool category_holds = holds(scenario.proofs);
    const bool ccc_holds = holds(scenario.ccc_proofs);
    // One piece for each verdict, with its sentence around it.
    put(os, category_holds ? "\\section{Conclusion}\nThe category proposition is \\textbf{true}"
                           : "\\section{Conclusion}\nThe category proposition is \\textbf{false}");
    put(os, ccc_holds ? ". The CCC proposition is \\textbf{true}.\n"
                      : ". The CCC proposition is \\textbf{false}.\n");
    write_bibliography(os, scenario.bibliography);
}

} // namespace Tarvelic::Reporting
