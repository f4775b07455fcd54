// SPDX-License-Identifier: MIT
// Must not compile: a category whose composition is not associative, checked with law_holds, so
// that the compiler's message names the triple that does not associate.

#include "category/category.hpp"

#include <type_traits>

struct Skewed;
struct E {
    using source = Skewed;
    using target = Skewed;
};
struct F {
    using source = Skewed;
    using target = Skewed;
};
// e then e is f, f then anything is f, e then f is e: closed, but (e e) e = f e = f, while
// e (e e) = e f = e.
template <class M> constexpr bool is_identity = std::is_same_v<M, Tarvelic::Identity<Skewed>>;
struct Skewed {
    struct composition {
        template <class G, class H>
        using compose = std::conditional_t<
            is_identity<G>, H,
            std::conditional_t<
                is_identity<H>, G,
                std::conditional_t<std::is_same_v<G, E> && std::is_same_v<H, F>, E, F>>>;
    };
};
using Skew = Tarvelic::Category<Tarvelic::TypeList<Skewed>, Tarvelic::TypeList<E, F>>;
static_assert(Tarvelic::law_holds<Skew::failure>);
