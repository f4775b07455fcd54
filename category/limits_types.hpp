// SPDX-License-Identifier: MIT
#pragma once

// Limits and colimits in a finite category of types (category.hpp), decided in a constant
// expression by the engine of search_limits: the category is written out as data, its objects in
// the order of C::objects and its morphisms in that of C::morphisms, and the
// data front end (limits_data.hpp) answers:
//
//     static_assert(Tarvelic::limits_of<MyCategory>.properties[0] == Tarvelic::LawVerdict::holds);
//     constexpr auto product = Tarvelic::limit_in<MyCategory>(
//         {Tarvelic::LimitKind::binary_product, Tarvelic::LimitSide::limit,
//          Tarvelic::object_number<MyCategory, A>, Tarvelic::object_number<MyCategory, B>});
//
// Positions in the answers are those numbers; morphism_number gives a morphism's. The limit of a
// functor of types F (functor.hpp), its source the shape: limit_of_functor<F>(side).

#include "category.hpp"
#include "category_data.hpp"
#include "detail/type_index.hpp"
#include "functor.hpp"
#include "limits.hpp"
#include "limits_data.hpp"
#include "morphism.hpp"
#include "type_list.hpp"

#include <array>
#include <cstddef>

namespace Tarvelic {

namespace detail {

// A category of types as data: the composite of every pair whose ends meet as the position of
// what the rule gives (no_morphism where that is not listed).
template <class Objects, class Morphisms> struct TypesAsData;
template <class... Os, class... Ms> struct TypesAsData<TypeList<Os...>, TypeList<Ms...>> {
    using Objects = TypeList<Os...>;
    using Morphisms = TypeList<Ms...>;
    static constexpr std::size_t m = sizeof...(Ms);
    template <class F> static constexpr std::array<std::size_t, m> row()
    {
        return {{[] {
            if constexpr (Composable<F, Ms>) {
                return position<Morphisms, TryCompose<F, Ms>>;
            } else {
                return no_morphism;
            }
        }()...}};
    }
    static constexpr CategoryData<sizeof...(Os), m> value{
        {{position<Objects, typename Ms::source>...}},
        {{position<Objects, typename Ms::target>...}},
        {{position<Morphisms, Identity<Os>>...}},
        {{row<Ms>()...}},
        {}};
};

} // namespace detail

// The data that the limits of C are decided on.
template <FiniteCategory C>
inline constexpr const auto& limits_data =
    detail::TypesAsData<typename C::objects, typename C::morphisms>::value;

// Where an object, or a morphism, stands in C's lists: the positions the answers name.
template <FiniteCategory C, class X>
inline constexpr std::size_t object_number = detail::position<typename C::objects, X>;
template <FiniteCategory C, class M>
inline constexpr std::size_t morphism_number = detail::position<typename C::morphisms, M>;

namespace detail {

template <class F, class Objects> struct ObjectImages;
template <class F, class... Os> struct ObjectImages<F, TypeList<Os...>> {
    static constexpr std::array<std::size_t, sizeof...(Os)> value{
        {position<typename F::TargetCategory::objects, typename F::template object<Os>>...}};
};
template <class F, class Morphisms> struct MorphismImages;
template <class F, class... Ms> struct MorphismImages<F, TypeList<Ms...>> {
    static constexpr std::array<std::size_t, sizeof...(Ms)> value{
        {position<typename F::TargetCategory::morphisms, typename F::template morphism<Ms>>...}};
};

} // namespace detail

// A functor of types (functor.hpp) whose limit is asked: its source the shape, its target the
// category, both finite categories of types.
template <class F>
concept DiagramOfTypes =
    FiniteCategory<typename F::SourceCategory> && FiniteCategory<typename F::TargetCategory>;

// The limit, or colimit, of the diagram F: a leg for each object of F's source, in its order,
// and the functor laws decided first, on the data. Images that are not listed in the target
// fail those laws.
template <DiagramOfTypes F>
constexpr DiagramLimitVerdict<F::SourceCategory::objects::size>
limit_of_functor(LimitSide side = LimitSide::limit)
{
    using S = typename F::SourceCategory;
    using T = typename F::TargetCategory;
    return limit_of_diagram(limits_data<S>, limits_data<T>,
                            detail::ObjectImages<F, typename S::objects>::value,
                            detail::MorphismImages<F, typename S::morphisms>::value, side);
}

// Every property of C (the category laws decided first, on the data).
template <FiniteCategory C>
inline constexpr LimitsSummary limits_of = search_limits(limits_data<C>);

// One question, its positions object_number and morphism_number of C.
template <FiniteCategory C>
constexpr LimitAnswer<named_legs> limit_in(const LimitQuestion& question)
{
    return limit_of(limits_data<C>, question);
}

} // namespace Tarvelic
