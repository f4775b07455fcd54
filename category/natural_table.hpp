// SPDX-License-Identifier: MIT
#pragma once

// A natural transformation as data between two functors of finite categories given as tables,
// checked at run time by the walks that decide NaturalTransformation<...> at compile time, and
// the constructions on transformations. A transformation a: F => G of functors F, G: C -> D is
// the morphism a_X of D given for each object X of C, by number; the functors are FunctorMap
// values (functor_map.hpp):
//
//     const Tarvelic::NaturalVerdict verdict =
//         Tarvelic::check_natural(c, d, first, second, components);
//
// C and D are checked once, then F and G as functors, each component from F(X) to G(X), and the
// square F(f) then a_Y = a_X then G(f) of each generator f: X -> Y of C (the generators of
// check_functor): where F and G are functors, the squares of the generators commute only where
// every square does. The constructions take transformations as their component lists and say a
// component that cannot be formed (the two given do not compose, or an image is out of range) as
// no_morphism, so that checking their result names it.

#include "category_table.hpp"
#include "detail/natural_driver.hpp"
#include "detail/natural_table.hpp"
#include "detail/run_scratch.hpp"
#include "functor_map.hpp"
#include "natural_verdict.hpp"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Tarvelic {

// Throws std::invalid_argument where a list is not as long as the objects or morphisms of C it
// maps.
inline NaturalVerdict check_natural(const CategoryTable& source, const CategoryTable& target,
                                    const FunctorMap& first, const FunctorMap& second,
                                    const std::vector<std::size_t>& components,
                                    Progress progress = {})
{
    for (const FunctorMap* map : {&first, &second}) {
        if (map->objects.size() != source.object_count() ||
            map->morphisms.size() != source.morphism_count()) {
            throw std::invalid_argument("a functor's images not one for each member of C");
        }
    }
    if (components.size() != source.object_count()) {
        throw std::invalid_argument("components not one for each object of C");
    }
    const CategoryVerdict source_verdict = check_category(source, progress);
    const CategoryVerdict target_verdict = check_category(target, progress);
    return detail::with_law_table(source, [&](const auto& s) {
        detail::RunScratch scratch(s);
        const std::unique_ptr<bool[]> walked = std::make_unique<bool[]>(s.morphism_count + 1);
        return detail::with_law_table(target, [&](const auto& t) {
            using Functor =
                detail::FunctorTableOf<std::decay_t<decltype(s)>, std::decay_t<decltype(t)>>;
            const detail::NaturalTableOf<std::decay_t<decltype(s)>, std::decay_t<decltype(t)>>
                natural{Functor{&s, &t, first.objects.data(), first.morphisms.data()},
                        Functor{&s, &t, second.objects.data(), second.morphisms.data()},
                        components.data()};
            return detail::decide_natural_laws(natural, source_verdict, target_verdict, scratch.law,
                                               walked.get());
        });
    });
}

// The identity transformation of F: the identity of F(X) at each X, of the target `target`.
inline std::vector<std::size_t> identity_transformation(const CategoryTable& target,
                                                        const FunctorMap& functor)
{
    std::vector<std::size_t> into(functor.objects.size());
    detail::with_law_table(target, [&](const auto& t) {
        detail::identity_components(t, functor.objects.data(), into.size(), into.data());
    });
    return into;
}

// The vertical composite "a then b" of a: F => G and b: G => H, functors to `target`: a_X then
// b_X at each X.
inline std::vector<std::size_t> vertical_composite(const CategoryTable& target,
                                                   const std::vector<std::size_t>& a,
                                                   const std::vector<std::size_t>& b)
{
    if (a.size() != b.size()) {
        throw std::invalid_argument("transformations of different sources");
    }
    std::vector<std::size_t> into(a.size());
    detail::with_law_table(target, [&](const auto& t) {
        detail::vertical_components(t, a.data(), b.data(), a.size(), into.data());
    });
    return into;
}

// a: F => G (C -> D) with H: B -> C before it: a_H(Z) at each object Z of B, a transformation
// "H then F" => "H then G".
inline std::vector<std::size_t> whisker_before(const FunctorMap& before,
                                               const std::vector<std::size_t>& a)
{
    std::vector<std::size_t> into(before.objects.size());
    detail::compose_images(before.objects.data(), into.size(), a.data(), a.size(), into.data());
    return into;
}

// a: F => G (C -> D) with K: D -> E after it: K(a_X) at each X, a transformation "F then K" =>
// "G then K".
inline std::vector<std::size_t> whisker_after(const std::vector<std::size_t>& a,
                                              const FunctorMap& after)
{
    std::vector<std::size_t> into(a.size());
    detail::compose_images(a.data(), a.size(), after.morphisms.data(), after.morphisms.size(),
                           into.data());
    return into;
}

// The horizontal composite of a: F => G (C -> D) and b: H => K (D -> E), a transformation
// "F then H" => "G then K": H(a_X) then b_G(X) at each X, and where b_F(X) then K(a_X) is not the
// same, the first such X (difference).
struct HorizontalComposite {
    std::vector<std::size_t> components;
    HorizontalDifference difference;
};

namespace detail {

inline HorizontalDifference difference_of(const HorizontalFound& found)
{
    if (found.object == no_index) {
        return {};
    }
    return {false,      found.object,      found.left_first,   found.left_second,
            found.left, found.right_first, found.right_second, found.right};
}

} // namespace detail

// `e` is the target of H and K; F, G, H and K are given for their images.
inline HorizontalComposite horizontal_composite(const CategoryTable& e, const FunctorMap& f,
                                                const FunctorMap& g,
                                                const std::vector<std::size_t>& a,
                                                const FunctorMap& h, const FunctorMap& k,
                                                const std::vector<std::size_t>& b)
{
    if (f.objects.size() != a.size() || g.objects.size() != a.size() ||
        h.morphisms.size() != k.morphisms.size()) {
        throw std::invalid_argument("transformations and functors that do not meet");
    }
    HorizontalComposite composite{std::vector<std::size_t>(a.size()), {}};
    const detail::HorizontalInputs in{a.data(),           a.size(),           f.objects.data(),
                                      g.objects.data(),   b.data(),           b.size(),
                                      h.morphisms.data(), k.morphisms.data(), h.morphisms.size()};
    detail::with_law_table(e, [&](const auto& t) {
        composite.difference = detail::difference_of(
            detail::horizontal_components(t, in, composite.components.data()));
    });
    return composite;
}

// Whether a transformation with these components, natural, is a natural isomorphism: the inverse
// of each component where every one has one (its inverses are then natural too), else the first
// object whose component has none.
struct NaturalInverses {
    bool valid = false;
    std::vector<std::size_t> inverses;
    IsomorphismFailure failure;
};

// Asked of a category `target`.
inline NaturalInverses natural_inverses(const CategoryTable& target,
                                        const std::vector<std::size_t>& components)
{
    NaturalInverses found{false, std::vector<std::size_t>(components.size()), {}};
    detail::with_law_table(target, [&](const auto& t) {
        const std::size_t x = detail::first_without_inverse(t, components.data(), components.size(),
                                                            found.inverses.data());
        found.valid = x == detail::no_index;
        if (!found.valid) {
            found.failure = {x, components[x] < t.morphism_count ? components[x] : no_morphism};
        }
    });
    return found;
}

} // namespace Tarvelic
