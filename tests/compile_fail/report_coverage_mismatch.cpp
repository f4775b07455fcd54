// SPDX-License-Identifier: MIT
// Must not compile: a quantum category with more gates than the two bit flips, the phase -1 and
// the flips with it, is a category, but the report's traced pairs do not cover it.

#include "quantum/quantum_model.hpp"
#include "reporting/check_rows.hpp"

namespace wider {
namespace Quantum {
using namespace ::Quantum;
constexpr Matrix minus_identity = real_matrix(-1, 0, 0, -1);
constexpr Matrix minus_x = real_matrix(0, -1, -1, 0);
} // namespace Quantum
using QuantumCategory = Tarvelic::Category<
    Tarvelic::TypeList<Quantum::Zero, Quantum::One>,
    Tarvelic::TypeList<Quantum::ZeroToOne, Quantum::OneToZero,
                       Quantum::Gate<Quantum::Zero, Quantum::Zero, Quantum::minus_identity>,
                       Quantum::Gate<Quantum::One, Quantum::One, Quantum::minus_identity>,
                       Quantum::Gate<Quantum::Zero, Quantum::One, Quantum::minus_x>,
                       Quantum::Gate<Quantum::One, Quantum::Zero, Quantum::minus_x>>>;
static_assert(QuantumCategory::valid);
#include "tests/compile_fail/report_over_category.hpp"
} // namespace wider
