// SPDX-License-Identifier: MIT
// The list algorithms and the list concepts, each a compile-time fact, on short lists and on lists
// longer than the compilers' limits of nesting: a fold expression's (clang: 256) here, and the
// depth of template instantiation (GCC: 900) in lists_joined.cpp and lists_filtered.cpp, each a
// test of its own so that none takes the compiler a gigabyte.

#include "tests/laws/law_models.hpp"

#include <type_traits>
#include <utility>

namespace LawModels {

static_assert(std::is_same_v<Tarvelic::ComposablePairs<TypeList<There, Return, Identity<Away>>>,
                             TypeList<Tarvelic::ComposablePair<There, Return>,
                                      Tarvelic::ComposablePair<Return, There>,
                                      Tarvelic::ComposablePair<Return, Identity<Away>>,
                                      Tarvelic::ComposablePair<Identity<Away>, There>,
                                      Tarvelic::ComposablePair<Identity<Away>, Identity<Away>>>>);
static_assert(std::is_same_v<Tarvelic::ComposablePairs<TypeList<>>, TypeList<>>);
static_assert(Tarvelic::same_members<TypeList<There, Return>, TypeList<Return, There>>);
static_assert(!Tarvelic::same_members<TypeList<There>, TypeList<There, Return>>);
static_assert(!Tarvelic::same_members<TypeList<There, There>, TypeList<There, Return>>);

// Lists longer than a fold expression may nest (clang refuses past 256 levels): the list
// queries and the concepts that a category asks of its lists still answer.
using Long = NumberedList<300>;
template <int... Ks>
auto long_arrows(std::integer_sequence<int, Ks...>)
    -> TypeList<Arrow<Numbered<Ks>, Numbered<Ks + 1>>...>;
using LongArrows = decltype(long_arrows(std::make_integer_sequence<int, 299>{}));
static_assert(Tarvelic::ObjectList<Long> && Tarvelic::MorphismList<LongArrows>);
static_assert(Tarvelic::contains<Long, Numbered<299>> && !Tarvelic::contains<Long, Numbered<300>>);
static_assert(Tarvelic::occurrences<Long, Numbered<150>> == 1);
static_assert(Tarvelic::count_if(Long{}, []<class T>(std::type_identity<T>) {
                  return T::value % 2 == 0;
              }) == 150);
static_assert(Tarvelic::same_members<Long, Long> && !Tarvelic::same_members<Long, LongArrows>);
// Every end is found among the 300 objects; the first pair of arrows has no listed composite.
static_assert(
    fails_with<Category<Long, LongArrows>, Tarvelic::NotClosed<Arrow<Numbered<0>, Numbered<1>>,
                                                               Arrow<Numbered<1>, Numbered<2>>>>);

} // namespace LawModels
