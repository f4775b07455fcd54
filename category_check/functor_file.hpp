// SPDX-License-Identifier: MIT
// A functor as read from a functor file: its source and target as category files, and the image
// of each source object and morphism as a number of the target.
#pragma once

#include "category/functor_sentences.hpp"
#include "category_check/category_file.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace CategoryCheck {

struct FunctorFile {
    CategoryFile source;
    CategoryFile target;
    std::vector<std::size_t> object_image;
    std::vector<std::size_t> morphism_image;
    // Where the source is a presentation, the functor is given on its generators: the image of
    // each, a morphism of the target; morphism_image then follows from them
    // (Tarvelic::morphism_images).
    std::vector<std::size_t> generator_image{};
};

// The functor's failure in the library's words, with the names of both files.
inline std::string failure_sentence(const FunctorFile& file,
                                    const Tarvelic::FunctorFailure& failure)
{
    return Tarvelic::failure_sentence(failure, file.source.table, names_of(file.source),
                                      file.target.table, names_of(file.target), file.object_image,
                                      file.morphism_image);
}

} // namespace CategoryCheck
