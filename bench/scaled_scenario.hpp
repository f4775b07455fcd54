// SPDX-License-Identifier: MIT
#pragma once

// The built-in report scaled up: `scale` copies of its category checks and of its CCC checks, and
// with them `scale` times the trace steps. Room for `capacity` copies is always taken, so that
// runs at different scales hold the same tables and differ only in what they write.

#include "reporting/descriptions.hpp"
#include "scenario/quantum_scenario.hpp"

#include <cstddef>
#include <span>
#include <vector>

namespace {

using BuiltInTables = Scenario::QuantumTables<Quantum::BuiltInModel>;

// `scenario` views the holder's own vectors, so the holder stays where it was built: it can be
// neither copied nor moved.
struct ScaledScenario {
    std::vector<Tarvelic::Reporting::ProofDescription> proofs;
    std::vector<Tarvelic::Reporting::ProofDescription> ccc_proofs;
    Tarvelic::Reporting::ScenarioDescription scenario;

    ScaledScenario(std::size_t scale, std::size_t capacity);
    ScaledScenario(const ScaledScenario&) = delete;
    ScaledScenario& operator=(const ScaledScenario&) = delete;
};

std::vector<Tarvelic::Reporting::ProofDescription>
repeated(std::span<const Tarvelic::Reporting::ProofDescription> rows, std::size_t copies)
{
    std::vector<Tarvelic::Reporting::ProofDescription> out;
    out.reserve(rows.size() * copies);
    for (std::size_t copy = 0; copy < copies; ++copy) {
        out.insert(out.end(), rows.begin(), rows.end());
    }
    return out;
}

ScaledScenario::ScaledScenario(std::size_t scale, std::size_t capacity)
    : proofs(repeated(BuiltInTables::proofs, capacity)),
      ccc_proofs(repeated(BuiltInTables::ccc_proofs, capacity)), scenario(quantum_scenario())
{
    scenario.proofs = std::span(proofs).first(std::size(BuiltInTables::proofs) * scale);
    scenario.ccc_proofs = std::span(ccc_proofs).first(std::size(BuiltInTables::ccc_proofs) * scale);
}

} // namespace
