// SPDX-License-Identifier: MIT
#pragma once

// The category a presentation presents as a CategoryTable, for check_category and the other
// checks at run time:
//
//     const auto presented = Tarvelic::present(square);
//     const Tarvelic::CategoryTable table = Tarvelic::presented_table(presented);
//
// Morphism m of the table is morphism m of the presented category; each composite costs one step
// of `follow` (detail/rewriting_composites.hpp).

#include "category_table.hpp"
#include "detail/rewriting_composites.hpp"
#include "presentation.hpp"

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace Tarvelic {

// The composable pairs of the presented category: what its table keeps an entry for.
inline std::size_t presented_pairs(const PresentedCategory& c)
{
    std::vector<std::size_t> ending(c.system.objects, 0);
    std::size_t pairs = 0;
    for (const HomSet& h : c.hom_sets) {
        ending[h.target] += h.last - h.first;
    }
    for (const HomSet& h : c.hom_sets) {
        pairs += ending[h.source] * (h.last - h.first);
    }
    return pairs;
}

// Throws std::logic_error where the category was not enumerated (status not `complete`).
inline CategoryTable presented_table(const PresentedCategory& c)
{
    if (c.status != PresentationStatus::complete) {
        throw std::logic_error("the table of a presentation whose morphisms are not enumerated");
    }
    const std::size_t n = c.source.size();
    if (c.system.objects == 1) {
        CategoryBuilder builder = CategoryBuilder::monoid(n, c.identity[0]);
        detail::for_each_composite(
            c, [&](std::size_t f, std::size_t g, std::size_t h) { builder.set_product(f, g, h); });
        return std::move(builder).finish();
    }
    CategoryBuilder builder(c.system.objects);
    for (std::size_t m = 0; m < n; ++m) {
        builder.add_morphism(c.source[m], c.target[m]);
    }
    for (std::size_t x = 0; x < c.system.objects; ++x) {
        builder.set_identity(x, c.identity[x]);
    }
    builder.start_composites();
    detail::for_each_composite(
        c, [&](std::size_t f, std::size_t g, std::size_t h) { builder.add_composite(f, g, h); });
    return std::move(builder).finish();
}

} // namespace Tarvelic
