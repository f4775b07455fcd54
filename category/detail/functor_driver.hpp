// SPDX-License-Identifier: MIT
#pragma once

// The order in which the laws of a functor are decided: one driver over the walks of
// functor_table.hpp, for check_functor at run time and in a constant expression.

#include "../functor_verdict.hpp"
#include "functor_table.hpp"
#include "law_table.hpp"

#include <cstddef>

namespace Tarvelic {

namespace detail {

// The functor's laws in order, given the verdicts on its source and target. `scratch` is the
// source's, for choosing its generators; `walked` has a flag for each source morphism.
template <class S, class T>
constexpr FunctorVerdict
decide_functor_laws(const FunctorTableOf<S, T>& t, const CategoryVerdict& source,
                    const CategoryVerdict& target, LawScratch scratch, bool* walked)
{
    FunctorVerdict verdict;
    verdict.source = source;
    verdict.target = target;
    if (!source.valid || !target.valid) {
        return verdict;
    }
    // Cleared by the first law that fails.
    verdict.valid = true;
    const S& s = *t.source;
    auto set = [&](FunctorLaw law, bool holds) {
        verdict.laws[static_cast<std::size_t>(law)] = holds ? LawVerdict::holds : LawVerdict::fails;
    };
    auto fail = [&](FunctorFailure failure) {
        if (verdict.valid) {
            verdict.valid = false;
            verdict.failure = failure;
        }
        set(failure.law, false);
    };

    if (const std::size_t x =
            first_image_outside(t.object_image, s.object_count, t.target->object_count);
        x != no_index) {
        fail({FunctorLaw::objects_map_inside, x, no_morphism, no_morphism, t.object_image[x]});
        return verdict;
    }
    set(FunctorLaw::objects_map_inside, true);

    if (const std::size_t f = first_morphism_outside(t); f != no_index) {
        fail({FunctorLaw::morphisms_map_inside, no_object, f, no_morphism, t.morphism_image[f]});
        return verdict;
    }
    set(FunctorLaw::morphisms_map_inside, true);

    if (const std::size_t x = first_identity_unpreserved(t, nullptr, s.object_count);
        x != no_index) {
        const std::size_t id = s.identity[x];
        fail({FunctorLaw::identities_are_preserved, x, id, no_morphism, t.morphism_image[id],
              t.target->identity[t.object_image[x]]});
    } else {
        set(FunctorLaw::identities_are_preserved, true);
    }

    plan_generators(s, scratch.chosen, scratch.plan);
    with_identities(s, scratch.chosen, walked);
    if (const Unpreserved u = first_composition_unpreserved(t, walked, 0, s.morphism_count);
        u.found()) {
        fail({FunctorLaw::composition_is_preserved, no_object, u.f, u.g, u.left, u.right});
    } else {
        set(FunctorLaw::composition_is_preserved, true);
    }
    return verdict;
}

} // namespace detail

} // namespace Tarvelic
