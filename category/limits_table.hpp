// SPDX-License-Identifier: MIT
#pragma once

// Limits and colimits in a finite category given as a table, at run time, by the engine that
// answers the same questions in a constant expression (category/limits_data.hpp):
//
//     const Tarvelic::LimitsVerdict verdict = Tarvelic::search_limits(table);
//     // verdict.answers[LimitProperty::pullbacks]: each cospan's pullback, or why there is none
//
// category/limits.hpp states the answers and proofs. In a preorder each limit is a meet on
// bitsets, n^2 bits for n objects and k ceil(n / 64) words a diagram of k objects; elsewhere the
// cones of each diagram are enumerated once and the mediating morphisms between them counted,
// at most c^2 hom-sets walked for c cones. A diagram with more cones than `most_cones` is refused
// with std::length_error. `progress` hears of each property as a stage ("pullbacks", its diagrams
// done of their number) at its start and every 65536 diagrams and cones or so.

#include "category_table.hpp"
#include "category_verdict.hpp"
#include "detail/limit_driver.hpp"
#include "functor_table.hpp"
#include "limits.hpp"

#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace Tarvelic {

inline constexpr std::size_t default_most_cones = std::size_t{1} << 14;

namespace detail {

// The names of the properties as the progress report's stages.
inline constexpr std::string_view limit_stage[limit_property_count] = {
    "terminal object", "products",   "equalizers",   "pullbacks",
    "initial object",  "coproducts", "coequalizers", "pushouts"};

struct RunLimitSink {
    LimitsVerdict* verdict;
    Progress progress;
    std::string_view stage;
    std::size_t done = 0;
    std::size_t total = 0;
    std::size_t steps = 0;

    void start(LimitProperty property, std::size_t diagrams)
    {
        stage = limit_stage[static_cast<std::size_t>(property)];
        done = 0;
        total = diagrams;
        steps = 0;
        verdict->answers[static_cast<std::size_t>(property)].reserve(diagrams);
        if (progress.report != nullptr) {
            progress.report(progress.context, stage, 0, total);
        }
    }
    void answer(LimitProperty property, const LimitQuestion& question, const ConeSearch& search)
    {
        if (search.too_many) {
            throw std::length_error("a diagram with more cones than the search may keep");
        }
        verdict->answers[static_cast<std::size_t>(property)].push_back(
            answer_of<legs_at_run_time>(search, question));
        ++done;
        // A step for each diagram and each cone enumerated: a report every 65536 or so.
        steps += search.enumerated + 1;
        if (progress.report != nullptr && steps >= (std::size_t{1} << 16)) {
            progress.report(progress.context, stage, done, total);
            steps = 0;
        }
    }
};

} // namespace detail

// The properties asked, given the verdict of check_category on the table: nothing is asked
// unless it is valid.
inline LimitsVerdict search_limits(const CategoryTable& table, const CategoryVerdict& laws,
                                   const LimitProperties& which = {},
                                   std::size_t most_cones = default_most_cones,
                                   Progress progress = {})
{
    LimitsVerdict verdict;
    verdict.category = laws;
    if (!laws.valid) {
        return verdict;
    }
    detail::with_law_table(table, [&](const auto& t) {
        verdict.preorder = detail::is_preorder_table(t);
        detail::RunLimitSink sink{&verdict, progress, {}};
        detail::search_limit_properties(t, which, sink, most_cones);
    });
    verdict.valid = true;
    for (std::size_t p = 0; p < limit_property_count; ++p) {
        if (!which.asked[p]) {
            continue;
        }
        bool holds = true;
        for (const LimitAnswer<>& answer : verdict.answers[p]) {
            holds = holds && answer.exists;
        }
        verdict.properties[p] = holds ? LawVerdict::holds : LawVerdict::fails;
        verdict.valid = verdict.valid && holds;
    }
    return verdict;
}

// The same, deciding the category laws first.
inline LimitsVerdict search_limits(const CategoryTable& table, const LimitProperties& which = {},
                                   std::size_t most_cones = default_most_cones,
                                   Progress progress = {})
{
    return search_limits(table, check_category(table, progress), which, most_cones, progress);
}

// One question of a named kind (not `diagram`), given the verdict of check_category on the
// table. Throws std::invalid_argument where the laws do not hold, or the question's positions do
// not make its diagram: an object or morphism out of range, an equalizer's morphisms not
// parallel, a pullback's without a common target (a pushout's, source).
inline LimitAnswer<> limit_of(const CategoryTable& table, const CategoryVerdict& laws,
                              const LimitQuestion& question,
                              std::size_t most_cones = default_most_cones)
{
    if (!laws.valid) {
        throw std::invalid_argument("a limit asked of a table that is no category");
    }
    const std::size_t n = table.object_count();
    const std::size_t m = table.morphism_count();
    const bool colimit = question.side == LimitSide::colimit;
    switch (question.kind) {
    case LimitKind::terminal_object:
        break;
    case LimitKind::binary_product:
        if (question.first >= n || question.second >= n) {
            throw std::invalid_argument("a product of no object");
        }
        break;
    case LimitKind::equalizer:
    case LimitKind::pullback: {
        if (question.first >= m || question.second >= m) {
            throw std::invalid_argument("a diagram of no morphism");
        }
        const std::size_t f = question.first;
        const std::size_t g = question.second;
        const bool parallel =
            table.source(f) == table.source(g) && table.target(f) == table.target(g);
        const bool meet =
            colimit ? table.source(f) == table.source(g) : table.target(f) == table.target(g);
        if (question.kind == LimitKind::equalizer ? !parallel : !meet) {
            throw std::invalid_argument(question.kind == LimitKind::equalizer
                                            ? "an equalizer of morphisms that are not parallel"
                                            : "a pullback or pushout of morphisms with no common "
                                              "end");
        }
        break;
    }
    case LimitKind::diagram:
        throw std::invalid_argument("a diagram asked as a named kind");
    }
    return detail::with_law_table(table, [&](const auto& t) {
        const detail::LimitView<std::decay_t<decltype(t)>> v{&t, colimit};
        const detail::NamedDiagram d = detail::named_diagram(v, question);
        detail::MeetRows rows;
        const bool preorder = detail::is_preorder_table(t);
        if (preorder) {
            rows = detail::meet_rows(v);
        }
        const detail::ConeSearch search =
            detail::decide_diagram(v, preorder ? &rows : nullptr, d.diagram(), most_cones);
        if (search.too_many) {
            throw std::length_error("a diagram with more cones than the search may keep");
        }
        return detail::answer_of<legs_at_run_time>(search, question);
    });
}

// The same, deciding the category laws first.
inline LimitAnswer<> limit_of(const CategoryTable& table, const LimitQuestion& question,
                              std::size_t most_cones = default_most_cones)
{
    return limit_of(table, check_category(table), question, most_cones);
}

// The limit, or colimit, of a diagram: a functor from `shape` to `table`, object_image with an
// entry for each object of the shape and morphism_image for each morphism, as check_functor takes
// it. The functor laws are decided first; nothing else is asked unless they hold. Throws
// std::invalid_argument where the images are not one for each object and morphism of the shape.
inline DiagramLimitVerdict<> limit_of_diagram(const CategoryTable& shape,
                                              const CategoryTable& table,
                                              const std::vector<std::size_t>& object_image,
                                              const std::vector<std::size_t>& morphism_image,
                                              LimitSide side = LimitSide::limit,
                                              std::size_t most_cones = default_most_cones)
{
    if (object_image.size() != shape.object_count() ||
        morphism_image.size() != shape.morphism_count()) {
        throw std::invalid_argument("a diagram without one image for each part of its shape");
    }
    DiagramLimitVerdict<> verdict;
    verdict.functor = check_functor(shape, table, object_image, morphism_image);
    verdict.answer.question = {LimitKind::diagram, side};
    if (!verdict.functor.valid) {
        return verdict;
    }
    const detail::FunctorDiagram d = detail::with_law_table(shape, [&](const auto& s) {
        return detail::functor_diagram(s, object_image.data(), morphism_image.data(), side);
    });
    return detail::with_law_table(table, [&](const auto& t) {
        const detail::LimitView<std::decay_t<decltype(t)>> v{&t, side == LimitSide::colimit};
        detail::MeetRows rows;
        const bool preorder = detail::is_preorder_table(t);
        if (preorder) {
            rows = detail::meet_rows(v);
        }
        const detail::ConeSearch search =
            detail::decide_diagram(v, preorder ? &rows : nullptr, d.diagram(), most_cones);
        if (search.too_many) {
            throw std::length_error("a diagram with more cones than the search may keep");
        }
        verdict.answer = detail::answer_of<legs_at_run_time>(search, verdict.answer.question);
        verdict.valid = verdict.answer.exists;
        return verdict;
    });
}

} // namespace Tarvelic
