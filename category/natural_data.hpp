// SPDX-License-Identifier: MIT
#pragma once

// A natural transformation written as data between two functors of categories written as data,
// decided in a constant expression by the walks that decide NaturalTransformation<...> and
// check_natural of two CategoryTable values, and the constructions on transformations:
//
//     constexpr auto id = Tarvelic::identity_functor(c);
//     static_assert(Tarvelic::check_natural(c, c, id, id, Tarvelic::identity_transformation(c, id))
//                       .valid);
//
// The functors are FunctorMapData values (functor_map.hpp), components[x] the morphism of the
// target given for source object x; a number out of range lies outside the target.

#include "category_data.hpp"
#include "detail/data_tables.hpp"
#include "detail/natural_driver.hpp"
#include "detail/natural_table.hpp"
#include "functor_map.hpp"
#include "natural_verdict.hpp"

#include <array>
#include <cstddef>

namespace Tarvelic {

template <std::size_t SourceObjects, std::size_t SourceMorphisms, std::size_t TargetObjects,
          std::size_t TargetMorphisms>
constexpr NaturalVerdict check_natural(const CategoryData<SourceObjects, SourceMorphisms>& source,
                                       const CategoryData<TargetObjects, TargetMorphisms>& target,
                                       const FunctorMapData<SourceObjects, SourceMorphisms>& first,
                                       const FunctorMapData<SourceObjects, SourceMorphisms>& second,
                                       const std::array<std::size_t, SourceObjects>& components)
{
    const detail::DataTables<SourceObjects, SourceMorphisms> s(source);
    const detail::DataTables<TargetObjects, TargetMorphisms> t(target);
    detail::DataScratch<SourceObjects, SourceMorphisms> scratch;
    bool walked[SourceMorphisms + 1]{};
    const detail::NaturalTable natural{
        detail::FunctorTable{&s.table, &t.table, first.objects.data(), first.morphisms.data()},
        detail::FunctorTable{&s.table, &t.table, second.objects.data(), second.morphisms.data()},
        components.data()};
    return detail::decide_natural_laws(natural, detail::decide_data(source),
                                       detail::decide_data(target), scratch.law(), walked);
}

// The identity transformation of F: the identity of F(X) at each X.
template <std::size_t SourceObjects, std::size_t SourceMorphisms, std::size_t TargetObjects,
          std::size_t TargetMorphisms>
constexpr std::array<std::size_t, SourceObjects>
identity_transformation(const CategoryData<TargetObjects, TargetMorphisms>& target,
                        const FunctorMapData<SourceObjects, SourceMorphisms>& functor)
{
    std::array<std::size_t, SourceObjects> into{};
    for (std::size_t x = 0; x < SourceObjects; ++x) {
        into[x] = detail::image_at(target.identity.data(), TargetObjects, functor.objects[x]);
    }
    return into;
}

// The vertical composite "a then b": a_X then b_X at each X.
template <std::size_t Objects, std::size_t TargetObjects, std::size_t TargetMorphisms>
constexpr std::array<std::size_t, Objects>
vertical_composite(const CategoryData<TargetObjects, TargetMorphisms>& target,
                   const std::array<std::size_t, Objects>& a,
                   const std::array<std::size_t, Objects>& b)
{
    const detail::DataTables<TargetObjects, TargetMorphisms> t(target);
    std::array<std::size_t, Objects> into{};
    detail::vertical_components(t.table, a.data(), b.data(), Objects, into.data());
    return into;
}

// a with H: B -> C before it: a_H(Z) at each object Z of B.
template <std::size_t BeforeObjects, std::size_t BeforeMorphisms, std::size_t Objects>
constexpr std::array<std::size_t, BeforeObjects>
whisker_before(const FunctorMapData<BeforeObjects, BeforeMorphisms>& before,
               const std::array<std::size_t, Objects>& a)
{
    std::array<std::size_t, BeforeObjects> into{};
    detail::compose_images(before.objects.data(), BeforeObjects, a.data(), Objects, into.data());
    return into;
}

// a with K: D -> E after it: K(a_X) at each X.
template <std::size_t Objects, std::size_t AfterObjects, std::size_t AfterMorphisms>
constexpr std::array<std::size_t, Objects>
whisker_after(const std::array<std::size_t, Objects>& a,
              const FunctorMapData<AfterObjects, AfterMorphisms>& after)
{
    std::array<std::size_t, Objects> into{};
    detail::compose_images(a.data(), Objects, after.morphisms.data(), AfterMorphisms, into.data());
    return into;
}

template <std::size_t Objects> struct HorizontalCompositeData {
    std::array<std::size_t, Objects> components{};
    HorizontalDifference difference;
};

// The horizontal composite of a: F => G (C -> D) and b: H => K (D -> E), `e` the target of H and
// K: H(a_X) then b_G(X) at each X, checked against b_F(X) then K(a_X).
template <std::size_t CObjects, std::size_t CMorphisms, std::size_t DObjects,
          std::size_t DMorphisms, std::size_t EObjects, std::size_t EMorphisms>
constexpr HorizontalCompositeData<CObjects> horizontal_composite(
    const CategoryData<EObjects, EMorphisms>& e, const FunctorMapData<CObjects, CMorphisms>& f,
    const FunctorMapData<CObjects, CMorphisms>& g, const std::array<std::size_t, CObjects>& a,
    const FunctorMapData<DObjects, DMorphisms>& h, const FunctorMapData<DObjects, DMorphisms>& k,
    const std::array<std::size_t, DObjects>& b)
{
    const detail::DataTables<EObjects, EMorphisms> t(e);
    HorizontalCompositeData<CObjects> composite;
    const detail::HorizontalInputs in{a.data(),           CObjects,           f.objects.data(),
                                      g.objects.data(),   b.data(),           DObjects,
                                      h.morphisms.data(), k.morphisms.data(), DMorphisms};
    const detail::HorizontalFound found =
        detail::horizontal_components(t.table, in, composite.components.data());
    if (found.object != detail::no_index) {
        composite.difference = {
            false,      found.object,      found.left_first,   found.left_second,
            found.left, found.right_first, found.right_second, found.right};
    }
    return composite;
}

template <std::size_t Objects> struct NaturalInversesData {
    bool valid = false;
    std::array<std::size_t, Objects> inverses{};
    IsomorphismFailure failure;
};

// The inverse of each component, or the first object whose component has none.
template <std::size_t Objects, std::size_t TargetObjects, std::size_t TargetMorphisms>
constexpr NaturalInversesData<Objects>
natural_inverses(const CategoryData<TargetObjects, TargetMorphisms>& target,
                 const std::array<std::size_t, Objects>& components)
{
    const detail::DataTables<TargetObjects, TargetMorphisms> t(target);
    NaturalInversesData<Objects> found;
    const std::size_t x =
        detail::first_without_inverse(t.table, components.data(), Objects, found.inverses.data());
    found.valid = x == detail::no_index;
    if (!found.valid) {
        found.failure = {x, components[x] < TargetMorphisms ? components[x] : no_morphism};
    }
    return found;
}

} // namespace Tarvelic
