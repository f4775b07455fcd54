// The conclusion and the bibliography. A proposition holds only when it has checks and every one
// of them is verified: an empty list proves nothing. Trace steps do not count.

#include "reporting/latex_report.hpp"
#include "reporting/latex_sections.hpp"
#include "reporting/stream_output.hpp"

#include <algorithm>

namespace Tarvelic::Reporting {
namespace {

bool holds(std::span<const ProofDescription> checks)
{
    return !checks.empty() && std::all_of(checks.begin(), checks.end(),
                                          [](const ProofDescription& c) { return c.verified; });
}

std::string_view truth(bool value)
{
    return value ? "\\textbf{true}" : "\\textbf{false}";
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
    put(os, "\\section{Conclusion}\n"
            "The category proposition is ");
    put(os, truth(category_holds));
    put(os, ". The CCC proposition is ");
    put(os, truth(ccc_holds));
    put(os, ".\n");
    write_bibliography(os, scenario.bibliography);
}

} // namespace Tarvelic::Reporting
