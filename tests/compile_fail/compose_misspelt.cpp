// SPDX-License-Identifier: MIT
// Must not compile: an object whose composition rule spells `compose` otherwise gives no type for
// any pair. The one error names the object's rule, not each pair that it leaves without one.

#include "category/category.hpp"

struct Dot;
struct Loop {
    using source = Dot;
    using target = Dot;
};
struct Dot {
    struct composition {
        template <class F, class G> using compse = Loop;
    };
};
using Broken = Tarvelic::Category<Tarvelic::TypeList<Dot>, Tarvelic::TypeList<Loop>>;
constexpr bool valid = Broken::valid;
