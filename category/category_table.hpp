// SPDX-License-Identifier: MIT
#pragma once

// A finite category given as data at run time, checked by the same walks over index tables that
// decide the laws of Category<Objects, Arrows> and of check_category in a constant expression.
//
// A CategoryTable is made by a CategoryBuilder and read through its functions; how it numbers its
// composable pairs and stores their composites is its own. The ends it is given are in range (the
// builder refuses others); everything else, an identity with the wrong ends or a composite that is
// missing included, is a law that fails and is named as such.

#include "category_verdict.hpp"
#include "detail/category_driver.hpp"
#include "detail/law_table.hpp"
#include "detail/run_scratch.hpp"

#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Tarvelic {

namespace detail {
struct TableAccess;
}

// Objects are 0..object_count()-1 and morphisms 0..morphism_count()-1.
class CategoryTable {
  public:
    CategoryTable() = default;

    std::size_t object_count() const { return objects_; }
    std::size_t morphism_count() const { return source_.size(); }
    // The pairs (f, g) with target(f) == source(g).
    std::size_t pair_count() const { return pair_begin_.back(); }
    std::size_t source(std::size_t f) const { return source_[f]; }
    std::size_t target(std::size_t f) const { return target_[f]; }
    // The identity given for object x, no_morphism where none was given.
    std::size_t identity(std::size_t x) const { return identity_[x]; }
    // f then g: no_morphism where the ends do not meet or none was given.
    std::size_t composite(std::size_t f, std::size_t g) const
    {
        return target_[f] == source_[g] ? composite_[pair_begin_[f] + rank_[g]] : no_morphism;
    }
    // The morphisms out of x, grouped by target, each group in ascending order.
    std::span<const std::size_t> out_of(std::size_t x) const
    {
        return {out_.data() + out_begin_[x], out_begin_[x + 1] - out_begin_[x]};
    }

  private:
    friend class CategoryBuilder;
    friend struct detail::TableAccess;

    std::size_t objects_ = 0;
    std::vector<std::size_t> source_;
    std::vector<std::size_t> target_;
    std::vector<std::size_t> identity_;
    // The numbering of the composable pairs: by f, then by where g stands among the morphisms out
    // of its source (detail/law_table.hpp).
    std::vector<std::size_t> out_begin_{0};
    std::vector<std::size_t> out_;
    std::vector<std::size_t> rank_;
    std::vector<std::size_t> pair_begin_{0};
    std::vector<std::size_t> out_target_;
    std::vector<std::size_t> ends_key_;
    std::vector<std::size_t> composite_;
};

// What add_composite did with f then g = h.
enum class CompositeAnswer {
    placed,           // h is now f then g (or was already)
    does_not_compose, // target(f) is not source(g), or f or g is no morphism
    given_before,     // another composite was given before for the pair, `before`; h is not placed
};
struct CompositeResult {
    CompositeAnswer answer = CompositeAnswer::placed;
    std::size_t before = no_morphism;
};

// Builds a CategoryTable: the objects; the morphisms with their ends, one at a time; the
// identities; then the composites, one at a time, or for a monoid entry by entry of its table.
// Composites start once start_composites() is called (or the first is given), after which no
// morphism is added; pair_count_within says beforehand how many pairs that will allocate.
class CategoryBuilder {
  public:
    explicit CategoryBuilder(std::size_t objects) : table_{}, started_(false)
    {
        table_.objects_ = objects;
        table_.identity_.assign(objects, no_morphism);
    }

    // One object and the morphisms 0..elements-1, unit the identity, composites started (hint as
    // for start_composites): a monoid whose multiplication table set_product fills.
    static CategoryBuilder monoid(std::size_t elements, std::size_t unit = 0,
                                  void (*hint)(void* data, std::size_t bytes) = nullptr)
    {
        CategoryBuilder builder(1);
        builder.table_.source_.assign(elements, 0);
        builder.table_.target_.assign(elements, 0);
        builder.table_.identity_[0] = unit;
        builder.start_composites(hint);
        builder.elements_ = elements;
        return builder;
    }

    // The new morphism's number; throws std::out_of_range for an end that is no object and
    // std::logic_error once composites have started.
    std::size_t add_morphism(std::size_t source, std::size_t target)
    {
        if (started_) {
            throw std::logic_error("a morphism added after the composites");
        }
        if (source >= table_.objects_ || target >= table_.objects_) {
            throw std::out_of_range("an end of a morphism that is no object");
        }
        table_.source_.push_back(source);
        table_.target_.push_back(target);
        return table_.source_.size() - 1;
    }

    // The identity of object x (a later call replaces it); one that is no morphism, or has other
    // ends, fails the first law. Throws std::out_of_range where x is no object.
    void set_identity(std::size_t x, std::size_t identity)
    {
        if (x >= table_.objects_) {
            throw std::out_of_range("the identity of no object");
        }
        table_.identity_[x] = identity;
    }

    std::size_t object_count() const { return table_.objects_; }
    std::size_t morphism_count() const { return table_.source_.size(); }
    std::size_t source(std::size_t f) const { return table_.source_[f]; }
    std::size_t target(std::size_t f) const { return table_.target_[f]; }
    std::size_t identity(std::size_t x) const { return table_.identity_[x]; }

    // The number of composable pairs of the morphisms added so far, or nothing where it is more
    // than `limit`: asked before start_composites, it refuses a category too large to keep.
    std::optional<std::size_t> pair_count_within(std::size_t limit) const
    {
        std::vector<std::size_t> starting(table_.objects_);
        std::vector<std::size_t> ending(table_.objects_);
        for (std::size_t f = 0; f < morphism_count(); ++f) {
            ++starting[table_.source_[f]];
            ++ending[table_.target_[f]];
        }
        std::size_t pairs = 0;
        for (std::size_t x = 0; x < table_.objects_; ++x) {
            if (ending[x] != 0 && starting[x] > (limit - pairs) / ending[x]) {
                return std::nullopt;
            }
            pairs += ending[x] * starting[x];
        }
        return pairs;
    }

    // Numbers the pairs and allocates a composite for each, none given; once only. `hint`, where
    // given, is shown the composites' memory before it is first written, e.g. to ask the system
    // for huge pages.
    void start_composites(void (*hint)(void* data, std::size_t bytes) = nullptr)
    {
        if (started_) {
            return;
        }
        started_ = true;
        CategoryTable& t = table_;
        const std::size_t m = t.source_.size();
        const std::size_t objects = t.objects_;
        t.out_begin_.assign(objects + 1, 0);
        t.out_.assign(m, 0);
        t.rank_.assign(m, 0);
        t.pair_begin_.assign(m + 1, 0);
        t.out_target_.assign(m, 0);
        t.ends_key_.assign(m, 0);
        std::vector<std::size_t> by_target(m);
        std::vector<std::size_t> next(objects + 1);
        detail::number_out_lists(objects, m, t.source_.data(), t.target_.data(),
                                 {t.out_begin_.data(), t.out_.data(), t.rank_.data(),
                                  t.pair_begin_.data(), t.out_target_.data(), t.ends_key_.data()},
                                 by_target.data(), next.data());
        const std::size_t pairs = t.pair_begin_[m];
        t.composite_.reserve(pairs);
        if (hint != nullptr) {
            hint(t.composite_.data(), pairs * sizeof(std::size_t));
        }
        t.composite_.assign(pairs, no_morphism);
    }

    // f then g = h, where h is a morphism (one past the morphisms fails closure). Refuses a pair
    // that does not compose, and a second composite for a pair other than the one given before.
    CompositeResult add_composite(std::size_t f, std::size_t g, std::size_t h)
    {
        start_composites();
        const CategoryTable& t = table_;
        const std::size_t m = t.source_.size();
        if (f >= m || g >= m || t.target_[f] != t.source_[g]) {
            return {CompositeAnswer::does_not_compose};
        }
        std::size_t& slot = table_.composite_[t.pair_begin_[f] + t.rank_[g]];
        if (slot != no_morphism && slot != h) {
            return {CompositeAnswer::given_before, slot};
        }
        slot = h;
        return {};
    }

    // In a monoid made by monoid(): f times g is h (a later entry for the pair replaces an
    // earlier one). A pair of which one is no element is ignored.
    void set_product(std::size_t f, std::size_t g, std::size_t h)
    {
        // With one object, the pairs (f, g) are numbered row by row in the order of g.
        if (f < elements_ && g < elements_) {
            table_.composite_[f * elements_ + g] = h;
        }
    }

    // The composites not given of each pair with an identity: id then f and f then id are f.
    void complete_identity_composites()
    {
        start_composites();
        const CategoryTable& t = table_;
        const std::size_t m = t.source_.size();
        for (std::size_t f = 0; f < m; ++f) {
            for (const auto& [first, second] : {std::pair{f, t.identity_[t.target_[f]]},
                                                std::pair{t.identity_[t.source_[f]], f}}) {
                if (first < m && second < m && t.target_[first] == t.source_[second]) {
                    std::size_t& slot = table_.composite_[t.pair_begin_[first] + t.rank_[second]];
                    if (slot == no_morphism) {
                        slot = f;
                    }
                }
            }
        }
    }

    // The category built; the builder is spent.
    CategoryTable finish() &&
    {
        start_composites();
        return std::move(table_);
    }

  private:
    CategoryTable table_;
    bool started_;
    // The elements of a monoid made by monoid(), 0 otherwise.
    std::size_t elements_ = 0;
};

namespace detail {

struct TableAccess {
    // The walks' view of a table, which points into it.
    static LawTable law_table(const CategoryTable& table)
    {
        return {table.objects_,          table.source_.size(),     table.source_.data(),
                table.target_.data(),    table.identity_.data(),   table.out_begin_.data(),
                table.out_.data(),       table.rank_.data(),       table.pair_begin_.data(),
                table.composite_.data(), table.out_target_.data(), table.ends_key_.data()};
    }
};

inline LawTable law_table_of(const CategoryTable& table)
{
    return TableAccess::law_table(table);
}

} // namespace detail

inline CategoryVerdict check_category(const CategoryTable& table, Progress progress = {})
{
    const detail::LawTable t = detail::law_table_of(table);
    detail::RunScratch scratch(t);
    return detail::decide_laws(t, scratch.law, progress);
}

// A set of non-identities that generate the category under composition, in list order: where
// some hom-set has two members, those that check_category walks associativity from; where every
// hom-set is thin and the check needs none, those that the generating order picks, which for a
// poset are its covering pairs. Presupposes that identities have their ends and are neutral and
// that composition is closed, as check_category finds before it asks associativity.
inline std::vector<std::size_t> generating_morphisms(const CategoryTable& table)
{
    const detail::LawTable t = detail::law_table_of(table);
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
