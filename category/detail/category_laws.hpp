// SPDX-License-Identifier: MIT
#pragma once

// The laws of a category, each a class whose `failure` is its first counterexample or Holds,
// asked in order by FirstFailure.

#include "../failures.hpp"
#include "../morphism.hpp"
#include "../type_list.hpp"
#include "associativity.hpp"
#include "composites.hpp"
#include "first_failure.hpp"
#include "member_requirements.hpp"
#include "type_index.hpp"

#include <cstddef>
#include <type_traits>

namespace Tarvelic::detail {

// The first position at which a value is false; none where all hold.
template <std::size_t N> constexpr std::size_t first_false(const bool (&values)[N])
{
    for (std::size_t i = 0; i + 1 < N; ++i) {
        if (!values[i]) {
            return i;
        }
    }
    return none;
}

// Failure<At<List, I>>, or Holds where I is none.
template <template <class> class Failure, class List, std::size_t I> struct FailureAt {
    using type = Failure<At<List, I>>;
};
template <template <class> class Failure, class List> struct FailureAt<Failure, List, none> {
    using type = Holds;
};

// Every end is looked up in the objects' index rather than compared with every object. The checks
// over a list expand a pack in one function for the list, and call functions of one member: a
// function for each member whose name holds the whole list would cost GCC, which names every
// function it instantiates, time that grows as the cube of the list.
template <class Objects, class Morphisms> struct EndsAreObjects {
    static constexpr std::size_t outside = []<class... Ms>(TypeList<Ms...>) {
        const bool inside[] = {(member_of<Objects, typename Ms::source>() &&
                                member_of<Objects, typename Ms::target>())...,
                               true};
        return first_false(inside);
    }(Morphisms{});
    using failure = typename FailureAt<EndOutside, Morphisms, outside>::type;
};

template <class Member> constexpr bool member_is_valid()
{
    if constexpr (requires { Member::valid; }) {
        return bool{Member::valid};
    } else {
        return true;
    }
}

template <class Members> struct MembersAreValid {
    static constexpr std::size_t invalid = []<class... Ms>(TypeList<Ms...>) {
        const bool valid[] = {member_is_valid<Ms>()..., true};
        return first_false(valid);
    }(Members{});
    using failure = typename FailureAt<Invalid, Members, invalid>::type;
};

template <class Members> struct MembersAreDistinct {
    static constexpr std::size_t twice = [] {
        for (std::size_t i = 0; i < Members::size; ++i) {
            if (Positions<Members>::of[i] != i) {
                return i;
            }
        }
        return none;
    }();
    using failure = typename FailureAt<ListedTwice, Members, twice>::type;
};

template <class Morphisms, std::size_t I> struct NotNeutralAt {
    using F = At<Morphisms, I>;
    using Left = Identity<typename F::source>;
    using type =
        std::conditional_t<std::is_same_v<TryCompose<Left, F>, F>,
                           NotNeutral<F, Identity<typename F::target>>, NotNeutral<Left, F>>;
};
template <class Morphisms> struct NotNeutralAt<Morphisms, none> {
    using type = Holds;
};

// id_A then f is f, and f then id_B is f, for every f: A -> B; of each f the left side first.
template <class Morphisms> struct IdentitiesAreNeutral;
template <class... Fs> struct IdentitiesAreNeutral<TypeList<Fs...>> {
    static constexpr bool neutral[] = {
        (std::is_same_v<TryCompose<Identity<typename Fs::source>, Fs>, Fs> &&
         std::is_same_v<TryCompose<Fs, Identity<typename Fs::target>>, Fs>)...,
        true};
    static constexpr std::size_t fails = first_false(neutral);
    using failure = typename NotNeutralAt<TypeList<Fs...>, fails>::type;
};

template <class Morphisms, std::size_t F, std::size_t G> struct NotClosedAt {
    using type = NotClosed<At<Morphisms, F>, At<Morphisms, G>>;
};
template <class Morphisms, std::size_t G> struct NotClosedAt<Morphisms, none, G> {
    using type = Holds;
};

// The composite of every pair whose ends meet is a morphism of the list between the right ends.
template <class Morphisms> struct ClosedUnderComposition {
    static constexpr TableFound unclosed = Composites<Morphisms>::unclosed;
    using failure = typename NotClosedAt<Morphisms, unclosed.item, unclosed.right>::type;
};

template <class Morphisms, std::size_t F, std::size_t G, std::size_t H> struct NotAssociativeAt {
    using type = NotAssociative<At<Morphisms, F>, At<Morphisms, G>, At<Morphisms, H>>;
};
template <class Morphisms, std::size_t G, std::size_t H>
struct NotAssociativeAt<Morphisms, none, G, H> {
    using type = Holds;
};

// (f then g) then h is f then (g then h), for every composable triple.
template <class Morphisms> struct CompositionIsAssociative {
    static constexpr Triple t = unassociative<Morphisms>();
    using failure = typename NotAssociativeAt<Morphisms, t.f, t.g, t.h>::type;
};

// The laws of a category, in the order they are asked.
template <class Objects, class Morphisms>
using FirstCategoryFailure = typename FirstFailure<
    EndsAreObjects<Objects, Morphisms>, MembersAreValid<Concat<Objects, Morphisms>>,
    MembersAreDistinct<Objects>, MembersAreDistinct<Morphisms>, IdentitiesAreNeutral<Morphisms>,
    ClosedUnderComposition<Morphisms>, CompositionIsAssociative<Morphisms>>::type;

// The laws of a functor or a cartesian closed structure presuppose a category.
template <class C> struct IsACategory {
    using failure = std::conditional_t<C::valid, Holds, NotACategory<typename C::failure>>;
};

} // namespace Tarvelic::detail
