// SPDX-License-Identifier: MIT
// Must not compile: a morphism that names no source is no morphism of a category. The one error
// names it and the member it lacks.

#include "category/category.hpp"

struct Point {
    struct composition {
        template <class F, class G> using compose = F;
    };
};
struct Sourceless {
    using target = Point;
};
using Broken = Tarvelic::Category<Tarvelic::TypeList<Point>, Tarvelic::TypeList<Sourceless>>;
constexpr bool valid = Broken::valid;
