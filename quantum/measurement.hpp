// SPDX-License-Identifier: MIT
#pragma once

// Measurement, from quantum states and gates to classical values and functions. A state goes to
// the value that measuring it gives (`Value`, read from its density matrix); a gate goes to the
// function that sends that value to the basis state the gate turns it into. So the functor laws
// say that measuring and then applying the function agrees with applying the gate and measuring.

#include "quantum/classical_functions.hpp"
#include "quantum/quantum_gates.hpp"

namespace Quantum {

template <template <class> class Value, class Morphism>
using MeasuredFunction = Classical::FunctionBetween<
    Value<typename Morphism::source>,
    Classical::Number<basis_image_of<Morphism>(Value<typename Morphism::source>::value)>>;

} // namespace Quantum
