#pragma once

// The cartesian closed structure of a finite category, checked as universal properties by
// walking its hom-sets. The structure itself is chosen by a witness `W`:
//   W::terminal_object
//   W::product<A, B>, with W::first<A, B> to A and W::second<A, B> to B
//   W::exponential<A, B> (B to the power A), with W::evaluation<A, B> from
//     product<exponential<A, B>, A> to B
//   W::curry<X, A, B, F> for F from product<X, A> to B, giving a morphism from X to
//     exponential<A, B>, and W::uncurry<X, A, B, G> the other way.

#include "category.hpp"
#include "morphism.hpp"
#include "type_list.hpp"

#include <type_traits>

namespace Tarvelic {

namespace detail {

template <class List> struct FirstOf {
    struct NoObject {};
    using type = NoObject;
};
template <class First, class... Rest> struct FirstOf<TypeList<First, Rest...>> {
    using type = First;
};

} // namespace detail

// The structure a witness W chooses, asked for at an object A of the category.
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

// W names every member of the structure above, for the objects of C.
template <class W, class C>
concept CartesianClosedWitness =
    WitnessMembersAt<W, typename detail::FirstOf<typename C::objects>::type>;

// T is an object with exactly one morphism from every object.
template <class C, class T> constexpr bool is_terminal()
{
    using Objects = typename C::objects;
    return contains<Objects, T> && all_of(Objects{}, []<class X>(std::type_identity<X>) {
               return C::template hom<X, T>::size == 1;
           });
}

// Some object is terminal.
template <class C> constexpr bool has_terminal_object()
{
    return count_if(typename C::objects{},
                    []<class T>(std::type_identity<T>) { return is_terminal<C, T>(); }) > 0;
}

template <FiniteCategory C, CartesianClosedWitness<C> W> struct CartesianClosed {
    using objects = typename C::objects;
    template <class A, class B> using hom = typename C::template hom<A, B>;
    template <class A, class B> using product = typename W::template product<A, B>;
    template <class A, class B> using first = typename W::template first<A, B>;
    template <class A, class B> using second = typename W::template second<A, B>;
    template <class A, class B> using exponential = typename W::template exponential<A, B>;
    template <class A, class B> using eval = typename W::template evaluation<A, B>;

    // For every pair of objects A, B: holds(A, B).
    template <class Predicate> static constexpr bool for_all_pairs(Predicate holds)
    {
        return all_of(objects{}, [holds]<class A>(std::type_identity<A>) {
            return all_of(objects{}, [holds]<class B>(std::type_identity<B>) {
                return holds(std::type_identity<A>{}, std::type_identity<B>{});
            });
        });
    }

    // The chosen object has exactly one morphism from every object.
    static constexpr bool terminal = is_terminal<C, typename W::terminal_object>();

    // A x B is an object with projections to A and B, and for every f: X -> A and g: X -> B
    // there is exactly one h: X -> A x B with h then first = f and h then second = g.
    template <class A, class B>
    static constexpr bool is_product = [] {
        using P = product<A, B>;
        using P1 = first<A, B>;
        using P2 = second<A, B>;
        if constexpr (!contains<objects, P> || !contains<hom<P, A>, P1> ||
                      !contains<hom<P, B>, P2>) {
            return false;
        } else {
            return all_of(objects{}, []<class X>(std::type_identity<X>) {
                return all_of(hom<X, A>{}, []<class F>(std::type_identity<F>) {
                    return all_of(hom<X, B>{}, []<class G>(std::type_identity<G>) {
                        return count_if(hom<X, P>{}, []<class H>(std::type_identity<H>) {
                                   return std::is_same_v<TryCompose<H, P1>, F> &&
                                          std::is_same_v<TryCompose<H, P2>, G>;
                               }) == 1;
                    });
                });
            });
        }
    }();

    static constexpr bool products =
        for_all_pairs([]<class A, class B>(std::type_identity<A>, std::type_identity<B>) {
            return is_product<A, B>;
        });

    // The evaluation morphism goes from B^A x A to B.
    template <class A, class B>
    static constexpr bool has_evaluation = [] {
        using E = exponential<A, B>;
        return contains<objects, E> && contains<objects, product<E, A>> &&
               contains<hom<product<E, A>, B>, eval<A, B>>;
    }();

    static constexpr bool evaluation =
        for_all_pairs([]<class A, class B>(std::type_identity<A>, std::type_identity<B>) {
            return has_evaluation<A, B>;
        });

    // Whether H, from X x A to E x A, is g x id_A: the morphism that the products give for the
    // pair (first then g, second).
    template <class X, class A, class E, class G> struct IsTimesIdentity {
        template <class H> constexpr bool operator()(std::type_identity<H>) const
        {
            return std::is_same_v<TryCompose<H, first<E, A>>, TryCompose<first<X, A>, G>> &&
                   std::is_same_v<TryCompose<H, second<E, A>>, second<X, A>>;
        }
    };
    template <class X, class A, class E, class G>
    using times_identity =
        Sole<decltype(filter(hom<product<X, A>, product<E, A>>{}, IsTimesIdentity<X, A, E, G>{})),
             product<X, A>, product<E, A>>;

    // With its evaluation, B^A is universal: for every f: X x A -> B there is exactly one
    // g: X -> B^A with (g x id_A) then evaluation = f.
    template <class A, class B>
    static constexpr bool is_exponential = [] {
        using E = exponential<A, B>;
        if constexpr (!has_evaluation<A, B>) {
            return false;
        } else {
            return all_of(objects{}, []<class X>(std::type_identity<X>) {
                return all_of(hom<product<X, A>, B>{}, []<class F>(std::type_identity<F>) {
                    return count_if(hom<X, E>{}, []<class G>(std::type_identity<G>) {
                               return std::is_same_v<
                                   TryCompose<times_identity<X, A, E, G>, eval<A, B>>, F>;
                           }) == 1;
                });
            });
        }
    }();

    static constexpr bool exponentials =
        for_all_pairs([]<class A, class B>(std::type_identity<A>, std::type_identity<B>) {
            return is_exponential<A, B>;
        });

    // curry and uncurry are inverse bijections between X x A -> B and X -> B^A.
    static constexpr bool curry_uncurry = all_of(objects{}, []<class X>(std::type_identity<X>) {
        return for_all_pairs([]<class A, class B>(std::type_identity<A>, std::type_identity<B>) {
            using E = exponential<A, B>;
            using P = product<X, A>;
            return all_of(
                       hom<P, B>{},
                       []<class F>(std::type_identity<F>) {
                           using Curried = typename W::template curry<X, A, B, F>;
                           return contains<hom<X, E>, Curried> &&
                                  std::is_same_v<typename W::template uncurry<X, A, B, Curried>, F>;
                       }) &&
                   all_of(hom<X, E>{}, []<class G>(std::type_identity<G>) {
                       using Uncurried = typename W::template uncurry<X, A, B, G>;
                       return contains<hom<P, B>, Uncurried> &&
                              std::is_same_v<typename W::template curry<X, A, B, Uncurried>, G>;
                   });
        });
    });
};

} // namespace Tarvelic
