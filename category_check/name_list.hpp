// SPDX-License-Identifier: MIT
// The names of a file's objects or morphisms, in their order, held in one block of text: one
// allocation for all of them rather than one each, which a file of many morphisms feels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace CategoryCheck {

// Name i is text[ends[i - 1], ends[i]) (from 0 for the first). The ends fit in 32 bits, for the
// names are copied from a text that simdjson reads only below 4 GiB.
struct NameList {
    std::string text;
    std::vector<std::uint32_t> ends;

    std::size_t size() const { return ends.size(); }
    bool empty() const { return ends.empty(); }

    std::string_view operator[](std::size_t i) const
    {
        const std::size_t begin = i == 0 ? 0 : ends[i - 1];
        return std::string_view(text).substr(begin, ends[i] - begin);
    }

    void push_back(std::string_view name)
    {
        text += name;
        ends.push_back(static_cast<std::uint32_t>(text.size()));
    }

    void clear()
    {
        text.clear();
        ends.clear();
    }
};

} // namespace CategoryCheck
