// SPDX-License-Identifier: MIT
#pragma once

// Adjunctions between finite categories given as tables, decided at run time by the walks that
// decide them in a constant expression (adjunction_data.hpp). An adjunction is F: C -> D and
// G: D -> C (FunctorMap values, functor_map.hpp), a unit eta_X: X -> G(F(X)) for each object X of
// C and a counit eps_Y: F(G(Y)) -> Y for each object Y of D, each component a morphism number:
//
//     const Tarvelic::AdjunctionVerdict verdict =
//         Tarvelic::check_adjunction(c, d, left, right, unit, counit);
//
// check_adjunction asks C and D, then F and G as functors, the unit as a natural transformation
// id_C => F then G and the counit as one G then F => id_D (check_natural's engine), then the
// triangle identities. search_right_adjoint finds, for F alone, a right adjoint by universal
// arrows, with its unit and counit, or the first object of D without a universal arrow.

#include "adjunction_verdict.hpp"
#include "category_table.hpp"
#include "detail/adjunction_driver.hpp"
#include "detail/adjunction_search.hpp"
#include "detail/adjunction_triangles.hpp"
#include "detail/functor_driver.hpp"
#include "detail/run_scratch.hpp"
#include "functor_map.hpp"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Tarvelic {

namespace detail {

inline void require_images(const FunctorMap& map, const CategoryTable& source)
{
    if (map.objects.size() != source.object_count() ||
        map.morphisms.size() != source.morphism_count()) {
        throw std::invalid_argument("a functor's images not one for each member of its source");
    }
}

} // namespace detail

// Throws std::invalid_argument where a list is not as long as the members it maps: left's those
// of C, right's those of D, unit one for each object of C and counit one for each object of D.
inline AdjunctionVerdict check_adjunction(const CategoryTable& c, const CategoryTable& d,
                                          const FunctorMap& left, const FunctorMap& right,
                                          const std::vector<std::size_t>& unit,
                                          const std::vector<std::size_t>& counit,
                                          Progress progress = {})
{
    detail::require_images(left, c);
    detail::require_images(right, d);
    if (unit.size() != c.object_count() || counit.size() != d.object_count()) {
        throw std::invalid_argument("components not one for each object");
    }
    const CategoryVerdict c_verdict = check_category(c, progress);
    const CategoryVerdict d_verdict = check_category(d, progress);
    std::vector<std::size_t> images(detail::adjunction_image_words(
        c.object_count(), c.morphism_count(), d.object_count(), d.morphism_count()));
    return detail::with_law_table(c, [&](const auto& s) {
        detail::RunScratch c_scratch(s);
        const std::unique_ptr<bool[]> c_walked = std::make_unique<bool[]>(s.morphism_count + 1);
        return detail::with_law_table(d, [&](const auto& t) {
            using S = std::decay_t<decltype(s)>;
            using T = std::decay_t<decltype(t)>;
            detail::RunScratch d_scratch(t);
            const std::unique_ptr<bool[]> d_walked = std::make_unique<bool[]>(t.morphism_count + 1);
            const detail::AdjunctionTableOf<S, T> adjunction{
                detail::FunctorTableOf<S, T>{&s, &t, left.objects.data(), left.morphisms.data()},
                detail::FunctorTableOf<T, S>{&t, &s, right.objects.data(), right.morphisms.data()},
                unit.data(), counit.data()};
            return detail::decide_adjunction(adjunction, c_verdict, d_verdict,
                                             {c_scratch.law, c_walked.get()},
                                             {d_scratch.law, d_walked.get()}, images.data());
        });
    });
}

// What search_right_adjoint finds: where verdict.found, the right adjoint G (right), the unit
// (one component for each object of C) and the counit (one for each object of D); else empty.
struct RightAdjoint {
    RightAdjointVerdict verdict;
    FunctorMap right;
    std::vector<std::size_t> unit;
    std::vector<std::size_t> counit;
};

// Asks C and D, then F as a functor, then each object of D for a universal arrow from F. Throws
// std::invalid_argument where left's lists are not one for each member of C.
inline RightAdjoint search_right_adjoint(const CategoryTable& c, const CategoryTable& d,
                                         const FunctorMap& left, Progress progress = {})
{
    detail::require_images(left, c);
    const CategoryVerdict c_verdict = check_category(c, progress);
    const CategoryVerdict d_verdict = check_category(d, progress);
    RightAdjoint found{
        {},
        {std::vector<std::size_t>(d.object_count()), std::vector<std::size_t>(d.morphism_count())},
        std::vector<std::size_t>(c.object_count()),
        std::vector<std::size_t>(d.object_count())};
    found.verdict = detail::with_law_table(c, [&](const auto& s) {
        detail::RunScratch scratch(s);
        const std::unique_ptr<bool[]> walked = std::make_unique<bool[]>(s.morphism_count + 1);
        return detail::with_law_table(d, [&](const auto& t) {
            const detail::FunctorTableOf<std::decay_t<decltype(s)>, std::decay_t<decltype(t)>>
                functor{&s, &t, left.objects.data(), left.morphisms.data()};
            const FunctorVerdict verdict = detail::decide_functor_laws(
                functor, c_verdict, d_verdict, scratch.law, walked.get());
            return detail::search_right_adjoint(functor, verdict,
                                                {found.right.objects.data(),
                                                 found.right.morphisms.data(), found.unit.data(),
                                                 found.counit.data()});
        });
    });
    if (!found.verdict.found) {
        found.right = {};
        found.unit.clear();
        found.counit.clear();
    }
    return found;
}

} // namespace Tarvelic
