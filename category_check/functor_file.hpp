// SPDX-License-Identifier: MIT
// A functor as read from a functor file: its source and target as category files, and the image
// of each source object and morphism as a number of the target.
#pragma once

#include "category_check/category_file.hpp"

#include <cstddef>
#include <vector>

namespace CategoryCheck {

struct FunctorFile {
    CategoryFile source;
    CategoryFile target;
    std::vector<std::size_t> object_image;
    std::vector<std::size_t> morphism_image;
};

} // namespace CategoryCheck
