// SPDX-License-Identifier: MIT
#pragma once

// The search for a right adjoint of a functor F: C -> D by universal arrows, over the tables of
// C and D: one constexpr walk for the run-time and the constant-expression front ends alike
// (category/adjunction_table.hpp, category/adjunction_data.hpp).
//
// For each object Y of D, in number order, the objects (X, e) of the comma category F / Y are
// taken by object X of C and then in the out-list of F(X); the first that is terminal is the
// universal arrow at Y, G(Y) = X and eps_Y = e. Terminality is asked of (X0, e) pair by pair:
// for every (X, h), exactly one u: X -> X0 with F(u) then e = h. Where every Y has one, G on a
// morphism g: Y -> Y' is the one u: G(Y) -> G(Y') with F(u) then eps_Y' = eps_Y then g, and the
// unit at X the one u: X -> G(F(X)) with F(u) then eps_F(X) = id_F(X): both exist and are unique
// by the terminality just decided. A candidate costs the sum over X of |C(X, X0)| |D(F(X), Y)|
// composites.

#include "../adjunction_verdict.hpp"
#include "functor_table.hpp"
#include "law_table.hpp"

#include <cstddef>

namespace Tarvelic::detail {

// Where the search writes G and the two transformations: objects and counit one entry for each
// object of D, morphisms one for each morphism of D, unit one for each object of C.
struct RightAdjointOut {
    std::size_t* objects = nullptr;
    std::size_t* morphisms = nullptr;
    std::size_t* unit = nullptr;
    std::size_t* counit = nullptr;
};

// The mediators u: x -> x0 with F(u) then e = h, the first two of them; count stops at 2.
struct Mediators {
    std::size_t count = 0;
    std::size_t first = no_index;
    std::size_t second = no_index;
};

template <class S, class T>
constexpr Mediators mediators_into(const FunctorTableOf<S, T>& t, std::size_t x, std::size_t h,
                                   std::size_t x0, std::size_t e)
{
    const S& c = *t.source;
    const T& d = *t.target;
    Mediators found;
    for (std::size_t k = c.out_begin[x], end = c.out_begin[x + 1]; k < end; ++k) {
        const std::size_t u = c.out[k];
        if (c.target[u] != x0 || d.composite_of(t.morphism_image[u], e) != h) {
            continue;
        }
        if (found.count == 0) {
            found.first = u;
        } else {
            found.second = u;
        }
        if (++found.count == 2) {
            break;
        }
    }
    return found;
}

// The first object (x, h) of F / y with no unique mediator into (x0, e); failure.object is
// no_object where (x0, e) is terminal.
template <class S, class T>
constexpr UniversalArrowFailure first_unmediated(const FunctorTableOf<S, T>& t, std::size_t y,
                                                 std::size_t x0, std::size_t e)
{
    const S& c = *t.source;
    const T& d = *t.target;
    for (std::size_t x = 0; x < c.object_count; ++x) {
        const std::size_t fx = t.object_image[x];
        for (std::size_t k = d.out_begin[fx], end = d.out_begin[fx + 1]; k < end; ++k) {
            const std::size_t h = d.out[k];
            if (d.target[h] != y) {
                continue;
            }
            const Mediators m = mediators_into(t, x, h, x0, e);
            if (m.count != 1) {
                return {UniversalArrowGap::no_terminal_arrow,
                        y,
                        0,
                        x0,
                        e,
                        x,
                        h,
                        m.count,
                        m.count == 0 ? no_morphism : m.first,
                        m.count == 0 ? no_morphism : m.second};
            }
        }
    }
    return {};
}

// The universal arrow at y: candidate_object and candidate_arrow of the result where one is
// found (object no_object), else the failure at y.
template <class S, class T>
constexpr UniversalArrowFailure universal_arrow(const FunctorTableOf<S, T>& t, std::size_t y)
{
    const S& c = *t.source;
    const T& d = *t.target;
    UniversalArrowFailure first_failure;
    bool any = false;
    std::size_t candidates = 0;
    for (std::size_t x0 = 0; x0 < c.object_count; ++x0) {
        const std::size_t fx0 = t.object_image[x0];
        for (std::size_t k = d.out_begin[fx0], end = d.out_begin[fx0 + 1]; k < end; ++k) {
            const std::size_t e = d.out[k];
            if (d.target[e] != y) {
                continue;
            }
            const UniversalArrowFailure failure = first_unmediated(t, y, x0, e);
            if (failure.object == no_object) {
                UniversalArrowFailure arrow;
                arrow.target_object = y;
                arrow.candidate_object = x0;
                arrow.candidate_arrow = e;
                return arrow;
            }
            ++candidates;
            if (!any) {
                first_failure = failure;
                any = true;
            }
        }
    }
    if (!any) {
        first_failure.gap = UniversalArrowGap::no_arrow_into;
        first_failure.target_object = y;
    }
    first_failure.candidates = candidates;
    return first_failure;
}

// The search, given the verdict on F. Writes `out` only where a right adjoint is found.
template <class S, class T>
constexpr RightAdjointVerdict search_right_adjoint(const FunctorTableOf<S, T>& t,
                                                   const FunctorVerdict& functor,
                                                   RightAdjointOut out)
{
    RightAdjointVerdict verdict;
    verdict.functor = functor;
    if (!functor.valid) {
        return verdict;
    }
    verdict.searched = true;
    const S& c = *t.source;
    const T& d = *t.target;
    for (std::size_t y = 0; y < d.object_count; ++y) {
        const UniversalArrowFailure arrow = universal_arrow(t, y);
        if (arrow.candidate_arrow == no_morphism || arrow.object != no_object) {
            verdict.failure = arrow;
            return verdict;
        }
        out.objects[y] = arrow.candidate_object;
        out.counit[y] = arrow.candidate_arrow;
    }
    for (std::size_t g = 0; g < d.morphism_count; ++g) {
        const std::size_t y = d.source[g];
        const std::size_t z = d.target[g];
        const std::size_t h = d.composite_of(out.counit[y], g);
        out.morphisms[g] =
            mediators_into(t, out.objects[y], h, out.objects[z], out.counit[z]).first;
    }
    for (std::size_t x = 0; x < c.object_count; ++x) {
        const std::size_t fx = t.object_image[x];
        out.unit[x] = mediators_into(t, x, d.identity[fx], out.objects[fx], out.counit[fx]).first;
    }
    verdict.found = true;
    return verdict;
}

} // namespace Tarvelic::detail
