#pragma once

// Exact 2x2 matrices over the Gaussian integers, enough for density matrices of basis states and
// for gates such as the Pauli matrices. They are structural types, so a matrix can be a template
// argument: a state or a gate carries its matrix in its type.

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

constexpr Matrix operator*(const Matrix& a, const Matrix& b)
{
    Matrix product{};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            product.entry[row][column] =
                a.entry[row][0] * b.entry[0][column] + a.entry[row][1] * b.entry[1][column];
        }
    }
    return product;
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

constexpr bool is_unitary(const Matrix& u)
{
    return u * adjoint(u) == identity_matrix;
}

constexpr Gaussian operator-(Gaussian a, Gaussian b)
{
    return {a.re - b.re, a.im - b.im};
}

constexpr Gaussian determinant(const Matrix& a)
{
    return a.entry[0][0] * a.entry[1][1] - a.entry[0][1] * a.entry[1][0];
}

// Hermitian, of trace 1 and positive semidefinite. A Hermitian 2x2 matrix is positive
// semidefinite exactly when its diagonal and its determinant, all real, are not negative.
constexpr bool is_density_matrix(const Matrix& rho)
{
    return rho == adjoint(rho) && rho.entry[0][0] + rho.entry[1][1] == Gaussian{1, 0} &&
           rho.entry[0][0].re >= 0 && rho.entry[1][1].re >= 0 && determinant(rho).re >= 0;
}

} // namespace Quantum
