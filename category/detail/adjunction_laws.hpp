// SPDX-License-Identifier: MIT
#pragma once

// The laws of an adjunction of functors over types, on the tables of their categories: the
// composite functors that unit and counit run between, and the triangles walked by
// adjunction_triangles.hpp over the positions of FunctorTables.

#include "../type_list.hpp"
#include "adjunction_triangles.hpp"
#include "end_table.hpp"
#include "functor_laws.hpp"
#include "type_index.hpp"

#include <cstddef>

namespace Tarvelic::detail {

// The components as positions: Component<X> for each object X of Category, by its number among
// the ends, as where it is listed.
template <class Category, template <class> class Component> struct ComponentPositions {
    using Morphisms = typename Category::morphisms;
    using Objects = typename EndsOf<Morphisms>::Objects;
    static constexpr auto at = []<class... Xs>(TypeList<Xs...>) {
        return Array<std::size_t, sizeof...(Xs)>{{position<Morphisms, Component<Xs>>..., none}};
    }(Objects{});
};

// The adjunction as positions, asked only where both functors hold and unit and counit are
// natural, so that every component has its ends.
template <class Left, class Right, template <class> class Unit, template <class> class Counit>
struct AdjunctionTables {
    using C = typename Left::SourceCategory;
    using D = typename Left::TargetCategory;
    using LeftTables = FunctorTables<C, D, Left::template object, Left::template morphism>;
    using RightTables = FunctorTables<D, C, Right::template object, Right::template morphism>;
    using Units = ComponentPositions<C, Unit>;
    using Counits = ComponentPositions<D, Counit>;
    static constexpr AdjunctionTableOf<LawTable, LawTable> table{
        LeftTables::table, RightTables::table, Units::at.at, Counits::at.at};
};

} // namespace Tarvelic::detail
