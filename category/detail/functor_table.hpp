// SPDX-License-Identifier: MIT
#pragma once

// The laws of a functor decided on the tables of two categories: one walk for each law, a
// constexpr free function called by the type front end (Functor<...>) and by the data front ends
// alike. Each walk takes its items in the order of law_table.hpp, so what it finds first is the
// first in that order:
//   objects inside      by object of the source
//   morphisms inside    by morphism of the source
//   identities          by object of the source
//   composition         by pair of the source, among those whose second is walked

#include "law_table.hpp"

#include <cstddef>

namespace Tarvelic::detail {

// A functor as data over the tables of its source and target: the image of each source object as
// a target object number, and of each source morphism as a target morphism number. An image out
// of range lies outside the target.
template <class S, class T> struct FunctorTableOf {
    const S* source = nullptr;
    const T* target = nullptr;
    const std::size_t* object_image = nullptr;
    const std::size_t* morphism_image = nullptr;
};
using FunctorTable = FunctorTableOf<LawTable, LawTable>;

// The first of `count` images that is no number below `target_count`; no_index where none.
constexpr std::size_t first_image_outside(const std::size_t* image, std::size_t count,
                                          std::size_t target_count)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (image[i] >= target_count) {
            return i;
        }
    }
    return no_index;
}

// The first source morphism f: A -> B whose image is no target morphism from F(A) to F(B).
// Asked where every object maps inside.
template <class S, class T>
constexpr std::size_t first_morphism_outside(const FunctorTableOf<S, T>& t)
{
    const S& s = *t.source;
    const T& u = *t.target;
    for (std::size_t f = 0; f < s.morphism_count; ++f) {
        const std::size_t image = t.morphism_image[f];
        if (image >= u.morphism_count || u.source[image] != t.object_image[s.source[f]] ||
            u.target[image] != t.object_image[s.target[f]]) {
            return f;
        }
    }
    return no_index;
}

// The first source object x, taken in `order` (count of them) or in number order where `order`
// is null, whose identity's image is not the identity of F(x). Asked where both are categories
// and every morphism maps inside.
template <class S, class T>
constexpr std::size_t first_identity_unpreserved(const FunctorTableOf<S, T>& t,
                                                 const std::size_t* order, std::size_t count)
{
    const S& s = *t.source;
    const T& u = *t.target;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t x = order == nullptr ? i : order[i];
        if (t.morphism_image[s.identity[x]] != u.identity[t.object_image[x]]) {
            return i;
        }
    }
    return no_index;
}

// A pair (f, g) of the source with F(f then g) = left but F(f) then F(g) = right.
struct Unpreserved {
    std::size_t f = no_index;
    std::size_t g = no_index;
    std::size_t left = no_index;
    std::size_t right = no_index;
    constexpr bool found() const { return f != no_index; }
};

// The first pair (f, g) with f in [first, last) and walked[g] whose composite the functor does not
// preserve. Asked where both are categories and every morphism maps inside: both sides are target
// morphisms. Walking the pairs whose second is a generator or an identity decides every pair:
// for g = r then s, F(f then (r then s)) = F((f then r) then s) = (F(f) then F(r)) then F(s)
// = F(f) then (F(r) then F(s)) = F(f) then F(r then s).
template <class S, class T>
constexpr Unpreserved first_composition_unpreserved(const FunctorTableOf<S, T>& t,
                                                    const bool* walked, std::size_t first,
                                                    std::size_t last)
{
    const S& s = *t.source;
    const T& u = *t.target;
    const std::size_t* const image = t.morphism_image;
    for (std::size_t f = first; f < last; ++f) {
        const std::size_t y = s.target[f];
        const std::size_t* const out = s.out + s.out_begin[y];
        for (std::size_t k = 0, n = s.out_count(y); k < n; ++k) {
            const std::size_t g = out[k];
            if (!walked[g]) {
                continue;
            }
            std::size_t fg = 0;
            if constexpr (S::is_thin) {
                fg = s.composite_of(f, g);
            } else {
                fg = s.composite[s.pair_begin[f] + k];
            }
            const std::size_t left = image[fg];
            const std::size_t right = u.composite_of(image[f], image[g]);
            if (left != right) {
                return {f, g, left, right};
            }
        }
    }
    return {};
}

// The middles walked by the composition law: the generators of the source and its identities,
// the law being asked also of functors that do not preserve identities.
template <class E>
constexpr void with_identities(const LawTableOf<E>& s, const bool* chosen, bool* walked)
{
    for (std::size_t i = 0; i < s.morphism_count; ++i) {
        walked[i] = chosen[i] || s.is_identity(i);
    }
}

} // namespace Tarvelic::detail
