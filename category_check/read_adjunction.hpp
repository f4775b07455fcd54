// SPDX-License-Identifier: MIT
// Reading an adjunction from the JSON text of an adjunction file (docs/category-file.md): a
// functor file's members for F, with the right adjoint, the unit and the counit.
#pragma once

#include "category_check/adjunction_file.hpp"
#include "category_check/fault.hpp"
#include "category_check/read_functor.hpp"

#include <simdjson.h>

#include <variant>

namespace CategoryCheck {

// The adjunction of `text`, the whole text of the adjunction file; its categories are named as
// a functor file names them, from `place`.
std::variant<AdjunctionFile, Fault> read_adjunction(simdjson::padded_string_view text,
                                                    const FunctorPlace& place);

} // namespace CategoryCheck
