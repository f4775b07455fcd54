// SPDX-License-Identifier: MIT
#pragma once

// The verdict on a functor given as data between two categories given as data, the same at run
// time (check_functor of two CategoryTable values) and in a constant expression (check_functor of
// two CategoryData or MonoidTable values).

#include "category_verdict.hpp"

#include <array>
#include <cstddef>

namespace Tarvelic {

// The laws of a functor, in the order they are asked. Each presupposes that source and target are
// categories; the morphisms presuppose the objects, and the last two both of them, but not each
// other: each is asked wherever the images are.
enum class FunctorLaw {
    objects_map_inside,
    morphisms_map_inside,
    identities_are_preserved,
    composition_is_preserved
};

// The first counterexample, as positions of the source (object, f, g) and of the target (left,
// right), no_object and no_morphism where unused:
//   objects_map_inside        object, left its image
//   morphisms_map_inside      f, left its image
//   identities_are_preserved  object, f its identity, left the image of f, right the identity of
//                             the object's image
//   composition_is_preserved  f then g: left the image of f then g, right the image of f then the
//                             image of g
struct FunctorFailure {
    FunctorLaw law = FunctorLaw::objects_map_inside;
    std::size_t object = no_object;
    std::size_t f = no_morphism;
    std::size_t g = no_morphism;
    std::size_t left = no_morphism;
    std::size_t right = no_morphism;
};

// valid: source and target are categories and every law of the functor holds; false until all
// are decided.
struct FunctorVerdict {
    bool valid = false;
    // The laws of source and target, asked first; the functor's laws are asked only where both
    // hold.
    CategoryVerdict source;
    CategoryVerdict target;
    std::array<LawVerdict, 4> laws{LawVerdict::not_asked, LawVerdict::not_asked,
                                   LawVerdict::not_asked, LawVerdict::not_asked};
    // Meaningful where both categories hold and the functor does not.
    FunctorFailure failure;
};

} // namespace Tarvelic
