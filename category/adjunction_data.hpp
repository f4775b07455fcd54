// SPDX-License-Identifier: MIT
#pragma once

// Adjunctions between categories written as data, decided in a constant expression by the walks
// that decide check_adjunction and search_right_adjoint over CategoryTable values:
//
//     constexpr auto found = Tarvelic::search_right_adjoint(c, d, left);
//     static_assert(found.verdict.found);
//     static_assert(Tarvelic::check_adjunction(c, d, left, found.right, found.unit, found.counit)
//                       .valid);
//
// The functors are FunctorMapData values (functor_map.hpp), the unit one morphism of C for each
// object of C, the counit one morphism of D for each object of D; a number out of range lies
// outside the category and fails the law that asks for it.

#include "adjunction_verdict.hpp"
#include "category_data.hpp"
#include "detail/adjunction_driver.hpp"
#include "detail/adjunction_search.hpp"
#include "detail/data_tables.hpp"
#include "detail/functor_driver.hpp"
#include "functor_map.hpp"

#include <array>
#include <cstddef>

namespace Tarvelic {

template <std::size_t CObjects, std::size_t CMorphisms, std::size_t DObjects,
          std::size_t DMorphisms>
constexpr AdjunctionVerdict check_adjunction(const CategoryData<CObjects, CMorphisms>& c,
                                             const CategoryData<DObjects, DMorphisms>& d,
                                             const FunctorMapData<CObjects, CMorphisms>& left,
                                             const FunctorMapData<DObjects, DMorphisms>& right,
                                             const std::array<std::size_t, CObjects>& unit,
                                             const std::array<std::size_t, DObjects>& counit)
{
    const detail::DataTables<CObjects, CMorphisms> s(c);
    const detail::DataTables<DObjects, DMorphisms> t(d);
    detail::DataScratch<CObjects, CMorphisms> c_scratch;
    detail::DataScratch<DObjects, DMorphisms> d_scratch;
    bool c_walked[CMorphisms + 1]{};
    bool d_walked[DMorphisms + 1]{};
    std::size_t
        images[detail::adjunction_image_words(CObjects, CMorphisms, DObjects, DMorphisms)]{};
    const detail::AdjunctionTableOf<detail::LawTable, detail::LawTable> adjunction{
        detail::FunctorTable{&s.table, &t.table, left.objects.data(), left.morphisms.data()},
        detail::FunctorTable{&t.table, &s.table, right.objects.data(), right.morphisms.data()},
        unit.data(), counit.data()};
    return detail::decide_adjunction(adjunction, detail::decide_data(c), detail::decide_data(d),
                                     {c_scratch.law(), c_walked}, {d_scratch.law(), d_walked},
                                     images);
}

// What search_right_adjoint finds in a constant expression: where verdict.found, the right
// adjoint G (right), the unit and the counit; else every entry 0.
template <std::size_t CObjects, std::size_t CMorphisms, std::size_t DObjects,
          std::size_t DMorphisms>
struct RightAdjointData {
    RightAdjointVerdict verdict;
    FunctorMapData<DObjects, DMorphisms> right;
    std::array<std::size_t, CObjects> unit{};
    std::array<std::size_t, DObjects> counit{};
};

template <std::size_t CObjects, std::size_t CMorphisms, std::size_t DObjects,
          std::size_t DMorphisms>
constexpr RightAdjointData<CObjects, CMorphisms, DObjects, DMorphisms>
search_right_adjoint(const CategoryData<CObjects, CMorphisms>& c,
                     const CategoryData<DObjects, DMorphisms>& d,
                     const FunctorMapData<CObjects, CMorphisms>& left)
{
    const detail::DataTables<CObjects, CMorphisms> s(c);
    const detail::DataTables<DObjects, DMorphisms> t(d);
    detail::DataScratch<CObjects, CMorphisms> scratch;
    bool walked[CMorphisms + 1]{};
    const detail::FunctorTable functor{&s.table, &t.table, left.objects.data(),
                                       left.morphisms.data()};
    const FunctorVerdict verdict = detail::decide_functor_laws(
        functor, detail::decide_data(c), detail::decide_data(d), scratch.law(), walked);
    RightAdjointData<CObjects, CMorphisms, DObjects, DMorphisms> found;
    RightAdjointData<CObjects, CMorphisms, DObjects, DMorphisms> written;
    found.verdict =
        detail::search_right_adjoint(functor, verdict,
                                     {written.right.objects.data(), written.right.morphisms.data(),
                                      written.unit.data(), written.counit.data()});
    if (found.verdict.found) {
        found.right = written.right;
        found.unit = written.unit;
        found.counit = written.counit;
    }
    return found;
}

} // namespace Tarvelic
