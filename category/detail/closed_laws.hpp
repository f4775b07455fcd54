// SPDX-License-Identifier: MIT
#pragma once

// The properties of a cartesian closed structure over all pairs of objects, or at one, and the
// failure that each names; the terminal object.

#include "../failures.hpp"
#include "../type_list.hpp"
#include "blocks.hpp"
#include "category_laws.hpp"
#include "closed_tables.hpp"
#include "presupposed.hpp"
#include "type_index.hpp"

#include <cstddef>
#include <type_traits>
#include <utility>

namespace Tarvelic::detail {

// A morphism's type by its position, void where there is none.
template <class Morphisms, std::size_t I> struct MorphismAt {
    using type = At<Morphisms, I>;
};
template <class Morphisms> struct MorphismAt<Morphisms, none> {
    using type = void;
};

// What the witness gives for the exponential B^A and its evaluation, where they fail.
template <class W, class A, class B>
using NoEvaluationOf = NoEvaluation<A, B, typename W::template exponential<A, B>,
                                    typename W::template evaluation<A, B>>;

// The failure of the product of A and B that a walk found, with the witness's numbers w.
template <class C, class W, class A, class B, Found F, ProductWitness w> struct ProductFailure {
    using Walks = ClosedWalks<C>;
    using Morphisms = typename C::morphisms;
    using P = typename W::template product<A, B>;
    template <std::size_t I> using MorphismNumbered = typename MorphismAt<Morphisms, I>::type;
    static constexpr auto failure()
    {
        if constexpr (F.how == no_chosen_object) {
            return std::type_identity<NoProductObject<A, B, P>>{};
        } else if constexpr (F.how == no_first) {
            return std::type_identity<
                NotAProjection<A, B, typename W::template first<A, B>, P, A>>{};
        } else if constexpr (F.how == no_second) {
            return std::type_identity<
                NotAProjection<A, B, typename W::template second<A, B>, P, B>>{};
        } else {
            constexpr Unmet unmet = unmet_product(Walks::view, Walks::template object<A>,
                                                  Walks::template object<B>, F.at, w);
            return std::type_identity<NotAProduct<
                A, B, At<typename C::objects, F.at>, MorphismNumbered<unmet.left>,
                MorphismNumbered<unmet.right>, unmet.count, MorphismNumbered<unmet.example>>>{};
        }
    }
    using type = typename decltype(failure())::type;
};
template <class C, class W, class A, class B, Found F, ProductWitness w>
requires(F.item == none) struct ProductFailure<C, W, A, B, F, w> {
    using type = Holds;
};

// The failure of the exponential of A and B that a walk found, with the witness's numbers w.
template <class C, class W, class A, class B, Found F, ExponentialWitness w>
struct ExponentialFailure {
    using Walks = ClosedWalks<C>;
    using Morphisms = typename C::morphisms;
    template <std::size_t I> using MorphismNumbered = typename MorphismAt<Morphisms, I>::type;
    static constexpr auto failure()
    {
        if constexpr (F.how == no_evaluation) {
            return std::type_identity<NoEvaluationOf<W, A, B>>{};
        } else {
            constexpr Unmet unmet = unmet_exponential(Walks::view, Walks::template object<B>, F.at,
                                                      w, WitnessOf<C, W>::template column<A>.at);
            return std::type_identity<
                NotAnExponential<A, B, At<typename C::objects, F.at>, MorphismNumbered<unmet.left>,
                                 unmet.count, MorphismNumbered<unmet.example>>>{};
        }
    }
    using type = typename decltype(failure())::type;
};
template <class C, class W, class A, class B, Found F, ExponentialWitness w>
requires(F.item == none) struct ExponentialFailure<C, W, A, B, F, w> {
    using type = Holds;
};

// The walk over the products of all pairs, keyed by the numbers the witness names, so that
// witnesses that name the same products share it.
template <class C, auto Products> struct ProductWalk {
    using Walks = ClosedWalks<C>;
    static constexpr std::size_t n = Walks::n;
    static constexpr std::size_t count = n * n;
    static constexpr std::size_t cost(std::size_t i)
    {
        return Walks::product_cost(i / n, i % n, Products.at[i]);
    }
    static constexpr Found at(std::size_t i)
    {
        return product_at(Walks::view, i / n, i % n, Products.at[i]);
    }
    static constexpr Found found = PairWalk<ProductWalk>::found;
};

// The products over all pairs of objects, A before B.
template <class C, class W> struct ProductLaw {
    using Tables = ClosedTables<C, W>;
    static constexpr std::size_t n = Tables::n;
    static constexpr Found found = ProductWalk<C, Tables::products>::found;
    static constexpr std::size_t item = found.item == none ? 0 : found.item;
    using failure = typename ProductFailure<C, W, At<typename C::objects, item / n>,
                                            At<typename C::objects, item % n>, found,
                                            Tables::products.at[item]>::type;
};

// The evaluations over all pairs of objects, the products presupposed.
template <class C, class W> struct EvaluationLaw {
    using Tables = ClosedTables<C, W>;
    static constexpr std::size_t n = Tables::n;
    static constexpr std::size_t count = n * n;
    static constexpr std::size_t cost(std::size_t) { return 1; }
    static constexpr Found at(std::size_t i)
    {
        return evaluation_at(Tables::view, i / n, i % n, Tables::exponentials.at[i]);
    }
    static constexpr Found found = PairWalk<EvaluationLaw>::found;
    static constexpr std::size_t item = found.item == none ? 0 : found.item;
    using failure = std::conditional_t<
        found.item == none, Holds,
        NoEvaluationOf<W, At<typename C::objects, item / n>, At<typename C::objects, item % n>>>;
};

// The exponentials over all pairs of objects, the products and evaluations presupposed.
template <class C, class W> struct ExponentialLaw {
    using Tables = ClosedTables<C, W>;
    static constexpr std::size_t n = Tables::n;
    static constexpr std::size_t count = n * n;
    static constexpr std::size_t cost(std::size_t i)
    {
        return Tables::exponential_cost(i % n, Tables::exponentials.at[i]);
    }
    static constexpr Found at(std::size_t i)
    {
        return exponential_at(Tables::view, i / n, i % n, Tables::exponentials.at[i],
                              Tables::columns.at[i / n].at);
    }
    static constexpr Found found = PairWalk<ExponentialLaw>::found;
    static constexpr std::size_t item = found.item == none ? 0 : found.item;
    using failure = typename ExponentialFailure<C, W, At<typename C::objects, item / n>,
                                                At<typename C::objects, item % n>, found,
                                                Tables::exponentials.at[item]>::type;
};

// The verdicts at one pair of objects, numbered a and b, on numbers alone: a verdict that holds
// needs no failure, and one that fails no words. Keyed by what the witness names rather than by
// the witness, so that witnesses naming the same products share their walks; each is the walk of
// its failure in AtPair, presupposing the same.
template <class C> struct PairVerdicts {
    using Walks = ClosedWalks<C>;
    static constexpr std::size_t n = Walks::n;
    using Column = Array<ProductWitness, n>;
    static constexpr bool category = std::is_same_v<typename IsACategory<C>::failure, Holds>;

    // The first X whose X x A, as column names it, is no product; or none.
    template <std::size_t a, Column column>
    static constexpr std::size_t unmade = [] {
        for (std::size_t x = 0; x < n; ++x) {
            if (product_at(Walks::view, x, a, column.at[x]).item != none) {
                return x;
            }
        }
        return none;
    }();

    template <std::size_t a, std::size_t b, ProductWitness w>
    static constexpr bool product = [] {
        if constexpr (!category || a == none || b == none) {
            return false;
        } else {
            return product_at(Walks::view, a, b, w).item == none;
        }
    }();

    // evaluated names the product B^A x A.
    template <std::size_t a, std::size_t b, ExponentialWitness w, ProductWitness evaluated>
    static constexpr bool evaluation = [] {
        if constexpr (!category || a == none || b == none || w.exponential == none) {
            return false;
        } else {
            return product_at(Walks::view, w.exponential, a, evaluated).item == none &&
                   evaluation_at(Walks::view, a, b, w).item == none;
        }
    }();

    template <std::size_t a, std::size_t b, ExponentialWitness w, Column column>
    static constexpr bool exponential = [] {
        if constexpr (!category || a == none || b == none) {
            return false;
        } else if constexpr (unmade<a, column> != none) {
            return false;
        } else {
            return evaluation_at(Walks::view, a, b, w).item == none &&
                   exponential_at(Walks::view, a, b, w, column.at).item == none;
        }
    }();
};

// The failures at one pair of objects A, B: the objects first, then what each property touches.
// Member classes, each made only where its failure is asked.
template <class C, class W, class A, class B> struct AtPair {
    using Walks = ClosedWalks<C>;
    using Named = WitnessOf<C, W>;
    static constexpr std::size_t a = Walks::template object<A>;
    static constexpr std::size_t b = Walks::template object<B>;

    // Law's failure, asked only where A and B are objects.
    template <class Law> static constexpr auto objects_then()
    {
        if constexpr (a == none) {
            return std::type_identity<NotAnObject<A>>{};
        } else if constexpr (b == none) {
            return std::type_identity<NotAnObject<B>>{};
        } else {
            return std::type_identity<typename Law::failure>{};
        }
    }

    template <class X, class Y> struct ProductOf {
        static constexpr ProductWitness w = Named::template product_at<X, Y>;
        using failure = typename ProductFailure<C, W, X, Y,
                                                product_at(Walks::view, Walks::template object<X>,
                                                           Walks::template object<Y>, w),
                                                w>::type;
    };
    struct Product {
        using failure = typename decltype(objects_then<ProductOf<A, B>>())::type;
    };

    // The evaluation, with the product B^A x A presupposed where B^A is an object.
    struct EvaluationOf {
        using E = typename W::template exponential<A, B>;
        static constexpr ExponentialWitness w = Named::template exponential_at<A, B>;
        static constexpr auto failure_of()
        {
            if constexpr (w.exponential == none) {
                return std::type_identity<NoEvaluationOf<W, A, B>>{};
            } else if constexpr (!std::is_same_v<typename ProductOf<E, A>::failure, Holds>) {
                return std::type_identity<Presupposes<typename ProductOf<E, A>::failure>>{};
            } else if constexpr (evaluation_at(Walks::view, a, b, w).item != none) {
                return std::type_identity<NoEvaluationOf<W, A, B>>{};
            } else {
                return std::type_identity<Holds>{};
            }
        }
        using failure = typename decltype(failure_of())::type;
    };
    struct Evaluation {
        using failure = typename decltype(objects_then<EvaluationOf>())::type;
    };

    // The exponential, with every product X x A and the evaluation presupposed.
    struct ExponentialOf {
        static constexpr const Array<ProductWitness, Walks::n>& column = Named::template column<A>;
        static constexpr ExponentialWitness w = Named::template exponential_at<A, B>;
        static constexpr std::size_t unmade = PairVerdicts<C>::template unmade<a, column>;
        static constexpr auto failure_of()
        {
            if constexpr (unmade != none) {
                return std::type_identity<
                    Presupposes<typename ProductOf<At<typename C::objects, unmade>, A>::failure>>{};
            } else if constexpr (evaluation_at(Walks::view, a, b, w).item != none) {
                return std::type_identity<Presupposes<NoEvaluationOf<W, A, B>>>{};
            } else {
                return std::type_identity<typename ExponentialFailure<
                    C, W, A, B, exponential_at(Walks::view, a, b, w, column.at), w>::type>{};
            }
        }
        using failure = typename decltype(failure_of())::type;
    };
    struct Exponential {
        using failure = typename decltype(objects_then<ExponentialOf>())::type;
    };
};

// The chosen terminal object is an object with exactly one morphism from every object.
template <class C, class W> struct TerminalLaw {
    using T = typename W::terminal_object;
    using Walks = ClosedWalks<C>;
    static constexpr std::size_t t = Walks::template object<T>;
    static constexpr auto failure_of()
    {
        if constexpr (t == none) {
            return std::type_identity<NotAnObject<T>>{};
        } else if constexpr (constexpr std::size_t x = first_not_reaching_once(Walks::homs, t);
                             x != none) {
            return std::type_identity<
                NotTerminal<At<typename C::objects, x>, Walks::homs.hom(x, t).size()>>{};
        } else {
            return std::type_identity<Holds>{};
        }
    }
    using failure = typename decltype(failure_of())::type;
};

} // namespace Tarvelic::detail
