// SPDX-License-Identifier: MIT
#pragma once

// The built-in model that the report's verdicts are computed from: the quantum category of the
// states |0><0| and |1><1| and the bit flip between them, the category of the classical values 0
// and 1, measurement between the two, and the witness that the quantum category is cartesian
// closed.
//
// A model is made of parts (`BuiltInParts` lists them) and completed by `ModelOf`, which defines
// what follows from the parts once, for the built-in model and for every other one: the quantum
// category, measurement and the witness. A model of one's own is the built-in parts with some
// replaced:
//
//     struct Flipless : Quantum::BuiltInParts {
//         using ZeroToOne = Quantum::Gate<Zero, One, Quantum::identity_matrix>;
//     };
//     using Broken = Quantum::ModelOf<Flipless>;

#include "category/cartesian_closed.hpp"
#include "category/category.hpp"
#include "category/functor.hpp"
#include "category/type_list.hpp"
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

template <class State> using CertainValue = Classical::Number<certain_outcome(State::density)>;

// The parts of the built-in model: the two states and the two gates that the report traces, the
// classical category, and measurement on states and on gates. A model may also name its
// `QuantumCategory`, where it has more than the two states and gates, and the `Witness` to its
// cartesian closed structure, where that is not the codiscrete one with Zero terminal.
struct BuiltInParts {
    using Zero = Quantum::Zero;
    using One = Quantum::One;
    using ZeroToOne = Quantum::ZeroToOne;
    using OneToZero = Quantum::OneToZero;
    using Set01 =
        Tarvelic::Category<Tarvelic::TypeList<Classical::Number<0>, Classical::Number<1>>,
                           Tarvelic::TypeList<Classical::ZeroToOne, Classical::OneToZero>>;
    template <class State> using MeasureObject = CertainValue<State>;
    template <class Morphism> using MeasureMorphism = MeasuredFunction<CertainValue, Morphism>;
};

namespace detail {

// The quantum category of a model: the one its parts name as `QuantumCategory`, or else the one of
// its two states and two gates.
template <class Parts> struct QuantumCategoryOf {
    using type = Tarvelic::Category<
        Tarvelic::TypeList<typename Parts::Zero, typename Parts::One>,
        Tarvelic::TypeList<typename Parts::ZeroToOne, typename Parts::OneToZero>>;
};
template <class Parts>
requires requires
{
    typename Parts::QuantumCategory;
}
struct QuantumCategoryOf<Parts> {
    using type = typename Parts::QuantumCategory;
};

// The witness: the one the parts name as `Witness`, or else the codiscrete one with Zero terminal.
template <class Parts, class C> struct WitnessOf {
    using type = CodiscreteWitness<C, typename Parts::Zero>;
};
template <class Parts, class C>
requires requires
{
    typename Parts::Witness;
}
struct WitnessOf<Parts, C> {
    using type = typename Parts::Witness;
};

} // namespace detail

// A whole model, its parts and what follows from them; the report's tables are written against
// these names.
template <class Parts> struct ModelOf : Parts {
    using QuantumCategory = typename detail::QuantumCategoryOf<Parts>::type;
    using Measurement =
        Tarvelic::Functor<QuantumCategory, typename Parts::Set01, Parts::template MeasureObject,
                          Parts::template MeasureMorphism>;
    using QuantumCCCWitness =
        Tarvelic::CartesianClosed<QuantumCategory,
                                  typename detail::WitnessOf<Parts, QuantumCategory>::type>;
};

using BuiltInModel = ModelOf<BuiltInParts>;

} // namespace Quantum

// The built-in model's parts by their short names, as the report's tables call them.
using QuantumCategory = Quantum::BuiltInModel::QuantumCategory;
using Set01 = Quantum::BuiltInModel::Set01;
template <class State> using MeasureObject = Quantum::BuiltInModel::MeasureObject<State>;
template <class Morphism> using MeasureMorphism = Quantum::BuiltInModel::MeasureMorphism<Morphism>;
using Measurement = Quantum::BuiltInModel::Measurement;
using QuantumCCCWitness = Quantum::BuiltInModel::QuantumCCCWitness;
