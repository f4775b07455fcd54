#pragma once

// The built-in report scaled up: `scale` copies of its category checks and of its CCC checks, and
// with them `scale` times the trace steps. Room for `capacity` copies is always taken, so that
// runs at different scales hold the same tables and differ only in what they write.

#include "reporting/descriptions.hpp"
#include "scenario/quantum_scenario.hpp"

#include <cstddef>
#include <span>
#include <vector>

struct ScaledScenario {
    std::vector<Tarvelic::Reporting::ProofDescription> proofs;
    std::vector<Tarvelic::Reporting::ProofDescription> ccc_proofs;
    Tarvelic::Reporting::ScenarioDescription scenario;
};

inline std::vector<Tarvelic::Reporting::ProofDescription>
repeated(std::span<const Tarvelic::Reporting::ProofDescription> rows, std::size_t copies)
{
    std::vector<Tarvelic::Reporting::ProofDescription> out;
    out.reserve(rows.size() * copies);
    for (std::size_t copy = 0; copy < copies; ++copy) {
        out.insert(out.end(), rows.begin(), rows.end());
    }
    return out;
}

inline ScaledScenario make_scaled_scenario(std::size_t scale, std::size_t capacity)
{
    ScaledScenario scaled{repeated(quantum_proofs, capacity),
                          repeated(quantum_ccc_proofs, capacity), quantum_scenario()};
    scaled.scenario.proofs = std::span(scaled.proofs).first(std::size(quantum_proofs) * scale);
    scaled.scenario.ccc_proofs =
        std::span(scaled.ccc_proofs).first(std::size(quantum_ccc_proofs) * scale);
    return scaled;
}
