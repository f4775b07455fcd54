// SPDX-License-Identifier: MIT
// A category file in the form of an order (docs/category-file.md): the objects and pairs x <= y,
// the category the preorder they generate, held by its relation's bits (category/preorder.hpp).
#pragma once

#include "category/preorder.hpp"

#include <cstddef>
#include <utility>
#include <vector>

namespace CategoryCheck {

struct PreorderForm {
    Tarvelic::Preorder order;
    // The pairs as the file gives them, in its order.
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
};

} // namespace CategoryCheck
