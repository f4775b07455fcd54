// SPDX-License-Identifier: MIT
// The number of each name of a NameList, by an open-addressing table of slots that hold a name's
// hash and number: no node for each name, and a growth that rehashes from the slots alone.
#pragma once

#include "category_check/name_list.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace CategoryCheck::detail {

struct NameNumbers {
    struct Slot {
        std::uint32_t hash;
        std::uint32_t number_after; // the name's number + 1; 0 for an empty slot
    };
    std::vector<Slot> slots{}; // a power of two of them, at most half full
    std::size_t count = 0;
};

// What number_of gives for a name not in the table.
constexpr std::size_t no_name = static_cast<std::size_t>(-1);

inline std::uint32_t name_hash(std::string_view name)
{
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(name));
}

// The slot of `name`, or the empty one where it would go.
inline std::size_t slot_of(const NameNumbers& numbers, const NameList& list, std::string_view name,
                           std::uint32_t hash)
{
    const std::size_t mask = numbers.slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const NameNumbers::Slot& slot = numbers.slots[i];
        if (slot.number_after == 0 || (slot.hash == hash && list[slot.number_after - 1] == name))
            return i;
    }
}

// Room for `count` names without growing.
inline void reserve_names(NameNumbers& numbers, std::size_t count)
{
    std::size_t size = 16;
    while (size < 2 * count)
        size *= 2;
    if (size <= numbers.slots.size())
        return;
    std::vector<NameNumbers::Slot> old(size);
    old.swap(numbers.slots);
    const std::size_t mask = size - 1;
    for (const NameNumbers::Slot& slot : old) {
        if (slot.number_after == 0)
            continue;
        std::size_t i = slot.hash & mask;
        while (numbers.slots[i].number_after != 0)
            i = (i + 1) & mask;
        numbers.slots[i] = slot;
    }
}

inline std::size_t number_of(const NameNumbers& numbers, const NameList& list,
                             std::string_view name)
{
    if (numbers.count == 0)
        return no_name;
    const NameNumbers::Slot& slot = numbers.slots[slot_of(numbers, list, name, name_hash(name))];
    return slot.number_after == 0 ? no_name : slot.number_after - 1;
}

// Numbers `name`, the name `number` of `list` or the next to be added, unless it has a number
// already: gives the number it has, `number` where it is new.
inline std::size_t add_number(NameNumbers& numbers, const NameList& list, std::string_view name,
                              std::size_t number)
{
    if (2 * (numbers.count + 1) > numbers.slots.size())
        reserve_names(numbers, numbers.count + 1);
    const std::uint32_t hash = name_hash(name);
    NameNumbers::Slot& slot = numbers.slots[slot_of(numbers, list, name, hash)];
    if (slot.number_after != 0)
        return slot.number_after - 1;
    slot = {hash, static_cast<std::uint32_t>(number + 1)};
    ++numbers.count;
    return number;
}

} // namespace CategoryCheck::detail
