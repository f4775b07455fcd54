// SPDX-License-Identifier: MIT
#pragma once

// A functor written as data between two categories written as data, decided in a constant
// expression by the walks that decide Functor<...> and check_functor of two CategoryTable values:
//
//     constexpr Tarvelic::MonoidTable<2> z2{{{{0, 1}, {1, 0}}}};
//     static_assert(Tarvelic::check_functor(z2, z2, {{0, 1}}).valid);
//
// `objects[x]` is the image of source object x, `morphisms[f]` that of source morphism f, as
// numbers of the target; one out of range lies outside it.

#include "category_data.hpp"
#include "detail/data_tables.hpp"
#include "detail/functor_driver.hpp"
#include "detail/functor_table.hpp"
#include "functor_verdict.hpp"

#include <array>
#include <cstddef>

namespace Tarvelic {

template <std::size_t SourceObjects, std::size_t SourceMorphisms, std::size_t TargetObjects,
          std::size_t TargetMorphisms>
constexpr FunctorVerdict check_functor(const CategoryData<SourceObjects, SourceMorphisms>& source,
                                       const CategoryData<TargetObjects, TargetMorphisms>& target,
                                       const std::array<std::size_t, SourceObjects>& objects,
                                       const std::array<std::size_t, SourceMorphisms>& morphisms)
{
    const detail::DataTables<SourceObjects, SourceMorphisms> s(source);
    const detail::DataTables<TargetObjects, TargetMorphisms> t(target);
    detail::DataScratch<SourceObjects, SourceMorphisms> scratch;
    bool walked[SourceMorphisms + 1]{};
    return detail::decide_functor_laws(
        detail::FunctorTable{&s.table, &t.table, objects.data(), morphisms.data()},
        detail::decide_data(source), detail::decide_data(target), scratch.law(), walked);
}

// A homomorphism of monoids: the image of each element.
template <std::size_t N, std::size_t K>
constexpr FunctorVerdict check_functor(const MonoidTable<N>& source, const MonoidTable<K>& target,
                                       const std::array<std::size_t, N>& morphisms)
{
    return check_functor(detail::as_data(source), detail::as_data(target),
                         std::array<std::size_t, 1>{0}, morphisms);
}

} // namespace Tarvelic
