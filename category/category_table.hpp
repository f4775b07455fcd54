// SPDX-License-Identifier: MIT
#pragma once

// A finite category as data, checked at run time by the same walks over index tables that decide
// the laws of Category<Objects, Arrows> and of Tarvelic::check at compile time. The table's
// indices are all in range (the reader's business); everything else, an identity with the wrong
// ends included, is a law that fails and is named as such.

#include "detail/law_table.hpp"
#include "table_verdict.hpp"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace Tarvelic {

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
    std::vector<std::size_t> out_target;
    std::vector<std::size_t> ends_key;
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
                    std::vector<std::size_t>(m + 1),
                    std::vector<std::size_t>(m),
                    std::vector<std::size_t>(m)};
    std::vector<std::size_t> by_target(m);
    std::vector<std::size_t> next(objects + 1);
    detail::number_out_lists(objects, m, n.source.data(), n.target.data(),
                             {n.out_begin.data(), n.out.data(), n.rank.data(), n.pair_begin.data(),
                              n.out_target.data(), n.ends_key.data()},
                             by_target.data(), next.data());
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

namespace detail {

// The walks' view of a table and its numbering, which it points into.
inline LawTable law_table_of(const CategoryTable& table, const PairNumbering& pairs)
{
    return {table.object_count,     table.source.size(),     table.source.data(),
            table.target.data(),    table.identity.data(),   pairs.out_begin.data(),
            pairs.out.data(),       pairs.rank.data(),       pairs.pair_begin.data(),
            table.composite.data(), pairs.out_target.data(), pairs.ends_key.data()};
}

// Scratch of a few words per morphism and object, whatever the number of pairs.
struct RunScratch {
    std::vector<std::size_t> words;
    std::unique_ptr<bool[]> flags;
    LawScratch law;
    explicit RunScratch(const LawTable& t)
        : words(scratch_words(t.morphism_count, t.object_count)),
          flags(std::make_unique<bool[]>(scratch_flags(t.morphism_count, t.object_count))),
          law(law_scratch(words.data(), flags.get(), t.morphism_count, t.object_count))
    {
    }
};

} // namespace detail

inline TableVerdict check_category(const CategoryTable& table, const PairNumbering& pairs,
                                   Progress progress = {})
{
    const detail::LawTable t = detail::law_table_of(table, pairs);
    detail::RunScratch scratch(t);
    return detail::decide_laws(t, scratch.law, progress);
}

// A set of non-identities that generate the category under composition, in list order: where
// some hom-set has two members, those that check_category walks associativity from; where every
// hom-set is thin and the check needs none, those that the generating order picks, which for a
// poset are its covering pairs. Presupposes that identities have their ends and are neutral and
// that composition is closed, as check_category finds before it asks associativity.
inline std::vector<std::size_t> generating_morphisms(const CategoryTable& table,
                                                     const PairNumbering& pairs)
{
    const detail::LawTable t = detail::law_table_of(table, pairs);
    detail::RunScratch scratch(t);
    const detail::LawScratch& s = scratch.law;
    bool all_thin = true;
    for (std::size_t x = 0; x < t.object_count && all_thin; ++x) {
        all_thin = detail::thin_from(t, x);
    }
    if (all_thin) {
        const detail::PlanScratch& p = s.plan;
        const std::size_t candidates =
            detail::generating_order(t, p.order, p.stamp, p.distinct, p.decomposable, p.bucket);
        detail::choose_generators(t, p.order, candidates, s.chosen, p.choose);
    } else {
        detail::plan_generators(t, s.chosen, s.plan);
    }
    std::vector<std::size_t> generators;
    for (std::size_t f = 0; f < t.morphism_count; ++f) {
        if (s.chosen[f]) {
            generators.push_back(f);
        }
    }
    return generators;
}

} // namespace Tarvelic
