// SPDX-License-Identifier: MIT
#pragma once

// The properties of a cartesian closed structure over all pairs of objects, or at one, and the
// failure that each names; the terminal object.

#include "../failures.hpp"
#include "../type_list.hpp"
#include "blocks.hpp"
#include "closed_tables.hpp"
#include "type_index.hpp"

#include <cstddef>
#include <type_traits>
#include <utility>

namespace Tarvelic::detail {

// The failure type for what a walk over pairs found; AtObject<A, B, X> where the property fails
// at the object X.
template <class C, class W, Found F, template <class, class, class> class AtObject>
struct PairFailureOf {
    using Objects = typename C::objects;
    static constexpr std::size_t n = Objects::size;
    using A = At<Objects, F.item / n>;
    using B = At<Objects, F.item % n>;
    template <class X, class Y> using product = typename W::template product<X, Y>;
    // A projection of X x Y to X, where First, else to Y.
    template <bool First, class X, class Y>
    using projection =
        std::conditional_t<First, NotAMorphism<typename W::template first<X, Y>, product<X, Y>, X>,
                           NotAMorphism<typename W::template second<X, Y>, product<X, Y>, Y>>;
    static constexpr auto failure()
    {
        if constexpr (F.how == no_object) {
            return std::type_identity<NotAnObject<product<A, B>>>{};
        } else if constexpr (F.how == no_evaluation) {
            return std::type_identity<NoEvaluation<A, B>>{};
        } else if constexpr (F.how == at_object) {
            return std::type_identity<AtObject<A, B, At<Objects, F.at>>>{};
        } else if constexpr (F.at == none) {
            return std::type_identity<projection<F.how == no_first, A, B>>{};
        } else {
            // A projection of X x A, X being B^A or the object where the exponential is asked.
            return std::type_identity<projection<F.how == no_first, At<Objects, F.at>, A>>{};
        }
    }
    using type = typename decltype(failure())::type;
};
template <class C, class W, Found F, template <class, class, class> class AtObject>
requires(F.item == none) struct PairFailureOf<C, W, F, AtObject> {
    using type = Holds;
};

// A law over all pairs of objects.
template <class Law, template <class, class, class> class AtObject> struct EveryPair {
    using failure = typename PairFailureOf<typename Law::Category, typename Law::Witness,
                                           PairWalk<Law>::found, AtObject>::type;
};

// A law at one pair of objects A, B.
template <class Law, template <class, class, class> class AtObject, class A, class B>
struct AtPair {
    using Tables = typename Law::Tables;
    static constexpr std::size_t a = Tables::template object<A>;
    static constexpr std::size_t b = Tables::template object<B>;
    static constexpr auto failure_of()
    {
        if constexpr (a == none) {
            return std::type_identity<NotAnObject<A>>{};
        } else if constexpr (b == none) {
            return std::type_identity<NotAnObject<B>>{};
        } else {
            return std::type_identity<
                typename PairFailureOf<typename Law::Category, typename Law::Witness,
                                       Law::at(a * Tables::n + b), AtObject>::type>{};
        }
    }
    using failure = typename decltype(failure_of())::type;
};

template <class C, class W> struct PairLaw {
    using Category = C;
    using Witness = W;
    using Tables = ClosedTables<C, W>;
    static constexpr std::size_t count = Tables::n * Tables::n;
};
template <class C, class W> struct ProductLaw : PairLaw<C, W> {
    using Tables = ClosedTables<C, W>;
    static constexpr std::size_t cost(std::size_t i) { return Tables::product_cost(i); }
    static constexpr Found at(std::size_t i) { return Tables::product_at(i); }
};
template <class C, class W> struct EvaluationLaw : PairLaw<C, W> {
    using Tables = ClosedTables<C, W>;
    static constexpr std::size_t cost(std::size_t) { return 1; }
    static constexpr Found at(std::size_t i) { return Tables::evaluation_at(i); }
};
template <class C, class W> struct ExponentialLaw : PairLaw<C, W> {
    using Tables = ClosedTables<C, W>;
    static constexpr std::size_t cost(std::size_t i) { return Tables::exponential_cost(i); }
    static constexpr Found at(std::size_t i) { return Tables::exponential_at(i); }
};

// The chosen terminal object is an object with exactly one morphism from every object.
template <class C, class W> struct TerminalLaw {
    using T = typename W::terminal_object;
    using Tables = ClosedTables<C, W>;
    static constexpr std::size_t t = Tables::template object<T>;
    static constexpr auto failure_of()
    {
        if constexpr (t == none) {
            return std::type_identity<NotAnObject<T>>{};
        } else if constexpr (constexpr std::size_t x =
                                 Tables::Homs::not_reaching_once(Tables::Homs::end_of.at[t]);
                             x != none) {
            return std::type_identity<NotTerminal<At<typename C::objects, x>>>{};
        } else {
            return std::type_identity<Holds>{};
        }
    }
    using failure = typename decltype(failure_of())::type;
};

} // namespace Tarvelic::detail
