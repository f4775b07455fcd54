// SPDX-License-Identifier: MIT
// Joining lists, more of them than the compilers' depth of template instantiation (GCC: 900).

#include "tests/laws/law_models.hpp"

#include <type_traits>
#include <utility>

namespace LawModels {

// Joining keeps the order, whatever the number of lists: more lists than the compilers' depth of
// template instantiation (900 for GCC) still join, into the list that lists_filtered.cpp filters.
template <int... Ks>
auto one_list_each(std::integer_sequence<int, Ks...>)
    -> Tarvelic::Concat<TypeList<Numbered<Ks>>...>;
using Joined = decltype(one_list_each(std::make_integer_sequence<int, 2000>{}));
static_assert(Joined::size == 2000 && std::is_same_v<Tarvelic::At<Joined, 0>, Numbered<0>> &&
              std::is_same_v<Tarvelic::At<Joined, 1234>, Numbered<1234>> &&
              std::is_same_v<Tarvelic::At<Joined, 1999>, Numbered<1999>>);
static_assert(std::is_same_v<Joined, NumberedList<2000>>);
static_assert(std::is_same_v<Tarvelic::Concat<>, TypeList<>> &&
              std::is_same_v<Tarvelic::Concat<TypeList<>, TypeList<Numbered<1>, Numbered<2>>,
                                              TypeList<>, TypeList<Numbered<1>>>,
                             TypeList<Numbered<1>, Numbered<2>, Numbered<1>>>);

} // namespace LawModels
