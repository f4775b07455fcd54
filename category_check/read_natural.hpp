// SPDX-License-Identifier: MIT
// Reading a natural transformation from the JSON text of a natural transformation file
// (docs/category-file.md), with the functor and category files it names.
#pragma once

#include "category_check/fault.hpp"
#include "category_check/natural_file.hpp"
#include "category_check/read_functor.hpp"

#include <simdjson.h>

#include <variant>

namespace CategoryCheck {

// The transformation of `text`, the whole text of the file; a fault names that file, or a file
// that it names. The paths of its functors are relative to place.folder, as are those of their
// categories given inline.
std::variant<NaturalFile, Fault> read_natural(simdjson::padded_string_view text,
                                              const FunctorPlace& place);

// Whether two categories read from files are the same: the same names in the same order, ends,
// identities and composites.
bool same_category(const CategoryFile& a, const CategoryFile& b);

} // namespace CategoryCheck
