// SPDX-License-Identifier: MIT
// The rest of the built-in model over a QuantumCategory that the including file has replaced,
// measurement into Set01 and the codiscrete witness on Zero, and the report's tables for it.
// Included, like the tables, inside the namespace that holds that category, so it has no include
// guard.

using Measurement = Tarvelic::Functor<QuantumCategory, Set01, MeasureObject, MeasureMorphism>;
using QuantumCCCWitness =
    Tarvelic::CartesianClosed<QuantumCategory,
                              Quantum::CodiscreteWitness<QuantumCategory, Quantum::Zero>>;
#include "scenario/quantum_tables.hpp"
