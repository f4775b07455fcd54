// SPDX-License-Identifier: MIT
// Must not compile: a quantum category with more gates than the two bit flips, the phase -1 and
// the flips with it, is a category, but the report's traced pairs do not cover it.

#include "quantum/quantum_model.hpp"
#include "scenario/quantum_tables.hpp"

namespace {

constexpr Quantum::Matrix minus_identity = Quantum::real_matrix(-1, 0, 0, -1);
constexpr Quantum::Matrix minus_x = Quantum::real_matrix(0, -1, -1, 0);

struct Wider : Quantum::BuiltInParts {
    using QuantumCategory = Tarvelic::Category<
        Tarvelic::TypeList<Zero, One>,
        Tarvelic::TypeList<ZeroToOne, OneToZero, Quantum::Gate<Zero, Zero, minus_identity>,
                           Quantum::Gate<One, One, minus_identity>,
                           Quantum::Gate<Zero, One, minus_x>, Quantum::Gate<One, Zero, minus_x>>>;
};
static_assert(Wider::QuantumCategory::valid);

constexpr auto report = Scenario::quantum_scenario_of<Quantum::ModelOf<Wider>>();

} // namespace
