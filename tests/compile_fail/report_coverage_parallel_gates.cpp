// SPDX-License-Identifier: MIT
// Must not compile: OneToZero given as a second gate from Zero to One, the bit flip with the phase
// -1, makes a category and a functor that are right, but no two of its gates compose, so the pairs
// that the report traces are not its pairs and the report would say "Failed" of them.

#include "quantum/quantum_model.hpp"
#include "scenario/quantum_tables.hpp"

namespace {

struct Parallel : Quantum::BuiltInParts {
    using OneToZero = Quantum::Gate<Zero, One, Quantum::real_matrix(0, -1, -1, 0)>;
};
using Model = Quantum::ModelOf<Parallel>;
static_assert(Model::QuantumCategory::valid && Model::Measurement::valid);

constexpr auto report = Scenario::quantum_scenario_of<Model>();

} // namespace
