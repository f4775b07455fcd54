// SPDX-License-Identifier: MIT
#pragma once

// The order in which the laws of a natural transformation are decided: one driver over the walks
// of natural_table.hpp, for check_natural at run time and in a constant expression.

#include "../natural_verdict.hpp"
#include "functor_driver.hpp"
#include "law_table.hpp"
#include "natural_table.hpp"

#include <cstddef>

namespace Tarvelic::detail {

// Both functors' laws, then the components', then the squares', given the verdicts on source and
// target. `scratch` is the source's, for choosing its generators; `walked` has a flag for each
// source morphism.
template <class S, class T>
constexpr NaturalVerdict
decide_natural_laws(const NaturalTableOf<S, T>& t, const CategoryVerdict& source,
                    const CategoryVerdict& target, LawScratch scratch, bool* walked)
{
    NaturalVerdict verdict;
    verdict.first = decide_functor_laws(t.first, source, target, scratch, walked);
    verdict.second = decide_functor_laws(t.second, source, target, scratch, walked);
    if (!verdict.first.valid || !verdict.second.valid) {
        return verdict;
    }
    auto set = [&](NaturalLaw law, bool holds) {
        verdict.laws[static_cast<std::size_t>(law)] = holds ? LawVerdict::holds : LawVerdict::fails;
    };

    if (const std::size_t x = first_component_outside(t); x != no_index) {
        verdict.failure = {NaturalLaw::components_have_their_ends, x, no_morphism, t.component[x]};
        set(NaturalLaw::components_have_their_ends, false);
        return verdict;
    }
    set(NaturalLaw::components_have_their_ends, true);

    // A valid functor's check has chosen the source's generators (scratch.chosen).
    const S& s = *t.first.source;
    if (const Uncommuting u = first_square_uncommuting(t, scratch.chosen, 0, s.morphism_count);
        u.found()) {
        const std::size_t x = s.source[u.f];
        verdict.failure = {NaturalLaw::squares_commute,
                           x,
                           u.f,
                           t.component[x],
                           t.first.morphism_image[u.f],
                           t.component[s.target[u.f]],
                           t.second.morphism_image[u.f],
                           u.left,
                           u.right};
        set(NaturalLaw::squares_commute, false);
        return verdict;
    }
    set(NaturalLaw::squares_commute, true);
    verdict.valid = true;
    return verdict;
}

} // namespace Tarvelic::detail
