// SPDX-License-Identifier: MIT
#pragma once

// What every object and morphism of a category must name, and the one compile error that says
// which member lacks what. The assertions stand in lambdas, which both compilers report alone: a
// class whose assertion fails is one that clang then reports again at every use.

#include "../morphism.hpp"
#include "../type_list.hpp"

#include <cstddef>
#include <initializer_list>

namespace Tarvelic::detail {

template <class O> constexpr bool object_names_its_composition = CategoryObject<O>;
template <class M> constexpr bool morphism_names_its_source = requires
{
    typename M::source;
};
template <class M> constexpr bool morphism_names_its_target = requires
{
    typename M::target;
};

template <class List> constexpr bool every_object_names_its_composition = false;
template <class... Objects>
constexpr bool every_object_names_its_composition<TypeList<Objects...>> =
    all_of_values({object_names_its_composition<Objects>...});

template <class List> constexpr bool every_morphism_names_its_ends = false;
template <class... Ms>
constexpr bool every_morphism_names_its_ends<TypeList<Ms...>> = all_of_values({Morphism<Ms>...});

// True, after one error naming O where it names no composition.
template <class O>
constexpr bool object_requirements_stated = [] {
    static_assert(object_names_its_composition<O>,
                  "an object of a category names the rule by which its morphisms compose, as "
                  "`struct composition` with `template <class F, class G> using compose`");
    return true;
}();

// True, after one error naming M and the first end it does not name.
template <class M>
constexpr bool morphism_requirements_stated = [] {
    static_assert(morphism_names_its_source<M>,
                  "a morphism names the object it starts at, as `using source = ...`");
    if constexpr (morphism_names_its_source<M>) {
        static_assert(morphism_names_its_target<M>,
                      "a morphism names the object it ends at, as `using target = ...`");
    }
    return true;
}();

// The position of the first false value; the number of values where none is.
constexpr std::size_t first_unnamed(std::initializer_list<bool> named)
{
    std::size_t i = 0;
    for (const bool value : named) {
        if (!value) {
            return i;
        }
        ++i;
    }
    return i;
}

// True, after one error naming the first member that lacks a name it must give where one does:
// every object must name its composition, and every morphism its ends.
template <class Objects, class Morphisms> constexpr bool require_named_members = true;
template <class... Objects, class... Ms>
constexpr bool require_named_members<TypeList<Objects...>, TypeList<Ms...>> = [] {
    constexpr std::size_t object = first_unnamed({object_names_its_composition<Objects>...});
    constexpr std::size_t morphism = first_unnamed({Morphism<Ms>...});
    if constexpr (object < sizeof...(Objects)) {
        return object_requirements_stated<At<TypeList<Objects...>, object>>;
    } else if constexpr (morphism < sizeof...(Ms)) {
        return morphism_requirements_stated<At<TypeList<Ms...>, morphism>>;
    } else {
        return true;
    }
}();

// The first member that lacks a name it must give, objects before morphisms; void where none does.
template <class Objects, class Morphisms> struct FirstUnnamedMember;
template <class... Objects, class... Ms>
struct FirstUnnamedMember<TypeList<Objects...>, TypeList<Ms...>> {
    static constexpr std::size_t object = first_unnamed({object_names_its_composition<Objects>...});
    static constexpr std::size_t position =
        object < sizeof...(Objects) ? object
                                    : sizeof...(Objects) + first_unnamed({Morphism<Ms>...});
    using type = At<TypeList<Objects..., Ms..., void>, position>;
};

} // namespace Tarvelic::detail
