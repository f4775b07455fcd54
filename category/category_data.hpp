// SPDX-License-Identifier: MIT
#pragma once

// A finite category written as data, decided in a constant expression by the walks that decide
// Category<Objects, Arrows> and check_category of a CategoryTable:
//
//     constexpr Tarvelic::MonoidTable<2> z2{{{0, 1}, {1, 0}}};
//     static_assert(Tarvelic::check_category(z2).valid);
//
// Objects and morphisms are numbered from 0; `composite[f][g]` is f then g, read only where the
// target of f is the source of g, and no_morphism where there is none. The failure comes as
// positions, and failure_names reads the names of its morphisms where the data gives them. The
// whole check is one constant evaluation: a table of a few thousand composable pairs stays
// within the compilers' default budgets.

#include "category_verdict.hpp"
#include "detail/constexpr_budget.hpp"
#include "detail/data_tables.hpp"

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

template <std::size_t Objects, std::size_t Morphisms>
constexpr CategoryVerdict check_category(const CategoryData<Objects, Morphisms>& data)
{
    return detail::decide_data(data);
}

// In a constant expression, a monoid too large for the compiler's budget stops at one error that
// names the flags that raise it (detail/constexpr_budget.hpp), before the check has begun.
template <std::size_t N> constexpr CategoryVerdict check_category(const MonoidTable<N>& table)
{
    detail::refuse_past_the_budget<N>();
    return detail::decide_data(detail::as_data(table));
}

// The names of the morphisms a failure names, empty where the data gives none. The left and
// right of ends_are_objects are objects, which the data does not name: empty.
struct FailureNames {
    std::string_view f;
    std::string_view g;
    std::string_view h;
    std::string_view left;
    std::string_view right;
};

template <std::size_t Objects, std::size_t Morphisms>
constexpr FailureNames failure_names(const CategoryData<Objects, Morphisms>& data,
                                     const CategoryFailure& failure)
{
    auto name = [&](std::size_t i) { return detail::name_of(data.names, i); };
    if (failure.law == CategoryLaw::ends_are_objects) {
        return {name(failure.f), {}, {}, {}, {}};
    }
    return {name(failure.f), name(failure.g), name(failure.h), name(failure.left),
            name(failure.right)};
}

template <std::size_t N>
constexpr FailureNames failure_names(const MonoidTable<N>& table, const CategoryFailure& failure)
{
    auto name = [&](std::size_t i) { return detail::name_of(table.names, i); };
    if (failure.law == CategoryLaw::ends_are_objects) {
        return {name(failure.f), {}, {}, {}, {}};
    }
    return {name(failure.f), name(failure.g), name(failure.h), name(failure.left),
            name(failure.right)};
}

} // namespace Tarvelic
