// SPDX-License-Identifier: MIT
#pragma once

// A functor as data between two finite categories given as tables, checked at run time by the
// walks that decide the laws of Functor<...> at compile time. The image of each source object is a
// target object number and that of each source morphism a target morphism number; one out of range
// lies outside the target and fails the law that asks for it.

#include "category_table.hpp"
#include "detail/functor_driver.hpp"
#include "detail/functor_table.hpp"
#include "detail/run_scratch.hpp"
#include "functor_verdict.hpp"

#include <cstddef>
#include <memory>
#include <vector>

namespace Tarvelic {

// object_image has one entry for each object of the source, morphism_image one for each of its
// morphisms.
inline FunctorVerdict check_functor(const CategoryTable& source, const CategoryTable& target,
                                    const std::vector<std::size_t>& object_image,
                                    const std::vector<std::size_t>& morphism_image,
                                    Progress progress = {})
{
    const CategoryVerdict source_verdict = check_category(source, progress);
    const CategoryVerdict target_verdict = check_category(target, progress);
    const detail::LawTable s = detail::law_table_of(source);
    const detail::LawTable t = detail::law_table_of(target);
    detail::RunScratch scratch(s);
    const std::unique_ptr<bool[]> walked = std::make_unique<bool[]>(s.morphism_count + 1);
    return detail::decide_functor_laws({&s, &t, object_image.data(), morphism_image.data()},
                                       source_verdict, target_verdict, scratch.law, walked.get());
}

} // namespace Tarvelic
