// SPDX-License-Identifier: MIT
// Must not compile: a composition rule that gives the pairs with an identity and no others, four
// pairs whose ends meet. The one error names the first, loop then loop, and counts the other
// three.

#include "category/category.hpp"

struct Dot;
struct Loop {
    using source = Dot;
    using target = Dot;
};
struct Other {
    using source = Dot;
    using target = Dot;
};
using Id = Tarvelic::Identity<Dot>;
template <class F, class G> struct Table;
template <class G> struct Table<Id, G> {
    using type = G;
};
template <class F> struct Table<F, Id> {
    using type = F;
};
template <> struct Table<Id, Id> {
    using type = Id;
};
struct Dot {
    struct composition {
        template <class F, class G> using compose = typename Table<F, G>::type;
    };
};
using Broken = Tarvelic::Category<Tarvelic::TypeList<Dot>, Tarvelic::TypeList<Loop, Other>>;
constexpr bool valid = Broken::valid;
