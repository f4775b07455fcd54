#pragma once

// The quantum side of the model: states as density matrices, and gates between them that carry
// their unitary matrix. A gate is determined by its two states and its matrix, so the composite
// of two gates is simply the gate of the matrix product, which is the identity where that product
// is the identity matrix on one state.

#include "category/morphism.hpp"
#include "quantum/matrix.hpp"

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

template <class Source, class Target, Matrix U> struct Gate {
    using source = Source;
    using target = Target;
    static constexpr Matrix unitary = U;
    // Unitary, and taking its source state to its target state: U rho U-dagger is the target.
    static constexpr bool valid = unitary_takes(U, Source::density, Target::density);
};

template <class Morphism> constexpr Matrix matrix_of = Morphism::unitary;
template <class Object> constexpr Matrix matrix_of<Tarvelic::Identity<Object>> = identity_matrix;

template <class Source, class Target, Matrix U>
using GateFor = std::conditional_t<std::is_same_v<Source, Target> && U == identity_matrix,
                                   Tarvelic::Identity<Source>, Gate<Source, Target, U>>;

struct GateComposition {
    // F first, so its matrix acts first: the product is U_G U_F.
    template <class F, class G>
    using compose = GateFor<typename F::source, typename G::target, matrix_of<G> * matrix_of<F>>;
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

} // namespace Quantum
