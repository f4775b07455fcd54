// SPDX-License-Identifier: MIT
// Must not compile: a functor whose object map gives no type for an object of the source, and
// whose morphism map gives none either. The one error names the object map and the object; the
// morphism map, asked of what the objects' images presuppose, and the laws add none of their own.

#include "category/category.hpp"
#include "category/functor.hpp"

struct Dot;
struct Dot {
    struct composition {
        template <class F, class G> using compose = F;
    };
};
using Point = Tarvelic::Category<Tarvelic::TypeList<Dot>, Tarvelic::TypeList<>>;
template <class A> using ObjectImage = typename A::image;
template <class M> using MorphismImage = typename M::image;
using Broken = Tarvelic::Functor<Point, Point, ObjectImage, MorphismImage>;
constexpr bool valid = Broken::valid;
