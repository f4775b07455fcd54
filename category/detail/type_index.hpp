// SPDX-License-Identifier: MIT
#pragma once

// Types as numbers, so that the laws can be decided on tables inside constant evaluation:
// - the position of a type in a list, found by one overload resolution against the list's index
//   (type_list.hpp), instead of a walk that instantiates a comparison with every member;
// - the distinct members of a list, by unions of halves, each a lookup for every member of one
//   half in the other.
// No address is compared: a compiler that keeps null-pointer checks (as GCC does under
// -fsanitize=null) cannot compare the addresses of two variables in a constant expression.

#include "../type_list.hpp"

#include <cstddef>
#include <type_traits>
#include <utility>

namespace Tarvelic::detail {

// Where a position is asked for and there is none.
inline constexpr std::size_t none = static_cast<std::size_t>(-1);

// The index of List, to find members in: one variable for each list.
template <class List> inline constexpr const IndexOf<List>* index_of = nullptr;

// Where T stands in the list of an index, as position_of<T>(index_of<List>); none where it is not
// listed or is listed more than once. A call rather than a variable for each list and type:
// GCC gives every such variable a name that spells out the whole list, and naming m of them,
// each of m members, costs it time that grows as m^3.
template <class T, std::size_t I> constexpr std::size_t position_of(const IndexTag<T, I>*)
{
    return I;
}
// Not listed, or listed twice: then deducing I above is ambiguous and fails.
template <class T> constexpr std::size_t position_of(const void*)
{
    return none;
}

// Where T stands in List, kept for each list and type: for lookups that repeat, such as the
// composites of many pairs.
template <class List, class T>
inline constexpr std::size_t position = position_of<T>(index_of<List>);

template <class List> struct Positions;
template <class... Ts> struct Positions<TypeList<Ts...>> {
    // Each member's position as the index finds it, and one more entry, so that no array is empty.
    static constexpr std::size_t of[sizeof...(Ts) + 1] = {
        position_of<Ts>(index_of<TypeList<Ts...>>)..., none};
    // Every member stands once: each is found where it is.
    static constexpr bool once = [] {
        for (std::size_t i = 0; i < sizeof...(Ts); ++i) {
            if (of[i] != i) {
                return false;
            }
        }
        return true;
    }();
};

template <class List> inline constexpr bool listed_once = Positions<List>::once;

// Membership for a list whose members stand once, found through the index; any other list is
// walked.
template <class List, class T> constexpr bool member_of()
{
    if constexpr (listed_once<List>) {
        return position_of<T>(index_of<List>) != none;
    } else {
        return contains<List, T>;
    }
}

// The members of Distinct and then those of More that are not among them, in their order. Distinct
// must list each member once, so that the index finds each of More in it.
template <class Distinct, class More> struct UnionOf;
template <class... Ds, class... Ms> struct UnionOf<TypeList<Ds...>, TypeList<Ms...>> {
    static constexpr bool fresh[sizeof...(Ms) + 1] = {
        (position_of<Ms>(index_of<TypeList<Ds...>>) == none)..., false};
    static constexpr std::size_t fresh_count = [] {
        std::size_t count = 0;
        for (std::size_t i = 0; i < sizeof...(Ms); ++i) {
            count += fresh[i] ? 1 : 0;
        }
        return count;
    }();
    struct Kept {
        std::size_t at[fresh_count + 1]{};
    };
    static constexpr Kept kept = [] {
        Kept positions{};
        std::size_t count = 0;
        for (std::size_t i = 0; i < sizeof...(Ms); ++i) {
            if (fresh[i]) {
                positions.at[count++] = i;
            }
        }
        return positions;
    }();
    template <std::size_t... Ks>
    static auto join(std::index_sequence<Ks...>)
        -> TypeList<Ds..., At<TypeList<Ms...>, kept.at[Ks]>...>;
    using type = decltype(join(std::make_index_sequence<fresh_count>{}));
};

template <class Distinct, class More> using Union = typename UnionOf<Distinct, More>::type;

// The distinct members of the Count members of List from First on, in the order in which they
// first stand. Halving keeps the depth of instantiation at log2 of the list.
template <class List, std::size_t First, std::size_t Count> struct DistinctFrom {
    static constexpr std::size_t half = Count / 2;
    using type = Union<typename DistinctFrom<List, First, half>::type,
                       typename DistinctFrom<List, First + half, Count - half>::type>;
};
template <class List, std::size_t First> struct DistinctFrom<List, First, 1> {
    using type = TypeList<At<List, First>>;
};
template <class List, std::size_t First> struct DistinctFrom<List, First, 0> {
    using type = TypeList<>;
};

// Each member of List once, in the order in which it first stands.
template <class List> using Distinct = typename DistinctFrom<List, 0, List::size>::type;

} // namespace Tarvelic::detail
