// SPDX-License-Identifier: MIT
#pragma once

// Finite lists of types: the objects of a finite category, its morphisms and its hom-sets. The
// laws are checked by walking such lists with a predicate, a generic lambda that is handed each
// member as a std::type_identity. Lists are joined by halves, through the member at a position,
// so that neither the number of lists nor their length nests instantiations one level a member.

#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <utility>

namespace Tarvelic {

namespace detail {

// Whether any, or all, of a pack's values hold, and how many: over a list of values rather than a
// fold expression, which a compiler may nest one level per member and refuse past its limit of
// nesting (clang's is 256).
constexpr bool any_of_values(std::initializer_list<bool> values)
{
    for (const bool value : values) {
        if (value) {
            return true;
        }
    }
    return false;
}
constexpr bool all_of_values(std::initializer_list<bool> values)
{
    for (const bool value : values) {
        if (!value) {
            return false;
        }
    }
    return true;
}
constexpr std::size_t count_of_values(std::initializer_list<bool> values)
{
    std::size_t count = 0;
    for (const bool value : values) {
        count += value ? 1 : 0;
    }
    return count;
}

} // namespace detail

template <class... Types> struct TypeList {
    static constexpr std::size_t size = sizeof...(Types);
};

template <class List, class Type> constexpr bool contains = false;
template <class... Types, class Type>
constexpr bool
    contains<TypeList<Types...>, Type> = detail::any_of_values({std::is_same_v<Types, Type>...});

// How many times Type stands in the list.
template <class List, class Type> constexpr std::size_t occurrences = 0;
template <class... Types, class Type>
constexpr std::size_t occurrences<TypeList<Types...>, Type> =
    detail::count_of_values({std::is_same_v<Types, Type>...});

template <class... Types, class Predicate>
constexpr bool all_of(TypeList<Types...>, [[maybe_unused]] Predicate holds)
{
    return detail::all_of_values({static_cast<bool>(holds(std::type_identity<Types>{}))...});
}

template <class... Types, class Predicate>
constexpr std::size_t count_if(TypeList<Types...>, [[maybe_unused]] Predicate holds)
{
    return detail::count_of_values({static_cast<bool>(holds(std::type_identity<Types>{}))...});
}

namespace detail {

// The index of a list: a class that derives from one tag per member, numbered by position. A
// member listed twice gives two distinct tags, so the index is well formed for any list.
template <class T, std::size_t I> struct IndexTag {
};
template <class List, class Positions> struct IndexOver;
template <class... Ts, std::size_t... Is>
struct IndexOver<TypeList<Ts...>, std::index_sequence<Is...>> : IndexTag<Ts, Is>... {
};
template <class List> using IndexOf = IndexOver<List, std::make_index_sequence<List::size>>;

template <std::size_t I, class T> std::type_identity<T> type_from(const IndexTag<T, I>*);

// The member at a position: by the compiler's own pack indexing where it has one, which takes
// no walk of the members; else by one overload resolution against the index. A class, so that
// the compiler resolves each position once and then finds it by name.
template <class List, std::size_t I> struct TypeAt {
    using type = typename decltype(type_from<I>(static_cast<const IndexOf<List>*>(nullptr)))::type;
};
#if defined(__has_builtin)
#if __has_builtin(__type_pack_element)
template <class... Ts, std::size_t I> struct TypeAt<TypeList<Ts...>, I> {
    using type = __type_pack_element<I, Ts...>;
};
#endif
#endif

} // namespace detail

// The member of List at position I.
template <class List, std::size_t I> using At = typename detail::TypeAt<List, I>::type;

namespace detail {

template <class T> constexpr bool is_type_list = false;
template <class... Types> constexpr bool is_type_list<TypeList<Types...>> = true;

// The lists joined, 32 at a time from the front, then one at a time: each step matches the lists
// it takes by their packs, so no list is found by its position among the others, which costs the
// compilers a copy of every list's arguments for each position asked. Each step copies the lists
// left, so the fewer steps the better: on a thousand lists of one member, 32 at a time cost clang
// 16 MiB and GCC 14, eight at a time 60 and 40, and by halves and positions 228 and 80.
template <class... Lists> struct ConcatOf {
    using type = TypeList<>;
};
template <class... As> struct ConcatOf<TypeList<As...>> {
    using type = TypeList<As...>;
};
template <class... As, class... Bs, class... Rest>
struct ConcatOf<TypeList<As...>, TypeList<Bs...>, Rest...> {
    using type = typename ConcatOf<TypeList<As..., Bs...>, Rest...>::type;
};
template <class... L0, class... L1, class... L2, class... L3, class... L4, class... L5, class... L6,
          class... L7, class... L8, class... L9, class... L10, class... L11, class... L12,
          class... L13, class... L14, class... L15, class... L16, class... L17, class... L18,
          class... L19, class... L20, class... L21, class... L22, class... L23, class... L24,
          class... L25, class... L26, class... L27, class... L28, class... L29, class... L30,
          class... L31, class... Rest>
struct ConcatOf<TypeList<L0...>, TypeList<L1...>, TypeList<L2...>, TypeList<L3...>, TypeList<L4...>,
                TypeList<L5...>, TypeList<L6...>, TypeList<L7...>, TypeList<L8...>, TypeList<L9...>,
                TypeList<L10...>, TypeList<L11...>, TypeList<L12...>, TypeList<L13...>,
                TypeList<L14...>, TypeList<L15...>, TypeList<L16...>, TypeList<L17...>,
                TypeList<L18...>, TypeList<L19...>, TypeList<L20...>, TypeList<L21...>,
                TypeList<L22...>, TypeList<L23...>, TypeList<L24...>, TypeList<L25...>,
                TypeList<L26...>, TypeList<L27...>, TypeList<L28...>, TypeList<L29...>,
                TypeList<L30...>, TypeList<L31...>, Rest...> {
    using type =
        typename ConcatOf<TypeList<L0..., L1..., L2..., L3..., L4..., L5..., L6..., L7..., L8...,
                                   L9..., L10..., L11..., L12..., L13..., L14..., L15..., L16...,
                                   L17..., L18..., L19..., L20..., L21..., L22..., L23..., L24...,
                                   L25..., L26..., L27..., L28..., L29..., L30..., L31...>,
                          Rest...>::type;
};

} // namespace detail

// Every argument is a TypeList.
template <class... Lists>
concept TypeLists = detail::all_of_values({detail::is_type_list<Lists>...});

// The members of all the lists, in order.
template <class... Lists>
requires TypeLists<Lists...>
using Concat = typename detail::ConcatOf<Lists...>::type;

// The members for which `Predicate` holds, in order. The predicate must be a lambda without
// captures, so that the filter can call it in a constant expression.
template <class... Types, class Predicate> constexpr auto filter(TypeList<Types...>, Predicate)
{
    return Concat<std::conditional_t<Predicate{}(std::type_identity<Types>{}), TypeList<Types>,
                                     TypeList<>>...>{};
}

// Both lists hold the same types, each as often as the other, in any order.
template <class As, class Bs> constexpr bool same_members = false;
template <class... As, class... Bs>
constexpr bool same_members<TypeList<As...>, TypeList<Bs...>> =
    sizeof...(As) == sizeof...(Bs) && detail::all_of_values(
                                          {(occurrences<TypeList<As...>, As> ==
                                            occurrences<TypeList<Bs...>, As>)...});

} // namespace Tarvelic
