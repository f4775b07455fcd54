// SPDX-License-Identifier: MIT
#pragma once

// A functor as the two lists check_functor takes, the image of each object and of each morphism,
// and the functors built from others: the identity functor of a category and the composite
// "F then G" of F: C -> D and G: D -> E, X -> G(F(X)). The same at run time (FunctorMap, over a
// CategoryTable) and in a constant expression (FunctorMapData, over a CategoryData):
//
//     constexpr auto id = Tarvelic::identity_functor(c);
//     static_assert(Tarvelic::check_functor(c, c, id.objects, id.morphisms).valid);
//
// An image past the next functor's lists is none of its members: its composite image is
// no_object or no_morphism, which lies outside any target and fails the law that asks for it.

#include "category_data.hpp"
#include "category_table.hpp"
#include "detail/natural_table.hpp"

#include <array>
#include <cstddef>
#include <vector>

namespace Tarvelic {

struct FunctorMap {
    std::vector<std::size_t> objects;
    std::vector<std::size_t> morphisms;
};

template <std::size_t Objects, std::size_t Morphisms> struct FunctorMapData {
    std::array<std::size_t, Objects> objects{};
    std::array<std::size_t, Morphisms> morphisms{};
};

// The identity functor of `category`: every object and morphism to itself.
inline FunctorMap identity_functor(const CategoryTable& category)
{
    FunctorMap map{std::vector<std::size_t>(category.object_count()),
                   std::vector<std::size_t>(category.morphism_count())};
    for (std::size_t x = 0; x < map.objects.size(); ++x) {
        map.objects[x] = x;
    }
    for (std::size_t f = 0; f < map.morphisms.size(); ++f) {
        map.morphisms[f] = f;
    }
    return map;
}

template <std::size_t Objects, std::size_t Morphisms>
constexpr FunctorMapData<Objects, Morphisms>
identity_functor(const CategoryData<Objects, Morphisms>&)
{
    FunctorMapData<Objects, Morphisms> map;
    for (std::size_t x = 0; x < Objects; ++x) {
        map.objects[x] = x;
    }
    for (std::size_t f = 0; f < Morphisms; ++f) {
        map.morphisms[f] = f;
    }
    return map;
}

// "first then second": X -> second(first(X)), f -> second(first(f)).
inline FunctorMap compose_functors(const FunctorMap& first, const FunctorMap& second)
{
    FunctorMap map{std::vector<std::size_t>(first.objects.size()),
                   std::vector<std::size_t>(first.morphisms.size())};
    detail::compose_images(first.objects.data(), first.objects.size(), second.objects.data(),
                           second.objects.size(), map.objects.data());
    detail::compose_images(first.morphisms.data(), first.morphisms.size(), second.morphisms.data(),
                           second.morphisms.size(), map.morphisms.data());
    return map;
}

template <std::size_t SourceObjects, std::size_t SourceMorphisms, std::size_t MiddleObjects,
          std::size_t MiddleMorphisms>
constexpr FunctorMapData<SourceObjects, SourceMorphisms>
compose_functors(const FunctorMapData<SourceObjects, SourceMorphisms>& first,
                 const FunctorMapData<MiddleObjects, MiddleMorphisms>& second)
{
    FunctorMapData<SourceObjects, SourceMorphisms> map;
    detail::compose_images(first.objects.data(), SourceObjects, second.objects.data(),
                           MiddleObjects, map.objects.data());
    detail::compose_images(first.morphisms.data(), SourceMorphisms, second.morphisms.data(),
                           MiddleMorphisms, map.morphisms.data());
    return map;
}

} // namespace Tarvelic
