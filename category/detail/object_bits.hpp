// SPDX-License-Identifier: MIT
#pragma once

// Sets of objects as bitsets, for the search of a structure in a preorder.

#include <cstddef>
#include <cstdint>

namespace Tarvelic::detail {

// Bitsets of objects, a row of words for each object.
using ObjectBits = std::uint64_t;
constexpr std::size_t bit_words(std::size_t objects)
{
    return (objects + 63) / 64;
}
constexpr bool has_bit(const ObjectBits* row, std::size_t x)
{
    return ((row[x / 64] >> (x % 64)) & 1U) != 0;
}
constexpr void set_bit(ObjectBits* row, std::size_t x)
{
    row[x / 64] |= ObjectBits{1} << (x % 64);
}
constexpr std::size_t bit_count(ObjectBits word)
{
    std::size_t count = 0;
    for (; word != 0; word &= word - 1) {
        ++count;
    }
    return count;
}

} // namespace Tarvelic::detail
