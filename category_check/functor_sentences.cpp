// SPDX-License-Identifier: MIT
#include "category_check/functor_sentences.hpp"

namespace CategoryCheck {

// Puts the laws of a functor, and the failure of one, into words. The law alone picks a fixed
// phrase; a failure is told with names, source positions looked up in file.source and image
// positions in file.target, and the two must not be mixed since both are plain numbers. Which
// fields of the failure are read depends on its law.
std::string_view functor_law_statement(Tarvelic::FunctorLaw law)
{
    switch (law) {
    case Tarvelic::FunctorLaw::objects_map_inside:
        return "objects map inside";
    case Tarvelic::FunctorLaw::morphisms_map_inside:
        return "morphisms map inside";
    case Tarvelic::FunctorLaw::identities_are_preserved:
        return "identities are preserved";
    case Tarvelic::FunctorLaw::composition_is_preserved:
        return "composition is preserved";
    }
    return "a law";
}

std::string functor_failure_sentence(const FunctorFile& file,
                                     const Tarvelic::FunctorFailure& failure)
{
    const auto& s = file.source;
    const auto& t = file.target;
    const auto ends = [](const CategoryFile& c, std::size_t from, std::size_t to) {
        return "from " + c.object_names[from] + " to " + c.object_names[to];
    };
    // Every position the engine gives is in range, for both are categories; a stray one is
    // shown, not followed.
    const auto morphism = [](const CategoryFile& c, std::size_t i) {
        return i < c.morphism_names.size() ? c.morphism_names[i] : std::string("no morphism");
    };
    const std::size_t f = failure.f;
    switch (failure.law) {
    case Tarvelic::FunctorLaw::objects_map_inside:
        return "the image of the object " + s.object_names[failure.object] +
               " is no object of the target";
    case Tarvelic::FunctorLaw::morphisms_map_inside: {
        const std::string image = "the image of " + s.morphism_names[f];
        // This test must come before the table is asked for the ends of failure.left, which exist
        // only for a morphism of the target.
        if (failure.left >= t.morphism_names.size())
            return image + " is no morphism of the target";
        const std::size_t a = s.table.source(f);
        const std::size_t b = s.table.target(f);
        // For f from A to B with image u from X to Y, where A goes to X and B to Z, this reads
        // "the image of f, u, runs from X to Y, not from X to Z, the images of A and B". The
        // object images serve as indexes here, so they must already be objects of the target.
        return image + ", " + morphism(t, failure.left) + ", runs " +
               ends(t, t.table.source(failure.left), t.table.target(failure.left)) + ", not " +
               ends(t, file.object_image[a], file.object_image[b]) + ", the images of " +
               s.object_names[a] + " and " + s.object_names[b];
    }
    case Tarvelic::FunctorLaw::identities_are_preserved:
        // Here f is the identity of failure.object, left is its image, and right is the identity
        // that the image should have been.
        return "the image of " + s.morphism_names[f] + ", the identity of " +
               s.object_names[failure.object] + ", is " + morphism(t, failure.left) +
               ", but the identity of its image " +
               t.object_names[file.object_image[failure.object]] + " is " +
               morphism(t, failure.right);
    case Tarvelic::FunctorLaw::composition_is_preserved: {
        const std::size_t g = failure.g;
        // Both routes round the square are told: left composes in the source and then maps, right
        // maps f and g and then composes in the target.
        return "the image of " + s.morphism_names[f] + " then " + s.morphism_names[g] + " is " +
               morphism(t, failure.left) + ", but the image of " + s.morphism_names[f] +
               " then the image of " + s.morphism_names[g] + ", " +
               morphism(t, file.morphism_image[f]) + " then " +
               morphism(t, file.morphism_image[g]) + ", is " + morphism(t, failure.right);
    }
    }
    return "a law fails";
}

} // namespace CategoryCheck
