// SPDX-License-Identifier: MIT
#pragma once

// The order in which the laws of an adjunction are decided, one driver for check_adjunction at
// run time and in a constant expression: F and G as functors (functor_driver.hpp), the unit and
// the counit as natural transformations between the composite functors (natural_driver.hpp),
// then the triangles (adjunction_triangles.hpp).

#include "../adjunction_verdict.hpp"
#include "adjunction_triangles.hpp"
#include "functor_driver.hpp"
#include "law_table.hpp"
#include "natural_driver.hpp"
#include "natural_table.hpp"

#include <cstddef>

namespace Tarvelic::detail {

// The walks' scratch of one category, for choosing its generators.
struct WalkScratch {
    LawScratch law;
    bool* walked = nullptr;
};

// Room for the images of id_C, F then G, G then F and id_D: objects then morphisms of C twice,
// then of D twice.
constexpr std::size_t adjunction_image_words(std::size_t c_objects, std::size_t c_morphisms,
                                             std::size_t d_objects, std::size_t d_morphisms)
{
    return 2 * (c_objects + c_morphisms + d_objects + d_morphisms);
}

template <class S, class T>
constexpr AdjunctionVerdict
decide_adjunction(const AdjunctionTableOf<S, T>& a, const CategoryVerdict& c_verdict,
                  const CategoryVerdict& d_verdict, WalkScratch c_scratch, WalkScratch d_scratch,
                  std::size_t* images)
{
    AdjunctionVerdict verdict;
    verdict.left =
        decide_functor_laws(a.left, c_verdict, d_verdict, c_scratch.law, c_scratch.walked);
    verdict.right =
        decide_functor_laws(a.right, d_verdict, c_verdict, d_scratch.law, d_scratch.walked);
    if (!verdict.left.valid || !verdict.right.valid) {
        return verdict;
    }
    const S& c = *a.left.source;
    const T& d = *a.left.target;
    std::size_t* const c_id_objects = images;
    std::size_t* const c_id_morphisms = c_id_objects + c.object_count;
    std::size_t* const fg_objects = c_id_morphisms + c.morphism_count;
    std::size_t* const fg_morphisms = fg_objects + c.object_count;
    std::size_t* const d_id_objects = fg_morphisms + c.morphism_count;
    std::size_t* const d_id_morphisms = d_id_objects + d.object_count;
    std::size_t* const gf_objects = d_id_morphisms + d.morphism_count;
    std::size_t* const gf_morphisms = gf_objects + d.object_count;
    for (std::size_t x = 0; x < c.object_count; ++x) {
        c_id_objects[x] = x;
    }
    for (std::size_t f = 0; f < c.morphism_count; ++f) {
        c_id_morphisms[f] = f;
    }
    for (std::size_t y = 0; y < d.object_count; ++y) {
        d_id_objects[y] = y;
    }
    for (std::size_t g = 0; g < d.morphism_count; ++g) {
        d_id_morphisms[g] = g;
    }
    compose_images(a.left.object_image, c.object_count, a.right.object_image, d.object_count,
                   fg_objects);
    compose_images(a.left.morphism_image, c.morphism_count, a.right.morphism_image,
                   d.morphism_count, fg_morphisms);
    compose_images(a.right.object_image, d.object_count, a.left.object_image, c.object_count,
                   gf_objects);
    compose_images(a.right.morphism_image, d.morphism_count, a.left.morphism_image,
                   c.morphism_count, gf_morphisms);

    const NaturalTableOf<S, S> unit{FunctorTableOf<S, S>{&c, &c, c_id_objects, c_id_morphisms},
                                    FunctorTableOf<S, S>{&c, &c, fg_objects, fg_morphisms}, a.unit};
    const NaturalTableOf<T, T> counit{FunctorTableOf<T, T>{&d, &d, gf_objects, gf_morphisms},
                                      FunctorTableOf<T, T>{&d, &d, d_id_objects, d_id_morphisms},
                                      a.counit};
    verdict.unit = decide_natural_laws(unit, c_verdict, c_verdict, c_scratch.law, c_scratch.walked);
    verdict.counit =
        decide_natural_laws(counit, d_verdict, d_verdict, d_scratch.law, d_scratch.walked);
    if (!verdict.unit.valid || !verdict.counit.valid) {
        return verdict;
    }
    verdict.triangles = decide_triangles(a);
    verdict.valid = verdict.triangles.valid;
    return verdict;
}

} // namespace Tarvelic::detail
