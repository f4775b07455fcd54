// SPDX-License-Identifier: MIT
// An adjunction as read from an adjunction file: the left adjoint F as a functor file (C its
// source, D its target), the right adjoint G: D -> C by the images of the objects and morphisms
// of D, and the components of the unit (a morphism of C for each object of C) and of the counit
// (a morphism of D for each object of D).
#pragma once

#include "category/functor_map.hpp"
#include "category_check/functor_file.hpp"

#include <cstddef>
#include <vector>

namespace CategoryCheck {

struct AdjunctionFile {
    FunctorFile left;
    Tarvelic::FunctorMap right;
    std::vector<std::size_t> unit;
    std::vector<std::size_t> counit;
};

inline Tarvelic::FunctorMap left_map(const FunctorFile& file)
{
    return {file.object_image, file.morphism_image};
}

} // namespace CategoryCheck
