// SPDX-License-Identifier: MIT
// A program of its own that writes a report with the Tarvelic LaTeX writer.

#include <tarvelic/reporting/latex_report.hpp>

#include <iostream>

int main()
{
    using namespace Tarvelic::Reporting;
    const ProofDescription checks[] = {
        {"a+b=b+a", "Sum::commutes", "Addition commutes.", true, {}, false},
    };
    ScenarioDescription scenario{};
    scenario.title = "A report of my own";
    scenario.author = "A. User";
    scenario.category_definition = "Numbers and sums.";
    scenario.proofs = checks;
    print_latex(std::cout, scenario);
    return std::cout.flush() ? 0 : 1;
}
