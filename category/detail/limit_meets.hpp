// SPDX-License-Identifier: MIT
#pragma once

// The limit of a diagram in a preorder, on bitsets: every hom-set has at most one member, so a
// cone is an apex x below each D(j), its legs the morphisms x -> D(j), and every cone commutes and
// mediates at most once. The cones are the intersection L of the down-sets of the D(j) (every
// object for the empty diagram), and the limit is a greatest element of L, a meet:
//   - the candidate is a member g of L whose down-set is largest: a greatest element's down-set
//     holds every other's, and one of the same size is isomorphic to it, so also greatest;
//   - g is greatest where L lies in down(g); else g is maximal in L (a member above it has a
//     down-set no smaller, so the same), and so is the member with the largest down-set above
//     the first x of L not below g: two maximal cones, not isomorphic, no cone above both.
// Each question costs k ceil(n / 64) words for k diagram objects and n objects, and n steps.

#include "limit_search.hpp"
#include "object_bits.hpp"

#include <cstddef>

namespace Tarvelic::detail {

// Whether every hom-set of the table has at most one member.
template <class Table> constexpr bool is_preorder_table(const Table& t)
{
    for (std::size_t x = 0; x < t.object_count; ++x) {
        for (std::size_t k = t.out_begin[x] + 1; k < t.out_begin[x + 1]; ++k) {
            if (t.out_target[k] == t.out_target[k - 1]) {
                return false;
            }
        }
    }
    return true;
}

// The down-set of each object of a view (bit x of row y: a morphism x -> y in the view), and the
// size of each.
struct MeetRows {
    std::size_t objects = 0;
    std::size_t words = 0;
    LimitBuffer<ObjectBits> down;
    LimitBuffer<std::size_t> size;

    constexpr const ObjectBits* row(std::size_t y) const { return down.data() + y * words; }
};

template <class View> constexpr MeetRows meet_rows(const View& v)
{
    MeetRows rows;
    const auto& t = *v.table;
    rows.objects = t.object_count;
    rows.words = bit_words(rows.objects);
    rows.down.resize(rows.objects * rows.words);
    rows.size.resize(rows.objects);
    for (std::size_t x = 0; x < t.object_count; ++x) {
        for (std::size_t k = t.out_begin[x]; k < t.out_begin[x + 1]; ++k) {
            const std::size_t y = t.out_target[k];
            const std::size_t below = v.opposite ? y : x;
            const std::size_t above = v.opposite ? x : y;
            set_bit(rows.down.data() + above * rows.words, below);
            ++rows.size[above];
        }
    }
    return rows;
}

// The cone at apex x: the one morphism from x to each D(j).
template <class View>
constexpr std::size_t push_meet_cone(const View& v, const LimitDiagram& d, ConeStore& cones,
                                     std::size_t x)
{
    cones.apex.push_back(x);
    for (std::size_t j = 0; j < d.objects; ++j) {
        cones.leg.push_back(v.at(v.hom(x, d.object[j]).first));
    }
    return cones.size() - 1;
}

template <class View>
constexpr ConeSearch search_meets(const View& v, const MeetRows& rows, const LimitDiagram& d)
{
    ConeSearch s;
    s.cones.legs = d.objects;
    const std::size_t n = rows.objects;
    const std::size_t words = rows.words;
    LimitBuffer<ObjectBits> lower(words);
    for (std::size_t i = 0; i < words; ++i) {
        ObjectBits word = ~ObjectBits{0};
        if (i + 1 == words && n % 64 != 0) {
            word = (ObjectBits{1} << (n % 64)) - 1;
        }
        for (std::size_t j = 0; j < d.objects; ++j) {
            word &= rows.row(d.object[j])[i];
        }
        lower[i] = word;
    }
    std::size_t candidate = no_index;
    for (std::size_t x = 0; x < n; ++x) {
        if (has_bit(lower.data(), x) &&
            (candidate == no_index || rows.size[x] > rows.size[candidate])) {
            candidate = x;
        }
    }
    if (candidate == no_index) {
        s.fault = LimitFault::no_cone;
        return s;
    }
    const ObjectBits* below = rows.row(candidate);
    std::size_t outside = no_index;
    for (std::size_t i = 0; i < words && outside == no_index; ++i) {
        const ObjectBits rest = lower[i] & ~below[i];
        for (std::size_t b = 0; b < 64 && rest != 0 && outside == no_index; ++b) {
            if (((rest >> b) & 1U) != 0) {
                outside = i * 64 + b;
            }
        }
    }
    const std::size_t g = push_meet_cone(v, d, s.cones, candidate);
    if (outside == no_index) {
        s.exists = true;
        s.limit = g;
        return s;
    }
    std::size_t other = outside;
    for (std::size_t y = 0; y < n; ++y) {
        if (has_bit(lower.data(), y) && has_bit(rows.row(y), outside) &&
            rows.size[y] > rows.size[other]) {
            other = y;
        }
    }
    s.fault = LimitFault::no_common_cone;
    s.first = g;
    s.second = push_meet_cone(v, d, s.cones, other);
    return s;
}

} // namespace Tarvelic::detail
