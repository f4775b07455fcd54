// SPDX-License-Identifier: MIT
#pragma once

// The laws of a functor given on generators (generator_functor.hpp) and their counterexample in
// words, with the names of the presentation's objects and generators and those of the target
// (sentence_names.hpp):
//
//     struct MyPresentationNames {
//         std::string_view object_name(std::size_t x) const;
//         std::string_view generator_name(std::size_t g) const;
//     };
//
// A path is said as its generators joined by "then", and the empty path of A, its identity, as
// "the empty path at A". As in category_sentences.hpp, a sentence starts in lower case and has no
// full stop.

#include "detail/sentence_parts.hpp"
#include "generator_functor.hpp"
#include "presentation.hpp"
#include "sentence_names.hpp"

#include <concepts>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace Tarvelic {

template <class Names>
concept PresentationNames = requires(const Names& names, std::size_t i)
{
    {
        names.object_name(i)
        } -> std::convertible_to<std::string_view>;
    {
        names.generator_name(i)
        } -> std::convertible_to<std::string_view>;
};

// What the law states: "equations are preserved".
constexpr std::string_view law_statement(GeneratorFunctorLaw law)
{
    switch (law) {
    case GeneratorFunctorLaw::generators_map_between_images:
        return "generators map between the images of their ends";
    case GeneratorFunctorLaw::equations_are_preserved:
        return "equations are preserved";
    }
    return "a law";
}

// "f then g", "the empty path at A".
template <PresentationNames Names>
std::string path_sentence(const Presentation& presentation, const Names& names, const Path& path)
{
    if (path.generators.empty()) {
        return "the empty path at " + (path.object < presentation.objects
                                           ? detail::said_name(names.object_name(path.object))
                                           : std::string("no object"));
    }
    std::string said;
    for (const std::size_t g : path.generators) {
        said += said.empty() ? "" : " then ";
        said += g < presentation.generators.size() ? detail::said_name(names.generator_name(g))
                                                   : std::string("no generator");
    }
    return said;
}

// The counterexample naming the generator or the equation and both images: "the image of the
// generator f, u, runs from X to Y, not from P to Q, the images of A and B".
template <PresentationNames SourceNames, detail::SpokenCategory Target, CategoryNames TargetNames>
std::string failure_sentence(const GeneratorFunctorFailure& failure,
                             const Presentation& presentation, const SourceNames& source_names,
                             const Target& target, const TargetNames& target_names,
                             std::span<const std::size_t> object_image)
{
    const detail::Speaker t{target, target_names};
    const auto object = [&](std::size_t x) {
        return x < presentation.objects ? detail::said_name(source_names.object_name(x))
                                        : std::string("no object");
    };
    const auto image_of = [&](std::size_t x) {
        return x < object_image.size() ? object_image[x] : no_object;
    };
    switch (failure.law) {
    case GeneratorFunctorLaw::generators_map_between_images: {
        const std::size_t g = failure.generator;
        if (g >= presentation.generators.size())
            return "no generator fails";
        const std::string image =
            "the image of the generator " + detail::said_name(source_names.generator_name(g));
        if (!t.has_morphism(failure.left))
            return image + " is no morphism of the target";
        const Generator& ends = presentation.generators[g];
        return image + ", " + t.morphism(failure.left) + ", runs " + t.runs(failure.left) +
               ", not " + t.ends(image_of(ends.source), image_of(ends.target)) +
               ", the images of " + object(ends.source) + " and " + object(ends.target);
    }
    case GeneratorFunctorLaw::equations_are_preserved: {
        if (failure.equation >= presentation.equations.size())
            return "no equation fails";
        const PathEquation& equation = presentation.equations[failure.equation];
        const std::string left = path_sentence(presentation, source_names, equation.left);
        const std::string right = path_sentence(presentation, source_names, equation.right);
        return "the two sides of the equation " + left + " = " + right +
               " have different images: " + left + " maps to " + t.morphism(failure.left) +
               ", and " + right + " to " + t.morphism(failure.right);
    }
    }
    return "a law fails";
}

} // namespace Tarvelic
