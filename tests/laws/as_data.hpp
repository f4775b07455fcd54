// SPDX-License-Identifier: MIT
#pragma once

// A category of types written out as data, for holding the data front ends to the type front end.

#include "category/category.hpp"
#include "category/category_data.hpp"

#include <array>
#include <cstddef>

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

} // namespace LawData
