// SPDX-License-Identifier: MIT
#pragma once

// The verdicts on an adjunction given as data, the same at run time (over CategoryTable values)
// and in a constant expression (over CategoryData values): the search for a right adjoint of a
// functor F: C -> D by universal arrows, and the triangle identities of a unit and a counit.

#include "category_verdict.hpp"
#include "functor_verdict.hpp"
#include "natural_verdict.hpp"

#include <array>
#include <cstddef>

namespace Tarvelic {

// Why an object Y of D has no universal arrow from F, that is no terminal object of the comma
// category F / Y (its objects the pairs of an object X of C and a morphism h: F(X) -> Y, its
// morphisms from (X, h) to (X', h') the u: X -> X' with F(u) then h' = h).
enum class UniversalArrowGap {
    // No object X of C has a morphism F(X) -> Y: F / Y has no object.
    no_arrow_into,
    // Every object of F / Y has another with no unique morphism into it.
    no_terminal_arrow
};

// The first object Y of D, in number order, without a universal arrow. For no_terminal_arrow the
// first object of F / Y, (candidate_object, candidate_arrow), taken by object of C and then in the
// out-list of its image, is named with a pair (object, arrow) of F / Y that has either no
// mediator u: object -> candidate_object with F(u) then candidate_arrow = arrow (mediators 0,
// first and second no_morphism) or two of them (mediators 2, first and second both). Each
// later object of F / Y fails too, each with a pair of its own: the verdict names the first and
// how many objects F / Y has (candidates).
struct UniversalArrowFailure {
    UniversalArrowGap gap = UniversalArrowGap::no_arrow_into;
    std::size_t target_object = no_object;
    std::size_t candidates = 0;
    std::size_t candidate_object = no_object;
    std::size_t candidate_arrow = no_morphism;
    std::size_t object = no_object;
    std::size_t arrow = no_morphism;
    std::size_t mediators = 0;
    std::size_t first = no_morphism;
    std::size_t second = no_morphism;
};

// found: F is a functor and every object of D has a universal arrow, so that F has a right adjoint
// G, written where the search's front end keeps it. functor is the verdict on F, asked first; the
// search is asked only where it holds (searched).
struct RightAdjointVerdict {
    bool found = false;
    FunctorVerdict functor;
    bool searched = false;
    // Meaningful where F is a functor and no right adjoint is found.
    UniversalArrowFailure failure;
};

// The laws of an adjunction (F: C -> D, G: D -> C, a unit eta: id_C => F then G and a counit
// eps: G then F => id_D), in the order they are asked. The triangles presuppose that each
// component runs between the objects it must; the naturality checks of unit and counit decide
// that first where they are asked.
enum class TriangleLaw {
    // F(eta_X) then eps_{F(X)} = id_{F(X)} for every object X of C.
    left_triangle,
    // eta_{G(Y)} then G(eps_Y) = id_{G(Y)} for every object Y of D.
    right_triangle
};

// The first object where a triangle fails: for left_triangle an object X of C, first F(eta_X),
// second eps_{F(X)}, composite their composite in D and identity id_{F(X)}; for right_triangle an
// object Y of D, first eta_{G(Y)}, second G(eps_Y), their composite in C and id_{G(Y)}.
struct TriangleFailure {
    TriangleLaw law = TriangleLaw::left_triangle;
    std::size_t object = no_object;
    std::size_t first = no_morphism;
    std::size_t second = no_morphism;
    std::size_t composite = no_morphism;
    std::size_t identity = no_morphism;
};

// valid: both triangle identities hold; false until both are decided.
struct TriangleVerdict {
    bool valid = false;
    std::array<LawVerdict, 2> laws{LawVerdict::not_asked, LawVerdict::not_asked};
    // Meaningful where a triangle fails.
    TriangleFailure failure;
};

// valid: C and D are categories, F and G functors, the unit and the counit natural and both
// triangles hold; false until all are decided. Each part is asked only where those before it
// hold: the verdicts on C and D are those within `left`.
struct AdjunctionVerdict {
    bool valid = false;
    // F: C -> D, then G: D -> C.
    FunctorVerdict left;
    FunctorVerdict right;
    // eta: id_C => F then G, then eps: G then F => id_D, each asked where both functors hold.
    NaturalVerdict unit;
    NaturalVerdict counit;
    // Asked where both transformations are natural.
    TriangleVerdict triangles;
};

} // namespace Tarvelic
