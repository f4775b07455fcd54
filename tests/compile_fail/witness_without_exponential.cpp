// SPDX-License-Identifier: MIT
// Must not compile: a witness that names no exponential object.

#include "category/cartesian_closed.hpp"
#include "category/category.hpp"

// Compose can answer F for every pair because the category lists no morphism besides the identity
// on Point.
struct Point {
    struct composition {
        template <class F, class G> using compose = F;
    };
};
using PointCategory = Tarvelic::Category<Tarvelic::TypeList<Point>, Tarvelic::TypeList<>>;
// Everything sits on Point and each morphism is its identity, which leaves the exponential as the
// one thing lacking.
struct NoExponential {
    using terminal_object = Point;
    template <class A, class B> using product = Point;
    template <class A, class B> using first = Tarvelic::Identity<Point>;
    template <class A, class B> using second = Tarvelic::Identity<Point>;
    template <class A, class B> using evaluation = Tarvelic::Identity<Point>;
    template <class X, class A, class B, class F> using curry = Tarvelic::Identity<Point>;
    template <class X, class A, class B, class G> using uncurry = Tarvelic::Identity<Point>;
};
// Reading a static member instantiates CartesianClosed for this witness; an alias alone would not.
constexpr bool closed = Tarvelic::CartesianClosed<PointCategory, NoExponential>::terminal;
