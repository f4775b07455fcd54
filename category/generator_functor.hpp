// SPDX-License-Identifier: MIT
#pragma once

// A functor out of a presented category (presentation.hpp), given on the generators: the image of
// each object, and of each generator a morphism of the target (the composite of a path of the
// target's, where the caller was given one). It is a functor exactly where each generator's image
// runs between the images of its ends and the two sides of each equation have one image, for
// the paths modulo the equations are the category, and a path's image is the composite of its
// generators' images:
//
//     const Tarvelic::GeneratorFunctorVerdict verdict = Tarvelic::check_generator_functor(
//         presentation, target, object_image, generator_image);
//     std::cout << Tarvelic::failure_sentence(verdict.failure, presentation, source_names,
//                                             target, target_names, object_image,
//                                             generator_image);
//     // the two sides of the equation d0 then s0 = the empty path at [0] have different images:
//     // d0 then s0 maps to f, and the empty path at [0] to 1
//
// The target is a CategoryTable whose laws hold (check_category); the image of an object must be
// one of its objects. Each morphism's image follows from the generators' (morphism_images), so
// that check_functor can walk the functor's laws on the whole category, as a check.

#include "category_table.hpp"
#include "category_verdict.hpp"
#include "presentation.hpp"

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace Tarvelic {

// In the order they are asked; the equations presuppose the generators.
enum class GeneratorFunctorLaw { generators_map_between_images, equations_are_preserved };

// The first counterexample: a generator and its image (left), or an equation and the images of
// its two sides (left, right); no_morphism where unused.
struct GeneratorFunctorFailure {
    GeneratorFunctorLaw law = GeneratorFunctorLaw::generators_map_between_images;
    std::size_t generator = no_morphism;
    std::size_t equation = no_morphism;
    std::size_t left = no_morphism;
    std::size_t right = no_morphism;
};

struct GeneratorFunctorVerdict {
    bool valid = false;
    std::array<LawVerdict, 2> laws{LawVerdict::not_asked, LawVerdict::not_asked};
    GeneratorFunctorFailure failure;
};

// The image of a path: the composite of its generators' images in the target, from the identity
// of its source's image; no_morphism where two images do not compose.
inline std::size_t path_image(const Presentation& source, const CategoryTable& target,
                              std::span<const std::size_t> object_image,
                              std::span<const std::size_t> generator_image, const Path& path)
{
    const std::size_t from =
        path.generators.empty() ? path.object : source.generators[path.generators.front()].source;
    std::size_t image = target.identity(object_image[from]);
    for (const std::size_t g : path.generators) {
        if (image == no_morphism || generator_image[g] >= target.morphism_count()) {
            return no_morphism;
        }
        image = target.composite(image, generator_image[g]);
    }
    return image;
}

inline GeneratorFunctorVerdict check_generator_functor(const Presentation& source,
                                                       const CategoryTable& target,
                                                       std::span<const std::size_t> object_image,
                                                       std::span<const std::size_t> generator_image)
{
    GeneratorFunctorVerdict verdict;
    for (std::size_t g = 0; g < source.generators.size(); ++g) {
        const std::size_t image = generator_image[g];
        const Generator& ends = source.generators[g];
        if (image >= target.morphism_count() || target.source(image) != object_image[ends.source] ||
            target.target(image) != object_image[ends.target]) {
            verdict.laws[0] = LawVerdict::fails;
            verdict.failure = {GeneratorFunctorLaw::generators_map_between_images, g, no_morphism,
                               image, no_morphism};
            return verdict;
        }
    }
    verdict.laws[0] = LawVerdict::holds;
    for (std::size_t e = 0; e < source.equations.size(); ++e) {
        const PathEquation& equation = source.equations[e];
        const std::size_t left =
            path_image(source, target, object_image, generator_image, equation.left);
        const std::size_t right =
            path_image(source, target, object_image, generator_image, equation.right);
        if (left != right) {
            verdict.laws[1] = LawVerdict::fails;
            verdict.failure = {GeneratorFunctorLaw::equations_are_preserved, no_morphism, e, left,
                               right};
            return verdict;
        }
    }
    verdict.laws[1] = LawVerdict::holds;
    verdict.valid = true;
    return verdict;
}

// The image of every morphism of the presented category, each its normal form's: the image of its
// parent then that of its last generator. no_morphism where the images do not compose.
inline std::vector<std::size_t> morphism_images(const PresentedCategory& source,
                                                const CategoryTable& target,
                                                std::span<const std::size_t> object_image,
                                                std::span<const std::size_t> generator_image)
{
    std::vector<std::size_t> image(source.source.size(), no_morphism);
    // A parent's normal form is shorter, and is numbered before its children within its hom-set
    // but not always overall: each is found from its parent on demand.
    std::vector<std::size_t> pending;
    for (std::size_t m = 0; m < image.size(); ++m) {
        for (std::size_t at = m; image[at] == no_morphism;) {
            if (source.parent[at] == no_morphism) {
                image[at] = target.identity(object_image[source.source[at]]);
                break;
            }
            pending.push_back(at);
            at = source.parent[at];
        }
        while (!pending.empty()) {
            const std::size_t at = pending.back();
            pending.pop_back();
            const std::size_t before = image[source.parent[at]];
            const std::size_t step = generator_image[source.last[at]];
            image[at] = before == no_morphism || step >= target.morphism_count()
                            ? no_morphism
                            : target.composite(before, step);
        }
    }
    return image;
}

} // namespace Tarvelic
