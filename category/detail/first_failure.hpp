// SPDX-License-Identifier: MIT
#pragma once

// The first of a list of laws that fails.

#include "../morphism.hpp"

#include <type_traits>

namespace Tarvelic {

struct Holds;

namespace detail {

template <class Law> struct FailureOf {
    using type = typename Law::failure;
};

// The failure of the first of the laws that fails, or Holds: each law, a class with a member
// `failure`, is asked only where those before it hold.
template <class... Laws> struct FirstFailure {
    using type = Holds;
};
template <class Law, class... Laws>
struct FirstFailure<Law, Laws...> : std::conditional_t<std::is_same_v<typename Law::failure, Holds>,
                                                       FirstFailure<Laws...>, FailureOf<Law>> {
};

template <class T> constexpr bool is_identity = false;
template <class O> constexpr bool is_identity<Identity<O>> = true;

} // namespace detail

} // namespace Tarvelic
