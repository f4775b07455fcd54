// SPDX-License-Identifier: MIT
#include "category_check/memory_policy.hpp"

#include <simdjson.h>

#include <algorithm>
#include <unistd.h>

namespace CategoryCheck {

std::size_t physical_memory()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long page_size = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || page_size <= 0)
        return std::size_t{1} << 32;
    return static_cast<std::size_t>(pages) * static_cast<std::size_t>(page_size);
}

MemoryPolicy memory_policy(std::size_t memory)
{
    // The parser's index of the text takes up to four bytes for each of its bytes, the table it
    // holds more: a file is refused beyond what that leaves room for, and beyond the 4 GiB that
    // simdjson reads.
    const std::size_t size_limit =
        std::min<std::size_t>(memory / 10, simdjson::SIMDJSON_MAXSIZE_BYTES);
    // Each composable pair takes at most a word in the table (two or four bytes where the
    // morphisms are that few, a bit where the table is thin), and the check a few words more;
    // each pair of objects that the search keeps takes a few words for its product and
    // exponential. The bound stays that of a word a pair, with room to spare.
    const std::size_t pairs = memory / (4 * sizeof(std::size_t));
    return {size_limit, {pairs}, pairs};
}

} // namespace CategoryCheck
