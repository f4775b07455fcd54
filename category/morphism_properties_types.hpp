// SPDX-License-Identifier: MIT
#pragma once

// What each morphism of a finite category of types (category.hpp) is, decided in a constant
// expression by the walk of morphism_properties: the category is written out as data, its
// objects in the order of C::objects and its morphisms in that of C::morphisms (as
// limits_types.hpp writes it), and the data front end (morphism_properties_data.hpp) answers:
//
//     static_assert(Tarvelic::is_isomorphism<MyCategory, F>);
//     static_assert(Tarvelic::morphism_properties_of<MyCategory>.morphisms[
//         Tarvelic::morphism_number<MyCategory, F>].inverse ==
//         Tarvelic::morphism_number<MyCategory, G>);

#include "category.hpp"
#include "limits_types.hpp"
#include "morphism_properties.hpp"
#include "morphism_properties_data.hpp"

#include <cstddef>

namespace Tarvelic {

// Every morphism of C (the category laws decided first, on the data).
template <FiniteCategory C>
inline constexpr MorphismsVerdict<C::morphisms::size>
    morphism_properties_of = morphism_properties(limits_data<C>);

namespace detail {
template <class C, class M, MorphismProperty Property>
inline constexpr bool morphism_has =
    morphism_properties_of<C>.valid&& morphism_properties_of<C>.morphisms[morphism_number<C, M>].has(
        Property);
} // namespace detail

// Whether M, one of C's morphisms, has the property; false where C is no category.
template <FiniteCategory C, class M>
inline constexpr bool is_monic = detail::morphism_has<C, M, MorphismProperty::monic>;
template <FiniteCategory C, class M>
inline constexpr bool is_epic = detail::morphism_has<C, M, MorphismProperty::epic>;
template <FiniteCategory C, class M>
inline constexpr bool is_split_mono = detail::morphism_has<C, M, MorphismProperty::split_mono>;
template <FiniteCategory C, class M>
inline constexpr bool is_split_epi = detail::morphism_has<C, M, MorphismProperty::split_epi>;
template <FiniteCategory C, class M>
inline constexpr bool is_isomorphism = detail::morphism_has<C, M, MorphismProperty::isomorphism>;

} // namespace Tarvelic
