// SPDX-License-Identifier: MIT
#pragma once

// The quantum side of the model: states as density matrices, and gates between them that carry
// their unitary matrix. A gate is determined by its two states and its matrix, so the composite
// of two gates is simply the gate of the matrix product, which is the identity where that product
// is the identity matrix on one state.

#include "category/morphism.hpp"
#include "category/names.hpp"
#include "quantum/matrix.hpp"

#include <string_view>

#include <type_traits>

namespace Quantum {

struct GateComposition;

// A state is meant to be named, `struct Zero : State<basis_state(0)> {};`, so that a diagnostic
// says Zero instead of spelling out its matrix. Its category checks that it is a density matrix.
template <Matrix Density> struct State {
    static constexpr Matrix density = Density;
    static constexpr bool valid = is_density_matrix(Density);
    using composition = GateComposition;
};

// The density matrix of the basis state |k><k|.
constexpr Matrix basis_state(int k)
{
    return k == 0 ? real_matrix(1, 0, 0, 0) : real_matrix(0, 0, 0, 1);
}

// A matrix in words, row by row: [[0, 1], [1, 0]], with entries such as 2, -i and 1+2i.
constexpr void say_matrix(Tarvelic::Words& words, const Matrix& m)
{
    words << "[";
    for (int row = 0; row < 2; ++row) {
        words << (row == 0 ? "[" : ", [");
        for (int column = 0; column < 2; ++column) {
            const Gaussian z = m.entry[row][column];
            words << (column == 0 ? "" : ", ");
            if (z.re != 0 || z.im == 0) {
                words << z.re;
            }
            if (z.im != 0) {
                words << (z.im < 0 ? "-" : (z.re != 0 ? "+" : ""));
                if (z.im != 1 && z.im != -1) {
                    // The magnitude, whole even for the least int.
                    words << (z.im < 0 ? -static_cast<std::intmax_t>(z.im) : z.im);
                }
                words << "i";
            }
        }
        words << "]";
    }
    words << "]";
}

template <class Source, class Target, Matrix U> struct Gate {
    using source = Source;
    using target = Target;
    static constexpr Matrix unitary = U;
    // Unitary, and taking its source state to its target state: U rho U-dagger is the target.
    static constexpr bool valid = unitary_takes(U, Source::density, Target::density);

    // Named by its states and its matrix, the same under every compiler.
    static constexpr void say(Tarvelic::Words& words)
    {
        words << "Quantum::Gate<" << Tarvelic::name_of<Source>() << ", "
              << Tarvelic::name_of<Target>() << ", ";
        say_matrix(words, U);
        words << ">";
    }
    static constexpr std::string_view name = Tarvelic::text_of<Gate>();
};

// The composite of two gates whose matrix product has an entry beyond int, or of such a composite
// and another morphism; it has no matrix, and is no gate. The entries of unitaries are 0 or units,
// and so are those of their products, so only a gate that is not unitary leads here, and a
// category that lists one fails already for that gate. Composed further, the product might come
// back within int (a shear and its inverse), which this composite no longer knows.
template <class Source, class Target> struct OversizeComposite {
    using source = Source;
    using target = Target;
    static constexpr bool valid = false;
};

template <class Morphism> constexpr Matrix matrix_of = Morphism::unitary;
template <class Object> constexpr Matrix matrix_of<Tarvelic::Identity<Object>> = identity_matrix;

template <class Morphism> constexpr bool has_matrix = true;
template <class Source, class Target>
constexpr bool has_matrix<OversizeComposite<Source, Target>> = false;

template <class Source, class Target, Matrix U>
using GateFor = std::conditional_t<std::is_same_v<Source, Target> && U == identity_matrix,
                                   Tarvelic::Identity<Source>, Gate<Source, Target, U>>;

namespace detail {

// F first, so its matrix acts first: the product is U_G U_F.
template <class F, class G> constexpr Product composite_product()
{
    if constexpr (has_matrix<F> && has_matrix<G>) {
        return product(matrix_of<G>, matrix_of<F>);
    } else {
        return {{}, false};
    }
}

// A class rather than an alias: g++ 12 crashes on an alias that hands a dependent member of the
// product on to GateFor.
template <class Source, class Target, Product P> struct GateOfProduct {
    using type = OversizeComposite<Source, Target>;
};

template <class Source, class Target, Product P>
requires(P.fits) struct GateOfProduct<Source, Target, P> {
    using type = GateFor<Source, Target, P.matrix>;
};

} // namespace detail

struct GateComposition {
    template <class F, class G>
    using compose = typename detail::GateOfProduct<typename F::source, typename G::target,
                                                   detail::composite_product<F, G>()>::type;
};

// The outcome that measuring in the basis gives with certainty: the k whose probability
// rho[k][k] is 1; -1 where no outcome is certain, or the matrix is no density matrix and so has
// no probabilities to read.
constexpr int certain_outcome(const Matrix& density)
{
    if (!is_density_matrix(density)) {
        return -1;
    }
    for (int k = 0; k < 2; ++k) {
        if (density.entry[k][k] == Gaussian{1, 0}) {
            return k;
        }
    }
    return -1;
}

// The basis state that U takes |k> to, up to a phase: the one row of column k that is not zero;
// -1 where U takes |k> to a superposition, or k is no basis state.
constexpr int basis_image(const Matrix& u, int k)
{
    if (k < 0 || k > 1) {
        return -1;
    }
    const bool to_zero = u.entry[0][k] != Gaussian{0, 0};
    const bool to_one = u.entry[1][k] != Gaussian{0, 0};
    return to_zero == to_one ? -1 : (to_zero ? 0 : 1);
}

// The basis state that a morphism takes |k> to; -1 for a composite beyond int, which has no
// matrix to read it from.
template <class Morphism> constexpr int basis_image_of(int k)
{
    if constexpr (has_matrix<Morphism>) {
        return basis_image(matrix_of<Morphism>, k);
    } else {
        return -1;
    }
}

} // namespace Quantum
