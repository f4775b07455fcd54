// SPDX-License-Identifier: MIT
#pragma once

// The verdict on a natural transformation given as data, the same at run time (check_natural of
// two CategoryTable values) and in a constant expression (check_natural of two CategoryData
// values), and what the constructions on transformations find: the two forms of a horizontal
// composite, and the inverse of each component of a natural isomorphism.

#include "functor_verdict.hpp"

#include <array>
#include <cstddef>

namespace Tarvelic {

// The laws of a natural transformation a: F => G between functors F, G: C -> D, in the order they
// are asked, after F and G are found to be functors. The squares presuppose the components.
enum class NaturalLaw { components_have_their_ends, squares_commute };

// The first counterexample, as positions of C (object, f) and of D (the rest), no_object and
// no_morphism where unused:
//   components_have_their_ends  object X, component a_X as given (no morphism of D, or not from
//                               F(X) to G(X))
//   squares_commute             f: X -> Y of C, object X; the path F(f) then a_Y (f_image,
//                               later_component) composes to left, the path a_X then G(f)
//                               (component, second_image) to right
struct NaturalFailure {
    NaturalLaw law = NaturalLaw::components_have_their_ends;
    std::size_t object = no_object;
    std::size_t f = no_morphism;
    std::size_t component = no_morphism;
    std::size_t f_image = no_morphism;
    std::size_t later_component = no_morphism;
    std::size_t second_image = no_morphism;
    std::size_t left = no_morphism;
    std::size_t right = no_morphism;
};

// valid: C and D are categories, F and G functors C -> D and every law of the transformation
// holds; false until all are decided.
struct NaturalVerdict {
    bool valid = false;
    // The verdicts on F and on G, each with those on C and D; the transformation's laws are asked
    // only where both functors hold.
    FunctorVerdict first;
    FunctorVerdict second;
    std::array<LawVerdict, 2> laws{LawVerdict::not_asked, LawVerdict::not_asked};
    // Meaningful where both functors hold and the transformation does not.
    NaturalFailure failure;
};

// Where the two forms of the horizontal composite of a: F => G (C -> D) and b: H => K (D -> E)
// differ: at object X of C, H(a_X) then b_G(X) (left_first, left_second) is left, b_F(X) then
// K(a_X) (right_first, right_second) is right, positions of E. agree where they are the same at
// every object (always, where a and b are natural); object is then no_object.
struct HorizontalDifference {
    bool agree = true;
    std::size_t object = no_object;
    std::size_t left_first = no_morphism;
    std::size_t left_second = no_morphism;
    std::size_t left = no_morphism;
    std::size_t right_first = no_morphism;
    std::size_t right_second = no_morphism;
    std::size_t right = no_morphism;
};

// Whether every component of a transformation is an isomorphism of D; where one is not, the first
// object X of C whose component a_X has no inverse, and that component (no_morphism where it is
// no morphism of D).
struct IsomorphismFailure {
    std::size_t object = no_object;
    std::size_t component = no_morphism;
};

} // namespace Tarvelic
