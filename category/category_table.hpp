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

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tarvelic {

class CategoryBuilder;

namespace detail {
struct TableAccess;

// How a table keeps its composites: where no two morphisms share both ends, by the pairs given
// one alone (the composite is the morphism between the pair's ends); else one entry a pair, in
// the fewest bytes that hold every morphism and "none".
enum class CompositeStorage { thin, two_bytes, four_bytes, eight_bytes };

// The narrowest entries whose values below the greatest hold `values` numbers 0..values-1.
constexpr CompositeStorage storage_holding(std::size_t values)
{
    if (values <= 0xFFFFu) {
        return CompositeStorage::two_bytes;
    }
    if (values <= 0xFFFF'FFFFu) {
        return CompositeStorage::four_bytes;
    }
    return CompositeStorage::eight_bytes;
}
} // namespace detail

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
    std::size_t composite(std::size_t f, std::size_t g) const;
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
    // The composites, in the one of these that storage_ names: an entry for each pair (the
    // greatest value "none"), or for a thin table a bit for each pair given a composite and,
    // sorted by pair, the composites given other than the morphism between the pair's ends.
    detail::CompositeStorage storage_ = detail::CompositeStorage::eight_bytes;
    std::vector<std::uint16_t> composite2_;
    std::vector<std::uint32_t> composite4_;
    std::vector<std::size_t> composite8_;
    std::vector<unsigned long long> stated_;
    std::vector<std::size_t> odd_pair_;
    std::vector<std::size_t> odd_value_;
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

    // Numbers the pairs and allocates the composites, none given; once only. `hint`, where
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
        bool thin = true;
        for (std::size_t k = 1; k < m && thin; ++k) {
            thin = t.ends_key_[t.out_[k]] != t.ends_key_[t.out_[k - 1]];
        }
        using detail::CompositeStorage;
        if (!thin && requested_ == CompositeStorage::thin) {
            throw std::logic_error("a thin table of a category that is not thin");
        }
        t.storage_ = thin && (!requested_ || *requested_ == CompositeStorage::thin)
                         ? CompositeStorage::thin
                         : std::max(requested_.value_or(CompositeStorage::two_bytes),
                                    detail::storage_holding(m));
        const std::size_t pairs = t.pair_begin_[m];
        auto allocate = [&](auto& entries, auto none) {
            entries.reserve(pairs);
            if (hint != nullptr) {
                hint(entries.data(), pairs * sizeof(none));
            }
            entries.assign(pairs, none);
        };
        switch (t.storage_) {
        case CompositeStorage::thin:
            t.stated_.reserve(pairs / 64 + 1);
            if (hint != nullptr) {
                hint(t.stated_.data(), (pairs / 64 + 1) * sizeof(unsigned long long));
            }
            t.stated_.assign(pairs / 64 + 1, 0);
            break;
        case CompositeStorage::two_bytes:
            allocate(t.composite2_, static_cast<std::uint16_t>(-1));
            break;
        case CompositeStorage::four_bytes:
            allocate(t.composite4_, static_cast<std::uint32_t>(-1));
            break;
        case CompositeStorage::eight_bytes:
            allocate(t.composite8_, no_morphism);
            break;
        }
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
        const std::size_t p = t.pair_begin_[f] + t.rank_[g];
        const std::size_t before = stored(p, f, g);
        if (before != no_morphism && before != h) {
            return {CompositeAnswer::given_before, before};
        }
        store(p, f, g, h);
        return {};
    }

    // In a monoid made by monoid(): f times g is h (a later entry for the pair replaces an
    // earlier one). A pair of which one is no element is ignored.
    void set_product(std::size_t f, std::size_t g, std::size_t h)
    {
        // With one object, the pairs (f, g) are numbered row by row in the order of g.
        if (f < elements_ && g < elements_) {
            const std::size_t p = f * elements_ + g;
            // The common case, a monoid of fewer than 65535 elements, without the dispatch.
            if (table_.storage_ == detail::CompositeStorage::two_bytes && h < 0xFFFFu) {
                table_.composite2_[p] = static_cast<std::uint16_t>(h);
            } else {
                store(p, f, g, h);
            }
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
                    const std::size_t p = t.pair_begin_[first] + t.rank_[second];
                    if (stored(p, first, second) == no_morphism) {
                        store(p, first, second, f);
                    }
                }
            }
        }
    }

    // Of a thin category, the composites not given that its ends imply: f then g is the morphism
    // from the source of f to the target of g, where there is one. Throws std::logic_error where
    // the table is not kept thin: a category that is not thin, or one given so many composites
    // with other ends that it keeps entries.
    void imply_composites()
    {
        start_composites();
        CategoryTable& t = table_;
        if (t.storage_ != detail::CompositeStorage::thin) {
            throw std::logic_error("composites implied in a table that is not thin");
        }
        const std::size_t m = t.source_.size();
        for (std::size_t f = 0; f < m; ++f) {
            const std::size_t y = t.target_[f];
            for (std::size_t k = t.out_begin_[y]; k < t.out_begin_[y + 1]; ++k) {
                const std::size_t p = t.pair_begin_[f] + (k - t.out_begin_[y]);
                if (((t.stated_[p / 64] >> (p % 64)) & 1) == 0 &&
                    between(t.source_[f], t.out_target_[k]) != no_morphism) {
                    t.stated_[p / 64] |= 1ULL << (p % 64);
                }
            }
        }
    }

    // The category built; the builder is spent.
    CategoryTable finish() &&
    {
        start_composites();
        // The odd composites of a thin table, sorted by pair for the walks' binary search.
        std::vector<std::pair<std::size_t, std::size_t>> odd(odd_.begin(), odd_.end());
        std::sort(odd.begin(), odd.end());
        table_.odd_pair_.clear();
        table_.odd_value_.clear();
        for (const auto& [pair, value] : odd) {
            table_.odd_pair_.push_back(pair);
            table_.odd_value_.push_back(value);
        }
        odd_.clear();
        return std::move(table_);
    }

  private:
    friend struct detail::TableAccess;

    // The composite stored for pair p = (f, g), no_morphism where none.
    std::size_t stored(std::size_t p, std::size_t f, std::size_t g) const
    {
        const CategoryTable& t = table_;
        switch (t.storage_) {
        case detail::CompositeStorage::thin: {
            if (((t.stated_[p / 64] >> (p % 64)) & 1) == 0) {
                return no_morphism;
            }
            const auto odd = odd_.find(p);
            return odd != odd_.end() ? odd->second : between(t.source_[f], t.target_[g]);
        }
        case detail::CompositeStorage::two_bytes:
            return t.composite2_[p] == 0xFFFFu ? no_morphism : t.composite2_[p];
        case detail::CompositeStorage::four_bytes:
            return t.composite4_[p] == 0xFFFF'FFFFu ? no_morphism : t.composite4_[p];
        case detail::CompositeStorage::eight_bytes:
            break;
        }
        return t.composite8_[p];
    }

    // The morphism from x to y, no_morphism where there is none.
    std::size_t between(std::size_t x, std::size_t y) const
    {
        const CategoryTable& t = table_;
        const auto first = t.out_target_.begin() + static_cast<std::ptrdiff_t>(t.out_begin_[x]);
        const auto last = t.out_target_.begin() + static_cast<std::ptrdiff_t>(t.out_begin_[x + 1]);
        const auto at = std::lower_bound(first, last, y);
        return at != last && *at == y ? t.out_[static_cast<std::size_t>(at - t.out_target_.begin())]
                                      : no_morphism;
    }

    // Stores h for pair p = (f, g), in wider entries where h does not fit, and for a thin table
    // apart where h is not the morphism between the pair's ends (in entries for every pair,
    // once such composites are more than an eighth of the pairs).
    void store(std::size_t p, std::size_t f, std::size_t g, std::size_t h)
    {
        CategoryTable& t = table_;
        using detail::CompositeStorage;
        if (t.storage_ == CompositeStorage::thin) {
            if (h == no_morphism) {
                t.stated_[p / 64] &= ~(1ULL << (p % 64));
                odd_.erase(p);
                return;
            }
            t.stated_[p / 64] |= 1ULL << (p % 64);
            if (h < t.source_.size() && t.source_[h] == t.source_[f] &&
                t.target_[h] == t.target_[g]) {
                // Most tables have no odd composite: no search of them for each one given.
                if (!odd_.empty()) {
                    odd_.erase(p);
                }
                return;
            }
            odd_[p] = h;
            if (odd_.size() <= t.pair_begin_.back() / 8 + 64) {
                return;
            }
            store_every_pair();
        }
        if (h != no_morphism) {
            widen_to(std::max(t.storage_, detail::storage_holding(h + 1)));
        }
        switch (t.storage_) {
        case CompositeStorage::two_bytes:
            t.composite2_[p] = static_cast<std::uint16_t>(h);
            return;
        case CompositeStorage::four_bytes:
            t.composite4_[p] = static_cast<std::uint32_t>(h);
            return;
        case CompositeStorage::eight_bytes:
        case CompositeStorage::thin:
            break;
        }
        t.composite8_[p] = h;
    }

    // The entries of a table with them made as wide as `storage`, "none" kept as none.
    void widen_to(detail::CompositeStorage storage)
    {
        CategoryTable& t = table_;
        using detail::CompositeStorage;
        auto widen = [](const auto& from, auto& into, auto none) {
            into.resize(from.size());
            for (std::size_t p = 0; p < from.size(); ++p) {
                into[p] = from[p] == static_cast<std::decay_t<decltype(from[p])>>(-1)
                              ? none
                              : static_cast<decltype(none)>(from[p]);
            }
        };
        if (t.storage_ == CompositeStorage::two_bytes && storage > t.storage_) {
            if (storage == CompositeStorage::four_bytes) {
                widen(t.composite2_, t.composite4_, static_cast<std::uint32_t>(-1));
            } else {
                widen(t.composite2_, t.composite8_, no_morphism);
            }
            t.composite2_ = {};
            t.storage_ = storage;
        } else if (t.storage_ == CompositeStorage::four_bytes && storage > t.storage_) {
            widen(t.composite4_, t.composite8_, no_morphism);
            t.composite4_ = {};
            t.storage_ = storage;
        }
    }

    // A thin table made one of an entry for each pair, as wide as its morphisms and odd
    // composites need.
    void store_every_pair()
    {
        CategoryTable& t = table_;
        const std::size_t m = t.source_.size();
        detail::CompositeStorage storage = detail::storage_holding(m);
        for (const auto& [pair, value] : odd_) {
            storage = std::max(storage, detail::storage_holding(value + 1));
        }
        const std::size_t pairs = t.pair_begin_[m];
        std::vector<std::size_t> every(pairs, no_morphism);
        for (std::size_t f = 0; f < m; ++f) {
            const std::size_t y = t.target_[f];
            for (std::size_t k = 0; k < t.out_begin_[y + 1] - t.out_begin_[y]; ++k) {
                const std::size_t p = t.pair_begin_[f] + k;
                every[p] = stored(p, f, t.out_[t.out_begin_[y] + k]);
            }
        }
        t.stated_ = {};
        odd_.clear();
        t.composite8_ = std::move(every);
        t.storage_ = detail::CompositeStorage::eight_bytes;
        // Narrowed again where the entries allow.
        if (storage != detail::CompositeStorage::eight_bytes) {
            auto narrow = [&](auto& into, auto none) {
                into.resize(pairs);
                for (std::size_t p = 0; p < pairs; ++p) {
                    into[p] = t.composite8_[p] == no_morphism
                                  ? none
                                  : static_cast<decltype(none)>(t.composite8_[p]);
                }
                t.composite8_ = {};
            };
            if (storage == detail::CompositeStorage::two_bytes) {
                narrow(t.composite2_, static_cast<std::uint16_t>(-1));
            } else {
                narrow(t.composite4_, static_cast<std::uint32_t>(-1));
            }
            t.storage_ = storage;
        }
    }

    CategoryTable table_;
    bool started_;
    // The elements of a monoid made by monoid(), 0 otherwise.
    std::size_t elements_ = 0;
    // The storage asked for in place of the one that fits (detail::TableAccess, for tests).
    std::optional<detail::CompositeStorage> requested_;
    // The odd composites of a thin table while it is built, by pair.
    std::unordered_map<std::size_t, std::size_t> odd_;
};

namespace detail {

struct TableAccess {
    static CompositeStorage storage(const CategoryTable& table) { return table.storage_; }
    // Composites kept in `storage` rather than the narrowest that fits; thin only for a thin
    // category (std::logic_error otherwise), and entries no narrower than the morphisms need.
    static void request_storage(CategoryBuilder& builder, CompositeStorage storage)
    {
        builder.requested_ = storage;
    }

    // The walks' view of a table, which points into it, with composites as Entry.
    template <class Entry> static LawTableOf<Entry> law_table(const CategoryTable& table)
    {
        LawTableOf<Entry> t{table.objects_,           table.source_.size(),
                            table.source_.data(),     table.target_.data(),
                            table.identity_.data(),   table.out_begin_.data(),
                            table.out_.data(),        table.rank_.data(),
                            table.pair_begin_.data(), nullptr,
                            table.out_target_.data(), table.ends_key_.data()};
        if constexpr (std::is_same_v<Entry, ThinEntry>) {
            t.thin = {table.stated_.data(), table.odd_pair_.data(), table.odd_value_.data(),
                      table.odd_pair_.size()};
        } else if constexpr (std::is_same_v<Entry, std::uint16_t>) {
            t.composite = table.composite2_.data();
        } else if constexpr (std::is_same_v<Entry, std::uint32_t>) {
            t.composite = table.composite4_.data();
        } else {
            t.composite = table.composite8_.data();
        }
        return t;
    }
};

// Calls visit with the walks' view of the table, whose type says how it keeps its composites:
// each check is decided by walks made for that storage, chosen once.
template <class Visit> decltype(auto) with_law_table(const CategoryTable& table, Visit&& visit)
{
    switch (TableAccess::storage(table)) {
    case CompositeStorage::thin:
        return visit(TableAccess::law_table<ThinEntry>(table));
    case CompositeStorage::two_bytes:
        return visit(TableAccess::law_table<std::uint16_t>(table));
    case CompositeStorage::four_bytes:
        return visit(TableAccess::law_table<std::uint32_t>(table));
    case CompositeStorage::eight_bytes:
        break;
    }
    return visit(TableAccess::law_table<std::size_t>(table));
}

} // namespace detail

inline std::size_t CategoryTable::composite(std::size_t f, std::size_t g) const
{
    if (target_[f] != source_[g]) {
        return no_morphism;
    }
    return detail::with_law_table(*this, [&](const auto& t) { return t.composite_of(f, g); });
}

// The preorder on `objects` points with x <= y where bit x * objects + y of `relation` is set (64
// to a word, from the lowest bit): a morphism x -> y for each, numbered x-major, the identity of x
// its x -> x, and every composite the one its ends imply. A relation that is not reflexive fails
// the identities' law at the first x without x <= x, one that is not transitive closure at the
// first pair x -> y, y -> z without x <= z. Throws std::invalid_argument where `relation` has
// fewer than objects * objects bits.
inline CategoryTable preorder_table(std::size_t objects,
                                    std::span<const unsigned long long> relation)
{
    if (objects != 0 && relation.size() < (objects * objects + 63) / 64) {
        throw std::invalid_argument("a relation shorter than its objects need");
    }
    CategoryBuilder builder(objects);
    for (std::size_t x = 0; x < objects; ++x) {
        for (std::size_t y = 0; y < objects; ++y) {
            const std::size_t bit = x * objects + y;
            if (((relation[bit / 64] >> (bit % 64)) & 1) != 0) {
                const std::size_t f = builder.add_morphism(x, y);
                if (x == y) {
                    builder.set_identity(x, f);
                }
            }
        }
    }
    builder.imply_composites();
    return std::move(builder).finish();
}

inline CategoryVerdict check_category(const CategoryTable& table, Progress progress = {})
{
    return detail::with_law_table(table, [&](const auto& t) {
        detail::RunScratch scratch(t);
        return detail::decide_laws(t, scratch.law, progress);
    });
}

// A set of non-identities that generate the category under composition, in list order: where
// some hom-set has two members, those that check_category walks associativity from; where every
// hom-set is thin and the check needs none, those that the generating order picks, which for a
// poset are its covering pairs. Presupposes that identities have their ends and are neutral and
// that composition is closed, as check_category finds before it asks associativity.
inline std::vector<std::size_t> generating_morphisms(const CategoryTable& table)
{
    return detail::with_law_table(table, [](const auto& t) {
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
    });
}

} // namespace Tarvelic
