// SPDX-License-Identifier: MIT
// Must not compile: a functor whose morphism map gives no type for a morphism of the source, here
// the identity of the one object. The one error names the map and the morphism; the laws add
// none of their own.

#include "category/category.hpp"
#include "category/functor.hpp"

struct Dot;
struct Dot {
    struct composition {
        template <class F, class G> using compose = F;
    };
};
using Point = Tarvelic::Category<Tarvelic::TypeList<Dot>, Tarvelic::TypeList<>>;
template <class A> using Same = A;
template <class M> using Image = typename M::image;
using Broken = Tarvelic::Functor<Point, Point, Same, Image>;
constexpr bool valid = Broken::valid;
