// SPDX-License-Identifier: MIT
// Writes one of the documents that the typesetting test feeds to TeX, chosen by name:
//   checks      failed checks in both lists, traces under both kinds of check, every display
//   empty       no categories, checks or bibliography, and no Functor box
//   characters  every printable ASCII byte and a few UTF-8 letters through both escapers
// "characters --expected" prints instead what its text-mode probes must read back as from the
// PDF, one per line.

#include "reporting/latex_report.hpp"

#include <iostream>
#include <string>
#include <string_view>

namespace {

using namespace Tarvelic::Reporting;

// Printable ASCII in short groups, so that no word is long enough to hyphenate and no two bytes
// form a ligature ("--", "<<", "!`" and the like).
constexpr std::string_view text_probe = "!\"#$%&'()*+,-./ 0123 4567 89 :;<=>?@ ABCD EFGH IJKL MNOP "
                                        "QRST UVWX YZ [\\]^_` abcd efgh ijkl mnop qrst uvwx yz "
                                        "{|}~ é ü É";
// In math the dollar sign, the backslash and the braces are markup by design.
constexpr std::string_view math_probe = "!\"#%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                        "[]^_`abcdefghijklmnopqrstuvwxyz|~éüÉ";

// Where the text probe is shown, each copy behind a tag of its own (letters only, so unescaped).
const std::string running_probe = "RT " + std::string(text_probe);
const std::string code_probe = "TT " + std::string(text_probe);
const std::string trace_probe = "TR " + std::string(text_probe);

void write_characters(std::ostream& os)
{
    const TraceDescription trace[] = {{"step", "(P = 1)", "out", trace_probe, true}};
    const ProofDescription category[] = {
        {math_probe, math_probe, "Math in a category check.", true, {}, false},
    };
    const ProofDescription ccc[] = {
        {running_probe, math_probe, "Running text, then math.", true, {}, false},
        {code_probe, "code", "Typewriter type, and a trace.", true, trace, true},
    };
    ScenarioDescription scenario{};
    scenario.title = "Characters";
    scenario.category_definition = "Every printable character.";
    scenario.proofs = category;
    scenario.ccc_proofs = ccc;
    print_latex(os, scenario);
}

void write_checks(std::ostream& os)
{
    const SetDescription sets[] = {{"Quantum", "Zero and One", "ZeroToOne: 0$\\to$1", "Gates."}};
    const TraceDescription steps[] = {
        {"Tarvelic::Compose", "(F = A, G = B)", "Identity<A>", "\"Compose(F,G) = Identity<A>\"",
         true},
        {"MeasureMorphism", "(Morphism = C)", "bool", "\"Measure<C> = Number<0>\"", false},
    };
    const ProofDescription category[] = {
        {"M(id_A)=id_{M(A)}", "Measurement::maps_identities", "Holds.", true, {}, false},
        {"\\mathrm{Category}(Q)", "Q::valid", "Fails, with a trace.", false, steps, false},
        {"Measurement::template preserves_composition< A, B>", "Measurement::template x< A, B>",
         "Code, with a trace.", true, steps, true},
    };
    const ProofDescription ccc[] = {
        {"A terminal object exists", "Witness::terminal", "A sentence.", true, {}, false},
        {"Witness::curry_uncurry<A, B>", "Witness::curry_uncurry", "Code, \\emph{failed}.", false,
         steps, true},
        {"Products exist", "Witness::products", "A sentence with a trace.", true, steps, false},
    };
    const BibitemDescription bibliography[] = {
        {"motivation", "Motivation: Velnor Logic.", "https://example.org/a/Velnor_logic.pdf"},
        {"nourl", "A work with no address.", ""},
    };
    ScenarioDescription scenario{};
    scenario.author = "Ébrin Tasko";
    scenario.abstract = "Failed checks.";
    scenario.introduction = "Every display of a check.";
    scenario.proposition = "Not all checks hold.";
    scenario.category_definition = "A category; $f:A\\to B$.";
    scenario.ccc_definition = "A cartesian closed category.";
    scenario.title = "Failed checks";
    scenario.sets = sets;
    scenario.proofs = category;
    scenario.ccc_proofs = ccc;
    scenario.bibliography = bibliography;
    print_latex(os, scenario);
}

void write_empty(std::ostream& os)
{
    ScenarioDescription scenario{};
    scenario.title = "Nothing to report";
    print_latex(os, scenario);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string_view name = argc > 1 ? argv[1] : "";
    const bool expected = argc > 2 && std::string_view(argv[2]) == "--expected";
    if (name == "characters" && expected) {
        std::cout << running_probe << '\n' << code_probe << '\n' << trace_probe << '\n';
    } else if (name == "characters") {
        write_characters(std::cout);
    } else if (name == "checks") {
        write_checks(std::cout);
    } else if (name == "empty") {
        write_empty(std::cout);
    } else {
        std::cerr << "usage: typeset_fixtures checks|empty|characters [--expected]\n";
        return 2;
    }
    std::cout.flush();
    return std::cout ? 0 : 1;
}
