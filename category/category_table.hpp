// SPDX-License-Identifier: MIT
#pragma once

// A finite category as data, checked at run time by the same walks over index tables that decide
// the laws of Category<Objects, Arrows> and of Tarvelic::check at compile time. The table's
// indices are all in range (the reader's business); everything else, an identity with the wrong
// ends included, is a law that fails and is named as such.

#include "detail/law_table.hpp"

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace Tarvelic {

inline constexpr std::size_t no_morphism = static_cast<std::size_t>(-1);

// Objects are 0..object_count-1, morphisms 0..m-1 with m = source.size() == target.size();
// identity[x] is the identity of object x (identity.size() == object_count). composite is
// indexed by the numbering of the composable pairs, no_morphism where none was given.
struct CategoryTable {
    std::size_t object_count = 0;
    std::vector<std::size_t> source;
    std::vector<std::size_t> target;
    std::vector<std::size_t> identity;
    std::vector<std::size_t> composite;
};

// The numbering of the composable pairs (f, g), target(f) == source(g), built from the ends
// alone: by f, then by where g stands among the morphisms out of its source, grouped by target
// and each group in ascending order.
struct PairNumbering {
    std::vector<std::size_t> source;
    std::vector<std::size_t> target;
    std::vector<std::size_t> out_begin;
    std::vector<std::size_t> out;
    std::vector<std::size_t> rank;
    std::vector<std::size_t> pair_begin;
};

inline PairNumbering number_pairs(const CategoryTable& table)
{
    const std::size_t m = table.source.size();
    const std::size_t objects = table.object_count;
    PairNumbering n{table.source,
                    table.target,
                    std::vector<std::size_t>(objects + 1),
                    std::vector<std::size_t>(m),
                    std::vector<std::size_t>(m),
                    std::vector<std::size_t>(m + 1)};
    std::vector<std::size_t> by_target(m);
    std::vector<std::size_t> next(objects + 1);
    detail::number_out_lists(objects, m, n.source.data(), n.target.data(), n.out_begin.data(),
                             n.out.data(), n.rank.data(), n.pair_begin.data(), by_target.data(),
                             next.data());
    return n;
}

inline std::size_t pair_count(const PairNumbering& pairs)
{
    return pairs.pair_begin.back();
}

// The number of the pair (f, g); no_morphism where the ends do not meet.
inline std::size_t pair_of(const PairNumbering& pairs, std::size_t f, std::size_t g)
{
    return pairs.target[f] == pairs.source[g] ? pairs.pair_begin[f] + pairs.rank[g] : no_morphism;
}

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

} // namespace detail

inline TableVerdict check_category(const CategoryTable& table, const PairNumbering& pairs,
                                   Progress progress = {})
{
    using detail::no_index;
    const std::size_t m = table.source.size();
    const std::size_t objects = table.object_count;
    const detail::LawTable t{objects,
                             m,
                             table.source.data(),
                             table.target.data(),
                             table.identity.data(),
                             pairs.out_begin.data(),
                             pairs.out.data(),
                             pairs.rank.data(),
                             pairs.pair_begin.data(),
                             table.composite.data()};
    TableVerdict verdict;
    verdict.figures = {objects, m, pair_count(pairs), 0, 0};
    auto fail = [&](TableLaw law, TableFailure failure) {
        failure.law = law;
        verdict.holds = false;
        verdict.laws[static_cast<std::size_t>(law)] = LawVerdict::fails;
        verdict.failure = failure;
        return verdict;
    };
    auto holds = [&](TableLaw law) {
        verdict.laws[static_cast<std::size_t>(law)] = LawVerdict::holds;
    };

    if (const std::size_t x = detail::first_identity_off_its_object(t, 0, objects); x != no_index) {
        return fail(TableLaw::identities_have_their_ends,
                    {TableLaw::identities_have_their_ends, t.identity[x], x});
    }
    holds(TableLaw::identities_have_their_ends);

    if (const detail::TableFound n = detail::first_not_neutral(t, 0, m); n.found()) {
        const std::size_t id =
            n.how == 0 ? t.identity[t.source[n.item]] : t.identity[t.target[n.item]];
        return fail(TableLaw::identities_are_neutral,
                    {TableLaw::identities_are_neutral, n.how == 0 ? id : n.item,
                     n.how == 0 ? n.item : id, no_morphism, n.left, n.right});
    }
    holds(TableLaw::identities_are_neutral);

    const std::size_t total_pairs = verdict.figures.pairs;
    detail::TableFound unclosed;
    detail::walk_in_pieces(
        m, [&](std::size_t f) { return t.out_count(t.target[f]); },
        [&](std::size_t first, std::size_t last) {
            unclosed = detail::first_unclosed(t, first, last);
            return unclosed.found();
        },
        progress, "closure", total_pairs);
    if (unclosed.found()) {
        return fail(TableLaw::closed_under_composition,
                    {TableLaw::closed_under_composition, unclosed.item, unclosed.right, no_morphism,
                     unclosed.left});
    }
    holds(TableLaw::closed_under_composition);

    std::unique_ptr<bool[]> thin(new bool[objects + 1]);
    bool all_thin = true;
    for (std::size_t x = 0; x < objects; ++x) {
        thin[x] = detail::thin_from(t, x);
        all_thin = all_thin && thin[x];
    }
    if (!all_thin) {
        std::vector<std::size_t> order(m);
        std::unique_ptr<bool[]> chosen(new bool[m + 1]);
        std::unique_ptr<bool[]> given(new bool[m + 1]);
        std::unique_ptr<bool[]> decomposable(new bool[m + 1]);
        std::vector<std::size_t> queue(m);
        std::vector<std::size_t> ending_at(objects + 1);
        std::vector<std::size_t> next_ending(m + 1);
        std::vector<std::size_t> into(objects + 1);
        std::vector<std::size_t> stamp(m);
        std::vector<std::size_t> distinct(m);
        std::vector<std::size_t> bucket(m + 1);
        const std::size_t generators = detail::plan_generators(
            t, chosen.get(),
            {order.data(),
             {given.get(), queue.data(), ending_at.data(), next_ending.data()},
             into.data(),
             stamp.data(),
             distinct.data(),
             decomposable.get(),
             bucket.data()});
        verdict.figures.generators = generators;
        std::vector<std::size_t> middles_begin(objects + 1);
        std::vector<std::size_t> middles(generators + 1);
        detail::list_walked_middles(t, chosen.get(), middles_begin.data(), middles.data());
        const detail::WalkedMiddles walked{middles_begin.data(), middles.data(), thin.get()};
        std::size_t total_triples = 0;
        for (std::size_t f = 0; f < m; ++f) {
            total_triples += detail::triples_of(t, walked, f);
        }
        detail::Unassociative found;
        detail::walk_in_pieces(
            m, [&](std::size_t f) { return detail::triples_of(t, walked, f); },
            [&](std::size_t first, std::size_t last) {
                found = detail::first_unassociative(t, walked, first, last,
                                                    verdict.figures.triples_walked);
                return found.found();
            },
            progress, "associativity", total_triples);
        if (found.found()) {
            return fail(TableLaw::composition_is_associative,
                        {TableLaw::composition_is_associative, found.f, found.g, found.h,
                         found.left, found.right});
        }
    }
    holds(TableLaw::composition_is_associative);
    return verdict;
}

} // namespace Tarvelic
