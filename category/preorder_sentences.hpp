// SPDX-License-Identifier: MIT
#pragma once

// Why each law of a category holds for a preorder held by its relation (category/preorder.hpp),
// in words: check_category of a Preorder walks no pair or triple, and a report says why it need
// not. As in category_sentences.hpp, a sentence starts in lower case and has no full stop:
//
//     std::cout << Tarvelic::law_statement(law) << ": holds: "
//               << Tarvelic::preorder_law_reason(law) << '\n';
//     // closed under composition: holds: by construction: x <= y then y <= z is x <= z, which
//     // the closure holds

#include "category_verdict.hpp"

#include <string_view>

namespace Tarvelic {

constexpr std::string_view preorder_law_reason(CategoryLaw law)
{
    switch (law) {
    case CategoryLaw::identities_have_their_ends:
        return "by construction: the identity of x is x <= x, which the closure holds for every x";
    case CategoryLaw::identities_are_neutral:
        return "by construction: x <= x then x <= y and x <= y then y <= y run from x to y, and "
               "x <= y is the one morphism that does";
    case CategoryLaw::closed_under_composition:
        return "by construction: x <= y then y <= z is x <= z, which the closure holds";
    case CategoryLaw::composition_is_associative:
        return "by construction: both sides run between the same two objects, which have one "
               "morphism between them";
    }
    return "by construction";
}

} // namespace Tarvelic
