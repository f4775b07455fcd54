#pragma once

// Finite lists of types: the objects of a finite category, its morphisms and its hom-sets. The
// laws are checked by walking such lists with a predicate, a generic lambda that is handed each
// member as a std::type_identity.

#include <cstddef>
#include <initializer_list>
#include <type_traits>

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

template <class... Lists> struct ConcatImpl {
    using type = TypeList<>;
};
template <class... Types> struct ConcatImpl<TypeList<Types...>> {
    using type = TypeList<Types...>;
};
template <class... As, class... Bs, class... Rest>
struct ConcatImpl<TypeList<As...>, TypeList<Bs...>, Rest...> {
    using type = typename ConcatImpl<TypeList<As..., Bs...>, Rest...>::type;
};

} // namespace detail

template <class... Lists> using Concat = typename detail::ConcatImpl<Lists...>::type;

// The members for which `Predicate` holds, in order. The predicate must be a lambda without
// captures, so that the filter can call it in a constant expression.
template <class... Types, class Predicate> constexpr auto filter(TypeList<Types...>, Predicate)
{
    return Concat<std::conditional_t<Predicate{}(std::type_identity<Types>{}), TypeList<Types>,
                                     TypeList<>>...>{};
}

// Stands where a rule asked for the one morphism from Source to Target and there was none, or
// more than one.
template <class Source, class Target> struct NoSoleMorphism {
};

namespace detail {

template <class List, class Source, class Target> struct SoleImpl {
    using type = NoSoleMorphism<Source, Target>;
};
template <class Only, class Source, class Target> struct SoleImpl<TypeList<Only>, Source, Target> {
    using type = Only;
};

} // namespace detail

// The one member of List, or NoSoleMorphism<Source, Target> where it has none or more than one.
template <class List, class Source, class Target>
using Sole = typename detail::SoleImpl<List, Source, Target>::type;

// Both lists hold the same types, each as often as the other, in any order.
template <class As, class Bs> constexpr bool same_members = false;
template <class... As, class... Bs>
constexpr bool same_members<TypeList<As...>, TypeList<Bs...>> =
    sizeof...(As) == sizeof...(Bs) && detail::all_of_values(
                                          {(occurrences<TypeList<As...>, As> ==
                                            occurrences<TypeList<Bs...>, As>)...});

} // namespace Tarvelic
