// SPDX-License-Identifier: MIT
// Compile-time facts about the parts the built-in model is made of, where the built-in model
// itself cannot tell a fault: its two gates are each other's inverse and the same matrix.

#include "category/category.hpp"
#include "category/functor.hpp"
#include "category/morphism.hpp"
#include "quantum/classical_functions.hpp"
#include "quantum/measurement.hpp"
#include "quantum/quantum_gates.hpp"

#include <cstddef>
#include <limits>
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
    {real_matrix(1, 1, 0, 0), false},                       // the same, with small parts
    {Matrix{{{{1, 0}, {0, 1}}, {{0, 1}, {0, 0}}}}, false},  // symmetric, not Hermitian
    {Matrix{{{{1, 0}, {0, 1}}, {{0, -1}, {0, 0}}}}, false}, // Hermitian, determinant -1
    {real_matrix(2, 0, 0, -1), false},                      // a negative diagonal entry
    {real_matrix(-1, 0, 0, 2), false},                      // the other one
    {real_matrix(1, 1, 1, 0), false},                       // determinant -1
    {Matrix{{{{1, 1}, {0, 0}}, {{0, 0}, {0, 0}}}}, false},  // a complex diagonal entry
    {Matrix{{{{1, 0}, {0, 0}}, {{0, 0}, {0, 1}}}}, false},  // the other one
    {Matrix{{{{0, 0}, {0, 0}}, {{0, 0}, {1, 0}}}}, true},   // |1><1|, written out
};
static_assert(first_failing(density_cases, [](const DensityCase& c) {
                  return is_density_matrix(c.rho) == c.density;
              }) == -1);

// Entries of any int. A unitary's parts, and a density matrix's, are within -1..1, so larger ones
// are refused before they are multiplied: 46341 is the least whose square is beyond int.
constexpr int int_max = std::numeric_limits<int>::max();
constexpr int int_min = std::numeric_limits<int>::min();
constexpr Matrix parts_of(int part)
{
    return {{{{part, part}, {part, part}}, {{part, part}, {part, part}}}};
}
// The bound, at each part of each entry: -1 and 1 are within it, -2 and 2 beyond.
static_assert([] {
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            for (int part : {-1, 1, -2, 2, int_min, int_max}) {
                Matrix real{};
                Matrix imaginary{};
                real.entry[row][column].re = part;
                imaginary.entry[row][column].im = part;
                const bool within = part == -1 || part == 1;
                if (parts_within_one(real) != within || parts_within_one(imaginary) != within) {
                    return false;
                }
            }
        }
    }
    return true;
}());
static_assert(!is_density_matrix(real_matrix(1, 46341, 46341, 0)));
static_assert(!State<real_matrix(1, 46341, 46341, 0)>::valid);
static_assert(!State<real_matrix(1, int_max, int_max, 0)>::valid);
static_assert(!is_unitary(real_matrix(46341, 0, 0, 1)) && !is_unitary(parts_of(int_max)));

constexpr DensityCase large_density_cases[] = {
    {real_matrix(0, 46341, 46341, 1), false},
    {Matrix{{{{1, 0}, {46341, 46341}}, {{46341, -46341}, {0, 0}}}}, false},
    {real_matrix(1, 46340, 46340, 0), false},
    {real_matrix(1, 2, 2, 0), false}, // the least beyond the bound
    {real_matrix(0, -2, -2, 1), false},
    {Matrix{{{{1, 0}, {0, 2}}, {{0, -2}, {0, 0}}}}, false},
    {real_matrix(1, int_max, int_max, 0), false},
    {real_matrix(1, int_min, int_min, 0), false},
    {Matrix{{{{1, 0}, {0, int_max}}, {{0, -int_max}, {0, 0}}}}, false}, // Hermitian
    {Matrix{{{{1, 0}, {0, int_min}}, {{0, int_min}, {0, 0}}}}, false},  // -INT_MIN is no int
    {Matrix{{{{0, 0}, {int_min, int_max}}, {{int_min, -int_max}, {1, 0}}}}, false},
    {real_matrix(int_max, 0, 0, int_min + 2), false}, // trace 1, without overflow
    {real_matrix(int_max, 0, 0, int_max), false},
    {real_matrix(int_min, 0, 0, int_min), false},
    {parts_of(int_max), false},
    {parts_of(int_min), false},
};
static_assert(first_failing(large_density_cases, [](const DensityCase& c) {
                  return is_density_matrix(c.rho) == c.density;
              }) == -1);

struct UnitaryCase {
    Matrix u;
    bool unitary;
};
constexpr UnitaryCase unitary_cases[] = {
    {real_matrix(46340, 0, 0, 1), false},
    {Matrix{{{{0, 0}, {46341, 46341}}, {{1, 0}, {0, 0}}}}, false},
    {real_matrix(2, 0, 0, 1), false}, // the least beyond the bound
    {real_matrix(0, 1, -2, 0), false},
    {Matrix{{{{1, 1}, {0, 0}}, {{0, 0}, {1, 0}}}}, false}, // 1 + i, of squared modulus 2
    {real_matrix(int_max, 0, 0, int_max), false},
    {real_matrix(int_min, 0, 0, int_min), false},
    {real_matrix(int_min, int_max, int_max, int_min), false},
    {parts_of(int_min), false},
    // Every unit in either place: -1, i and -i too.
    {Matrix{{{{0, 0}, {0, -1}}, {{0, 1}, {0, 0}}}}, true},
    {Matrix{{{{-1, 0}, {0, 0}}, {{0, 0}, {0, -1}}}}, true},
    {real_matrix(-1, 0, 0, -1), true},
};
static_assert(first_failing(unitary_cases, [](const UnitaryCase& c) {
                  return is_unitary(c.u) == c.unitary;
              }) == -1);

// A gate is unitary and takes its source to its target, whatever the entries of the two: the
// conjugation is exact where its first product is beyond int, as -1 times INT_MIN is.
static_assert(!Gate<Zero, Zero, real_matrix(46341, 0, 0, 1)>::valid);
static_assert(!Gate<Zero, One, parts_of(int_max)>::valid &&
              !Gate<One, Zero, parts_of(int_min)>::valid);
static_assert(!Gate<Zero, Zero, real_matrix(1, 0, 0, 2)>::valid); // not unitary, yet U rho U* = rho
struct MinMax : State<real_matrix(int_min, 0, 0, int_max)> {};
struct MaxMin : State<real_matrix(int_max, 0, 0, int_min)> {};
struct Corners : State<real_matrix(1, 46341, 46341, 0)> {};
struct NegativeCorners : State<real_matrix(1, -46341, -46341, 0)> {};
constexpr Matrix minus_i_phase = {{{{0, -1}, {0, 0}}, {{0, 0}, {1, 0}}}};
static_assert(Gate<MinMax, MaxMin, pauli_x>::valid && !Gate<MinMax, MinMax, pauli_x>::valid);
static_assert(Gate<MinMax, MinMax, real_matrix(-1, 0, 0, -1)>::valid);
static_assert(Gate<MinMax, MinMax, real_matrix(-1, 0, 0, 1)>::valid);
static_assert(Gate<MinMax, MinMax, minus_i_phase>::valid && Gate<MinMax, MinMax, phase_i>::valid);
static_assert(!Gate<MinMax, MinMax, parts_of(int_max)>::valid);
static_assert(Gate<Corners, NegativeCorners, pauli_z>::valid &&
              !Gate<Corners, Corners, pauli_z>::valid);
static_assert(Gate<Corners, Corners, real_matrix(-1, 0, 0, -1)>::valid);
static_assert(!Gate<State<real_matrix(0, int_min, int_min, 1)>, Zero, phase_i>::valid);

// Products: exact where every entry fits int, and said not to fit where one does not, however
// far beyond long long its terms go on the way. x = INT_MIN (1 + i) squares to 2^63 i.
constexpr Gaussian x = {int_min, int_min};
constexpr Gaussian y = {int_max, int_max};
constexpr Gaussian y_plus = {1 - int_max, -int_max}; // y + y_plus = 1
constexpr Gaussian z = {int_min, int_max};           // x z = (2^63 - 2^31) + 2^31 i
constexpr Gaussian zero = {0, 0};
constexpr Product none = {{}, false};
struct ProductCase {
    Matrix a;
    Matrix b;
    Product ab;
};
constexpr ProductCase product_cases[] = {
    // Row times column, in either part.
    {real_matrix(1, 2, 3, 4), real_matrix(5, 6, 7, 8), {real_matrix(19, 22, 43, 50), true}},
    {Matrix{{{{1, 2}, {0, 1}}, {{3, 0}, {0, 0}}}},
     Matrix{{{{1, 0}, {2, 0}}, {{0, 0}, {0, -1}}}},
     {Matrix{{{{1, 2}, {3, 4}}, {{3, 0}, {6, 0}}}}, true}},
    {real_matrix(46340, 0, 0, 1),
     real_matrix(46340, 0, 0, 1),
     {real_matrix(2147395600, 0, 0, 1), true}},
    {real_matrix(46341, 0, 0, 1), real_matrix(46341, 0, 0, 1), none},
    {identity_matrix, parts_of(int_min), {parts_of(int_min), true}},
    {parts_of(int_max), identity_matrix, {parts_of(int_max), true}},
    {real_matrix(int_min, int_max, int_max, int_min),
     identity_matrix,
     {real_matrix(int_min, int_max, int_max, int_min), true}},
    // Each bound of int, reached and passed, in either part.
    {real_matrix(-1, 0, 0, 1),
     real_matrix(int_min + 1, 0, 0, 1),
     {real_matrix(int_max, 0, 0, 1), true}},
    {real_matrix(-1, 0, 0, 1), real_matrix(int_min, 0, 0, 1), none},
    {real_matrix(int_max - 1, 1, 0, 0),
     real_matrix(1, 0, 1, 0),
     {real_matrix(int_max, 0, 0, 0), true}},
    {real_matrix(int_max, 1, 0, 0), real_matrix(1, 0, 1, 0), none},
    {real_matrix(int_min + 1, -1, 0, 0),
     real_matrix(1, 0, 1, 0),
     {real_matrix(int_min, 0, 0, 0), true}},
    {real_matrix(int_min, -1, 0, 0), real_matrix(1, 0, 1, 0), none},
    {Matrix{{{{0, int_max}, {0, 0}}, {zero, zero}}},
     Matrix{{{{1, 0}, zero}, {zero, zero}}},
     {Matrix{{{{0, int_max}, zero}, {zero, zero}}}, true}},
    {Matrix{{{{0, int_max}, {0, 1}}, {zero, zero}}}, real_matrix(1, 0, 1, 0), none},
    {Matrix{{{{0, int_min}, zero}, {zero, zero}}}, Matrix{{{{0, 1}, zero}, {zero, zero}}}, none},
    {Matrix{{{{0, int_min}, zero}, {zero, zero}}},
     Matrix{{{{0, -1}, zero}, {zero, zero}}},
     {real_matrix(int_min, 0, 0, 0), true}},
    // Terms beyond long long: 2^63 i, a sum of 2^64 - 2^32, and terms that cancel to x.
    {Matrix{{{x, zero}, {zero, zero}}}, Matrix{{{x, zero}, {zero, zero}}}, none},
    {Matrix{{{x, x}, {zero, zero}}}, Matrix{{{z, zero}, {z, zero}}}, none},
    {Matrix{{{x, x}, {zero, zero}}},
     Matrix{{{y, zero}, {y_plus, zero}}},
     {Matrix{{{x, zero}, {zero, zero}}}, true}},
    {parts_of(int_min), parts_of(int_min), none},
    {parts_of(int_max), parts_of(int_max), none},
    {parts_of(int_min), parts_of(int_max), none},
};
static_assert(first_failing(product_cases,
                            [](const ProductCase& c) { return product(c.a, c.b) == c.ab; }) == -1);

// Over every matrix of units, zeros and the extremes, each verdict is a constant expression and
// exact: the unitaries are the matrices with one unit in each row and column, and the density
// matrices are the two basis states.
constexpr Gaussian sweep_entries[] = {{0, 0},
                                      {1, 0},
                                      {-1, 0},
                                      {0, 1},
                                      {0, -1},
                                      {46341, 46341},
                                      {int_min, int_max},
                                      {int_max, int_min}};
constexpr bool is_unit(Gaussian a)
{
    return a == Gaussian{1, 0} || a == Gaussian{-1, 0} || a == Gaussian{0, 1} ||
           a == Gaussian{0, -1};
}
constexpr bool one_unit_each(const Matrix& a)
{
    const auto is_zero = [](Gaussian e) { return e == Gaussian{0, 0}; };
    const auto units_and_zeros = [&](Gaussian e, Gaussian f) {
        return (is_unit(e) && is_zero(f)) || (is_zero(e) && is_unit(f));
    };
    return units_and_zeros(a.entry[0][0], a.entry[0][1]) &&
           units_and_zeros(a.entry[1][0], a.entry[1][1]) &&
           units_and_zeros(a.entry[0][0], a.entry[1][0]) &&
           units_and_zeros(a.entry[0][1], a.entry[1][1]);
}
// A unitary takes |k> to the row of the unit in column k.
constexpr bool image_is_the_unit(const Matrix& u, int k)
{
    const int row = basis_image(u, k);
    return row >= 0 && is_unit(u.entry[row][k]);
}
constexpr bool sweep(Gaussian first)
{
    for (Gaussian b : sweep_entries) {
        for (Gaussian c : sweep_entries) {
            for (Gaussian d : sweep_entries) {
                const Matrix a = {{{first, b}, {c, d}}};
                const int outcome = a == basis_state(0) ? 0 : (a == basis_state(1) ? 1 : -1);
                const Product square = product(a, a);
                // A unitary U takes U to U U U-dagger = U.
                if (is_unitary(a) != one_unit_each(a) ||
                    unitary_takes(a, a, a) != one_unit_each(a) ||
                    is_density_matrix(a) != (outcome != -1) || certain_outcome(a) != outcome ||
                    (one_unit_each(a) && !(image_is_the_unit(a, 0) && image_is_the_unit(a, 1))) ||
                    product(identity_matrix, a) != Product{a, true} ||
                    (!square.fits && square != none)) {
                    return false;
                }
            }
        }
    }
    return true;
}
static_assert(sweep(sweep_entries[0]));
static_assert(sweep(sweep_entries[1]));
static_assert(sweep(sweep_entries[2]));
static_assert(sweep(sweep_entries[3]));
static_assert(sweep(sweep_entries[4]));
static_assert(sweep(sweep_entries[5]));
static_assert(sweep(sweep_entries[6]));
static_assert(sweep(sweep_entries[7]));

// The operator gives the product where it fits, and is no constant expression where it does not,
// rather than a wrong matrix.
template <Matrix A, Matrix B>
concept constant_product = requires
{
    typename std::integral_constant<bool, A * B == A>;
};
static_assert(constant_product<parts_of(int_max), identity_matrix>);
static_assert(!constant_product<real_matrix(46341, 0, 0, 1), real_matrix(46341, 0, 0, 1)>);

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
    {real_matrix(1, 46341, 46341, 0), -1},
    {real_matrix(0, 46341, 46341, 1), -1},
    {Matrix{{{{1, 0}, {0, int_min}}, {{0, int_min}, {0, 0}}}}, -1},
    {real_matrix(1, int_max, int_max, 0), -1},
    {parts_of(int_min), -1},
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

// A composite is the gate of the product where that fits int, and else a composite beyond int,
// which is no gate and stays one: composed further it is again one, and identities leave it.
template <Matrix U> using Loop = Gate<Zero, Zero, U>;
using Beyond = OversizeComposite<Zero, Zero>;
static_assert(
    std::is_same_v<Compose<Loop<real_matrix(46341, 0, 0, 1)>, Loop<real_matrix(46341, 0, 0, 1)>>,
                   Beyond>);
static_assert(
    std::is_same_v<Compose<Loop<real_matrix(46340, 0, 0, 1)>, Loop<real_matrix(46340, 0, 0, 1)>>,
                   Loop<real_matrix(2147395600, 0, 0, 1)>>);
static_assert(
    std::is_same_v<Compose<Identity<Zero>, Loop<parts_of(int_min)>>, Loop<parts_of(int_min)>>);
static_assert(
    std::is_same_v<Compose<Loop<parts_of(int_max)>, Identity<Zero>>, Loop<parts_of(int_max)>>);
static_assert(
    std::is_same_v<Compose<Loop<real_matrix(int_min, 0, 0, 1)>, Loop<real_matrix(-1, 0, 0, 1)>>,
                   Beyond>);
static_assert(
    std::is_same_v<Compose<Loop<real_matrix(-1, 0, 0, 1)>, Loop<real_matrix(int_min + 1, 0, 0, 1)>>,
                   Loop<real_matrix(int_max, 0, 0, 1)>>);
// The product is U_G U_F, which here is beyond int where U_F U_G is not.
static_assert(
    std::is_same_v<
        Compose<Loop<real_matrix(int_max, 0, int_max, 0)>, Loop<real_matrix(1, 1, 0, 0)>>, Beyond>);
static_assert(std::is_same_v<
              Compose<Loop<real_matrix(1, 1, 0, 0)>, Loop<real_matrix(int_max, 0, int_max, 0)>>,
              Loop<real_matrix(int_max, int_max, int_max, int_max)>>);
static_assert(
    std::is_same_v<Compose<Beyond, Gate<Zero, One, pauli_x>>, OversizeComposite<Zero, One>>);
static_assert(
    std::is_same_v<Compose<Gate<One, Zero, pauli_x>, Beyond>, OversizeComposite<One, Zero>>);
static_assert(std::is_same_v<Compose<Beyond, Beyond>, Beyond>);
static_assert(std::is_same_v<Compose<Identity<Zero>, Beyond>, Beyond> &&
              std::is_same_v<Compose<Beyond, Identity<Zero>>, Beyond>);
static_assert(!Beyond::valid);
// It has no matrix, and so no basis image: measured, it goes to no value.
static_assert(basis_image_of<Beyond>(0) == -1 && basis_image_of<Gate<Zero, One, pauli_x>>(0) == 1 &&
              basis_image_of<Identity<One>>(1) == 1);
static_assert(std::is_same_v<MeasuredFunction<Outcome, OversizeComposite<Zero, One>>,
                             Classical::Function<Classical::Number<0>, Classical::Number<-1>>>);

// So every model of such states and gates gets its verdict.
using Stretch = Loop<real_matrix(46341, 0, 0, 1)>;
using Set01 = Tarvelic::Category<Tarvelic::TypeList<Classical::Number<0>, Classical::Number<1>>,
                                 Tarvelic::TypeList<Classical::ZeroToOne, Classical::OneToZero>>;
template <class M> using Measured = MeasuredFunction<Outcome, M>;
template <class Objects, class Arrows>
constexpr bool measured_validly =
    Tarvelic::Functor<Tarvelic::Category<Objects, Arrows>, Set01, Outcome, Measured>::valid;
static_assert(!Tarvelic::Category<Tarvelic::TypeList<Zero>, Tarvelic::TypeList<Stretch>>::valid);
static_assert(!measured_validly<Tarvelic::TypeList<Zero>, Tarvelic::TypeList<Stretch>>);
static_assert(!Tarvelic::Category<Tarvelic::TypeList<Zero, Corners>, Tarvelic::TypeList<>>::valid);
static_assert(!measured_validly<Tarvelic::TypeList<Zero, Corners>, Tarvelic::TypeList<>>);
static_assert(!Tarvelic::Category<Tarvelic::TypeList<MinMax, MaxMin>,
                                  Tarvelic::TypeList<Gate<MinMax, MaxMin, pauli_x>,
                                                     Gate<MaxMin, MinMax, pauli_x>>>::valid);
static_assert(Tarvelic::Category<
              Tarvelic::TypeList<Zero, One>,
              Tarvelic::TypeList<Gate<Zero, One, pauli_x>, Gate<One, Zero, pauli_x>>>::valid);

} // namespace
