// SPDX-License-Identifier: MIT
#pragma once

// Categories and functors of types written out as data, for holding the data front ends to the type
// front end.

#include "category/category.hpp"
#include "category/category_data.hpp"
#include "category/category_table.hpp"
#include "category/functor.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

namespace LawData {

using Tarvelic::CategoryData;
using Tarvelic::no_morphism;

// A category of types as data: objects in their order, morphisms in the order of `morphisms`,
// and the composite of every pair whose ends meet as the position of what the rule gives.
template <class C> struct AsData;
template <class... Os, class... Ms>
struct AsData<Tarvelic::Category<Tarvelic::TypeList<Os...>, Tarvelic::TypeList<Ms...>>> {
    using C = Tarvelic::Category<Tarvelic::TypeList<Os...>, Tarvelic::TypeList<Ms...>>;
    using Objects = typename C::objects;
    using Morphisms = typename C::morphisms;
    static constexpr std::size_t m = Morphisms::size;
    template <class F, class... All>
    static constexpr std::array<std::size_t, m> row(Tarvelic::TypeList<All...>)
    {
        return {{[] {
            if constexpr (Tarvelic::Composable<F, All>) {
                return Tarvelic::detail::position<Morphisms, Tarvelic::TryCompose<F, All>>;
            } else {
                return no_morphism;
            }
        }()...}};
    }
    template <class... All>
    static constexpr CategoryData<sizeof...(Os), m> data(Tarvelic::TypeList<All...>)
    {
        return {{{Tarvelic::detail::position<Objects, typename All::source>...}},
                {{Tarvelic::detail::position<Objects, typename All::target>...}},
                {{Tarvelic::detail::position<Morphisms, Tarvelic::Identity<Os>>...}},
                {{row<All>(Morphisms{})...}},
                {}};
    }
    static constexpr CategoryData<sizeof...(Os), m> value = data(Morphisms{});
};

// A functor of types as data: the image of each object and morphism as its position in the
// target's lists, none where it is not listed.
template <class F> struct FunctorAsData;
template <class S, class T, template <class> class ObjectMap, template <class> class MorphismMap>
struct FunctorAsData<Tarvelic::Functor<S, T, ObjectMap, MorphismMap>> {
    static constexpr auto objects = []<class... As>(Tarvelic::TypeList<As...>) {
        return std::array<std::size_t, sizeof...(As)>{
            {Tarvelic::detail::position<typename T::objects, ObjectMap<As>>...}};
    }(typename S::objects{});
    static constexpr auto morphisms = []<class... Ms>(Tarvelic::TypeList<Ms...>) {
        return std::array<std::size_t, sizeof...(Ms)>{
            {Tarvelic::detail::position<typename T::morphisms, MorphismMap<Ms>>...}};
    }(typename S::morphisms{});
};

// A category as data as the run-time checker's table, its composites kept as the builder
// chooses or in `storage`.
template <std::size_t Objects, std::size_t Morphisms>
Tarvelic::CategoryTable
as_table(const CategoryData<Objects, Morphisms>& data,
         std::optional<Tarvelic::detail::CompositeStorage> storage = std::nullopt)
{
    Tarvelic::CategoryBuilder builder(Objects);
    if (storage) {
        Tarvelic::detail::TableAccess::request_storage(builder, *storage);
    }
    for (std::size_t f = 0; f < Morphisms; ++f) {
        builder.add_morphism(data.source[f], data.target[f]);
    }
    for (std::size_t x = 0; x < Objects; ++x) {
        builder.set_identity(x, data.identity[x]);
    }
    for (std::size_t f = 0; f < Morphisms; ++f) {
        for (std::size_t g = 0; g < Morphisms; ++g) {
            if (data.target[f] == data.source[g]) {
                builder.add_composite(f, g, data.composite[f][g]);
            }
        }
    }
    return std::move(builder).finish();
}

} // namespace LawData
