// SPDX-License-Identifier: MIT
// The gates of the quantum model, each a compile-time fact: which way a gate takes its source to
// its target, on matrices that are no density matrices, where the two ways differ; and a gate's
// name, entry by entry, zero entries too.

#include "quantum/quantum_gates.hpp"

#include <string_view>

namespace GateFacts {

using Quantum::Gaussian;
using Quantum::Matrix;

// The phase gate [[1, 0], [0, i]], whose adjoint is not itself, on [[1, 2], [3, 4]].
constexpr Matrix phase = {{{{1, 0}, {0, 0}}, {{0, 0}, {0, 1}}}};
constexpr Matrix source = Quantum::real_matrix(1, 2, 3, 4);
// U rho U-dagger, and U-dagger rho U, which a gate must not be taken for.
constexpr Matrix target = {{{{1, 0}, {0, -2}}, {{0, 3}, {4, 0}}}};
constexpr Matrix other_way = {{{{1, 0}, {0, 2}}, {{0, -3}, {4, 0}}}};
static_assert(Quantum::unitary_takes(phase, source, target));
static_assert(!Quantum::unitary_takes(phase, source, other_way));
// From source to target, not back.
static_assert(!Quantum::unitary_takes(phase, target, source));

// A gate checks the same way, from its source state to its target state.
struct Before : Quantum::State<source> {};
struct After : Quantum::State<target> {};
static_assert(Quantum::Gate<Before, After, phase>::valid &&
              !Quantum::Gate<After, Before, phase>::valid);

// A state named by itself, so that the names below are the matrices'.
struct P : Quantum::State<Quantum::basis_state(0)> {
    static constexpr std::string_view name = "p";
};
constexpr Matrix mixed = {{{{0, 0}, {0, -1}}, {{1, 2}, {0, 3}}}};
constexpr Matrix more = {{{{2, -1}, {-2, 0}}, {{0, 0}, {-1, 1}}}};
static_assert(Tarvelic::name_of<Quantum::Gate<P, P, phase>>() ==
              "Quantum::Gate<p, p, [[1, 0], [0, i]]>");
static_assert(Tarvelic::name_of<Quantum::Gate<P, P, mixed>>() ==
              "Quantum::Gate<p, p, [[0, -i], [1+2i, 3i]]>");
static_assert(Tarvelic::name_of<Quantum::Gate<P, P, more>>() ==
              "Quantum::Gate<p, p, [[2-i, -2], [0, -1+i]]>");

} // namespace GateFacts
