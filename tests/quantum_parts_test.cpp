// Compile-time facts about the parts the built-in model is made of, where the built-in model
// itself cannot tell a fault: its two gates are each other's inverse and the same matrix.

#include "category/morphism.hpp"
#include "scenario/classical_functions.hpp"
#include "scenario/measurement.hpp"
#include "scenario/quantum_gates.hpp"

#include <type_traits>

namespace {

using namespace Quantum;
using Tarvelic::Compose;
using Tarvelic::Identity;

using Zero = State<basis_state(0)>;
using One = State<basis_state(1)>;
constexpr Matrix pauli_x = real_matrix(0, 1, 1, 0);
constexpr Matrix pauli_z = real_matrix(1, 0, 0, -1);
constexpr Matrix phase_i = {{{{1, 0}, {0, 0}}, {{0, 0}, {0, 1}}}};

// The first gate acts first: X then Z is the matrix ZX, which is not XZ.
static_assert(pauli_z * pauli_x != pauli_x * pauli_z);
static_assert(std::is_same_v<Compose<Gate<Zero, Zero, pauli_x>, Gate<Zero, Zero, pauli_z>>,
                             Gate<Zero, Zero, pauli_z * pauli_x>>);
// A product that is the identity matrix on one state is that state's identity.
static_assert(
    std::is_same_v<Compose<Gate<Zero, One, pauli_x>, Gate<One, Zero, pauli_x>>, Identity<Zero>>);
static_assert(
    std::is_same_v<Compose<Identity<Zero>, Gate<Zero, One, pauli_x>>, Gate<Zero, One, pauli_x>>);

// Unitarity takes the complex conjugate: the phase gate S is unitary, S S is Z.
static_assert(is_unitary(phase_i) && phase_i * phase_i == pauli_z);
static_assert(!is_unitary(real_matrix(1, 1, 0, 1)));
static_assert(Gate<Zero, One, pauli_x>::valid && Gate<One, One, phase_i>::valid);
static_assert(!Gate<Zero, Zero, pauli_x>::valid);

// Measuring reads the certain outcome off the diagonal; a state without one has none.
static_assert(certain_outcome(basis_state(0)) == 0 && certain_outcome(basis_state(1)) == 1);
static_assert(certain_outcome(real_matrix(0, 0, 0, 0)) == -1);

// A gate goes to the function on the basis state it produces; a superposition produces none.
static_assert(basis_image(pauli_x, 0) == 1 && basis_image(pauli_x, 1) == 0);
static_assert(basis_image(phase_i, 1) == 1);
static_assert(basis_image(real_matrix(1, -1, 1, 1), 0) == -1);
static_assert(basis_image(pauli_x, 2) == -1);

template <class S> using Outcome = Classical::Number<certain_outcome(S::density)>;
static_assert(
    std::is_same_v<MeasuredFunction<Outcome, Gate<Zero, One, pauli_x>>, Classical::ZeroToOne>);
static_assert(std::is_same_v<MeasuredFunction<Outcome, Gate<One, One, phase_i>>,
                             Identity<Classical::Number<1>>>);

// Classical functions compose by their ends.
static_assert(std::is_same_v<Compose<Classical::ZeroToOne, Classical::OneToZero>,
                             Identity<Classical::Number<0>>>);

} // namespace
