// SPDX-License-Identifier: MIT
// How much of this machine's memory the program lets a file take: the bounds that the reader and
// the search for a cartesian closed structure hold to, all derived here from the memory there is.
#pragma once

#include <cstddef>

namespace CategoryCheck {

struct ReadLimits {
    // The most composable pairs a category may have: its table holds one entry for each.
    std::size_t max_pairs;
};

struct MemoryPolicy {
    std::size_t size_limit;   // the most bytes of a file that are read
    ReadLimits read;          // for each category read
    std::size_t search_pairs; // the most pairs of objects the search for a structure keeps
};

// The memory of this machine, as far as it can be found.
std::size_t physical_memory();

MemoryPolicy memory_policy(std::size_t memory);

} // namespace CategoryCheck
