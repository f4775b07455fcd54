// SPDX-License-Identifier: MIT
#pragma once

// The verdict on a category given as a table, and the order in which its laws are decided: one
// driver over the walks of detail/law_table.hpp, for check_category at run time and for
// Tarvelic::check in a constant expression.

#include "detail/law_table.hpp"

#include <array>
#include <cstddef>
#include <string_view>

namespace Tarvelic {

inline constexpr std::size_t no_morphism = static_cast<std::size_t>(-1);

// Called now and then, at most once every 65536 steps or so, with what is walked and how far.
struct Progress {
    void (*report)(void* context, std::string_view stage, std::size_t done,
                   std::size_t total) = nullptr;
    void* context = nullptr;
};

// The laws, in the order they are asked; each is asked only where those before it hold.
enum class TableLaw {
    identities_have_their_ends,
    identities_are_neutral,
    closed_under_composition,
    composition_is_associative
};
enum class LawVerdict { holds, fails, not_asked };

// The first counterexample, as positions: the law, the morphisms it names (f, g, h; no_morphism
// where unused) and both sides of the equation that fails:
//   identities_have_their_ends   f the identity given for object g (no_morphism: none given)
//   identities_are_neutral       id then f (g the identity) or f then id (f, g = id): left the
//                                composite given, right the morphism it should be
//   closed_under_composition     f then g: left the composite given (no_morphism: none), whose
//                                ends the table gives, against source(f) -> target(g)
//   composition_is_associative   left = (f then g) then h, right = f then (g then h)
struct TableFailure {
    TableLaw law = TableLaw::identities_have_their_ends;
    std::size_t f = no_morphism;
    std::size_t g = no_morphism;
    std::size_t h = no_morphism;
    std::size_t left = no_morphism;
    std::size_t right = no_morphism;
};

struct TableFigures {
    std::size_t objects = 0;
    std::size_t morphisms = 0;
    std::size_t pairs = 0;
    std::size_t generators = 0;
    std::size_t triples_walked = 0;
    // Every hom-set has at most one member, so associativity follows from closure and no
    // generators are needed (generators is 0); false where associativity is not asked.
    bool thin = false;
};

struct TableVerdict {
    bool holds = true;
    std::array<LawVerdict, 4> laws{LawVerdict::not_asked, LawVerdict::not_asked,
                                   LawVerdict::not_asked, LawVerdict::not_asked};
    TableFailure failure;
    TableFigures figures;
};

namespace detail {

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

// The laws of the table in order, each asked only where those before it hold.
constexpr TableVerdict decide_laws(const LawTable& t, LawScratch s, Progress progress)
{
    const std::size_t m = t.morphism_count;
    const std::size_t objects = t.object_count;
    TableVerdict verdict;
    verdict.figures = {objects, m, t.pair_begin[m], 0, 0, false};
    auto fail = [&](TableFailure failure) {
        verdict.holds = false;
        verdict.laws[static_cast<std::size_t>(failure.law)] = LawVerdict::fails;
        verdict.failure = failure;
        return verdict;
    };
    auto holds = [&](TableLaw law) {
        verdict.laws[static_cast<std::size_t>(law)] = LawVerdict::holds;
    };

    if (const std::size_t x = first_identity_off_its_object(t, 0, objects); x != no_index) {
        return fail({TableLaw::identities_have_their_ends, t.identity[x], x});
    }
    holds(TableLaw::identities_have_their_ends);

    if (const TableFound n = first_not_neutral(t, 0, m); n.found()) {
        const std::size_t id =
            n.how == 0 ? t.identity[t.source[n.item]] : t.identity[t.target[n.item]];
        return fail({TableLaw::identities_are_neutral, n.how == 0 ? id : n.item,
                     n.how == 0 ? n.item : id, no_morphism, n.left, n.right});
    }
    holds(TableLaw::identities_are_neutral);

    TableFound unclosed;
    walk_in_pieces(
        m, [&](std::size_t f) { return t.out_count(t.target[f]); },
        [&](std::size_t first, std::size_t last) {
            unclosed = first_unclosed(t, first, last);
            return unclosed.found();
        },
        progress, "closure", verdict.figures.pairs);
    if (unclosed.found()) {
        return fail({TableLaw::closed_under_composition, unclosed.item, unclosed.right, no_morphism,
                     unclosed.left});
    }
    holds(TableLaw::closed_under_composition);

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
            return fail({TableLaw::composition_is_associative, found.f, found.g, found.h,
                         found.left, found.right});
        }
    }
    holds(TableLaw::composition_is_associative);
    return verdict;
}

} // namespace detail

} // namespace Tarvelic
