// SPDX-License-Identifier: MIT
// Must not compile: a morphism that names no target is no morphism of a category, though the
// morphism before it is well formed. The one error names it and the member it lacks.

#include "category/category.hpp"

struct Point {
    struct composition {
        template <class F, class G> using compose = F;
    };
};
struct Loop {
    using source = Point;
    using target = Point;
};
struct Targetless {
    using source = Point;
};
using Broken = Tarvelic::Category<Tarvelic::TypeList<Point>, Tarvelic::TypeList<Loop, Targetless>>;
constexpr bool valid = Broken::valid;
