// SPDX-License-Identifier: MIT
// print_latex of the built-in report beside one write of its finished document, and of the report
// scaled up, where the time per output byte should stay flat.

#include "bench/discard_stream.hpp"
#include "bench/scaled_scenario.hpp"
#include "reporting/latex_report.hpp"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

namespace {

using Tarvelic::Reporting::print_latex;

// Renders the whole document in memory, for its bytes or just its length; the callers keep it out
// of their timed loops.
std::string document_of(const Tarvelic::Reporting::ScenarioDescription& scenario)
{
    std::ostringstream document;
    print_latex(document, scenario);
    return document.str();
}

void report(benchmark::State& state)
{
    const Tarvelic::Reporting::ScenarioDescription scenario = quantum_scenario();
    DiscardStream sink;
    for (auto _ : state) {
        print_latex(sink.os, scenario);
        benchmark::ClobberMemory();
    }
    // The rate is per byte of output, unlike the escapers' rate. The document is rendered once
    // more here for its length, after the loop has ended and the timing with it.
    state.SetBytesProcessed(
        static_cast<int64_t>(state.iterations() * document_of(scenario).size()));
}

void report_limit(benchmark::State& state)
{
    // The same document that report prints, finished before timing starts, so both rates count the
    // same bytes.
    const std::string document = document_of(quantum_scenario());
    DiscardStream sink;
    for (auto _ : state) {
        sink.os.write(document.data(), static_cast<std::streamsize>(document.size()));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * document.size()));
}

void scaled_report(benchmark::State& state)
{
    const auto scale = static_cast<std::size_t>(state.range(0));
    // Capacity equals scale, so the tables hold just the copies that are printed. scaled must
    // outlive the loop, since its scenario views the vectors inside it.
    const ScaledScenario scaled(scale, scale);
    const std::size_t size = document_of(scaled.scenario).size();
    DiscardStream sink;
    for (auto _ : state) {
        print_latex(sink.os, scaled.scenario);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

BENCHMARK(report);
BENCHMARK(report_limit);
// The argument reaches scaled_report as range(0), the number of copies. With a flat cost per byte,
// bytes per second stay about level from 1 to 1000 while the time per iteration grows with the
// document.
BENCHMARK(scaled_report)->Arg(1)->Arg(10)->Arg(100)->Arg(1000);

} // namespace
