// SPDX-License-Identifier: MIT
#pragma once

// The built-in model that the report's verdicts are computed from: the quantum category of the
// states |0><0| and |1><1| and the bit flip between them, the category of the classical values 0
// and 1, measurement between the two, and the witness that the quantum category is cartesian
// closed.

#include "category/cartesian_closed.hpp"
#include "category/category.hpp"
#include "category/functor.hpp"
#include "quantum/classical_functions.hpp"
#include "quantum/codiscrete_witness.hpp"
#include "quantum/measurement.hpp"
#include "quantum/quantum_gates.hpp"

namespace Quantum {

constexpr Matrix pauli_x = real_matrix(0, 1, 1, 0);

struct Zero : State<basis_state(0)> {};
struct One : State<basis_state(1)> {};
using ZeroToOne = Gate<Zero, One, pauli_x>;
using OneToZero = Gate<One, Zero, pauli_x>;

} // namespace Quantum

using QuantumCategory =
    Tarvelic::Category<Tarvelic::TypeList<Quantum::Zero, Quantum::One>,
                       Tarvelic::TypeList<Quantum::ZeroToOne, Quantum::OneToZero>>;

using Set01 = Tarvelic::Category<Tarvelic::TypeList<Classical::Number<0>, Classical::Number<1>>,
                                 Tarvelic::TypeList<Classical::ZeroToOne, Classical::OneToZero>>;

template <class State>
using MeasureObject = Classical::Number<Quantum::certain_outcome(State::density)>;
template <class Morphism>
using MeasureMorphism = Quantum::MeasuredFunction<MeasureObject, Morphism>;
using Measurement = Tarvelic::Functor<QuantumCategory, Set01, MeasureObject, MeasureMorphism>;

using QuantumCCCWitness =
    Tarvelic::CartesianClosed<QuantumCategory,
                              Quantum::CodiscreteWitness<QuantumCategory, Quantum::Zero>>;
