/*
 * Judges at compile time whether a list of morphisms is closed and associative, whether a pair of
 * maps is a functor, and whether chosen products and exponentials make a category cartesian
 * closed. Pairs whose ends meet are gathered first, and predicates then walk the lists taking each
 * member as a std::type_identity, so no morphism or object has to be constructible. Composites are
 * read through TryCompose: ends that do not meet give a NoComposite, which turns a verdict false,
 * while a rule that gives no type for a meeting pair still stops the build.
 */
#pragma once

// The laws as type-level walks: every pair or triple a law looks at is instantiated as types, so
// the cost grows with m^2 and m^3 whether or not the ends meet. The library decides the laws on
// index tables instead (category/law_tables.hpp) and asks these walks only about the few cases
// that the tables cannot tell apart: a composite that is not a listed morphism, a list that names
// a morphism twice. The comparison test holds both ways to the same verdicts.

#include "morphism.hpp"
#include "type_list.hpp"

#include <type_traits>

namespace Tarvelic {

template <class F, class G> struct ComposablePair;

namespace detail::reference {

// Each G contributes a list of one pair or an empty list, and Concat joins them in order. For F: A
// -> B against A -> B and B -> C, only the pair with B -> C remains.
template <class F, class... Gs>
using PairsStartingWith =
    Concat<std::conditional_t<Composable<F, Gs>, TypeList<ComposablePair<F, Gs>>, TypeList<>>...>;

template <class List> struct ComposablePairsImpl;
// The inner `Ms...` expands to the whole list for each single Ms of the outer expansion, so three
// morphisms give nine tests. A morphism is paired with itself too, which matters for identities
// and other endomorphisms.
template <class... Ms> struct ComposablePairsImpl<TypeList<Ms...>> {
    using type = Concat<PairsStartingWith<Ms, Ms...>...>;
};

template <class Morphisms> using ComposablePairs = typename ComposablePairsImpl<Morphisms>::type;

template <class Source, class Target> struct GoesBetween {
    template <class M> constexpr bool operator()(std::type_identity<M>) const
    {
        return std::is_same_v<typename M::source, Source> &&
               std::is_same_v<typename M::target, Target>;
    }
};

// The morphisms of the list from Source to Target, in the order of the list.
template <class Morphisms, class Source, class Target>
using Hom = decltype(filter(Morphisms{}, GoesBetween<Source, Target>{}));

template <class Morphisms> constexpr bool morphisms_are_distinct()
{
    // A list f, g, f fails at f, which occurs twice.
    return all_of(Morphisms{},
                  []<class M>(std::type_identity<M>) { return occurrences<Morphisms, M> == 1; });
}

template <class Morphisms> constexpr bool closed_under_composition()
{
    // Membership is by exact type: a composite with the right ends that is not itself listed
    // breaks closure.
    return all_of(ComposablePairs<Morphisms>{}, []<class P>(std::type_identity<P>) {
        return contains<Morphisms, TryCompose<typename P::first, typename P::second>>;
    });
}

// (f then g) then h is f then (g then h), for one composable triple.
template <class F, class G, class H> constexpr bool associative_at()
{
    // If an inner composite has the wrong ends, the outer TryCompose yields a NoComposite instead
    // of an error.
    return std::is_same_v<TryCompose<TryCompose<F, G>, H>, TryCompose<F, TryCompose<G, H>>>;
}

template <class Morphisms> constexpr bool composition_is_associative()
{
    return all_of(ComposablePairs<Morphisms>{}, []<class P>(std::type_identity<P>) {
        using F = typename P::first;
        using G = typename P::second;
        return all_of(Morphisms{}, []<class H>(std::type_identity<H>) {
            // An H that cannot follow G has to be skipped, not compared: the two sides would be
            // NoComposites built from different arguments, and a lawful category would fail.
            if constexpr (!Composable<G, H>) {
                return true;
            } else {
                return associative_at<F, G, H>();
            }
        });
    });
}

// T must be listed and have exactly one morphism from each object, T included, so its identity has
// to be its only endomorphism.
template <class C, class T> constexpr bool is_terminal()
{
    using Objects = typename C::objects;
    return contains<Objects, T> && all_of(Objects{}, []<class X>(std::type_identity<X>) {
               return Hom<typename C::morphisms, X, T>::size == 1;
           });
}

template <class C> constexpr bool has_terminal_object()
{
    // More than one is allowed, since terminal objects are unique only up to isomorphism.
    return count_if(typename C::objects{},
                    []<class T>(std::type_identity<T>) { return is_terminal<C, T>(); }) > 0;
}

// A morphism's image; anything else, such as a NoComposite, stays what it is.
template <template <class> class MorphismMap, class M> struct ImageOf {
    using type = M;
};
// Chosen by the presence of a source and a target, not by membership in Source; NoComposite has
// neither, so MorphismMap is never asked about it.
template <template <class> class MorphismMap, Morphism M> struct ImageOf<MorphismMap, M> {
    using type = MorphismMap<M>;
};

template <class Source, class Target, template <class> class ObjectMap,
          template <class> class MorphismMap>
struct FunctorLaws {
    template <class M> using morphism = typename ImageOf<MorphismMap, M>::type;

    static constexpr bool maps_objects =
        all_of(typename Source::objects{}, []<class A>(std::type_identity<A>) {
            // Two objects may share an image, and objects of Target may be left without one.
            return contains<typename Target::objects, ObjectMap<A>>;
        });

    template <class M>
    static constexpr bool maps_morphism = [] {
        using Image = MorphismMap<M>;
        // Membership comes first because an image outside the list may have no source or target to
        // read.
        if constexpr (!contains<typename Target::morphisms, Image>) {
            return false;
        } else {
            return std::is_same_v<typename Image::source, ObjectMap<typename M::source>> &&
                   std::is_same_v<typename Image::target, ObjectMap<typename M::target>>;
        }
    }();

    static constexpr bool maps_morphisms =
        all_of(typename Source::morphisms{},
               []<class M>(std::type_identity<M>) { return maps_morphism<M>; });

    static constexpr bool maps_identities =
        all_of(typename Source::objects{}, []<class A>(std::type_identity<A>) {
            using Image = MorphismMap<Identity<A>>;
            // The image must be the type Identity of the mapped object; another morphism that
            // merely acts as neutral is refused.
            return std::is_same_v<Image, Identity<ObjectMap<A>>> &&
                   contains<typename Target::morphisms, Image>;
        });

    template <class F, class G>
    static constexpr bool preserves_composition = [] {
        using Morphisms = typename Source::morphisms;
        // Listing and ends are settled before maps_morphism is asked, so MorphismMap is applied
        // here only to listed morphisms.
        if constexpr (!contains<Morphisms, F> || !contains<Morphisms, G> || !Composable<F, G>) {
            return false;
        } else if constexpr (!maps_morphism<F> || !maps_morphism<G>) {
            return false;
        } else {
            // Compose then map, against map then compose. Both images passed maps_morphism, so for
            // F: A -> B and G: B -> C they meet at ObjectMap<B>, and the right side is composed by
            // the rule of Target.
            return std::is_same_v<morphism<TryCompose<F, G>>,
                                  TryCompose<MorphismMap<F>, MorphismMap<G>>>;
        }
    }();

    static constexpr bool preserves_all_compositions =
        all_of(ComposablePairs<typename Source::morphisms>{}, []<class P>(std::type_identity<P>) {
            return preserves_composition<typename P::first, typename P::second>;
        });

    // A false operand does not keep the later ones from being instantiated, which is why each law
    // carries its own guards.
    static constexpr bool valid =
        maps_objects && maps_morphisms && maps_identities && preserves_all_compositions;
};

// W supplies the chosen structure and C the lists it is tested against. Each verdict stands alone,
// but those on exponentials build on the projections, so they carry their usual meaning only where
// `products` holds.
template <class C, class W> struct ClosedLaws {
    using objects = typename C::objects;
    template <class A, class B> using hom = Hom<typename C::morphisms, A, B>;
    template <class A, class B> using product = typename W::template product<A, B>;
    template <class A, class B> using first = typename W::template first<A, B>;
    template <class A, class B> using second = typename W::template second<A, B>;
    // The argument object comes first: evaluation goes from product<exponential<A, B>, A> to B.
    template <class A, class B> using exponential = typename W::template exponential<A, B>;
    template <class A, class B> using eval = typename W::template evaluation<A, B>;

    // Pairs are ordered and include A with itself, so three objects give nine calls.
    template <class Predicate> static constexpr bool for_all_pairs(Predicate holds)
    {
        return all_of(objects{}, [holds]<class A>(std::type_identity<A>) {
            return all_of(objects{}, [holds]<class B>(std::type_identity<B>) {
                return holds(std::type_identity<A>{}, std::type_identity<B>{});
            });
        });
    }

    static constexpr bool terminal = is_terminal<C, typename W::terminal_object>();

    template <class A, class B>
    static constexpr bool is_product = [] {
        using P = product<A, B>;
        using P1 = first<A, B>;
        using P2 = second<A, B>;
        // The projections must be listed morphisms from P to A and to B before anything is
        // composed with them.
        if constexpr (!contains<objects, P> || !contains<hom<P, A>, P1> ||
                      !contains<hom<P, B>, P2>) {
            return false;
        } else {
            return all_of(objects{}, []<class X>(std::type_identity<X>) {
                return all_of(hom<X, A>{}, []<class F>(std::type_identity<F>) {
                    return all_of(hom<X, B>{}, []<class G>(std::type_identity<G>) {
                        // Exactly one H must factor each pair F, G: none means P misses a pair,
                        // two means the factoring is not unique. With two morphisms X -> A and
                        // three X -> B there are six pairs, and as one H serves only one pair,
                        // hom<X, P> needs at least six.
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

    template <class A, class B>
    static constexpr bool has_evaluation = [] {
        using E = exponential<A, B>;
        // product<E, A> must be listed as well, being where evaluation starts. It is formed even
        // when E is not listed, so W has to give a type for it.
        return contains<objects, E> && contains<objects, product<E, A>> &&
               contains<hom<product<E, A>, B>, eval<A, B>>;
    }();

    static constexpr bool evaluation =
        for_all_pairs([]<class A, class B>(std::type_identity<A>, std::type_identity<B>) {
            return has_evaluation<A, B>;
        });

    // Recognises H as G times the identity of A: H followed by the first projection is the first
    // projection followed by G, and the second projection is left unchanged.
    template <class X, class A, class E, class G> struct IsTimesIdentity {
        template <class H> constexpr bool operator()(std::type_identity<H>) const
        {
            return std::is_same_v<TryCompose<H, first<E, A>>, TryCompose<first<X, A>, G>> &&
                   std::is_same_v<TryCompose<H, second<E, A>>, second<X, A>>;
        }
    };
    // Where the products hold and composites are listed, exactly one H passes the filter, as the
    // one factoring first<X, A> then G together with second<X, A>.
    template <class X, class A, class E, class G>
    using times_identity =
        Sole<decltype(filter(hom<product<X, A>, product<E, A>>{}, IsTimesIdentity<X, A, E, G>{})),
             product<X, A>, product<E, A>>;

    template <class A, class B>
    static constexpr bool is_exponential = [] {
        using E = exponential<A, B>;
        if constexpr (!has_evaluation<A, B>) {
            return false;
        } else {
            return all_of(objects{}, []<class X>(std::type_identity<X>) {
                return all_of(hom<product<X, A>, B>{}, []<class F>(std::type_identity<F>) {
                    // Each F: X x A -> B must come from exactly one G: X -> E, by way of G times
                    // the identity and then evaluation. This counts candidates and does not
                    // consult W's curry.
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

    static constexpr bool curry_uncurry = all_of(objects{}, []<class X>(std::type_identity<X>) {
        return for_all_pairs([]<class A, class B>(std::type_identity<A>, std::type_identity<B>) {
            using E = exponential<A, B>;
            using P = product<X, A>;
            // Both round trips are needed. With two morphisms P -> B and three X -> E, currying
            // and back can succeed for both, yet the third G uncurries to one of those two and
            // fails the second half. Evaluation plays no part here; `exponentials` covers it.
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

} // namespace detail::reference

} // namespace Tarvelic
