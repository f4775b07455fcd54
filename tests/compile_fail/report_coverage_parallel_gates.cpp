// SPDX-License-Identifier: MIT
// Must not compile: OneToZero given as a second gate from Zero to One, the bit flip with the phase
// -1, makes a category and a functor that are right, but no two of its gates compose, so the pairs
// that the report traces are not its pairs and the report would say "Failed" of them.

// The built-in model and its report; the model below replaces some of its names.
#include "scenario/quantum_scenario.hpp"

namespace parallel {
namespace Quantum {
using namespace ::Quantum;
using OneToZero = Gate<Zero, One, real_matrix(0, -1, -1, 0)>;
} // namespace Quantum
using QuantumCategory =
    Tarvelic::Category<Tarvelic::TypeList<Quantum::Zero, Quantum::One>,
                       Tarvelic::TypeList<Quantum::ZeroToOne, Quantum::OneToZero>>;
#include "tests/compile_fail/report_over_category.hpp"
static_assert(QuantumCategory::valid && Measurement::valid);
} // namespace parallel
