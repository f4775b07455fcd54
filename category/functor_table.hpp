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
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Tarvelic {

// object_image has one entry for each object of the source, morphism_image one for each of its
// morphisms; throws std::invalid_argument where either is shorter, having no image to check.
inline FunctorVerdict check_functor(const CategoryTable& source, const CategoryTable& target,
                                    const std::vector<std::size_t>& object_image,
                                    const std::vector<std::size_t>& morphism_image,
                                    Progress progress = {})
{
    if (object_image.size() < source.object_count() ||
        morphism_image.size() < source.morphism_count()) {
        throw std::invalid_argument("a functor's images shorter than its source");
    }
    const CategoryVerdict source_verdict = check_category(source, progress);
    const CategoryVerdict target_verdict = check_category(target, progress);
    return detail::with_law_table(source, [&](const auto& s) {
        detail::RunScratch scratch(s);
        const std::unique_ptr<bool[]> walked = std::make_unique<bool[]>(s.morphism_count + 1);
        return detail::with_law_table(target, [&](const auto& t) {
            const detail::FunctorTableOf<std::decay_t<decltype(s)>, std::decay_t<decltype(t)>>
                functor{&s, &t, object_image.data(), morphism_image.data()};
            return detail::decide_functor_laws(functor, source_verdict, target_verdict, scratch.law,
                                               walked.get());
        });
    });
}

} // namespace Tarvelic
