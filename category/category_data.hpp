// SPDX-License-Identifier: MIT
#pragma once

// A finite category written as data, decided in a constant expression by the walks that decide
// Category<Objects, Arrows> and check_category:
//
//     constexpr Tarvelic::MonoidTable<2> z2{{{0, 1}, {1, 0}}};
//     static_assert(Tarvelic::check(z2).holds);
//
// Objects and morphisms are numbered from 0; `composite[f][g]` is f then g, read only where the
// target of f is the source of g, and no_morphism where there is none. The failure comes as
// positions and, where the data names its morphisms, as names. The whole check is one constant
// evaluation: a table of a few thousand composable pairs stays within the compilers' default
// budgets.

#include "detail/law_table.hpp"
#include "table_verdict.hpp"

#include <array>
#include <cstddef>
#include <string_view>

namespace Tarvelic {

// A category by its ends, identities and composites; names optional.
template <std::size_t Objects, std::size_t Morphisms> struct CategoryData {
    std::array<std::size_t, Morphisms> source{};
    std::array<std::size_t, Morphisms> target{};
    std::array<std::size_t, Objects> identity{};
    std::array<std::array<std::size_t, Morphisms>, Morphisms> composite{};
    std::array<std::string_view, Morphisms> names{};
};

// A monoid by its multiplication table: times[f][g] is f then g, and `unit` its identity.
template <std::size_t N> struct MonoidTable {
    std::array<std::array<std::size_t, N>, N> times{};
    std::size_t unit = 0;
    std::array<std::string_view, N> names{};
};

// The names of the morphisms a failure names, empty where the data gives none.
struct FailureNames {
    std::string_view f;
    std::string_view g;
    std::string_view h;
    std::string_view left;
    std::string_view right;
};

struct DataVerdict {
    bool holds = true;
    std::array<LawVerdict, 4> laws{};
    TableFailure failure;
    FailureNames names;
    TableFigures figures;
};

namespace detail {

// The walks' tables of a CategoryData value, built in place: `table` points into the others.
template <std::size_t Objects, std::size_t Morphisms> struct DataTables {
    static constexpr std::size_t m = Morphisms;
    std::size_t out_begin[Objects + 1]{};
    std::size_t out[m + 1]{};
    std::size_t rank[m + 1]{};
    std::size_t pair_begin[m + 1]{};
    std::size_t out_target[m + 1]{};
    std::size_t ends_key[m + 1]{};
    std::size_t composite[m * m + 1]{};
    LawTable table{};

    constexpr explicit DataTables(const CategoryData<Objects, Morphisms>& data)
    {
        std::size_t by_target[m + 1]{};
        std::size_t next[Objects + 1]{};
        number_out_lists(Objects, m, data.source.data(), data.target.data(),
                         {out_begin, out, rank, pair_begin, out_target, ends_key}, by_target, next);
        for (std::size_t f = 0; f < m; ++f) {
            const std::size_t y = data.target[f];
            for (std::size_t k = out_begin[y]; k < out_begin[y + 1]; ++k) {
                composite[pair_begin[f] + rank[out[k]]] = data.composite[f][out[k]];
            }
        }
        table = {
            Objects, m,    data.source.data(), data.target.data(), data.identity.data(), out_begin,
            out,     rank, pair_begin,         composite,          out_target,           ends_key};
    }
    DataTables(const DataTables&) = delete;
    DataTables& operator=(const DataTables&) = delete;
};

// Scratch for the walks over a table of these sizes.
template <std::size_t Objects, std::size_t Morphisms> struct DataScratch {
    std::size_t words[scratch_words(Morphisms, Objects)]{};
    bool flags[scratch_flags(Morphisms, Objects)]{};
    constexpr LawScratch law() { return law_scratch(words, flags, Morphisms, Objects); }
};

template <std::size_t Objects, std::size_t Morphisms>
constexpr TableVerdict decide_data(const CategoryData<Objects, Morphisms>& data)
{
    const DataTables<Objects, Morphisms> tables(data);
    DataScratch<Objects, Morphisms> scratch;
    return decide_laws(tables.table, scratch.law(), Progress{});
}

// The name of morphism i, empty where it is none or the data names none.
template <std::size_t Morphisms>
constexpr std::string_view name_of(const std::array<std::string_view, Morphisms>& names,
                                   std::size_t i)
{
    std::string_view named;
    if (i < Morphisms) {
        named = names[i];
    }
    return named;
}

template <std::size_t Objects, std::size_t Morphisms>
constexpr DataVerdict check_data(const CategoryData<Objects, Morphisms>& data)
{
    const TableVerdict v = decide_data(data);
    auto name = [&](std::size_t i) { return name_of(data.names, i); };
    const TableFailure& f = v.failure;
    return {v.holds, v.laws, f,
            v.holds ? FailureNames{}
                    : FailureNames{name(f.f), name(f.g), name(f.h), name(f.left), name(f.right)},
            v.figures};
}

template <std::size_t N> constexpr CategoryData<1, N> as_data(const MonoidTable<N>& table)
{
    CategoryData<1, N> data{};
    data.identity[0] = table.unit;
    data.composite = table.times;
    data.names = table.names;
    return data;
}

} // namespace detail

template <std::size_t Objects, std::size_t Morphisms>
constexpr DataVerdict check(const CategoryData<Objects, Morphisms>& data)
{
    return detail::check_data(data);
}

template <std::size_t N> constexpr DataVerdict check(const MonoidTable<N>& table)
{
    return detail::check_data(detail::as_data(table));
}

} // namespace Tarvelic
