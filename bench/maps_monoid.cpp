// SPDX-License-Identifier: MIT
// The maps on POINTS points as a one-object category of types (256 morphisms for four points),
// for bench/compile_cost.sh: the cost of the type front end on a monoid with few generators.

#include "category/category.hpp"

#include <cstddef>

#ifndef POINTS
#define POINTS 4
#endif

namespace {

constexpr std::size_t points = POINTS;
constexpr std::size_t maps = [] {
    std::size_t n = 1;
    for (std::size_t i = 0; i < points; ++i) {
        n *= points;
    }
    return n;
}();

// Map code c sends point i to digit i of c in base `points`.
constexpr std::size_t id_code = [] {
    std::size_t code = 0;
    for (std::size_t i = points; i-- > 0;) {
        code = code * points + i;
    }
    return code;
}();

struct Point;
template <std::size_t Code> struct Map {
    using source = Point;
    using target = Point;
    static constexpr std::size_t code = Code;
};
template <class M> constexpr std::size_t code_of = M::code;
template <> constexpr std::size_t code_of<Tarvelic::Identity<Point>> = id_code;
template <std::size_t Code> struct Named {
    using type = Map<Code>;
};
template <> struct Named<id_code> {
    using type = Tarvelic::Identity<Point>;
};

// The digits of every map, computed once.
struct Digits {
    std::size_t of[maps][points];
};
constexpr Digits digits = [] {
    Digits d{};
    for (std::size_t c = 0; c < maps; ++c) {
        for (std::size_t i = 0, rest = c; i < points; ++i, rest /= points) {
            d.of[c][i] = rest % points;
        }
    }
    return d;
}();
constexpr std::size_t then(std::size_t f, std::size_t g)
{
    std::size_t code = 0;
    for (std::size_t i = points; i-- > 0;) {
        code = code * points + digits.of[g][digits.of[f][i]];
    }
    return code;
}
struct Rule {
    template <class F, class G> using compose = typename Named<then(code_of<F>, code_of<G>)>::type;
};
struct Point {
    using composition = Rule;
};

template <std::size_t... Cs>
auto arrows(std::index_sequence<Cs...>) -> Tarvelic::Concat<
    std::conditional_t<Cs == id_code, Tarvelic::TypeList<>, Tarvelic::TypeList<Map<Cs>>>...>;
using Maps = Tarvelic::Category<Tarvelic::TypeList<Point>,
                                decltype(arrows(std::make_index_sequence<maps>{}))>;
static_assert(Maps::valid);

} // namespace

int main() {}
