// SPDX-License-Identifier: MIT
#pragma once

// The classical side of the model: the values 0 and 1, each a one-element set, and the functions
// between them. There is exactly one function from one such set to another, so a function is
// determined by its ends, and from a value to itself it is the identity.

#include "category/by_ends.hpp"
#include "category/morphism.hpp"

namespace Classical {

template <class From, class To> struct Function {
    using source = From;
    using target = To;
};

template <class From, class To>
using FunctionBetween = Tarvelic::MorphismByEnds<Function, From, To>;

template <int Value> struct Number {
    static constexpr int value = Value;
    using composition = Tarvelic::CompositionByEnds<Function>;
};

using ZeroToOne = Function<Number<0>, Number<1>>;
using OneToZero = Function<Number<1>, Number<0>>;

} // namespace Classical
