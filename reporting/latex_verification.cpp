// SPDX-License-Identifier: MIT
// The proof and verification section. Category checks and CCC checks share one record type and
// differ only in how a statement that is not code is shown and in the blank line after a
// category entry.

#include "detail/latex_sections.hpp"
#include "detail/stream_output.hpp"
#include "latex_report.hpp"

namespace Tarvelic::Reporting {
namespace {

enum class EntryStyle { category, ccc };

// A check's heading and a step's label hold its verdict word, "Verified" or "Failed"; each is one
// piece, as every call into the stream buffer counts.
std::string_view check_heading(bool verified)
{
    return verified ? "\\paragraph{Verified.} " : "\\paragraph{Failed.} ";
}

std::string_view step_label(bool verified)
{
    return verified ? "\\item[Verified] \\texttt{" : "\\item[Failed] \\texttt{";
}

void write_code(std::ostream& os, std::string_view code)
{
    put(os, "\\texttt{");
    write_latex_text(os, code);
    put(os, "}");
}

void write_formula(std::ostream& os, std::string_view formula)
{
    put(os, "$");
    write_latex_math(os, formula);
    put(os, "$");
}

void write_trace(std::ostream& os, std::span<const TraceDescription> trace)
{
    if (trace.empty()) {
        return;
    }
    put(os, "\\begin{description}\n");
    for (const TraceDescription& step : trace) {
        put(os, step_label(step.verified));
        write_latex_text(os, step.name);
        put(os, "} \\textbf{inputs:} \\texttt{");
        write_latex_text(os, step.inputs);
        put(os, "} \\textbf{output:} \\texttt{");
        write_latex_text(os, step.output);
        put(os, "}\\\\\n\\textbf{condition:} \\texttt{");
        write_latex_text(os, step.condition);
        put(os, "}\n");
    }
    put(os, "\\end{description}\n");
}

void write_entry(std::ostream& os, const ProofDescription& proof, EntryStyle style)
{
    put(os, check_heading(proof.verified));
    if (proof.is_code) {
        write_code(os, proof.statement);
    } else if (style == EntryStyle::category) {
        write_formula(os, proof.statement);
    } else {
        write_latex_text(os, proof.statement);
    }
    put(os, "\\\\\n\\emph{Template substitutions:} ");
    if (proof.is_code) {
        write_code(os, proof.substitutions);
    } else {
        write_formula(os, proof.substitutions);
    }
    put(os, "\\\\\n");
    put(os, proof.explanation);
    if (!proof.counterexample.empty()) {
        put(os, " ");
        write_latex_text(os, proof.counterexample);
    }
    put(os, "\n");
    write_trace(os, proof.trace);
    if (style == EntryStyle::category) {
        put(os, "\n");
    }
}

} // namespace

void write_verification_sections(std::ostream& os, const ScenarioDescription& scenario)
{
    put(os, "\\section{Proof and verification}\n"
            "\\subsection{Category verifications}\n"
            "The following checks establish the category laws before any CCC properties are "
            "considered.\n");
    for (const ProofDescription& proof : scenario.proofs) {
        write_entry(os, proof, EntryStyle::category);
    }
    put(os, "\\subsection{CCC verification}\n"
            "\\begin{theorem}{Cartesian closed category}{ccc-definition}\n");
    put(os, scenario.ccc_definition);
    put(os, "\n\\end{theorem}\n"
            "\\subsection{CCC verifications}\n"
            "The following checks are independent of the category verification above. They test "
            "the additional CCC universal properties.\n");
    for (const ProofDescription& proof : scenario.ccc_proofs) {
        write_entry(os, proof, EntryStyle::ccc);
    }
}

} // namespace Tarvelic::Reporting
