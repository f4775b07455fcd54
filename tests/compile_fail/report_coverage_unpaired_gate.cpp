// SPDX-License-Identifier: MIT
// Must not compile: a quantum category with a second copy of each state and a gate between the
// copies is a category whose composable pairs of gates are still the two that the report traces,
// but no check of the report looks at the third gate.

#include "quantum/quantum_model.hpp"
#include "scenario/quantum_tables.hpp"

namespace {

struct OtherZero : Quantum::State<Quantum::basis_state(0)> {};
struct OtherOne : Quantum::State<Quantum::basis_state(1)> {};

struct Unpaired : Quantum::BuiltInParts {
    using QuantumCategory = Tarvelic::Category<
        Tarvelic::TypeList<Zero, One, OtherZero, OtherOne>,
        Tarvelic::TypeList<ZeroToOne, OneToZero,
                           Quantum::Gate<OtherZero, OtherOne, Quantum::pauli_x>>>;
};
static_assert(Unpaired::QuantumCategory::valid);

constexpr auto report = Scenario::quantum_scenario_of<Quantum::ModelOf<Unpaired>>();

} // namespace
