// SPDX-License-Identifier: MIT
#pragma once

// The laws of a natural transformation between two functors over types, on the tables of their
// categories: the walks of natural_table.hpp over the positions of FunctorTables.

#include "../failures.hpp"
#include "../morphism.hpp"
#include "../type_list.hpp"
#include "associativity.hpp"
#include "category_laws.hpp"
#include "end_table.hpp"
#include "functor_laws.hpp"
#include "natural_table.hpp"
#include "type_index.hpp"

#include <cstddef>
#include <type_traits>

namespace Tarvelic::detail {

// A functor's laws as one law of a transformation, its failure wrapped by Wrap.
template <class Functor, template <class> class Wrap> struct FunctorLawOf {
    using failure = std::conditional_t<std::is_same_v<typename Functor::failure, Holds>, Holds,
                                       Wrap<typename Functor::failure>>;
};

// The transformation as positions over the tables of source and target: the component at each
// object of the source, by its number among the ends, as where it is listed in the target. Asked
// only where both functors hold.
template <class First, class Second, template <class> class Component> struct NaturalTables {
    using Source = typename First::SourceCategory;
    using Target = typename First::TargetCategory;
    using SourceMorphisms = typename Source::morphisms;
    using TargetMorphisms = typename Target::morphisms;
    using Objects = typename EndsOf<SourceMorphisms>::Objects;
    using FirstTables =
        FunctorTables<Source, Target, First::template object, First::template morphism>;
    using SecondTables =
        FunctorTables<Source, Target, Second::template object, Second::template morphism>;

    static constexpr auto component = []<class... Xs>(TypeList<Xs...>) {
        return Array<std::size_t, sizeof...(Xs)>{{position<TargetMorphisms, Component<Xs>>...}};
    }(Objects{});
    static constexpr NaturalTable table{FirstTables::table, SecondTables::table, component.at};
};

template <class First, class Second, template <class> class Component> struct ComponentsLaw {
    using Tables = NaturalTables<First, Second, Component>;
    static constexpr std::size_t outside = first_component_outside(Tables::table);
    static constexpr auto failure_of()
    {
        if constexpr (outside == none) {
            return std::type_identity<Holds>{};
        } else {
            using Object = At<typename Tables::Objects, outside>;
            return std::type_identity<
                ComponentOutside<Object, Component<Object>, typename First::template object<Object>,
                                 typename Second::template object<Object>>>{};
        }
    }
    using failure = typename decltype(failure_of())::type;
};

// The first generator of the source, in list order, whose square does not commute.
template <class First, class Second, template <class> class Component> struct SquaresLaw {
    using Tables = NaturalTables<First, Second, Component>;
    using SourceMorphisms = typename Tables::SourceMorphisms;
    static constexpr std::size_t uncommuting = [] {
        const Uncommuting u = first_square_uncommuting(
            Tables::table, Generators<SourceMorphisms>::plan.chosen.at, 0, SourceMorphisms::size);
        return u.found() ? u.f : none;
    }();
    static constexpr auto failure_of()
    {
        if constexpr (uncommuting == none) {
            return std::type_identity<Holds>{};
        } else {
            using F = At<SourceMorphisms, uncommuting>;
            using Image = typename First::template morphism<F>;
            using Later = Component<typename F::target>;
            using Earlier = Component<typename F::source>;
            using SecondImage = typename Second::template morphism<F>;
            return std::type_identity<
                SquareDoesNotCommute<F, Image, Later, Earlier, SecondImage,
                                     TryCompose<Image, Later>, TryCompose<Earlier, SecondImage>>>{};
        }
    }
    using failure = typename decltype(failure_of())::type;
};

} // namespace Tarvelic::detail
