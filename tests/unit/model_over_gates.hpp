// SPDX-License-Identifier: MIT
// The rest of the built-in model, rebuilt over the states and gates that the including namespace
// declares in a Quantum of its own, and the report about it. Included inside that namespace, like
// the tables, so it has no include guard.

using QuantumCategory =
    Tarvelic::Category<Tarvelic::TypeList<Quantum::Zero, Quantum::One>,
                       Tarvelic::TypeList<Quantum::ZeroToOne, Quantum::OneToZero>>;
using Measurement = Tarvelic::Functor<QuantumCategory, Set01, MeasureObject, MeasureMorphism>;
using QuantumCCCWitness =
    Tarvelic::CartesianClosed<QuantumCategory,
                              ::Quantum::CodiscreteWitness<QuantumCategory, Quantum::Zero>>;
#include "tests/unit/model_report.hpp"
