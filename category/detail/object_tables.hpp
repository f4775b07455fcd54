// SPDX-License-Identifier: MIT
#pragma once

// The objects of a category among the ends of its morphisms, and the hom-sets between them.

#include "../type_list.hpp"
#include "end_table.hpp"
#include "type_index.hpp"

#include <cstddef>

namespace Tarvelic::detail {

template <class Objects, class Morphisms> struct ObjectTablesOf;
template <class... Os, class Morphisms> struct ObjectTablesOf<TypeList<Os...>, Morphisms> {
    static constexpr std::size_t n = sizeof...(Os);
    static constexpr std::size_t m = Morphisms::size;
    static constexpr const EndTable<m>& ends = EndsOf<Morphisms>::table;

    // The end number of each object, in the order of the objects.
    static constexpr Array<std::size_t, n> end_of{{end_number<Morphisms, Os>..., none}};

    // The first object standing at each end number, none for an end that is no object.
    static constexpr Array<std::size_t, 2 * m> object_at = [] {
        Array<std::size_t, 2 * m> at{};
        for (std::size_t e = 0; e <= 2 * m; ++e) {
            at.at[e] = none;
        }
        for (std::size_t x = n; x-- > 0;) {
            if (end_of.at[x] != none) {
                at.at[end_of.at[x]] = x;
            }
        }
        return at;
    }();

    // The hom-set between every two objects, by x * n + y.
    static constexpr Array<Range, n* n> homs = [] {
        Array<Range, n * n> between{};
        for (std::size_t x = 0; x < n; ++x) {
            for (std::size_t y = 0; y < n; ++y) {
                between.at[x * n + y] = ends.hom(end_of.at[x], end_of.at[y]);
            }
        }
        return between;
    }();

    // For each object as a target: how many morphisms end there, and the most from one object.
    struct Incoming {
        std::size_t total;
        std::size_t most;
    };
    static constexpr Array<Incoming, n> incoming = [] {
        Array<Incoming, n> in{};
        for (std::size_t x = 0; x < n; ++x) {
            for (std::size_t y = 0; y < n; ++y) {
                const std::size_t size = homs.at[x * n + y].size();
                in.at[y].total += size;
                in.at[y].most = size > in.at[y].most ? size : in.at[y].most;
            }
        }
        return in;
    }();
};

template <class C> using ObjectTables = ObjectTablesOf<typename C::objects, typename C::morphisms>;

} // namespace Tarvelic::detail
