// SPDX-License-Identifier: MIT
#pragma once

// The order in which the laws of a category are decided: one driver over the walks of
// law_table.hpp, for check_category at run time and in a constant expression.

#include "../category_verdict.hpp"
#include "law_table.hpp"

#include <cstddef>
#include <string_view>

namespace Tarvelic::detail {

// Walks [0, count) in pieces of about 65536 steps (cost(i) steps for item i), reporting before
// each; stops at the first piece whose walk finds something.
template <class Cost, class Walk>
constexpr bool walk_in_pieces(std::size_t count, Cost cost, Walk walk, Progress progress,
                              std::string_view stage, std::size_t total)
{
    constexpr std::size_t piece = std::size_t{1} << 16;
    std::size_t done = 0;
    for (std::size_t first = 0; first < count;) {
        std::size_t last = first;
        std::size_t steps = 0;
        while (last < count && steps < piece) {
            steps += cost(last++) + 1;
        }
        if (progress.report != nullptr) {
            progress.report(progress.context, stage, done, total);
        }
        if (walk(first, last)) {
            return true;
        }
        done += steps;
        first = last;
    }
    return false;
}

// The failure of ends_are_objects for what first_end_outside found.
constexpr CategoryFailure end_outside_failure(const TableFound& found)
{
    return {CategoryLaw::ends_are_objects,
            found.how == 0 ? found.left : found.right,
            found.item,
            no_morphism,
            no_morphism,
            found.left,
            found.right};
}

// The laws of the table in order, each asked only where those before it hold.
template <class E>
constexpr CategoryVerdict decide_laws(const LawTableOf<E>& t, LawScratch s, Progress progress)
{
    const std::size_t m = t.morphism_count;
    const std::size_t objects = t.object_count;
    CategoryVerdict verdict;
    verdict.figures = {objects, m, t.pair_begin[m], 0, 0, false};
    auto fail = [&](CategoryFailure failure) {
        verdict.valid = false;
        verdict.laws[static_cast<std::size_t>(failure.law)] = LawVerdict::fails;
        verdict.failure = failure;
        return verdict;
    };
    auto holds = [&](CategoryLaw law) {
        verdict.laws[static_cast<std::size_t>(law)] = LawVerdict::holds;
    };

    if (const TableFound end = first_end_outside(objects, m, t.source, t.target); end.found()) {
        verdict.ends = LawVerdict::fails;
        verdict.failure = end_outside_failure(end);
        return verdict;
    }
    verdict.ends = LawVerdict::holds;

    if (const std::size_t x = first_identity_off_its_object(t, 0, objects); x != no_index) {
        return fail({CategoryLaw::identities_have_their_ends, x, t.identity[x]});
    }
    holds(CategoryLaw::identities_have_their_ends);

    if (const TableFound n = first_not_neutral(t, 0, m); n.found()) {
        const std::size_t id =
            n.how == 0 ? t.identity[t.source[n.item]] : t.identity[t.target[n.item]];
        return fail({CategoryLaw::identities_are_neutral, no_object, n.how == 0 ? id : n.item,
                     n.how == 0 ? n.item : id, no_morphism, n.left, n.right});
    }
    holds(CategoryLaw::identities_are_neutral);

    TableFound unclosed;
    walk_in_pieces(
        m, [&](std::size_t f) { return t.out_count(t.target[f]); },
        [&](std::size_t first, std::size_t last) {
            unclosed = first_unclosed(t, first, last);
            return unclosed.found();
        },
        progress, "closure", verdict.figures.pairs);
    if (unclosed.found()) {
        return fail({CategoryLaw::closed_under_composition, no_object, unclosed.item,
                     unclosed.right, no_morphism, unclosed.left});
    }
    holds(CategoryLaw::closed_under_composition);

    // Where every object is thin, no triple is walked, and no generators are needed.
    bool all_thin = true;
    for (std::size_t x = 0; x < objects; ++x) {
        s.thin[x] = thin_from(t, x);
        all_thin = all_thin && s.thin[x];
    }
    verdict.figures.thin = all_thin;
    if (!all_thin) {
        const std::size_t generators = plan_generators(t, s.chosen, s.plan);
        verdict.figures.generators = generators;
        list_walked_middles(t, s.chosen, s.middles_begin, s.middles);
        const WalkedMiddles walked{s.middles_begin, s.middles, s.thin};
        std::size_t total = 0;
        for (std::size_t f = 0; f < m; ++f) {
            total += triples_of(t, walked, f);
        }
        Unassociative found;
        walk_in_pieces(
            m, [&](std::size_t f) { return triples_of(t, walked, f); },
            [&](std::size_t first, std::size_t last) {
                found = first_unassociative(t, walked, first, last, verdict.figures.triples_walked);
                return found.found();
            },
            progress, "associativity", total);
        if (found.found()) {
            return fail({CategoryLaw::composition_is_associative, no_object, found.f, found.g,
                         found.h, found.left, found.right});
        }
    }
    holds(CategoryLaw::composition_is_associative);
    verdict.valid = true;
    return verdict;
}

} // namespace Tarvelic::detail
