// SPDX-License-Identifier: MIT
#pragma once

#include "category/morphism.hpp"

namespace Quantum {

// The witness that the quantum category is cartesian closed. Between any two of its objects there
// is exactly one gate, so any object can stand for a product or an exponential, and every
// morphism that the structure asks for is the one gate between its ends.
template <class C, class Terminal> struct CodiscreteWitness {
    template <class A, class B> using sole = typename C::template sole<A, B>;

    using terminal_object = Terminal;
    template <class A, class B> using product = A;
    template <class A, class B> using first = Tarvelic::Identity<A>;
    template <class A, class B> using second = sole<A, B>;
    template <class A, class B> using exponential = B;
    template <class A, class B> using evaluation = Tarvelic::Identity<B>;
    template <class X, class A, class B, class F> using curry = sole<X, B>;
    template <class X, class A, class B, class G> using uncurry = sole<X, B>;
};

} // namespace Quantum
