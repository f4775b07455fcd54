// SPDX-License-Identifier: MIT
// A natural transformation as read from a natural transformation file: its two functors, each
// with its source and target as category files, and the component at each source object as a
// morphism number of the target.
#pragma once

#include "category/functor_map.hpp"
#include "category/natural_sentences.hpp"
#include "category_check/functor_file.hpp"

#include <cstddef>
#include <vector>

namespace CategoryCheck {

struct NaturalFile {
    FunctorFile first;
    FunctorFile second;
    std::vector<std::size_t> components;
};

// The functor's images as the library takes them.
inline Tarvelic::FunctorMap map_of(const FunctorFile& file)
{
    return {file.object_image, file.morphism_image};
}

// The transformation's failure in the library's words, with the names of the first functor's
// categories (the second's are the same).
inline std::string failure_sentence(const NaturalFile& file,
                                    const Tarvelic::NaturalFailure& failure)
{
    const FunctorFile& f = file.first;
    return Tarvelic::failure_sentence(failure, f.source.table, names_of(f.source), f.target.table,
                                      names_of(f.target), map_of(f), map_of(file.second));
}

} // namespace CategoryCheck
