// SPDX-License-Identifier: MIT
// Must not compile: a quantum category with a second copy of each state and a gate between the
// copies is a category whose composable pairs of gates are still the two that the report traces,
// but no check of the report looks at the third gate.

// The built-in model and its report; the model below replaces some of its names.
#include "scenario/quantum_scenario.hpp"

namespace unpaired {
namespace Quantum {
using namespace ::Quantum;
struct OtherZero : State<basis_state(0)> {};
struct OtherOne : State<basis_state(1)> {};
} // namespace Quantum
using QuantumCategory = Tarvelic::Category<
    Tarvelic::TypeList<Quantum::Zero, Quantum::One, Quantum::OtherZero, Quantum::OtherOne>,
    Tarvelic::TypeList<Quantum::ZeroToOne, Quantum::OneToZero,
                       Quantum::Gate<Quantum::OtherZero, Quantum::OtherOne, Quantum::pauli_x>>>;
static_assert(QuantumCategory::valid);
#include "tests/compile_fail/report_over_category.hpp"
} // namespace unpaired
