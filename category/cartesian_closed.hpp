// SPDX-License-Identifier: MIT
#pragma once

// The cartesian closed structure of a finite category, checked as universal properties by
// walking its hom-sets. The structure itself is chosen by a witness `W`:
//   W::terminal_object
//   W::product<A, B>, with W::first<A, B> to A and W::second<A, B> to B
//   W::exponential<A, B> (B to the power A), with W::evaluation<A, B> from
//     product<exponential<A, B>, A> to B
//   W::curry<X, A, B, F> for F from product<X, A> to B, giving a morphism from X to
//     exponential<A, B>, and W::uncurry<X, A, B, G> the other way.
// Each property presupposes that C is a category (else NotACategory<its failure>) and the
// properties before it (else Presupposes<their first failure>), and names the first failure of
// its own; objects and pairs of objects are taken in the order of C's objects, A before B (the
// order in full is in detail/closed_walks.hpp). The properties are decided on the category's
// tables by the walks that the search of closed_table.hpp shares: hom-sets are ranges,
// composites are looked up, and the witness is asked once for each member it names. The walks are
// cut into blocks, each one constant evaluation within the compilers' default budgets.

#include "category.hpp"
#include "detail/closed_laws.hpp"
#include "detail/curry_law.hpp"
#include "detail/object_tables.hpp"
#include "failures.hpp"
#include "morphism.hpp"
#include "type_list.hpp"

#include <cstddef>
#include <type_traits>
#include <utility>

namespace Tarvelic {

// The structure a witness W chooses, asked for at an object A of the category: every member it
// must name. Whether they are the objects and morphisms they stand for is what the laws check.
template <class W, class A>
concept WitnessMembersAt = requires
{
    typename W::terminal_object;
    typename W::template product<A, A>;
    typename W::template first<A, A>;
    typename W::template second<A, A>;
    typename W::template exponential<A, A>;
    typename W::template evaluation<A, A>;
    typename W::template curry<A, A, A, Identity<A>>;
    typename W::template uncurry<A, A, A, Identity<A>>;
};

namespace detail {

template <class List> struct FirstOf {
    struct NoObject {};
    using type = NoObject;
};
template <class First, class... Rest> struct FirstOf<TypeList<First, Rest...>> {
    using type = First;
};

} // namespace detail

// W names every member of the structure, asked at the first object of C.
template <class W, class C>
concept CartesianClosedWitness =
    WitnessMembersAt<W, typename detail::FirstOf<typename C::objects>::type>;

// T is an object with exactly one morphism from every object.
template <class C, class T> constexpr bool is_terminal()
{
    if constexpr (!contains<typename C::objects, T>) {
        return false;
    } else {
        using Walks = detail::ClosedWalks<C>;
        return detail::first_not_reaching_once(Walks::homs, Walks::template object<T>) ==
               detail::none;
    }
}

// Some object is terminal.
template <class C> constexpr bool has_terminal_object()
{
    return []<class... Ts>(TypeList<Ts...>) {
        return detail::any_of_values({is_terminal<C, Ts>()...});
    }(typename C::objects{});
}

// The cartesian closed structure that W chooses on C. Laws, with T the terminal object, A x B
// the product with projections p1 and p2, B^A the exponential and ev its evaluation:
//   T is an object (NotAnObject<T>), and for every X exactly one morphism X -> T
//     (NotTerminal<X, n>, n the morphisms X -> T)
//   A x B is an object (NoProductObject<A, B, P>), p1 and p2 go from it to A and B
//     (NotAProjection<A, B, M, From, To>), and for every f: X -> A and g: X -> B exactly one
//     h: X -> A x B with h then p1 = f and h then p2 = g (NotAProduct<A, B, X, f, g, n, h>)
//   B^A is an object and ev a morphism B^A x A -> B                 NoEvaluation<A, B, B^A, ev>
//   for every X and f: X x A -> B, exactly one g: X -> B^A with
//     (g x id_A) then ev = f                                        NotAnExponential<A, B, X, f,
//                                                                   n, g>
//   curry: (X x A -> B) -> (X -> B^A) and uncurry are inverse
//     bijections                                                    CurryNotInverse<X, A, B, F,
//                                                                   way, given, back>
// Each verdict is whether its failure is Holds; a verdict at one pair is decided on the walk of
// its failure at that pair, without naming the failure.
template <FiniteCategory C, CartesianClosedWitness<C> W> struct CartesianClosed {
    using objects = typename C::objects;
    template <class A, class B> using hom = typename C::template hom<A, B>;
    template <class A, class B> using product = typename W::template product<A, B>;
    template <class A, class B> using first = typename W::template first<A, B>;
    template <class A, class B> using second = typename W::template second<A, B>;
    template <class A, class B> using exponential = typename W::template exponential<A, B>;
    template <class A, class B> using eval = typename W::template evaluation<A, B>;

  private:
    template <class... Laws>
    using first_failure = typename detail::FirstFailure<detail::IsACategory<C>, Laws...>::type;
    template <class Law> using Presupposed = detail::Presupposed<Law>;
    using Terminal = detail::TerminalLaw<C, W>;
    using Products = detail::ProductLaw<C, W>;
    using Evaluations = detail::EvaluationLaw<C, W>;
    using Exponentials = detail::ExponentialLaw<C, W>;
    using Curry = detail::CurryUncurry<C, W>;
    template <class A, class B> using Pair = detail::AtPair<C, W, A, B>;
    using Walks = detail::ClosedWalks<C>;
    using Named = detail::WitnessOf<C, W>;
    using Verdicts = detail::PairVerdicts<C>;
    template <class T> static constexpr std::size_t object = Walks::template object<T>;

  public:
    // The first failure of each property, NotACategory where C is no category; Holds where the
    // property holds. Each presupposes those before it, in the order terminal, products,
    // evaluation, exponentials, curry and uncurry: where one fails, the later ones name its
    // failure as Presupposes<Failure>. Pairs of objects are asked in the order of the objects,
    // A before B. A member class, made only where one of them is asked: member aliases of
    // CartesianClosed itself would walk the whole structure for every witness, even one asked
    // about a single pair.
    struct failures {
        using terminal = first_failure<Terminal>;
        using products = first_failure<Presupposed<Terminal>, Products>;
        using evaluation = first_failure<Presupposed<Terminal>, Presupposed<Products>, Evaluations>;
        using exponentials = first_failure<Presupposed<Terminal>, Presupposed<Products>,
                                           Presupposed<Evaluations>, Exponentials>;
        using curry_uncurry =
            first_failure<Presupposed<Terminal>, Presupposed<Products>, Presupposed<Evaluations>,
                          Presupposed<Exponentials>, Curry>;
        // The first failure of all of them, in the order above.
        using first = first_failure<Terminal, Products, Evaluations, Exponentials, Curry>;
    };

    // The same at one pair of objects A and B, each presupposing only what it touches: A and B
    // are objects (else NotAnObject), the evaluation presupposes the product B^A x A, and the
    // exponential every product X x A and the evaluation.
    template <class A, class B>
    using product_failure_at = first_failure<typename Pair<A, B>::Product>;
    template <class A, class B>
    using evaluation_failure_at = first_failure<typename Pair<A, B>::Evaluation>;
    template <class A, class B>
    using exponential_failure_at = first_failure<typename Pair<A, B>::Exponential>;

    // The chosen object has exactly one morphism from every object.
    static constexpr bool terminal = std::is_same_v<typename failures::terminal, Holds>;

    // A x B is an object with projections to A and B, and for every f: X -> A and g: X -> B
    // there is exactly one h: X -> A x B with h then first = f and h then second = g.
    template <class A, class B>
    static constexpr bool is_product =
        Verdicts::template product<object<A>, object<B>, Named::template product_at<A, B>>;
    static constexpr bool products = std::is_same_v<typename failures::products, Holds>;

    // The evaluation morphism goes from B^A x A to B.
    template <class A, class B>
    static constexpr bool has_evaluation =
        Verdicts::template evaluation<object<A>, object<B>, Named::template exponential_at<A, B>,
                                      Named::template product_at<exponential<A, B>, A>>;
    static constexpr bool evaluation = std::is_same_v<typename failures::evaluation, Holds>;

    // With its evaluation, B^A is universal: for every f: X x A -> B there is exactly one
    // g: X -> B^A with (g x id_A) then evaluation = f, where g x id_A is the morphism that the
    // products give for the pair (first then g, second).
    template <class A, class B>
    static constexpr bool is_exponential =
        Verdicts::template exponential<object<A>, object<B>, Named::template exponential_at<A, B>,
                                       Named::template column<A>>;
    static constexpr bool exponentials = std::is_same_v<typename failures::exponentials, Holds>;

    // curry and uncurry are inverse bijections between X x A -> B and X -> B^A.
    static constexpr bool curry_uncurry = std::is_same_v<typename failures::curry_uncurry, Holds>;

    // Every property holds: the structure is cartesian closed.
    static constexpr bool valid = std::is_same_v<typename failures::first, Holds>;
};

} // namespace Tarvelic
