// SPDX-License-Identifier: MIT
#pragma once

// The walks' tables and scratch for a category written as data (category/category_data.hpp),
// built in place in a constant expression.

#include "category_driver.hpp"
#include "law_table.hpp"

#include <array>
#include <cstddef>

namespace Tarvelic {

template <std::size_t Objects, std::size_t Morphisms> struct CategoryData;
template <std::size_t N> struct MonoidTable;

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

    // Where an end is no object the tables stay empty: they index by the ends, and the verdict
    // (decide_data) fails ends_are_objects before any walk reads them.
    constexpr explicit DataTables(const CategoryData<Objects, Morphisms>& data)
    {
        if (first_end_outside(Objects, m, data.source.data(), data.target.data()).found()) {
            return;
        }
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
constexpr CategoryVerdict decide_data(const CategoryData<Objects, Morphisms>& data)
{
    if (const TableFound end =
            first_end_outside(Objects, Morphisms, data.source.data(), data.target.data());
        end.found()) {
        CategoryVerdict verdict;
        verdict.figures = {Objects, Morphisms, 0, 0, 0, false};
        verdict.ends = LawVerdict::fails;
        verdict.failure = end_outside_failure(end);
        return verdict;
    }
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

template <std::size_t N> constexpr CategoryData<1, N> as_data(const MonoidTable<N>& table)
{
    CategoryData<1, N> data{};
    data.identity[0] = table.unit;
    data.composite = table.times;
    data.names = table.names;
    return data;
}

} // namespace detail

} // namespace Tarvelic
