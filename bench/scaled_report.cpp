// SPDX-License-Identifier: MIT
// scaled_report SCALE: writes the built-in report scaled SCALE times (1 to 1000) to standard
// output, for measuring the peak memory of a process that writes it. Every run holds the tables
// for 1000 copies, so runs differ only in how much they write.

#include "bench/scaled_scenario.hpp"
#include "reporting/latex_report.hpp"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    constexpr std::size_t capacity = 1000;
    const long scale = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1;
    if (scale < 1 || scale > static_cast<long>(capacity)) {
        std::cerr << "usage: scaled_report SCALE (1 to " << capacity << ")\n";
        return 2;
    }
    std::ios_base::sync_with_stdio(false);
    const ScaledScenario scaled(static_cast<std::size_t>(scale), capacity);
    Tarvelic::Reporting::print_latex(std::cout, scaled.scenario);
    std::cout.flush();
    return std::cout ? 0 : 1;
}
