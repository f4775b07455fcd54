// SPDX-License-Identifier: MIT
#pragma once

// The verdict on a functor given as data between two categories given as tables, and the order in
// which its laws are decided: one driver over the walks of detail/functor_table.hpp, for
// check_functor at run time and for Tarvelic::check of two CategoryData values in a constant
// expression.

#include "detail/functor_table.hpp"
#include "detail/law_table.hpp"
#include "table_verdict.hpp"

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
// right), no_morphism where unused:
//   objects_map_inside        object, left its image
//   morphisms_map_inside      f, left its image
//   identities_are_preserved  object, f its identity, left the image of f, right the identity of
//                             the object's image
//   composition_is_preserved  f then g: left the image of f then g, right the image of f then the
//                             image of g
struct FunctorFailure {
    FunctorLaw law = FunctorLaw::objects_map_inside;
    std::size_t object = no_morphism;
    std::size_t f = no_morphism;
    std::size_t g = no_morphism;
    std::size_t left = no_morphism;
    std::size_t right = no_morphism;
};

struct FunctorVerdict {
    bool holds = true;
    // The laws of source and target, asked first; the functor's laws are asked only where both
    // hold.
    TableVerdict source;
    TableVerdict target;
    std::array<LawVerdict, 4> laws{LawVerdict::not_asked, LawVerdict::not_asked,
                                   LawVerdict::not_asked, LawVerdict::not_asked};
    // Meaningful where both categories hold and the functor does not.
    FunctorFailure failure;
};

namespace detail {

// The functor's laws in order, given the verdicts on its source and target. `scratch` is the
// source's, for choosing its generators; `walked` has a flag for each source morphism.
constexpr FunctorVerdict decide_functor_laws(const FunctorTable& t, const TableVerdict& source,
                                             const TableVerdict& target, LawScratch scratch,
                                             bool* walked)
{
    FunctorVerdict verdict;
    verdict.holds = source.holds && target.holds;
    verdict.source = source;
    verdict.target = target;
    if (!verdict.holds) {
        return verdict;
    }
    const LawTable& s = *t.source;
    auto set = [&](FunctorLaw law, bool holds) {
        verdict.laws[static_cast<std::size_t>(law)] = holds ? LawVerdict::holds : LawVerdict::fails;
    };
    auto fail = [&](FunctorFailure failure) {
        if (verdict.holds) {
            verdict.holds = false;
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
        fail({FunctorLaw::morphisms_map_inside, no_morphism, f, no_morphism, t.morphism_image[f]});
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
        fail({FunctorLaw::composition_is_preserved, no_morphism, u.f, u.g, u.left, u.right});
    } else {
        set(FunctorLaw::composition_is_preserved, true);
    }
    return verdict;
}

} // namespace detail

} // namespace Tarvelic
