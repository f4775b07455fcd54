// SPDX-License-Identifier: MIT
#pragma once

// The laws of a functor given as data and their first counterexample in words, with the names of
// source and target (sentence_names.hpp), for check_functor of two CategoryTable values at run
// time and of two CategoryData or MonoidTable values in a constant expression. The arguments
// follow those of check_functor, each category with its names:
//
//     const Tarvelic::FunctorVerdict verdict =
//         Tarvelic::check_functor(source, target, object_image, morphism_image);
//     std::cout << Tarvelic::functor_sentence(verdict, source, source_names, target,
//                                             target_names, object_image, morphism_image);
//     // the image of f then g is u, but the image of f then the image of g, a then b, is v
//
// As in category_sentences.hpp, a sentence starts in lower case and has no full stop.

#include "category_sentences.hpp"
#include "detail/sentence_parts.hpp"
#include "functor_verdict.hpp"
#include "sentence_names.hpp"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace Tarvelic {

// What the law states: "composition is preserved".
constexpr std::string_view law_statement(FunctorLaw law)
{
    switch (law) {
    case FunctorLaw::objects_map_inside:
        return "objects map inside";
    case FunctorLaw::morphisms_map_inside:
        return "morphisms map inside";
    case FunctorLaw::identities_are_preserved:
        return "identities are preserved";
    case FunctorLaw::composition_is_preserved:
        return "composition is preserved";
    }
    return "a law";
}

namespace detail {

template <class S, class T> struct FunctorSpeaker {
    S source;
    T target;
    std::span<const std::size_t> object_image;
    std::span<const std::size_t> morphism_image;

    std::size_t object_of(std::size_t x) const
    {
        return x < object_image.size() ? object_image[x] : Tarvelic::no_object;
    }
    std::size_t morphism_of(std::size_t f) const
    {
        return f < morphism_image.size() ? morphism_image[f] : Tarvelic::no_morphism;
    }
};

template <class S, class T>
std::string functor_failure_sentence(const FunctorSpeaker<S, T>& name,
                                     const FunctorFailure& failure)
{
    const S& s = name.source;
    const T& t = name.target;
    const std::size_t f = failure.f;
    switch (failure.law) {
    case FunctorLaw::objects_map_inside:
        return "the image of " + s.object(failure.object) + " is no object of the target";
    case FunctorLaw::morphisms_map_inside: {
        const std::string image = "the image of " + s.morphism(f);
        if (failure.left == Tarvelic::no_morphism)
            return image + " is no morphism of the target";
        if (!t.has_morphism(failure.left))
            return image + ", " + std::to_string(failure.left) + ", is no morphism of the target";
        const std::size_t a = s.source(f);
        const std::size_t b = s.target(f);
        return image + ", " + t.morphism(failure.left) + ", runs " + t.runs(failure.left) +
               ", not " + t.ends(name.object_of(a), name.object_of(b)) + ", the images of " +
               s.object(a) + " and " + s.object(b);
    }
    case FunctorLaw::identities_are_preserved:
        return "the image of " + s.morphism(f) + ", the identity of " + s.object(failure.object) +
               ", is " + t.morphism(failure.left) + ", but the identity of its image " +
               t.object(name.object_of(failure.object)) + " is " + t.morphism(failure.right);
    case FunctorLaw::composition_is_preserved: {
        const std::size_t g = failure.g;
        return "the image of " + s.then(f, g) + " is " + t.morphism(failure.left) +
               ", but the image of " + s.morphism(f) + " then the image of " + s.morphism(g) +
               ", " + t.then(name.morphism_of(f), name.morphism_of(g)) + ", is " +
               t.morphism(failure.right);
    }
    }
    return "a law fails";
}

template <class S, class T>
std::string functor_sentence(const FunctorSpeaker<S, T>& name, const FunctorVerdict& verdict)
{
    if (verdict.valid)
        return "every law holds";
    if (!verdict.source.valid)
        return "the source is not a category: " + category_sentence(name.source, verdict.source);
    if (!verdict.target.valid)
        return "the target is not a category: " + category_sentence(name.target, verdict.target);
    for (const LawVerdict law : verdict.laws) {
        if (law == LawVerdict::fails)
            return functor_failure_sentence(name, verdict.failure);
    }
    return "the laws are not decided";
}

template <class Source, class SourceNames, class Target, class TargetNames>
FunctorSpeaker<Speaker<Source, SourceNames>, Speaker<Target, TargetNames>>
functor_speaker(const Source& source, const SourceNames& source_names, const Target& target,
                const TargetNames& target_names, std::span<const std::size_t> object_image,
                std::span<const std::size_t> morphism_image)
{
    return {{source, source_names}, {target, target_names}, object_image, morphism_image};
}

} // namespace detail

// The counterexample as a sentence naming both sides: "the image of f then g is u, but the image
// of f then the image of g, a then b, is v". Source and target are each a CategoryTable,
// CategoryData or MonoidTable with its names; object_image and morphism_image are those given to
// check_functor.
template <detail::SpokenCategory Source, CategoryNames SourceNames, detail::SpokenCategory Target,
          CategoryNames TargetNames>
std::string failure_sentence(const FunctorFailure& failure, const Source& source,
                             const SourceNames& source_names, const Target& target,
                             const TargetNames& target_names,
                             std::span<const std::size_t> object_image,
                             std::span<const std::size_t> morphism_image)
{
    return detail::functor_failure_sentence(detail::functor_speaker(source, source_names, target,
                                                                    target_names, object_image,
                                                                    morphism_image),
                                            failure);
}

// The verdict in one sentence: where source or target is no category, its first failure after
// "the source is not a category: "; else the functor's first failure, "every law holds" where all
// hold, and "the laws are not decided" before they are.
template <detail::SpokenCategory Source, CategoryNames SourceNames, detail::SpokenCategory Target,
          CategoryNames TargetNames>
std::string functor_sentence(const FunctorVerdict& verdict, const Source& source,
                             const SourceNames& source_names, const Target& target,
                             const TargetNames& target_names,
                             std::span<const std::size_t> object_image,
                             std::span<const std::size_t> morphism_image)
{
    return detail::functor_sentence(detail::functor_speaker(source, source_names, target,
                                                            target_names, object_image,
                                                            morphism_image),
                                    verdict);
}

// The same for data that names itself, with the arguments of check_functor.
template <detail::SelfNamed Source, detail::SelfNamed Target>
std::string failure_sentence(const FunctorFailure& failure, const Source& source,
                             const Target& target, std::span<const std::size_t> object_image,
                             std::span<const std::size_t> morphism_image)
{
    return failure_sentence(failure, source, names_of(source), target, names_of(target),
                            object_image, morphism_image);
}
template <detail::SelfNamed Source, detail::SelfNamed Target>
std::string functor_sentence(const FunctorVerdict& verdict, const Source& source,
                             const Target& target, std::span<const std::size_t> object_image,
                             std::span<const std::size_t> morphism_image)
{
    return functor_sentence(verdict, source, names_of(source), target, names_of(target),
                            object_image, morphism_image);
}

// A homomorphism of monoids, by the image of each element.
template <std::size_t N, std::size_t K>
std::string functor_sentence(const FunctorVerdict& verdict, const MonoidTable<N>& source,
                             const MonoidTable<K>& target,
                             const std::array<std::size_t, N>& morphisms)
{
    constexpr std::array<std::size_t, 1> one_object{0};
    return functor_sentence(verdict, source, target, one_object, morphisms);
}

} // namespace Tarvelic
