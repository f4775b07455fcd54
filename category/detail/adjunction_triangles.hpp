// SPDX-License-Identifier: MIT
#pragma once

// The triangle identities of an adjunction over the tables of C and D, one constexpr walk for
// both times: F(eta_X) then eps_F(X) = id_F(X) for each object X of C in number order, then
// eta_G(Y) then G(eps_Y) = id_G(Y) for each object Y of D. Asked where F and G are functors and
// every component runs between the objects it must (unit eta_X: X -> G(F(X)), counit
// eps_Y: F(G(Y)) -> Y), so that every composite walked has ends that meet.

#include "../adjunction_verdict.hpp"
#include "functor_table.hpp"
#include "law_table.hpp"

#include <cstddef>

namespace Tarvelic::detail {

// The two functors over the tables of C (S) and D (T), and the components of unit and counit.
template <class S, class T> struct AdjunctionTableOf {
    FunctorTableOf<S, T> left;
    FunctorTableOf<T, S> right;
    const std::size_t* unit = nullptr;
    const std::size_t* counit = nullptr;
};

template <class S, class T>
constexpr TriangleFailure first_left_triangle_failure(const AdjunctionTableOf<S, T>& a)
{
    const S& c = *a.left.source;
    const T& d = *a.left.target;
    for (std::size_t x = 0; x < c.object_count; ++x) {
        const std::size_t fx = a.left.object_image[x];
        const std::size_t first = a.left.morphism_image[a.unit[x]];
        const std::size_t second = a.counit[fx];
        const std::size_t composite = d.composite_of(first, second);
        if (composite != d.identity[fx]) {
            return {TriangleLaw::left_triangle, x, first, second, composite, d.identity[fx]};
        }
    }
    return {TriangleLaw::left_triangle, no_object};
}

template <class S, class T>
constexpr TriangleFailure first_right_triangle_failure(const AdjunctionTableOf<S, T>& a)
{
    const S& c = *a.left.source;
    const T& d = *a.left.target;
    for (std::size_t y = 0; y < d.object_count; ++y) {
        const std::size_t gy = a.right.object_image[y];
        const std::size_t first = a.unit[gy];
        const std::size_t second = a.right.morphism_image[a.counit[y]];
        const std::size_t composite = c.composite_of(first, second);
        if (composite != c.identity[gy]) {
            return {TriangleLaw::right_triangle, y, first, second, composite, c.identity[gy]};
        }
    }
    return {TriangleLaw::right_triangle, no_object};
}

// Both triangles, each asked whatever the other's verdict; the failure named is the first.
template <class S, class T>
constexpr TriangleVerdict decide_triangles(const AdjunctionTableOf<S, T>& a)
{
    TriangleVerdict verdict;
    verdict.valid = true;
    const TriangleFailure failures[2] = {first_left_triangle_failure(a),
                                         first_right_triangle_failure(a)};
    for (std::size_t i = 0; i < 2; ++i) {
        const bool holds = failures[i].object == no_object;
        verdict.laws[i] = holds ? LawVerdict::holds : LawVerdict::fails;
        if (!holds && verdict.valid) {
            verdict.valid = false;
            verdict.failure = failures[i];
        }
    }
    return verdict;
}

} // namespace Tarvelic::detail
