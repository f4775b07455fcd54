// SPDX-License-Identifier: MIT
#pragma once

// The laws of a natural transformation and the constructions on transformations, decided on the
// tables of two categories: constexpr free functions called by the type front end
// (NaturalTransformation<...>) and by the data front ends alike. The laws take their items in
// these orders, so what each finds first is the first in that order:
//   components      by object of the source
//   squares         by morphism of the source, among its generators

#include "functor_table.hpp"
#include "law_table.hpp"

#include <cstddef>

namespace Tarvelic::detail {

// A family of components between two functors over the same tables: first is F, second G, and
// component[x] the morphism of the target given for object x of the source.
template <class S, class T> struct NaturalTableOf {
    FunctorTableOf<S, T> first;
    FunctorTableOf<S, T> second;
    const std::size_t* component = nullptr;
};
using NaturalTable = NaturalTableOf<LawTable, LawTable>;

// The first object x of the source whose component is no morphism of the target from F(x) to
// G(x); no_index where none. Asked where F and G are functors.
template <class S, class T>
constexpr std::size_t first_component_outside(const NaturalTableOf<S, T>& t)
{
    const T& u = *t.first.target;
    for (std::size_t x = 0; x < t.first.source->object_count; ++x) {
        const std::size_t a = t.component[x];
        if (a >= u.morphism_count || u.source[a] != t.first.object_image[x] ||
            u.target[a] != t.second.object_image[x]) {
            return x;
        }
    }
    return no_index;
}

// A morphism f: X -> Y of the source whose square does not commute: F(f) then a_Y is left,
// a_X then G(f) is right.
struct Uncommuting {
    std::size_t f = no_index;
    std::size_t left = no_index;
    std::size_t right = no_index;
    constexpr bool found() const { return f != no_index; }
};

// The first f in [first, last) with walked[f] whose square does not commute. Asked where F and G
// are functors and every component runs from F(X) to G(X), so both paths compose in the target.
// Walking the generators decides every square: an identity's square is a_X on both sides, and
// where the squares of f: X -> Y and g: Y -> Z commute, so does that of f then g:
// F(f then g) then a_Z = F(f) then (F(g) then a_Z) = F(f) then (a_Y then G(g))
// = (F(f) then a_Y) then G(g) = (a_X then G(f)) then G(g) = a_X then G(f then g); every other
// morphism is a composite of generators.
template <class S, class T>
constexpr Uncommuting first_square_uncommuting(const NaturalTableOf<S, T>& t, const bool* walked,
                                               std::size_t first, std::size_t last)
{
    const S& s = *t.first.source;
    const T& u = *t.first.target;
    for (std::size_t f = first; f < last; ++f) {
        if (!walked[f]) {
            continue;
        }
        const std::size_t left =
            u.composite_of(t.first.morphism_image[f], t.component[s.target[f]]);
        const std::size_t right =
            u.composite_of(t.component[s.source[f]], t.second.morphism_image[f]);
        if (left != right) {
            return {f, left, right};
        }
    }
    return {};
}

// What a functor does, as arrays, for the constructions: the image of each of object_count
// objects and of morphism_count morphisms. An entry past the next arrays read is said as none.
struct ImageArrays {
    const std::size_t* objects = nullptr;
    std::size_t object_count = 0;
    const std::size_t* morphisms = nullptr;
    std::size_t morphism_count = 0;
};

// image[i] of `count` images, no_index where i is none of them.
constexpr std::size_t image_at(const std::size_t* image, std::size_t count, std::size_t i)
{
    return i < count ? image[i] : no_index;
}

// "first then second": second(first(i)) for each of `count` entries of first.
constexpr void compose_images(const std::size_t* first, std::size_t count,
                              const std::size_t* second, std::size_t second_count,
                              std::size_t* into)
{
    for (std::size_t i = 0; i < count; ++i) {
        into[i] = image_at(second, second_count, first[i]);
    }
}

// The composite in t of f then g, no_index where either is none of its morphisms or their ends do
// not meet.
template <class E>
constexpr std::size_t composite_or_none(const LawTableOf<E>& t, std::size_t f, std::size_t g)
{
    if (f >= t.morphism_count || g >= t.morphism_count || t.target[f] != t.source[g]) {
        return no_index;
    }
    return t.composite_of(f, g);
}

// (a then b)_X = a_X then b_X, for `count` objects.
template <class E>
constexpr void vertical_components(const LawTableOf<E>& t, const std::size_t* a,
                                   const std::size_t* b, std::size_t count, std::size_t* into)
{
    for (std::size_t x = 0; x < count; ++x) {
        into[x] = composite_or_none(t, a[x], b[x]);
    }
}

// The identity of F(X) for each of `count` objects X, F(X) being object_image[X].
template <class E>
constexpr void identity_components(const LawTableOf<E>& t, const std::size_t* object_image,
                                   std::size_t count, std::size_t* into)
{
    for (std::size_t x = 0; x < count; ++x) {
        into[x] = image_at(t.identity, t.object_count, object_image[x]);
    }
}

// The horizontal composite of a: F => G (C -> D) and b: H => K (D -> E) at each of `count`
// objects X of C: into[X] = H(a_X) then b_G(X), checked against b_F(X) then K(a_X).
struct HorizontalInputs {
    const std::size_t* a = nullptr;
    std::size_t count = 0;
    const std::size_t* f_objects = nullptr;
    const std::size_t* g_objects = nullptr;
    const std::size_t* b = nullptr;
    std::size_t b_count = 0;
    const std::size_t* h_morphisms = nullptr;
    const std::size_t* k_morphisms = nullptr;
    std::size_t d_morphisms = 0;
};

// The first object where the two forms differ, with both paths.
struct HorizontalFound {
    std::size_t object = no_index;
    std::size_t left = no_index;
    std::size_t right = no_index;
    std::size_t left_first = no_index;
    std::size_t left_second = no_index;
    std::size_t right_first = no_index;
    std::size_t right_second = no_index;
};

template <class E>
constexpr HorizontalFound horizontal_components(const LawTableOf<E>& e, const HorizontalInputs& in,
                                                std::size_t* into)
{
    HorizontalFound found;
    for (std::size_t x = 0; x < in.count; ++x) {
        const std::size_t a = in.a[x];
        const std::size_t h_a = image_at(in.h_morphisms, in.d_morphisms, a);
        const std::size_t b_g = image_at(in.b, in.b_count, in.g_objects[x]);
        const std::size_t b_f = image_at(in.b, in.b_count, in.f_objects[x]);
        const std::size_t k_a = image_at(in.k_morphisms, in.d_morphisms, a);
        const std::size_t left = composite_or_none(e, h_a, b_g);
        const std::size_t right = composite_or_none(e, b_f, k_a);
        into[x] = left;
        if (found.object == no_index && left != right) {
            found = {x, left, right, h_a, b_g, b_f, k_a};
        }
    }
    return found;
}

// The inverse of f in t: g with f then g the identity of f's source and g then f that of its
// target; no_index where there is none.
template <class E> constexpr std::size_t inverse_of(const LawTableOf<E>& t, std::size_t f)
{
    if (f >= t.morphism_count) {
        return no_index;
    }
    const std::size_t x = t.source[f];
    const std::size_t y = t.target[f];
    for (std::size_t k = t.out_begin[y]; k < t.out_begin[y + 1]; ++k) {
        const std::size_t g = t.out[k];
        if (t.target[g] == x && t.composite_of(f, g) == t.identity[x] &&
            t.composite_of(g, f) == t.identity[y]) {
            return g;
        }
    }
    return no_index;
}

// The inverse of each of `count` components into `into`; the first object whose component has
// none, or no_index. Asked of a category.
template <class E>
constexpr std::size_t first_without_inverse(const LawTableOf<E>& t, const std::size_t* a,
                                            std::size_t count, std::size_t* into)
{
    std::size_t first = no_index;
    for (std::size_t x = 0; x < count; ++x) {
        into[x] = inverse_of(t, a[x]);
        if (into[x] == no_index && first == no_index) {
            first = x;
        }
    }
    return first;
}

} // namespace Tarvelic::detail
