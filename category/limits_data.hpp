// SPDX-License-Identifier: MIT
#pragma once

// Limits and colimits in a finite category written as data (category_data.hpp), decided in a
// constant expression by the engine that search_limits of a CategoryTable runs at run time:
//
//     constexpr Tarvelic::LimitsSummary z2 =
//     Tarvelic::search_limits(Tarvelic::MonoidTable<2>{...}); static_assert(z2.properties[0] ==
//     Tarvelic::LawVerdict::fails); // no terminal object
//
// A constant expression keeps no list of every answer: the summary counts the diagrams of each
// property and those with a limit, and keeps the first answer without one, its proof in full
// (category/limits.hpp). The whole search is one constant evaluation: categories of a few dozen
// morphisms stay within the compilers' default budgets (bench/compile_cost.sh measures them).

#include "category_data.hpp"
#include "category_verdict.hpp"
#include "detail/data_tables.hpp"
#include "detail/functor_driver.hpp"
#include "detail/functor_table.hpp"
#include "detail/limit_driver.hpp"
#include "functor_verdict.hpp"
#include "limits.hpp"

#include <array>
#include <cstddef>
#include <stdexcept>

namespace Tarvelic {

// The legs a named kind has at most: a pullback's three.
inline constexpr std::size_t named_legs = 3;

// What a constant expression keeps of the whole search:
//   valid          the category laws hold and every property asked holds
//   category       the category laws, decided first
//   properties     as LimitsVerdict's
//   diagrams       how many diagrams of each property were asked
//   found          how many of them have their limit
//   first_missing  the first answer of each property without a limit, where there is one
//   preorder       the limits were decided as meets
struct LimitsSummary {
    bool valid = false;
    CategoryVerdict category;
    std::array<LawVerdict, limit_property_count> properties{
        LawVerdict::not_asked, LawVerdict::not_asked, LawVerdict::not_asked, LawVerdict::not_asked,
        LawVerdict::not_asked, LawVerdict::not_asked, LawVerdict::not_asked, LawVerdict::not_asked};
    std::array<std::size_t, limit_property_count> diagrams{};
    std::array<std::size_t, limit_property_count> found{};
    std::array<LimitAnswer<named_legs>, limit_property_count> first_missing{};
    bool preorder = false;
};

namespace detail {

struct SummarySink {
    LimitsSummary* summary;

    constexpr void start(LimitProperty, std::size_t) {}

    constexpr void answer(LimitProperty property, const LimitQuestion& question,
                          const ConeSearch& search)
    {
        const std::size_t p = static_cast<std::size_t>(property);
        ++summary->diagrams[p];
        if (search.exists) {
            ++summary->found[p];
        } else if (summary->diagrams[p] == summary->found[p] + 1) {
            summary->first_missing[p] = answer_of<named_legs>(search, question);
        }
    }
};

} // namespace detail

template <std::size_t Objects, std::size_t Morphisms>
constexpr LimitsSummary search_limits(const CategoryData<Objects, Morphisms>& data,
                                      const LimitProperties& which = {})
{
    LimitsSummary summary;
    summary.category = detail::decide_data(data);
    if (!summary.category.valid) {
        return summary;
    }
    const detail::DataTables<Objects, Morphisms> tables(data);
    summary.preorder = detail::is_preorder_table(tables.table);
    detail::SummarySink sink{&summary};
    detail::search_limit_properties(tables.table, which, sink, detail::no_index);
    summary.valid = true;
    for (std::size_t p = 0; p < limit_property_count; ++p) {
        if (which.asked[p]) {
            const bool holds = summary.found[p] == summary.diagrams[p];
            summary.properties[p] = holds ? LawVerdict::holds : LawVerdict::fails;
            summary.valid = summary.valid && holds;
        }
    }
    return summary;
}

template <std::size_t N>
constexpr LimitsSummary search_limits(const MonoidTable<N>& table,
                                      const LimitProperties& which = {})
{
    return search_limits(detail::as_data(table), which);
}

// One question of a named kind, in data whose laws hold; positions that do not make the
// question's diagram (as limit_of of a CategoryTable refuses them) are no constant expression.
template <std::size_t Objects, std::size_t Morphisms>
constexpr LimitAnswer<named_legs> limit_of(const CategoryData<Objects, Morphisms>& data,
                                           const LimitQuestion& question)
{
    const bool colimit = question.side == LimitSide::colimit;
    const std::size_t f = question.first;
    const std::size_t g = question.second;
    switch (question.kind) {
    case LimitKind::terminal_object:
        break;
    case LimitKind::binary_product:
        if (f >= Objects || g >= Objects) {
            throw std::invalid_argument("a product of no object");
        }
        break;
    case LimitKind::equalizer:
    case LimitKind::pullback:
        if (f >= Morphisms || g >= Morphisms ||
            (question.kind == LimitKind::equalizer
                 ? data.source[f] != data.source[g] || data.target[f] != data.target[g]
                 : (colimit ? data.source[f] != data.source[g]
                            : data.target[f] != data.target[g]))) {
            throw std::invalid_argument("morphisms that do not make the diagram");
        }
        break;
    case LimitKind::diagram:
        throw std::invalid_argument("a diagram asked as a named kind");
    }
    const detail::DataTables<Objects, Morphisms> tables(data);
    const detail::LimitView<detail::LawTable> v{&tables.table, colimit};
    const detail::NamedDiagram d = detail::named_diagram(v, question);
    const bool preorder = detail::is_preorder_table(tables.table);
    detail::MeetRows rows;
    if (preorder) {
        rows = detail::meet_rows(v);
    }
    return detail::answer_of<named_legs>(
        detail::decide_diagram(v, preorder ? &rows : nullptr, d.diagram(), detail::no_index),
        question);
}

// The limit, or colimit, of a diagram written as data: a functor from `shape`, `objects[j]` the
// image of shape object j and `morphisms[u]` that of shape morphism u, as check_functor takes
// them. The functor laws are decided first.
template <std::size_t ShapeObjects, std::size_t ShapeMorphisms, std::size_t Objects,
          std::size_t Morphisms>
constexpr DiagramLimitVerdict<ShapeObjects>
limit_of_diagram(const CategoryData<ShapeObjects, ShapeMorphisms>& shape,
                 const CategoryData<Objects, Morphisms>& data,
                 const std::array<std::size_t, ShapeObjects>& objects,
                 const std::array<std::size_t, ShapeMorphisms>& morphisms,
                 LimitSide side = LimitSide::limit)
{
    DiagramLimitVerdict<ShapeObjects> verdict;
    verdict.answer.question = {LimitKind::diagram, side};
    const detail::DataTables<ShapeObjects, ShapeMorphisms> s(shape);
    const detail::DataTables<Objects, Morphisms> t(data);
    {
        detail::DataScratch<ShapeObjects, ShapeMorphisms> scratch;
        bool walked[ShapeMorphisms + 1]{};
        verdict.functor = detail::decide_functor_laws(
            detail::FunctorTable{&s.table, &t.table, objects.data(), morphisms.data()},
            detail::decide_data(shape), detail::decide_data(data), scratch.law(), walked);
    }
    if (!verdict.functor.valid) {
        return verdict;
    }
    const detail::FunctorDiagram d =
        detail::functor_diagram(s.table, objects.data(), morphisms.data(), side);
    const detail::LimitView<detail::LawTable> v{&t.table, side == LimitSide::colimit};
    const bool preorder = detail::is_preorder_table(t.table);
    detail::MeetRows rows;
    if (preorder) {
        rows = detail::meet_rows(v);
    }
    verdict.answer = detail::answer_of<ShapeObjects>(
        detail::decide_diagram(v, preorder ? &rows : nullptr, d.diagram(), detail::no_index),
        verdict.answer.question);
    verdict.valid = verdict.answer.exists;
    return verdict;
}

} // namespace Tarvelic
