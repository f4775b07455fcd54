// SPDX-License-Identifier: MIT
// Must not compile: a composition rule whose table has no entry for one pair whose ends meet, loop
// then loop. The one error names the pair, and the laws add none of their own.

#include "category/category.hpp"

struct Dot;
struct Loop {
    using source = Dot;
    using target = Dot;
};
using Id = Tarvelic::Identity<Dot>;
template <class F, class G> struct Table;
template <> struct Table<Id, Id> {
    using type = Id;
};
template <> struct Table<Id, Loop> {
    using type = Loop;
};
template <> struct Table<Loop, Id> {
    using type = Loop;
};
struct Dot {
    struct composition {
        template <class F, class G> using compose = typename Table<F, G>::type;
    };
};
using Broken = Tarvelic::Category<Tarvelic::TypeList<Dot>, Tarvelic::TypeList<Loop>>;
constexpr bool valid = Broken::valid;
