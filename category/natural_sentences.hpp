// SPDX-License-Identifier: MIT
#pragma once

// The laws of a natural transformation given as data and their first counterexample in words,
// with the names of source and target (sentence_names.hpp), for check_natural at run time and in
// a constant expression; and what the constructions found, in words. The arguments follow those
// of check_natural, each category with its names:
//
//     const Tarvelic::NaturalVerdict verdict =
//         Tarvelic::check_natural(c, d, first, second, components);
//     std::cout << Tarvelic::natural_sentence(verdict, c, c_names, d, d_names, first, second,
//                                             components);
//     // the square of f, from X to Y, does not commute: its first image then the component at
//     // Y, u then b, is l, but the component at X then its second image, c then v, is r
//
// As in category_sentences.hpp, a sentence starts in lower case and has no full stop.

#include "functor_sentences.hpp"
#include "natural_verdict.hpp"
#include "sentence_names.hpp"

#include <concepts>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace Tarvelic {

// A functor by its images, as FunctorMap and FunctorMapData give them.
template <class Map>
concept FunctorImages = requires(const Map& map)
{
    {std::span<const std::size_t>(map.objects)};
    {std::span<const std::size_t>(map.morphisms)};
};

// What the law states: "squares commute".
constexpr std::string_view law_statement(NaturalLaw law)
{
    switch (law) {
    case NaturalLaw::components_have_their_ends:
        return "components have their ends";
    case NaturalLaw::squares_commute:
        return "squares commute";
    }
    return "a law";
}

namespace detail {

template <class S, class T> struct NaturalSpeaker {
    S source;
    T target;
    std::span<const std::size_t> first_objects;
    std::span<const std::size_t> first_morphisms;
    std::span<const std::size_t> second_objects;
    std::span<const std::size_t> second_morphisms;

    static std::size_t at(std::span<const std::size_t> image, std::size_t i)
    {
        return i < image.size() ? image[i] : Tarvelic::no_object;
    }
};

template <class S, class T>
std::string natural_failure_sentence(const NaturalSpeaker<S, T>& name,
                                     const NaturalFailure& failure)
{
    const S& c = name.source;
    const T& d = name.target;
    const std::size_t x = failure.object;
    switch (failure.law) {
    case NaturalLaw::components_have_their_ends: {
        const std::string component =
            "the component at " + c.object(x) + ", " + d.morphism(failure.component);
        if (!d.has_morphism(failure.component))
            return component + ", is no morphism of the target";
        return component + ", runs " + d.runs(failure.component) + ", not " +
               d.ends(name.at(name.first_objects, x), name.at(name.second_objects, x)) +
               ", the images of " + c.object(x);
    }
    case NaturalLaw::squares_commute: {
        const std::size_t f = failure.f;
        return "the square of " + c.morphism(f) + ", " + c.runs(f) +
               ", does not commute: its first image then the component at " +
               c.object(c.target(f)) + ", " + d.then(failure.f_image, failure.later_component) +
               ", is " + d.morphism(failure.left) + ", but the component at " + c.object(x) +
               " then its second image, " + d.then(failure.component, failure.second_image) +
               ", is " + d.morphism(failure.right);
    }
    }
    return "a law fails";
}

template <class S, class T>
std::string functor_part(const S& source, const T& target, std::span<const std::size_t> objects,
                         std::span<const std::size_t> morphisms, const FunctorFailure& failure)
{
    return functor_failure_sentence(FunctorSpeaker<S, T>{source, target, objects, morphisms},
                                    failure);
}

template <class S, class T>
std::string natural_sentence(const NaturalSpeaker<S, T>& name, const NaturalVerdict& verdict)
{
    if (verdict.valid)
        return "every law holds";
    if (!verdict.first.source.valid)
        return "the source is not a category: " +
               category_sentence(name.source, verdict.first.source);
    if (!verdict.first.target.valid)
        return "the target is not a category: " +
               category_sentence(name.target, verdict.first.target);
    if (!verdict.first.valid)
        return "the first functor fails: " + functor_part(name.source, name.target,
                                                          name.first_objects, name.first_morphisms,
                                                          verdict.first.failure);
    if (!verdict.second.valid)
        return "the second functor fails: " +
               functor_part(name.source, name.target, name.second_objects, name.second_morphisms,
                            verdict.second.failure);
    for (const LawVerdict law : verdict.laws) {
        if (law == LawVerdict::fails)
            return natural_failure_sentence(name, verdict.failure);
    }
    return "the laws are not decided";
}

template <class Source, class SourceNames, class Target, class TargetNames, class First,
          class Second>
NaturalSpeaker<Speaker<Source, SourceNames>, Speaker<Target, TargetNames>>
natural_speaker(const Source& source, const SourceNames& source_names, const Target& target,
                const TargetNames& target_names, const First& first, const Second& second)
{
    return {{source, source_names},
            {target, target_names},
            std::span<const std::size_t>(first.objects),
            std::span<const std::size_t>(first.morphisms),
            std::span<const std::size_t>(second.objects),
            std::span<const std::size_t>(second.morphisms)};
}

} // namespace detail

// The counterexample as a sentence naming both paths of a square that fails: "the square of f,
// from X to Y, does not commute: its first image then the component at Y, u then b, is l, but the
// component at X then its second image, c then v, is r"; or a component: "the component at X, a,
// runs from P to Q, not from R to S, the images of X". Source and target are each a
// CategoryTable, CategoryData or MonoidTable with its names; first and second are the functors
// given to check_natural.
template <detail::SpokenCategory Source, CategoryNames SourceNames, detail::SpokenCategory Target,
          CategoryNames TargetNames, FunctorImages First, FunctorImages Second>
std::string failure_sentence(const NaturalFailure& failure, const Source& source,
                             const SourceNames& source_names, const Target& target,
                             const TargetNames& target_names, const First& first,
                             const Second& second)
{
    return detail::natural_failure_sentence(
        detail::natural_speaker(source, source_names, target, target_names, first, second),
        failure);
}

// The verdict in one sentence: where source or target is no category, its first failure after
// "the source is not a category: "; where a functor fails, its first failure after "the first
// functor fails: " or "the second functor fails: "; else the transformation's first failure,
// "every law holds" where all hold, and "the laws are not decided" before they are.
template <detail::SpokenCategory Source, CategoryNames SourceNames, detail::SpokenCategory Target,
          CategoryNames TargetNames, FunctorImages First, FunctorImages Second>
std::string natural_sentence(const NaturalVerdict& verdict, const Source& source,
                             const SourceNames& source_names, const Target& target,
                             const TargetNames& target_names, const First& first,
                             const Second& second)
{
    return detail::natural_sentence(
        detail::natural_speaker(source, source_names, target, target_names, first, second),
        verdict);
}

// The same for data that names itself.
template <detail::SelfNamed Source, detail::SelfNamed Target, FunctorImages First,
          FunctorImages Second>
std::string natural_sentence(const NaturalVerdict& verdict, const Source& source,
                             const Target& target, const First& first, const Second& second)
{
    return natural_sentence(verdict, source, names_of(source), target, names_of(target), first,
                            second);
}

// Where the two forms of a horizontal composite differ, of a: F => G (C -> D) and b: H => K
// (D -> E): "the horizontal composite differs at X: H(a_X) then b_G(X), u then v, is l, but
// b_F(X) then K(a_X), p then q, is r", the morphisms named in E; "the two forms agree" where they
// do.
template <detail::SpokenCategory C, CategoryNames CNames, detail::SpokenCategory E,
          CategoryNames ENames>
std::string horizontal_sentence(const HorizontalDifference& difference, const C& c,
                                const CNames& c_names, const E& e, const ENames& e_names)
{
    if (difference.agree)
        return "the two forms agree";
    const detail::Speaker<C, CNames> source{c, c_names};
    const detail::Speaker<E, ENames> target{e, e_names};
    return "the horizontal composite differs at " + source.object(difference.object) +
           ": H(a_X) then b_G(X), " + target.then(difference.left_first, difference.left_second) +
           ", is " + target.morphism(difference.left) + ", but b_F(X) then K(a_X), " +
           target.then(difference.right_first, difference.right_second) + ", is " +
           target.morphism(difference.right);
}

// The component that has no inverse: "the component at X, a, has no inverse".
template <detail::SpokenCategory C, CategoryNames CNames, detail::SpokenCategory D,
          CategoryNames DNames>
std::string inverse_sentence(const IsomorphismFailure& failure, const C& c, const CNames& c_names,
                             const D& d, const DNames& d_names)
{
    const detail::Speaker<C, CNames> source{c, c_names};
    const detail::Speaker<D, DNames> target{d, d_names};
    return "the component at " + source.object(failure.object) + ", " +
           target.morphism(failure.component) + ", has no inverse";
}

// The inverse of each component of a natural isomorphism, as natural_inverses gives them: "the
// inverse of the component at X is b, at Y is c".
template <detail::SpokenCategory C, CategoryNames CNames, detail::SpokenCategory D,
          CategoryNames DNames>
std::string inverses_sentence(std::span<const std::size_t> inverses, const C& c,
                              const CNames& c_names, const D& d, const DNames& d_names)
{
    const detail::Speaker<C, CNames> source{c, c_names};
    const detail::Speaker<D, DNames> target{d, d_names};
    std::string sentence = "the inverse of the component";
    for (std::size_t x = 0; x < inverses.size(); ++x)
        sentence +=
            (x == 0 ? " at " : ", at ") + source.object(x) + " is " + target.morphism(inverses[x]);
    return sentence;
}

} // namespace Tarvelic
