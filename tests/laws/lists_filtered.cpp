// SPDX-License-Identifier: MIT
// Filtering a list longer than the compilers' depth of template instantiation (GCC: 900) keeps
// its order, on the 2000 objects that lists_joined.cpp joins one list each.

#include "tests/laws/law_models.hpp"

#include <type_traits>
#include <utility>

namespace LawModels {

using Evens = decltype(Tarvelic::filter(
    NumberedList<2000>{}, []<class T>(std::type_identity<T>) { return T::value % 2 == 0; }));
static_assert(Evens::size == 1000 && std::is_same_v<Tarvelic::At<Evens, 0>, Numbered<0>> &&
              std::is_same_v<Tarvelic::At<Evens, 617>, Numbered<1234>> &&
              std::is_same_v<Tarvelic::At<Evens, 999>, Numbered<1998>>);

} // namespace LawModels
