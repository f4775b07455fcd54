// SPDX-License-Identifier: MIT
#pragma once

// The walks' scratch at run time, on the heap: a few words per morphism and object, whatever the
// number of pairs.

#include "law_table.hpp"

#include <cstddef>
#include <memory>
#include <vector>

namespace Tarvelic::detail {

struct RunScratch {
    std::vector<std::size_t> words;
    std::unique_ptr<bool[]> flags;
    LawScratch law;
    template <class E>
    explicit RunScratch(const LawTableOf<E>& t)
        : words(scratch_words(t.morphism_count, t.object_count)),
          flags(std::make_unique<bool[]>(scratch_flags(t.morphism_count, t.object_count))),
          law(law_scratch(words.data(), flags.get(), t.morphism_count, t.object_count))
    {
    }
};

} // namespace Tarvelic::detail
