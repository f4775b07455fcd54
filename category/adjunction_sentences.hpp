// SPDX-License-Identifier: MIT
#pragma once

// The verdicts on adjunctions given as data in words, with the names of C and D
// (sentence_names.hpp), for check_adjunction and search_right_adjoint at run time and in a
// constant expression. The arguments follow those of the checks, each category with its names:
//
//     std::cout << Tarvelic::right_adjoint_sentence(found.verdict, c, c_names, d, d_names,
//                                                   left.objects, left.morphisms);
//     // "y" has no universal arrow from F: no object X of C has a morphism from F(X) to "y"
//
// As in category_sentences.hpp, a sentence starts in lower case and has no full stop; F is the
// left adjoint, G the right, eta the unit and eps the counit.

#include "adjunction_verdict.hpp"
#include "detail/sentence_parts.hpp"
#include "functor_sentences.hpp"
#include "natural_sentences.hpp"
#include "sentence_names.hpp"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvelic {

// What the law states: "F(eta_X) then eps_F(X) is the identity of F(X)".
constexpr std::string_view law_statement(TriangleLaw law)
{
    switch (law) {
    case TriangleLaw::left_triangle:
        return "F(eta_X) then eps_F(X) is the identity of F(X)";
    case TriangleLaw::right_triangle:
        return "eta_G(Y) then G(eps_Y) is the identity of G(Y)";
    }
    return "a law";
}

namespace detail {

inline std::size_t image_or_none(std::span<const std::size_t> image, std::size_t i)
{
    return i < image.size() ? image[i] : Tarvelic::no_object;
}

template <class S, class T>
std::string universal_arrow_sentence(const S& c, const T& d,
                                     std::span<const std::size_t> object_image,
                                     const UniversalArrowFailure& failure)
{
    const std::string y = d.object(failure.target_object);
    const std::string head = y + " has no universal arrow from F: ";
    if (failure.gap == UniversalArrowGap::no_arrow_into)
        return head + "no object X of C has a morphism from F(X) to " + y;
    const std::string x0 = c.object(failure.candidate_object);
    const std::string e = d.morphism(failure.candidate_arrow);
    const std::string x = c.object(failure.object);
    const std::string h = d.morphism(failure.arrow);
    const std::string count = std::to_string(failure.candidates);
    std::string sentence =
        head + "no object of F / " + y + " is terminal; the first of its " + count + ", " + x0 +
        " with " + e + " from F(" + x0 +
        ") = " + d.object(image_or_none(object_image, failure.candidate_object)) + ", has ";
    if (failure.mediators == 0)
        return sentence + "no morphism from " + x + " with " + h + ": no u from " + x + " to " +
               x0 + " has F(u) then " + e + " = " + h;
    return sentence + "two from " + x + " with " + h + ": F(" + c.morphism(failure.first) +
           ") then " + e + " and F(" + c.morphism(failure.second) + ") then " + e + " are both " +
           h;
}

template <class S, class T>
std::string triangle_sentence(const S& c, const T& d, const TriangleFailure& failure)
{
    if (failure.law == TriangleLaw::left_triangle) {
        const std::string x = c.object(failure.object);
        return "F(eta_" + x + ") then eps_F(" + x + "), " + d.then(failure.first, failure.second) +
               ", is " + d.morphism(failure.composite) + ", not the identity of F(" + x + "), " +
               d.morphism(failure.identity);
    }
    const std::string y = d.object(failure.object);
    return "eta_G(" + y + ") then G(eps_" + y + "), " + c.then(failure.first, failure.second) +
           ", is " + c.morphism(failure.composite) + ", not the identity of G(" + y + "), " +
           c.morphism(failure.identity);
}

} // namespace detail

// Why an object of D has no universal arrow, in words: "\"y\" has no universal arrow from F: no
// object X of C has a morphism from F(X) to \"y\"", or the first object of F / Y and the pair
// that has no unique mediator into it. object_image is F's, as given to the search.
template <detail::SpokenCategory C, CategoryNames CNames, detail::SpokenCategory D,
          CategoryNames DNames>
std::string failure_sentence(const UniversalArrowFailure& failure, const C& c,
                             const CNames& c_names, const D& d, const DNames& d_names,
                             std::span<const std::size_t> object_image)
{
    return detail::universal_arrow_sentence(detail::Speaker{c, c_names},
                                            detail::Speaker{d, d_names}, object_image, failure);
}

// The search in one sentence: "F has a right adjoint" where found; where F is no functor,
// "F is not a functor: " and its first failure; else the first object of D without a universal
// arrow; "the search is not decided" before it is.
template <detail::SpokenCategory C, CategoryNames CNames, detail::SpokenCategory D,
          CategoryNames DNames>
std::string right_adjoint_sentence(const RightAdjointVerdict& verdict, const C& c,
                                   const CNames& c_names, const D& d, const DNames& d_names,
                                   std::span<const std::size_t> object_image,
                                   std::span<const std::size_t> morphism_image)
{
    if (verdict.found)
        return "F has a right adjoint";
    if (!verdict.functor.valid) {
        const std::string why =
            functor_sentence(verdict.functor, c, c_names, d, d_names, object_image, morphism_image);
        return verdict.functor.source.valid && verdict.functor.target.valid
                   ? "F is not a functor: " + why
                   : why;
    }
    if (!verdict.searched)
        return "the search is not decided";
    return failure_sentence(verdict.failure, c, c_names, d, d_names, object_image);
}

// A triangle that fails, in words: "F(eta_\"x\") then eps_F(\"x\"), \"a\" then \"b\", is \"c\",
// not the identity of F(\"x\"), \"i\"".
template <detail::SpokenCategory C, CategoryNames CNames, detail::SpokenCategory D,
          CategoryNames DNames>
std::string failure_sentence(const TriangleFailure& failure, const C& c, const CNames& c_names,
                             const D& d, const DNames& d_names)
{
    return detail::triangle_sentence(detail::Speaker{c, c_names}, detail::Speaker{d, d_names},
                                     failure);
}

namespace detail {

// Images of objects and morphisms, for the naturality sentences of unit and counit.
struct SpokenImages {
    std::vector<std::size_t> objects;
    std::vector<std::size_t> morphisms;
};

inline SpokenImages identity_images(std::size_t objects, std::size_t morphisms)
{
    SpokenImages map{std::vector<std::size_t>(objects), std::vector<std::size_t>(morphisms)};
    for (std::size_t x = 0; x < objects; ++x)
        map.objects[x] = x;
    for (std::size_t f = 0; f < morphisms; ++f)
        map.morphisms[f] = f;
    return map;
}

inline std::vector<std::size_t> then_images(std::span<const std::size_t> first,
                                            std::span<const std::size_t> second)
{
    std::vector<std::size_t> into;
    for (const std::size_t i : first)
        into.push_back(i < second.size() ? second[i] : Tarvelic::no_morphism);
    return into;
}

template <FunctorImages First, FunctorImages Second>
SpokenImages then_images(const First& first, const Second& second)
{
    return {then_images(std::span<const std::size_t>(first.objects),
                        std::span<const std::size_t>(second.objects)),
            then_images(std::span<const std::size_t>(first.morphisms),
                        std::span<const std::size_t>(second.morphisms))};
}

} // namespace detail

// The adjunction in one sentence, the first part that fails: C or D no category ("C is not a
// category: ..."), F or G no functor ("G is not a functor: ..."), the unit or the counit not
// natural ("the unit is not natural: ..."), or a triangle; "every law holds" where all hold, and
// "the laws are not decided" before they are. The arguments are those of check_adjunction, each
// category with its names, without the components, which the failures name.
template <detail::SpokenCategory C, CategoryNames CNames, detail::SpokenCategory D,
          CategoryNames DNames, FunctorImages Left, FunctorImages Right>
std::string adjunction_sentence(const AdjunctionVerdict& verdict, const C& c, const CNames& c_names,
                                const D& d, const DNames& d_names, const Left& left,
                                const Right& right)
{
    if (verdict.valid)
        return "every law holds";
    const CategoryVerdict& c_verdict = verdict.left.source;
    const CategoryVerdict& d_verdict = verdict.left.target;
    if (!c_verdict.valid)
        return "C is not a category: " + category_sentence(c_verdict, c, c_names);
    if (!d_verdict.valid)
        return "D is not a category: " + category_sentence(d_verdict, d, d_names);
    const std::span<const std::size_t> left_objects(left.objects);
    const std::span<const std::size_t> left_morphisms(left.morphisms);
    const std::span<const std::size_t> right_objects(right.objects);
    const std::span<const std::size_t> right_morphisms(right.morphisms);
    if (!verdict.left.valid)
        return "F is not a functor: " +
               functor_sentence(verdict.left, c, c_names, d, d_names, left_objects, left_morphisms);
    if (!verdict.right.valid)
        return "G is not a functor: " + functor_sentence(verdict.right, d, d_names, c, c_names,
                                                         right_objects, right_morphisms);
    if (!verdict.unit.valid) {
        const detail::SpokenImages id =
            detail::identity_images(detail::objects_in(c), detail::morphisms_in(c));
        return "the unit is not natural: " + failure_sentence(verdict.unit.failure, c, c_names, c,
                                                              c_names, id,
                                                              detail::then_images(left, right));
    }
    if (!verdict.counit.valid) {
        const detail::SpokenImages id =
            detail::identity_images(detail::objects_in(d), detail::morphisms_in(d));
        return "the counit is not natural: " +
               failure_sentence(verdict.counit.failure, d, d_names, d, d_names,
                                detail::then_images(right, left), id);
    }
    for (const LawVerdict law : verdict.triangles.laws) {
        if (law == LawVerdict::fails)
            return failure_sentence(verdict.triangles.failure, c, c_names, d, d_names);
    }
    return "the laws are not decided";
}

} // namespace Tarvelic
