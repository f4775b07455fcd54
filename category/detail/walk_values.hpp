// SPDX-License-Identifier: MIT
#pragma once

// The values the walks over index tables pass around, the same at compile time and at run time:
// a hom-set as a range of an out-list, and what a walk found first.

#include "law_table.hpp"

#include <cstddef>

namespace Tarvelic::detail {

struct Range {
    std::size_t first;
    std::size_t last;
    constexpr std::size_t size() const { return last - first; }
};

// What a walk found first: the item, and which way it fails there (or none at all).
struct Found {
    std::size_t item = no_index;
    std::size_t how = no_index;
    std::size_t at = no_index;
    constexpr bool found() const { return item != no_index; }
};

} // namespace Tarvelic::detail
