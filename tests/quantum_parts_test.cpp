// Compile-time facts about the parts the built-in model is made of, where the built-in model
// itself cannot tell a fault: its two gates are each other's inverse and the same matrix.

#include "category/morphism.hpp"
#include "quantum/classical_functions.hpp"
#include "quantum/measurement.hpp"
#include "quantum/quantum_gates.hpp"

#include <cstddef>
#include <type_traits>

namespace {

// The index of the first case that fails its check, or -1: a failing assertion shows which.
template <class Case, std::size_t Count, class Check>
constexpr int first_failing(const Case (&cases)[Count], Check check)
{
    for (std::size_t index = 0; index < Count; ++index) {
        if (!check(cases[index])) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

using namespace Quantum;
using Tarvelic::Compose;
using Tarvelic::Identity;

struct Zero : State<basis_state(0)> {};
struct One : State<basis_state(1)> {};
constexpr Matrix pauli_x = real_matrix(0, 1, 1, 0);
constexpr Matrix pauli_z = real_matrix(1, 0, 0, -1);
constexpr Matrix phase_i = {{{{1, 0}, {0, 0}}, {{0, 0}, {0, 1}}}};
// iY: real, but not symmetric.
constexpr Matrix i_pauli_y = real_matrix(0, 1, -1, 0);
// The bit flip with a phase i on its first row, and on its second: complex and not symmetric.
constexpr Matrix flip_phase_first = {{{{0, 0}, {0, 1}}, {{1, 0}, {0, 0}}}};
constexpr Matrix flip_phase_second = {{{{0, 0}, {1, 0}}, {{0, 1}, {0, 0}}}};

// The entries in reading order, row by row.
static_assert(real_matrix(1, 2, 3, 4).entry[0][1] == Gaussian{2, 0} &&
              real_matrix(1, 2, 3, 4).entry[1][0] == Gaussian{3, 0});
static_assert(Gaussian{0, 1} * Gaussian{0, 1} == Gaussian{-1, 0} &&
              Gaussian{1, 2} * Gaussian{3, -1} == Gaussian{5, 5});
static_assert(Gaussian{1, 2} - Gaussian{3, -1} == Gaussian{-2, 3});

// The adjoint transposes and conjugates.
static_assert(adjoint(flip_phase_first) == Matrix{{{{0, 0}, {1, 0}}, {{0, -1}, {0, 0}}}});
static_assert(adjoint(i_pauli_y) == real_matrix(0, -1, 1, 0));
static_assert(determinant(real_matrix(1, 2, 3, 4)) == Gaussian{-2, 0});

// The first gate acts first: X then Z is the matrix ZX, which is not XZ.
static_assert(pauli_z * pauli_x != pauli_x * pauli_z);
static_assert(std::is_same_v<Compose<Gate<Zero, Zero, pauli_x>, Gate<Zero, Zero, pauli_z>>,
                             Gate<Zero, Zero, pauli_z * pauli_x>>);
// A product that is the identity matrix on one state is that state's identity.
static_assert(
    std::is_same_v<Compose<Gate<Zero, One, pauli_x>, Gate<One, Zero, pauli_x>>, Identity<Zero>>);
static_assert(
    std::is_same_v<Compose<Identity<Zero>, Gate<Zero, One, pauli_x>>, Gate<Zero, One, pauli_x>>);
// The identity matrix between two states is a gate: only a state's own is its identity.
static_assert(std::is_same_v<Compose<Gate<Zero, Zero, pauli_x>, Gate<Zero, One, pauli_x>>,
                             Gate<Zero, One, identity_matrix>>);

// Unitarity takes the complex conjugate: the phase gate S is unitary, S S is Z.
static_assert(is_unitary(phase_i) && phase_i * phase_i == pauli_z);
static_assert(!is_unitary(real_matrix(1, 1, 0, 1)));
static_assert(Gate<Zero, One, pauli_x>::valid && Gate<One, One, phase_i>::valid);
static_assert(!Gate<Zero, Zero, pauli_x>::valid);

// Gates with complex or non-symmetric matrices: unitary, taking each basis state to the other,
// and composing in the order they act. Z then iY is the matrix iY Z = -X; iY then Z is Z iY = X.
static_assert(is_unitary(i_pauli_y) && is_unitary(flip_phase_first) &&
              is_unitary(flip_phase_second));
static_assert(Gate<Zero, One, i_pauli_y>::valid && Gate<One, Zero, i_pauli_y>::valid);
static_assert(Gate<Zero, One, flip_phase_first>::valid && Gate<One, Zero, flip_phase_first>::valid);
static_assert(Gate<Zero, One, flip_phase_second>::valid &&
              Gate<One, Zero, flip_phase_second>::valid);
static_assert(!Gate<Zero, Zero, i_pauli_y>::valid);
static_assert(std::is_same_v<Compose<Gate<Zero, Zero, pauli_z>, Gate<Zero, One, i_pauli_y>>,
                             Gate<Zero, One, real_matrix(0, -1, -1, 0)>>);
static_assert(std::is_same_v<Compose<Gate<Zero, One, i_pauli_y>, Gate<One, One, pauli_z>>,
                             Gate<Zero, One, pauli_x>>);
// The phases on the two rows make the composite Z, not the identity, and (iY)(iY) is -I.
static_assert(
    std::is_same_v<Compose<Gate<Zero, One, flip_phase_first>, Gate<One, Zero, flip_phase_second>>,
                   Gate<Zero, Zero, pauli_z>>);
static_assert(std::is_same_v<Compose<Gate<Zero, One, i_pauli_y>, Gate<One, Zero, i_pauli_y>>,
                             Gate<Zero, Zero, real_matrix(-1, 0, 0, -1)>>);

// Density matrices: Hermitian, of trace 1, positive semidefinite; each condition on its own.
static_assert(is_density_matrix(basis_state(0)) && is_density_matrix(basis_state(1)));
static_assert(Zero::valid && One::valid && !State<real_matrix(1, 0, 0, 5)>::valid);
struct DensityCase {
    Matrix rho;
    bool density;
};
constexpr DensityCase density_cases[] = {
    {real_matrix(1, 0, 0, 5), false},                       // trace 6
    {real_matrix(0, 0, 0, 0), false},                       // trace 0
    {real_matrix(1, 7, 0, 3), false},                       // not Hermitian, trace 4
    {real_matrix(1, 2, 0, 0), false},                       // trace 1, not symmetric
    {Matrix{{{{1, 0}, {0, 1}}, {{0, 1}, {0, 0}}}}, false},  // symmetric, not Hermitian
    {Matrix{{{{1, 0}, {0, 1}}, {{0, -1}, {0, 0}}}}, false}, // Hermitian, determinant -1
    {real_matrix(2, 0, 0, -1), false},                      // a negative diagonal entry
    {real_matrix(-1, 0, 0, 2), false},                      // the other one
    {real_matrix(1, 1, 1, 0), false},                       // determinant -1
    {Matrix{{{{1, 1}, {0, 0}}, {{0, 0}, {0, 0}}}}, false},  // a complex diagonal entry
    {Matrix{{{{0, 0}, {0, 0}}, {{0, 0}, {1, 0}}}}, true},   // |1><1|, written out
};
static_assert(first_failing(density_cases, [](const DensityCase& c) {
                  return is_density_matrix(c.rho) == c.density;
              }) == -1);

// Measuring reads the certain outcome off the diagonal of a density matrix; a matrix that is
// none, or a state without a certain outcome, has none.
// Each outcome is read at its own place on the diagonal, and a 1 at either place of a matrix
// that is no density matrix is no outcome.
struct OutcomeCase {
    Matrix rho;
    int outcome;
};
constexpr OutcomeCase outcome_cases[] = {
    {basis_state(0), 0},
    {basis_state(1), 1},
    {Matrix{{{{0, 0}, {0, 0}}, {{0, 0}, {1, 0}}}}, 1}, // |1><1|, written out
    {real_matrix(0, 0, 0, 0), -1},
    {real_matrix(1, 0, 0, 5), -1},
    {real_matrix(5, 0, 0, 1), -1},
    {real_matrix(1, 7, 0, 3), -1},
    {real_matrix(3, 0, 7, 1), -1},
    {real_matrix(1, 1, 1, 0), -1}, // Hermitian, trace 1, determinant -1
    {real_matrix(0, 1, 1, 1), -1},
    {Matrix{{{{1, 0}, {0, 1}}, {{0, -1}, {0, 0}}}}, -1},
    {Matrix{{{{0, 0}, {0, -1}}, {{0, 1}, {1, 0}}}}, -1},
};
static_assert(first_failing(outcome_cases, [](const OutcomeCase& c) {
                  return certain_outcome(c.rho) == c.outcome;
              }) == -1);

// A gate goes to the function on the basis state it produces; a superposition produces none.
static_assert(basis_image(pauli_x, 0) == 1 && basis_image(pauli_x, 1) == 0);
static_assert(basis_image(phase_i, 1) == 1);
static_assert(basis_image(flip_phase_first, 0) == 1 && basis_image(flip_phase_first, 1) == 0);
static_assert(basis_image(flip_phase_second, 0) == 1 && basis_image(flip_phase_second, 1) == 0);
static_assert(basis_image(i_pauli_y, 0) == 1 && basis_image(i_pauli_y, 1) == 0);
static_assert(basis_image(real_matrix(1, -1, 1, 1), 0) == -1);
static_assert(basis_image(pauli_x, 2) == -1);
// Of a matrix that is not unitary the column still decides; a column of zeros goes nowhere.
static_assert(basis_image(real_matrix(1, 1, 0, 1), 0) == 0 &&
              basis_image(real_matrix(0, 1, 0, 1), 0) == -1);
// The image of |k> is column k, not row k: each matrix's row k would give another answer, with
// a real or an imaginary entry at either row of the column.
struct ImageCase {
    Matrix u;
    int k;
    int image;
};
constexpr ImageCase image_cases[] = {
    {real_matrix(1, 1, 0, 1), 1, -1},                     // row 1 would go to 1
    {real_matrix(1, 0, 1, 1), 1, 1},                      // row 1 is a superposition
    {real_matrix(0, 1, 0, 0), 1, 0},                      // row 1 is zeros
    {real_matrix(0, 0, 1, 0), 1, -1},                     // row 1 would go to 0
    {Matrix{{{{0, 0}, {0, 1}}, {{0, 0}, {0, 0}}}}, 1, 0}, // i at row 0
    {Matrix{{{{0, 0}, {0, 0}}, {{0, 1}, {0, 0}}}}, 1, -1},
    {Matrix{{{{0, 0}, {0, 0}}, {{0, -1}, {0, 1}}}}, 1, 1}, // i at row 1, -i beside it
    {Matrix{{{{0, 0}, {0, 0}}, {{0, -1}, {0, 1}}}}, 0, 1},
    {Matrix{{{{0, 0}, {0, -1}}, {{0, 0}, {0, 0}}}}, 0, -1}, // row 0 would go to 1
    {real_matrix(1, 0, 0, 1), -1, -1},                      // no basis state
};
static_assert(first_failing(image_cases, [](const ImageCase& c) {
                  return basis_image(c.u, c.k) == c.image;
              }) == -1);

template <class S> using Outcome = Classical::Number<certain_outcome(S::density)>;
static_assert(
    std::is_same_v<MeasuredFunction<Outcome, Gate<Zero, One, pauli_x>>, Classical::ZeroToOne>);
static_assert(std::is_same_v<MeasuredFunction<Outcome, Gate<One, One, phase_i>>,
                             Identity<Classical::Number<1>>>);
static_assert(std::is_same_v<MeasuredFunction<Outcome, Gate<One, Zero, flip_phase_first>>,
                             Classical::OneToZero>);

// Classical functions compose by their ends.
static_assert(std::is_same_v<Compose<Classical::ZeroToOne, Classical::OneToZero>,
                             Identity<Classical::Number<0>>>);

} // namespace
