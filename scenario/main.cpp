// SPDX-License-Identifier: MIT
// quantum_report: writes the quantum measurement report as LaTeX to standard output.

#include "reporting/latex_report.hpp"
#include "scenario/quantum_scenario.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

int main()
{
    // cout then writes through its own buffer instead of one stdio call per piece.
    std::ios_base::sync_with_stdio(false);
    const Tarvelic::Reporting::ScenarioDescription scenario = quantum_scenario();
    // Whatever set errno before, the cause reported below is the failed write's: the writer stops
    // at its first refused piece, and nothing after that touches errno.
    errno = 0;
    Tarvelic::Reporting::print_latex(std::cout, scenario);

    // A full disk or a closed descriptor must not pass for a finished report: a piece that did
    // not go out has already marked the stream bad, and so does a failed final flush (a stream
    // already bad is not flushed).
    std::cout.flush();
    if (!std::cout) {
        const int cause = errno;
        std::fprintf(stderr, "quantum_report: cannot write the report: %s\n",
                     cause != 0 ? std::strerror(cause) : "write error");
        return 1;
    }
    return 0;
}
