// SPDX-License-Identifier: MIT
#pragma once

// Exact 2x2 matrices over the Gaussian integers, enough for density matrices of basis states and
// for gates such as the Pauli matrices. They are structural types, so a matrix can be a template
// argument: a state or a gate carries its matrix in its type.
//
// An entry may be any pair of ints. The operators on entries, adjoint and determinant compute in
// int, for entries known to be small. What decides a verdict or a composite answers exactly for
// every int entry: it refuses entries too large to pass its test before it multiplies them, or
// computes in long long where it shows that the values fit, and `product` says where a product
// does not fit int.

#include <limits>
#include <stdexcept>

namespace Quantum {

struct Gaussian {
    int re;
    int im;
    friend constexpr bool operator==(Gaussian, Gaussian) = default;
};

constexpr Gaussian operator+(Gaussian a, Gaussian b)
{
    return {a.re + b.re, a.im + b.im};
}

constexpr Gaussian operator*(Gaussian a, Gaussian b)
{
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

constexpr Gaussian conjugate(Gaussian a)
{
    return {a.re, -a.im};
}

struct Matrix {
    Gaussian entry[2][2];
    friend constexpr bool operator==(const Matrix&, const Matrix&) = default;
};

constexpr Matrix real_matrix(int a, int b, int c, int d)
{
    return {{{{a, 0}, {b, 0}}, {{c, 0}, {d, 0}}}};
}

constexpr Matrix identity_matrix = real_matrix(1, 0, 0, 1);

// The product of two matrices, where every entry of it fits an int (`fits`); where one does not,
// `fits` is false and `matrix` is the zero matrix.
struct Product {
    Matrix matrix;
    bool fits;
    friend constexpr bool operator==(const Product&, const Product&) = default;
};

namespace detail {

// A long long, or none where a sum did not fit one; a sum with none is none.
struct Wide {
    long long value;
    bool fits;
};

constexpr Wide operator+(Wide a, Wide b)
{
    constexpr long long max = std::numeric_limits<long long>::max();
    constexpr long long min = std::numeric_limits<long long>::min();
    if (!a.fits || !b.fits || (b.value > 0 && a.value > max - b.value) ||
        (b.value < 0 && a.value < min - b.value)) {
        return {0, false};
    }
    return {a.value + b.value, true};
}

// A product of two ints, and its negative, lie in [-2^62, 2^62]: a long long holds them.
constexpr Wide times(int a, int b)
{
    return {static_cast<long long>(a) * b, true};
}

constexpr Wide minus_times(int a, int b)
{
    return {-(static_cast<long long>(a) * b), true};
}

struct WideGaussian {
    Wide re;
    Wide im;
};

constexpr WideGaussian operator+(WideGaussian a, WideGaussian b)
{
    return {a.re + b.re, a.im + b.im};
}

constexpr WideGaussian wide_product(Gaussian a, Gaussian b)
{
    return {times(a.re, b.re) + minus_times(a.im, b.im), times(a.re, b.im) + times(a.im, b.re)};
}

constexpr bool fits_int(Wide part)
{
    return part.fits && part.value >= std::numeric_limits<int>::min() &&
           part.value <= std::numeric_limits<int>::max();
}

} // namespace detail

// `fits` is exact. A product of two ints lies in [-(2^62 - 2^31), 2^62], so the real part of a
// Gaussian product, x y - z w, lies within 2^63 - 2^31 of 0, and the imaginary part, x w + z y, in
// [-(2^63 - 2^32), 2^63]: a long long holds every such part but 2^63. An entry of the product adds
// two parts of Gaussian products. Where one is 2^63, the entry is at least 2^63 - (2^63 - 2^31),
// which is 2^31; where the two fit and their sum does not, it is beyond long long. Either way it
// is beyond int.
constexpr Product product(const Matrix& a, const Matrix& b)
{
    Product result{{}, true};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            const detail::WideGaussian entry =
                detail::wide_product(a.entry[row][0], b.entry[0][column]) +
                detail::wide_product(a.entry[row][1], b.entry[1][column]);
            if (!detail::fits_int(entry.re) || !detail::fits_int(entry.im)) {
                return {{}, false};
            }
            result.matrix.entry[row][column] = {static_cast<int>(entry.re.value),
                                                static_cast<int>(entry.im.value)};
        }
    }
    return result;
}

// The product of matrices whose product fits int, as those of unitaries do; of any other two,
// no constant expression, and at run time an exception.
constexpr Matrix operator*(const Matrix& a, const Matrix& b)
{
    const Product result = product(a, b);
    if (!result.fits) {
        throw std::overflow_error("Quantum::Matrix: the product has an entry beyond int");
    }
    return result.matrix;
}

// The conjugate transpose, U-dagger.
constexpr Matrix adjoint(const Matrix& a)
{
    Matrix result{};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            result.entry[row][column] = conjugate(a.entry[column][row]);
        }
    }
    return result;
}

// Every real and imaginary part is -1, 0 or 1.
constexpr bool parts_within_one(const Matrix& a)
{
    for (const auto& row : a.entry) {
        for (const Gaussian& entry : row) {
            if (entry.re < -1 || entry.re > 1 || entry.im < -1 || entry.im > 1) {
                return false;
            }
        }
    }
    return true;
}

// U U-dagger = I says that the squared moduli re^2 + im^2 of each row's entries add up to 1. They
// are whole numbers, so each is 0 or 1, and no part of a unitary's entries is beyond -1..1. A
// matrix with such a part is refused before anything is multiplied, which leaves small products.
constexpr bool is_unitary(const Matrix& u)
{
    return parts_within_one(u) && u * adjoint(u) == identity_matrix;
}

constexpr Gaussian operator-(Gaussian a, Gaussian b)
{
    return {a.re - b.re, a.im - b.im};
}

constexpr Gaussian determinant(const Matrix& a)
{
    return a.entry[0][0] * a.entry[1][1] - a.entry[0][1] * a.entry[1][0];
}

// The diagonal real and the corners each other's conjugates, compared part by part: conjugating
// an imaginary part of INT_MIN gives no int.
constexpr bool is_hermitian(const Matrix& a)
{
    return a.entry[0][0].im == 0 && a.entry[1][1].im == 0 && a.entry[0][1].re == a.entry[1][0].re &&
           static_cast<long long>(a.entry[0][1].im) == -static_cast<long long>(a.entry[1][0].im);
}

// Hermitian, of trace 1 and positive semidefinite. A Hermitian 2x2 matrix [[a, b], [b*, d]] of
// trace 1 is positive semidefinite exactly when its determinant a d - |b|^2, which is real, is not
// negative: a d is then not negative either, so a and d take the sign of their sum. Whole a and d
// are then 0 and 1, so a d = 0 and b = 0. A part beyond -1..1 is therefore refused first, and the
// sum and the products after it are small.
constexpr bool is_density_matrix(const Matrix& rho)
{
    return parts_within_one(rho) && is_hermitian(rho) &&
           rho.entry[0][0].re + rho.entry[1][1].re == 1 && determinant(rho).re >= 0;
}

namespace detail {

// Plain long long arithmetic, for values that are shown to fit.
struct LongGaussian {
    long long re;
    long long im;
    friend constexpr bool operator==(LongGaussian, LongGaussian) = default;
};

struct LongMatrix {
    LongGaussian entry[2][2];
    friend constexpr bool operator==(const LongMatrix&, const LongMatrix&) = default;
};

constexpr LongMatrix widen(const Matrix& a)
{
    LongMatrix result{};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            result.entry[row][column] = {a.entry[row][column].re, a.entry[row][column].im};
        }
    }
    return result;
}

constexpr LongMatrix operator*(const LongMatrix& a, const LongMatrix& b)
{
    LongMatrix result{};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            for (int k = 0; k < 2; ++k) {
                const LongGaussian x = a.entry[row][k];
                const LongGaussian y = b.entry[k][column];
                result.entry[row][column].re += x.re * y.re - x.im * y.im;
                result.entry[row][column].im += x.re * y.im + x.im * y.re;
            }
        }
    }
    return result;
}

} // namespace detail

// U is unitary and takes rho to sigma: U rho U-dagger is sigma. The parts of a unitary are within
// -1..1, so those of U rho are at most 2 * 2 * 2^31 = 2^33 in size, and those of U rho U-dagger
// 2^35, whatever the int entries of rho: long long holds them, where int may not hold U rho.
constexpr bool unitary_takes(const Matrix& u, const Matrix& rho, const Matrix& sigma)
{
    return is_unitary(u) && detail::widen(u) * detail::widen(rho) * detail::widen(adjoint(u)) ==
                                detail::widen(sigma);
}

} // namespace Quantum
