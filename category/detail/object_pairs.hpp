// SPDX-License-Identifier: MIT
#pragma once

// An object for each pair of objects, as the cartesian closed verdict keeps its products and
// exponentials: an array where the number of objects is known in a constant expression, a vector
// at run time.

#include <array>
#include <cstddef>
#include <vector>

namespace Tarvelic::detail {

inline constexpr std::size_t objects_at_run_time = static_cast<std::size_t>(-1);

template <std::size_t Objects> struct ObjectPairsOf {
    using type = std::array<std::size_t, Objects * Objects>;
    static constexpr type none()
    {
        type pairs{};
        for (std::size_t& object : pairs) {
            object = static_cast<std::size_t>(-1);
        }
        return pairs;
    }
};
template <> struct ObjectPairsOf<objects_at_run_time> {
    using type = std::vector<std::size_t>;
    static type none() { return {}; }
};

template <std::size_t Objects> using ObjectPairs = typename ObjectPairsOf<Objects>::type;

} // namespace Tarvelic::detail
