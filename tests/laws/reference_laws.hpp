// SPDX-License-Identifier: MIT
#pragma once

// The laws as plain type-level walks, written apart from the library as the reference that its
// tables are held to: every pair or triple a law looks at is instantiated as types, so the cost
// grows with m^2 and m^3, which is fine for the small models of the tests. For each law, its
// verdict, and whether a failure the library names is a genuine counterexample of it.

#include "category/category.hpp"
#include "category/failures.hpp"
#include "category/morphism.hpp"
#include "category/type_list.hpp"

#include <cstddef>
#include <type_traits>

namespace Reference {

using Tarvelic::all_of;
using Tarvelic::Composable;
using Tarvelic::contains;
using Tarvelic::count_if;
using Tarvelic::Identity;
using Tarvelic::Morphism;
using Tarvelic::occurrences;
using Tarvelic::TryCompose;
using Tarvelic::TypeList;

// Recomputes the laws of categories, functors and cartesian closed structure by walking type
// lists, and judges whether a reported failure type is the right one. CategoryLaws finds the first
// law that a pair of object and morphism lists breaks; FunctorLaws and ClosedLaws keep an array of
// verdicts, one for each law or property. In each of the three, genuine_of recognises real
// counterexamples and law_of gives the law a failure type belongs to. The names members join
// these: names_with_category first settles whether the underlying category is valid, then
// names_presupposing settles whether an earlier law already failed, and then the law itself is
// judged. Everything is computed from types in constant expressions.
template <class F, class G> struct Pair {
    using first = F;
    using second = G;
};

// Each G contributes a list of one pair or an empty list, and concatenating them drops the pairs
// that do not compose while keeping the order of the Gs.
template <class F, class... Gs>
using PairsStartingWith =
    Tarvelic::Concat<std::conditional_t<Composable<F, Gs>, TypeList<Pair<F, Gs>>, TypeList<>>...>;
template <class List> struct PairsOf;
// The inner pack expands in full for each outer morphism, so 3 morphisms give 9 tests of
// Composable, a morphism paired with itself included.
template <class... Ms> struct PairsOf<TypeList<Ms...>> {
    using type = Tarvelic::Concat<PairsStartingWith<Ms, Ms...>...>;
};
template <class Morphisms> using Pairs = typename PairsOf<Morphisms>::type;

template <class Source, class Target> struct GoesBetween {
    template <class M> constexpr bool operator()(std::type_identity<M>) const
    {
        return std::is_same_v<typename M::source, Source> &&
               std::is_same_v<typename M::target, Target>;
    }
};
template <class Morphisms, class Source, class Target>
using Hom = decltype(Tarvelic::filter(Morphisms{}, GoesBetween<Source, Target>{}));

// Asks for membership in the hom-set, so M must both be listed and have exactly these ends; a
// listed morphism with other ends gives false.
template <class M, class Morphisms, class Source, class Target>
constexpr bool between = contains<Hom<Morphisms, Source, Target>, M>;

// A type that declares no valid member counts as valid, so plain objects need not declare one.
template <class X> constexpr bool is_valid()
{
    if constexpr (requires { X::valid; }) {
        return bool{X::valid};
    } else {
        return true;
    }
}

template <class T> constexpr bool is_identity = false;
template <class O> constexpr bool is_identity<Identity<O>> = true;

// The laws of a category in the order the library asks them; `first_failing` is the number of
// the first that fails, `laws` where all hold.
enum Law { ends, members, distinct, neutral, closed, associative, laws };

// A failure type with no specialisation maps to laws. That never equals a failing first_failing,
// because names compares the two only once some law has failed.
template <class F> constexpr Law law_of = laws;
template <class M> constexpr Law law_of<Tarvelic::EndOutside<M>> = ends;
template <class X> constexpr Law law_of<Tarvelic::Invalid<X>> = members;
template <class X> constexpr Law law_of<Tarvelic::ListedTwice<X>> = distinct;
template <class F, class G> constexpr Law law_of<Tarvelic::NotNeutral<F, G>> = neutral;
template <class F, class G> constexpr Law law_of<Tarvelic::NotClosed<F, G>> = closed;
template <class F, class G, class H>
constexpr Law law_of<Tarvelic::NotAssociative<F, G, H>> = associative;

template <class Objects, class Morphisms> struct CategoryLaws {
    template <class X> static constexpr bool object = contains<Objects, X>;
    template <class X> static constexpr bool morphism = contains<Morphisms, X>;

    template <class M>
    static constexpr bool ends_inside = object<typename M::source>&& object<typename M::target>;
    template <class F, class G>
    static constexpr bool closed_at = [] {
        using C = TryCompose<F, G>;
        // A composite that is no morphism, such as a NoComposite, already breaks closure.
        // Otherwise it must be listed and run from the source of F to the target of G.
        if constexpr (!Morphism<C>) {
            return false;
        } else {
            return between<C, Morphisms, typename F::source, typename G::target>;
        }
    }();
    template <class F, class G, class H>
    static constexpr bool associative_at =
        std::is_same_v<TryCompose<TryCompose<F, G>, H>, TryCompose<F, TryCompose<G, H>>>;

    // The chain stops at the first broken law, and the branches after it are discarded without
    // being instantiated. Composites are therefore not formed for lists whose ends, members or
    // uniqueness already fail.
    static constexpr Law first_failing = [] {
        if constexpr (!all_of(Morphisms{},
                              []<class M>(std::type_identity<M>) { return ends_inside<M>; })) {
            return ends;
        } else if constexpr (!all_of(
                                 Tarvelic::Concat<Objects, Morphisms>{},
                                 []<class X>(std::type_identity<X>) { return is_valid<X>(); })) {
            return members;
        } else if constexpr (!all_of(Objects{},
                                     []<class X>(std::type_identity<X>) {
                                         // Each list is counted on its own, so a repeat means
                                         // twice within objects or twice within morphisms.
                                         return occurrences<Objects, X> == 1;
                                     }) ||
                             !all_of(Morphisms{}, []<class X>(std::type_identity<X>) {
                                 return occurrences<Morphisms, X> == 1;
                             })) {
            return distinct;
        } else if constexpr (!all_of(Morphisms{}, []<class F>(std::type_identity<F>) {
                                 // Both sides are needed: the identity of the source before F and
                                 // the identity of the target after F must each give back F as the
                                 // very same type.
                                 return std::is_same_v<TryCompose<Identity<typename F::source>, F>,
                                                       F> &&
                                        std::is_same_v<TryCompose<F, Identity<typename F::target>>,
                                                       F>;
                             })) {
            return neutral;
        } else if constexpr (!all_of(Pairs<Morphisms>{}, []<class P>(std::type_identity<P>) {
                                 return closed_at<typename P::first, typename P::second>;
                             })) {
            return closed;
        } else if constexpr (!all_of(Pairs<Morphisms>{}, []<class P>(std::type_identity<P>) {
                                 // F and G already compose, coming from Pairs, so only G with H is
                                 // left to test; triples that do not chain count as holding. For
                                 // F: a -> b and G: b -> c, just the H that start at c are
                                 // compared.
                                 return all_of(Morphisms{}, []<class H>(std::type_identity<H>) {
                                     if constexpr (!Composable<typename P::second, H>) {
                                         return true;
                                     } else {
                                         return associative_at<typename P::first,
                                                               typename P::second, H>;
                                     }
                                 });
                             })) {
            return associative;
        } else {
            return laws;
        }
    }();
    static constexpr bool valid = first_failing == laws;

    // Whether Failure is a counterexample of its law.
    template <class Failure> static constexpr bool genuine_of(std::type_identity<Failure>)
    {
        return false;
    }
    template <class M> static constexpr bool genuine_of(std::type_identity<Tarvelic::EndOutside<M>>)
    {
        return morphism<M> && !ends_inside<M>;
    }
    template <class X> static constexpr bool genuine_of(std::type_identity<Tarvelic::Invalid<X>>)
    {
        return (object<X> || morphism<X>)&&!is_valid<X>();
    }
    template <class X>
    static constexpr bool genuine_of(std::type_identity<Tarvelic::ListedTwice<X>>)
    {
        // One occurrence in each list is no repeat: counts of 1 and 1 give false, while 2 in
        // either list gives true.
        return occurrences<Objects, X> > 1 || occurrences<Morphisms, X> > 1;
    }
    template <class F, class G>
    static constexpr bool genuine_of(std::type_identity<Tarvelic::NotNeutral<F, G>>)
    {
        // Finds which side is the identity before composing, since the failure does not say. If F
        // is the identity at the source of G, the composite ought to be G; if G is the identity at
        // the target of F, it ought to be F; with neither, the failure is not about neutrality.
        if constexpr (std::is_same_v<F, Identity<typename G::source>>) {
            return morphism<G> && !std::is_same_v<TryCompose<F, G>, G>;
        } else if constexpr (std::is_same_v<G, Identity<typename F::target>>) {
            return morphism<F> && !std::is_same_v<TryCompose<F, G>, F>;
        } else {
            return false;
        }
    }
    template <class F, class G>
    static constexpr bool genuine_of(std::type_identity<Tarvelic::NotClosed<F, G>>)
    {
        return morphism<F> && morphism<G> && Composable<F, G> && !closed_at<F, G>;
    }
    template <class F, class G, class H>
    static constexpr bool genuine_of(std::type_identity<Tarvelic::NotAssociative<F, G, H>>)
    {
        // Both F with G and G with H must compose, or there is no triple for the law to speak of.
        // The test is an if constexpr so that associative_at is not instantiated for such types.
        if constexpr (!morphism<F> || !morphism<G> || !morphism<H> || !Composable<F, G> ||
                      !Composable<G, H>) {
            return false;
        } else {
            return !associative_at<F, G, H>;
        }
    }

    // Failure is what the laws find: Holds where all hold, else a genuine counterexample of the
    // first law that fails.
    template <class Failure>
    static constexpr bool
        names = first_failing == laws
                    ? std::is_same_v<Failure, Tarvelic::Holds>
                    : law_of<Failure> == first_failing&& genuine_of(std::type_identity<Failure>{});
};

// Depends on the two lists alone, so categories with the same objects and morphisms share one
// instantiation and its results.
template <class C> using LawsOf = CategoryLaws<typename C::objects, typename C::morphisms>;

// Failure is what a law that presupposes category C finds, given Holds: C's own failure where C
// is no category, and otherwise Check<Failure> (Holds where Holds).
template <class C, bool Holds, class Failure, class Check>
constexpr bool names_with_category(Check genuine)
{
    // For an invalid C the report must be NotACategory around a failure that C's own laws name. If
    // closure is the first broken law, NotACategory<NotClosed<F, G>> passes for a genuine F and G,
    // while a bare NotClosed<F, G> does not.
    if constexpr (!LawsOf<C>::valid) {
        // Asking for the nested type first turns a failure without one into a plain false instead
        // of a compile error.
        if constexpr (requires { typename Failure::failure; }) {
            return std::is_same_v<Failure, Tarvelic::NotACategory<typename Failure::failure>> &&
                   LawsOf<C>::template names<typename Failure::failure>;
        } else {
            return false;
        }
    } else if constexpr (Holds) {
        return std::is_same_v<Failure, Tarvelic::Holds>;
    } else {
        return genuine(std::type_identity<Failure>{});
    }
}

// Failure is what law Law finds, where the first Presupposed[Law] laws come before it: where one
// of those fails, Presupposes<its genuine failure> for the first that fails; else Holds where
// Law holds, and a genuine failure of Law's own kind where it does not.
template <int Law, class Failure, std::size_t N, class Genuine, class LawOf>
constexpr bool names_presupposing(const bool (&verdicts)[N], const int (&presupposed)[N],
                                  Genuine genuine, LawOf law_of)
{
    // Holds the index of the first presupposed law that fails, or -1 for none. With presupposed[3]
    // = 2 and verdicts true, false, the loop leaves -1 at 0, sets 1 at 1 and stops. A law that
    // presupposes 0 others never enters the loop.
    int first = -1;
    for (int i = 0; i < presupposed[Law] && first < 0; ++i) {
        first = verdicts[i] ? -1 : i;
    }
    // This is an ordinary if, as the verdicts arrive as function parameters, so every branch is
    // compiled for every Failure. The callbacks must therefore accept any failure type, which the
    // fallback overloads of genuine_of and law_of provide.
    if (first >= 0) {
        if constexpr (requires { typename Failure::failure; }) {
            using Inner = typename Failure::failure;
            // The wrapped failure must belong to the first failing law, not to just any failing
            // one. An unknown kind has law -1 and cannot match, since first is at least 0 here.
            return std::is_same_v<Failure, Tarvelic::Presupposes<Inner>> &&
                   law_of(std::type_identity<Inner>{}) == first &&
                   genuine(std::type_identity<Inner>{});
        } else {
            return false;
        }
    } else if (verdicts[Law]) {
        return std::is_same_v<Failure, Tarvelic::Holds>;
    } else {
        return law_of(std::type_identity<Failure>{}) == Law &&
               genuine(std::type_identity<Failure>{});
    }
}

// A morphism's image; anything else, such as a NoComposite, stays what it is.
template <template <class> class MorphismMap, class M> struct ImageOf {
    using type = M;
};
// The constraint selects this form for morphisms alone, so MorphismMap is never instantiated with
// a NoComposite.
template <template <class> class MorphismMap, Morphism M> struct ImageOf<MorphismMap, M> {
    using type = MorphismMap<M>;
};

// Judges the two maps against the lists of Source and Target. Each law is a verdict over all
// objects, morphisms or pairs, built from a predicate for one case, and genuine_of uses the same
// predicates to test a single reported case.
template <class Source, class Target, template <class> class ObjectMap,
          template <class> class MorphismMap>
struct FunctorLaws {
    using SourceMorphisms = typename Source::morphisms;
    using TargetMorphisms = typename Target::morphisms;
    template <class M> using image = typename ImageOf<MorphismMap, M>::type;

    static constexpr bool categories = LawsOf<Source>::valid && LawsOf<Target>::valid;

    template <class A>
    static constexpr bool maps_object = contains<typename Target::objects, ObjectMap<A>>;
    // The image must be listed in the target and run between the images of M's own ends; being
    // listed with other ends is not enough.
    template <class M>
    static constexpr bool maps_morphism =
        between<MorphismMap<M>, TargetMorphisms, ObjectMap<typename M::source>,
                ObjectMap<typename M::target>>;
    // Equality of types is not sufficient: the identity at the image must also be listed among the
    // target's morphisms.
    template <class A>
    static constexpr bool maps_identity =
        std::is_same_v<MorphismMap<Identity<A>>, Identity<ObjectMap<A>>>&&
            contains<TargetMorphisms, Identity<ObjectMap<A>>>;
    template <class F, class G>
    static constexpr bool preserves_composition = [] {
        // False also covers pairs the law does not speak of, so genuine_of tests membership and
        // composability itself before it relies on the negation.
        if constexpr (!contains<SourceMorphisms, F> || !contains<SourceMorphisms, G> ||
                      !Composable<F, G>) {
            // Images are composed only after both are known to lie in the target, so this verdict
            // comes out false rather than composing stray types when the morphism law already
            // fails.
            return false;
        } else if constexpr (!maps_morphism<F> || !maps_morphism<G>) {
            return false;
        } else {
            // Goes through image rather than MorphismMap, so a composite that is missing in the
            // source is compared as it stands.
            return std::is_same_v<image<TryCompose<F, G>>,
                                  TryCompose<MorphismMap<F>, MorphismMap<G>>>;
        }
    }();

    static constexpr bool maps_objects = all_of(
        typename Source::objects{}, []<class A>(std::type_identity<A>) { return maps_object<A>; });
    static constexpr bool maps_morphisms =
        all_of(SourceMorphisms{}, []<class M>(std::type_identity<M>) { return maps_morphism<M>; });
    static constexpr bool maps_identities =
        all_of(typename Source::objects{},
               []<class A>(std::type_identity<A>) { return maps_identity<A>; });
    static constexpr bool preserves_all_compositions =
        all_of(Pairs<SourceMorphisms>{}, []<class P>(std::type_identity<P>) {
            return preserves_composition<typename P::first, typename P::second>;
        });

    template <class Failure> static constexpr bool genuine_of(std::type_identity<Failure>)
    {
        return false;
    }
    template <class A>
    static constexpr bool genuine_of(std::type_identity<Tarvelic::ObjectOutside<A>>)
    {
        return contains<typename Source::objects, A> && !maps_object<A>;
    }
    template <class M, class Image, class From, class To>
    static constexpr bool
    genuine_of(std::type_identity<Tarvelic::MorphismOutside<M, Image, From, To>>)
    {
        if constexpr (!contains<SourceMorphisms, M>) {
            return false;
        } else {
            // The evidence must match as well: the recorded image and both expected ends have to
            // be the very types the maps give for M, or the report is refused.
            return !maps_morphism<M> && std::is_same_v<Image, MorphismMap<M>> &&
                   std::is_same_v<From, ObjectMap<typename M::source>> &&
                   std::is_same_v<To, ObjectMap<typename M::target>>;
        }
    }
    template <class A, class Image>
    static constexpr bool genuine_of(std::type_identity<Tarvelic::IdentityNotPreserved<A, Image>>)
    {
        return contains<typename Source::objects, A> && !maps_identity<A> &&
               std::is_same_v<Image, MorphismMap<Identity<A>>>;
    }
    template <class F, class G, class Left, class Right>
    static constexpr bool
    genuine_of(std::type_identity<Tarvelic::CompositionNotPreserved<F, G, Left, Right>>)
    {
        if constexpr (!contains<SourceMorphisms, F> || !contains<SourceMorphisms, G> ||
                      !Composable<F, G>) {
            return false;
        } else {
            // Left is the image of the composite and Right the composite of the images; swapping
            // them makes the report false unless the two are the same type.
            return !preserves_composition<F, G> && std::is_same_v<Left, image<TryCompose<F, G>>> &&
                   std::is_same_v<Right, TryCompose<MorphismMap<F>, MorphismMap<G>>>;
        }
    }

    // The laws in order, each presupposing those before it that it needs: the morphisms the
    // objects, the identities and the compositions both of those.
    static constexpr bool verdicts[] = {maps_objects, maps_morphisms, maps_identities,
                                        preserves_all_compositions};
    // Each entry counts how many laws from the start of verdicts come first. The last is 2 rather
    // than 3, so compositions are still judged on their own where the identities fail.
    static constexpr int presupposed_by[] = {0, 1, 2, 2};
    // The fallback -1 equals no index into verdicts, so an unrelated failure type is never
    // accepted for any law.
    template <class Failure> static constexpr int law_of(std::type_identity<Failure>) { return -1; }
    template <class A> static constexpr int law_of(std::type_identity<Tarvelic::ObjectOutside<A>>)
    {
        return 0;
    }
    template <class M, class I, class From, class To>
    static constexpr int law_of(std::type_identity<Tarvelic::MorphismOutside<M, I, From, To>>)
    {
        return 1;
    }
    template <class A, class Image>
    static constexpr int law_of(std::type_identity<Tarvelic::IdentityNotPreserved<A, Image>>)
    {
        return 2;
    }
    template <class F, class G, class L, class R>
    static constexpr int law_of(std::type_identity<Tarvelic::CompositionNotPreserved<F, G, L, R>>)
    {
        return 3;
    }

    // Failure is what law Law (an index into verdicts) finds, given the verdict of both
    // categories, the source's failure first, then the target's, and of the laws it presupposes.
    template <int Law, class Failure> static constexpr bool names()
    {
        // A broken source is settled before the target is looked at, so with both invalid only the
        // source's failure is accepted. The false and the lambda passed on are never consulted, as
        // the category's own failure decides these branches.
        if constexpr (!LawsOf<Source>::valid) {
            return names_with_category<Source, false, Failure>([](auto) { return false; });
        } else if constexpr (!LawsOf<Target>::valid) {
            return names_with_category<Target, false, Failure>([](auto) { return false; });
        } else {
            // The lambdas wrap overload sets, which cannot be passed as a single argument; the
            // overload is then chosen for each failure type inside the call.
            return names_presupposing<Law, Failure>(
                verdicts, presupposed_by, [](auto failure) { return genuine_of(failure); },
                [](auto failure) { return law_of(failure); });
        }
    }
};

// Tests the structure that W proposes, a terminal object, products, exponentials, evaluation and
// currying, against the hom-sets of C. The aliases merely fetch W's answers, so each property
// checks that they are listed objects or morphisms with the right ends before counting mediating
// morphisms.
template <class C, class W> struct ClosedLaws {
    using Objects = typename C::objects;
    using Morphisms = typename C::morphisms;
    template <class A, class B> using hom = Hom<Morphisms, A, B>;
    template <class A, class B> using product = typename W::template product<A, B>;
    template <class A, class B> using first = typename W::template first<A, B>;
    template <class A, class B> using second = typename W::template second<A, B>;
    template <class A, class B> using exponential = typename W::template exponential<A, B>;
    template <class A, class B> using eval = typename W::template evaluation<A, B>;
    template <class X, class A, class B, class F>
    using curry = typename W::template curry<X, A, B, F>;
    template <class X, class A, class B, class G>
    using uncurry = typename W::template uncurry<X, A, B, G>;
    template <class X> static constexpr bool object = contains<Objects, X>;

    // Covers ordered pairs, those with A equal to B included: 3 objects give 9 calls. The
    // predicate receives type_identity values, so it names A and B as template parameters of its
    // call.
    template <class Predicate> static constexpr bool for_all_pairs(Predicate holds)
    {
        return all_of(Objects{}, [holds]<class A>(std::type_identity<A>) {
            return all_of(Objects{}, [holds]<class B>(std::type_identity<B>) {
                return holds(std::type_identity<A>{}, std::type_identity<B>{});
            });
        });
    }

    using T = typename W::terminal_object;
    // Exactly one morphism into T is wanted, so an X with none fails just as one with two does.
    template <class X> static constexpr bool reaches_once = hom<X, T>::size == 1;
    static constexpr bool terminal =
        object<T> &&
        all_of(Objects{}, []<class X>(std::type_identity<X>) { return reaches_once<X>; });

    // The projections of X x A, where it is an object.
    template <class X, class A>
    static constexpr bool projects = between<first<X, A>, Morphisms, product<X, A>, X>&&
        between<second<X, A>, Morphisms, product<X, A>, A>;

    // h: X -> A x B with h then first = F and h then second = G: exactly one, for F and G.
    template <class A, class B, class X, class F, class G>
    static constexpr bool
        mediates_once = count_if(hom<X, product<A, B>>{}, []<class H>(std::type_identity<H>) {
                            // Both equations must hold for the same H; the count then covers
                            // existence and uniqueness at once, with 0 meaning no mediator and 2
                            // or more meaning an ambiguous one.
                            return std::is_same_v<TryCompose<H, first<A, B>>, F> &&
                                   std::is_same_v<TryCompose<H, second<A, B>>, G>;
                        }) == 1;
    // Tries each F with each G: hom-sets of 2 and 3 morphisms give 6 cones. If either hom-set is
    // empty there is no cone and the property holds for this X.
    template <class A, class B, class X>
    static constexpr bool product_at = all_of(hom<X, A>{}, []<class F>(std::type_identity<F>) {
        return all_of(hom<X, B>{},
                      []<class G>(std::type_identity<G>) { return mediates_once<A, B, X, F, G>; });
    });
    template <class A, class B>
    static constexpr bool is_product = [] {
        // Without the object or its projections no cone can be tested, so the search over X is
        // entered only once both are in place.
        if constexpr (!object<product<A, B>> || !projects<A, B>) {
            return false;
        } else {
            return all_of(Objects{},
                          []<class X>(std::type_identity<X>) { return product_at<A, B, X>; });
        }
    }();
    static constexpr bool products =
        for_all_pairs([]<class A, class B>(std::type_identity<A>, std::type_identity<B>) {
            return is_product<A, B>;
        });

    // The evaluation on its own, and at one pair, where the product B^A x A is presupposed.
    template <class A, class B>
    static constexpr bool evaluates =
        object<exponential<A, B>>&& object<product<exponential<A, B>, A>>&&
            between<eval<A, B>, Morphisms, product<exponential<A, B>, A>, B>;
    template <class A, class B>
    static constexpr bool has_evaluation = [] {
        // Stops before is_product is asked about an exponential that is no object of C.
        if constexpr (!object<exponential<A, B>>) {
            return false;
        } else {
            return is_product<exponential<A, B>, A> && evaluates<A, B>;
        }
    }();
    // Uses evaluates, which does not check that B^A x A is a product; the order of verdicts puts
    // products before this property.
    static constexpr bool evaluation =
        for_all_pairs([]<class A, class B>(std::type_identity<A>, std::type_identity<B>) {
            return evaluates<A, B>;
        });

    // g x id_A: the one h: X x A -> E x A with h then first = first then g and h then second =
    // second.
    template <class X, class A, class E, class G> struct IsTimesIdentity {
        // H must act as G on the first factor and leave the second factor alone, both expressed
        // through W's projections.
        template <class H> constexpr bool operator()(std::type_identity<H>) const
        {
            return std::is_same_v<TryCompose<H, first<E, A>>, TryCompose<first<X, A>, G>> &&
                   std::is_same_v<TryCompose<H, second<E, A>>, second<X, A>>;
        }
    };
    // The universal property of E x A leaves exactly one H that passes the filter, so this alias
    // stands for g x id_A only where that product has been established.
    template <class X, class A, class E, class G>
    using times_identity =
        Tarvelic::Sole<decltype(Tarvelic::filter(hom<product<X, A>, product<E, A>>{},
                                                 IsTimesIdentity<X, A, E, G>{})),
                       product<X, A>, product<E, A>>;
    template <class A, class B, class X>
    static constexpr bool
        exponential_at = all_of(hom<product<X, A>, B>{}, []<class F>(std::type_identity<F>) {
            using E = exponential<A, B>;
            // Counts the G: X -> E whose product with id_A, followed by the evaluation, is F.
            // Exactly one makes G the transpose of F; 0 or 2 fails the exponential at this X.
            return count_if(hom<X, E>{}, []<class G>(std::type_identity<G>) {
                       return std::is_same_v<TryCompose<times_identity<X, A, E, G>, eval<A, B>>, F>;
                   }) == 1;
        });
    // The exponential on its own, every X x A a product; at one pair, with those products and
    // the evaluation presupposed.
    template <class A, class B>
    static constexpr bool universal = all_of(Objects{}, []<class X>(std::type_identity<X>) {
        return exponential_at<A, B, X>;
    });
    template <class A, class B>
    static constexpr bool is_exponential = [] {
        // The standalone check needs every X x A to be a product, and this includes B^A x A once
        // evaluates has shown B^A to be an object. It then leaves the transposes to universal.
        if constexpr (!all_of(Objects{},
                              []<class X>(std::type_identity<X>) { return is_product<X, A>; })) {
            return false;
        } else if constexpr (!evaluates<A, B>) {
            return false;
        } else {
            return universal<A, B>;
        }
    }();
    static constexpr bool exponentials = [] {
        // All verdicts are computed together, so this one has to give an answer even where an
        // earlier property fails: it is false then, and universal is not instantiated.
        if constexpr (!products || !evaluation) {
            return false;
        } else {
            return for_all_pairs(
                []<class A, class B>(std::type_identity<A>, std::type_identity<B>) {
                    return universal<A, B>;
                });
        }
    }();

    // F: X x A -> B comes back from curry then uncurry within the hom-sets, and G: X -> B^A
    // from uncurry then curry.
    template <class X, class A, class B, class F>
    static constexpr bool curry_returns =
        between<curry<X, A, B, F>, Morphisms, X, exponential<A, B>>&&
            std::is_same_v<uncurry<X, A, B, curry<X, A, B, F>>, F>;
    template <class X, class A, class B, class G>
    static constexpr bool uncurry_returns =
        between<uncurry<X, A, B, G>, Morphisms, product<X, A>, B>&&
            std::is_same_v<curry<X, A, B, uncurry<X, A, B, G>>, G>;
    // Both directions are needed. With one F: X x A -> B but two G: X -> B^A, F can return from
    // curry then uncurry, while both G uncurry to F and curry back to the same morphism, so one of
    // them is lost.
    static constexpr bool curry_uncurry = all_of(Objects{}, []<class X>(std::type_identity<X>) {
        return for_all_pairs([]<class A, class B>(std::type_identity<A>, std::type_identity<B>) {
            return all_of(
                       hom<product<X, A>, B>{},
                       []<class F>(std::type_identity<F>) { return curry_returns<X, A, B, F>; }) &&
                   all_of(hom<X, exponential<A, B>>{}, []<class G>(std::type_identity<G>) {
                       return uncurry_returns<X, A, B, G>;
                   });
        });
    });

    template <class Failure> static constexpr bool genuine_of(std::type_identity<Failure>)
    {
        return false;
    }
    template <class X>
    static constexpr bool genuine_of(std::type_identity<Tarvelic::NotAnObject<X>>)
    {
        return !object<X>;
    }
    template <class A, class B, class P>
    static constexpr bool genuine_of(std::type_identity<Tarvelic::NoProductObject<A, B, P>>)
    {
        return object<A> && object<B> && std::is_same_v<P, product<A, B>> && !object<P>;
    }
    template <class A, class B, class M, class From, class To>
    static constexpr bool
    genuine_of(std::type_identity<Tarvelic::NotAProjection<A, B, M, From, To>>)
    {
        // M may be either projection, but To has to belong to the same one: first goes with A and
        // second with B. The report is genuine when that morphism is not listed between those
        // ends.
        return object<A> && object<B> && std::is_same_v<From, product<A, B>> &&
               ((std::is_same_v<M, first<A, B>> && std::is_same_v<To, A>) ||
                (std::is_same_v<M, second<A, B>> && std::is_same_v<To, B>)) &&
               !between<M, Morphisms, From, To>;
    }
    template <class X, std::size_t Count>
    static constexpr bool genuine_of(std::type_identity<Tarvelic::NotTerminal<X, Count>>)
    {
        // The reported count has to be the real size of the hom-set, so a report of 0 is refused
        // where 2 morphisms reach T.
        return object<X> && !reaches_once<X> && hom<X, T>::size == Count;
    }
    // H mediates for F and G, or is void where Count is none.
    template <class A, class B, class X, class F, class G, std::size_t Count, class H>
    static constexpr bool
    genuine_of(std::type_identity<Tarvelic::NotAProduct<A, B, X, F, G, Count, H>>)
    {
        // Requires F and G to form a real cone over an existing product object with proper
        // projections. A missing object or projection has failure kinds of its own and is not
        // accepted as a wrong number of mediators.
        if constexpr (!object<X> || !object<A> || !object<B> || !object<product<A, B>> ||
                      !projects<A, B> || !contains<hom<X, A>, F> || !contains<hom<X, B>, G>) {
            return false;
        } else {
            constexpr std::size_t found =
                count_if(hom<X, product<A, B>>{}, []<class K>(std::type_identity<K>) {
                    return std::is_same_v<TryCompose<K, first<A, B>>, F> &&
                           std::is_same_v<TryCompose<K, second<A, B>>, G>;
                });
            // With a count of 0 there is no witness, so H must be void. Otherwise H must itself
            // mediate and Count must equal the number found and exceed 1: two mediators reported
            // as 2 with one of them as H pass, and a count of 1 never does.
            if constexpr (Count == 0) {
                return found == 0 && std::is_void_v<H>;
            } else if constexpr (!contains<hom<X, product<A, B>>, H>) {
                return false;
            } else {
                return Count > 1 && found == Count &&
                       std::is_same_v<TryCompose<H, first<A, B>>, F> &&
                       std::is_same_v<TryCompose<H, second<A, B>>, G>;
            }
        }
    }
    template <class A, class B, class E, class Ev>
    static constexpr bool genuine_of(std::type_identity<Tarvelic::NoEvaluation<A, B, E, Ev>>)
    {
        return !evaluates<A, B> && std::is_same_v<E, exponential<A, B>> &&
               std::is_same_v<Ev, eval<A, B>>;
    }
    template <class A, class B, class X, class F, std::size_t Count, class G>
    static constexpr bool
    genuine_of(std::type_identity<Tarvelic::NotAnExponential<A, B, X, F, Count, G>>)
    {
        using E = exponential<A, B>;
        // Beyond the evaluation, X x A and E x A must be products, as times_identity is not
        // determined without them. F has to be a morphism that the exponential is asked to
        // transpose.
        if constexpr (!object<X> || !object<A> || !object<B> || !evaluates<A, B> ||
                      !is_product<X, A> || !is_product<E, A> ||
                      !contains<hom<product<X, A>, B>, F>) {
            return false;
        } else {
            // The same predicate counts the transposes and tests the reported G, so the witness
            // cannot meet a different condition from the one counted.
            constexpr auto reaches = []<class K>(std::type_identity<K>) {
                return std::is_same_v<TryCompose<times_identity<X, A, E, K>, eval<A, B>>, F>;
            };
            constexpr std::size_t found = count_if(hom<X, E>{}, reaches);
            if constexpr (Count == 0) {
                return found == 0 && std::is_void_v<G>;
            } else if constexpr (!contains<hom<X, E>, G>) {
                return false;
            } else {
                return Count > 1 && found == Count && reaches(std::type_identity<G>{});
            }
        }
    }
    template <class X, class A, class B, class F, Tarvelic::CurryWay Way, class Given, class Back>
    static constexpr bool
    genuine_of(std::type_identity<Tarvelic::CurryNotInverse<X, A, B, F, Way, Given, Back>>)
    {
        // The way fixes what F is: a morphism X x A -> B when curry comes first, and X -> B^A when
        // uncurry does. An F from the other hom-set is refused.
        if constexpr (contains<hom<product<X, A>, B>, F> &&
                      Way == Tarvelic::CurryWay::curry_first) {
            // Given is the result of the first step and Back the result of returning from it, so
            // Back is recomputed from Given and both must agree with W.
            return !curry_returns<X, A, B, F> && std::is_same_v<Given, curry<X, A, B, F>> &&
                   std::is_same_v<Back, uncurry<X, A, B, Given>>;
        } else if constexpr (contains<hom<X, exponential<A, B>>, F> &&
                             Way == Tarvelic::CurryWay::uncurry_first) {
            return !uncurry_returns<X, A, B, F> && std::is_same_v<Given, uncurry<X, A, B, F>> &&
                   std::is_same_v<Back, curry<X, A, B, Given>>;
        } else {
            return false;
        }
    }

    // The properties in order, each presupposing all before it.
    static constexpr bool verdicts[] = {terminal, products, evaluation, exponentials,
                                        curry_uncurry};
    // Each entry equals its own index, so all earlier properties come first. If products is the
    // first to fail, a question about exponentials expects Presupposes around a failure whose law
    // is 1.
    static constexpr int presupposed_by[] = {0, 1, 2, 3, 4};
    template <class Failure> static constexpr int law_of(std::type_identity<Failure>) { return -1; }
    template <class X> static constexpr int law_of(std::type_identity<Tarvelic::NotAnObject<X>>)
    {
        return 0;
    }
    template <class X, std::size_t N>
    static constexpr int law_of(std::type_identity<Tarvelic::NotTerminal<X, N>>)
    {
        return 0;
    }
    // Three kinds share index 1, because a missing product object, a wrong projection and a wrong
    // number of mediators each refute the products property.
    template <class A, class B, class P>
    static constexpr int law_of(std::type_identity<Tarvelic::NoProductObject<A, B, P>>)
    {
        return 1;
    }
    template <class A, class B, class M, class From, class To>
    static constexpr int law_of(std::type_identity<Tarvelic::NotAProjection<A, B, M, From, To>>)
    {
        return 1;
    }
    template <class A, class B, class X, class F, class G, std::size_t N, class H>
    static constexpr int law_of(std::type_identity<Tarvelic::NotAProduct<A, B, X, F, G, N, H>>)
    {
        return 1;
    }
    template <class A, class B, class E, class Ev>
    static constexpr int law_of(std::type_identity<Tarvelic::NoEvaluation<A, B, E, Ev>>)
    {
        return 2;
    }
    template <class A, class B, class X, class F, std::size_t N, class G>
    static constexpr int law_of(std::type_identity<Tarvelic::NotAnExponential<A, B, X, F, N, G>>)
    {
        return 3;
    }
    template <class X, class A, class B, class F, Tarvelic::CurryWay Way, class Given, class Back>
    static constexpr int
    law_of(std::type_identity<Tarvelic::CurryNotInverse<X, A, B, F, Way, Given, Back>>)
    {
        return 4;
    }

    // Failure is what property Law (an index into verdicts) finds.
    template <int Law, class Failure> static constexpr bool names()
    {
        // Holds is passed as false even where the property holds, so that a valid C always reaches
        // the callback; names_presupposing then expects Holds by itself from the verdicts.
        return names_with_category<C, false, Failure>([](auto failure) {
            // The callback receives a type_identity value, and its type member gives back the
            // failure type that names_presupposing needs as a template argument.
            return names_presupposing<Law, typename decltype(failure)::type>(
                verdicts, presupposed_by, [](auto inner) { return genuine_of(inner); },
                [](auto inner) { return law_of(inner); });
        });
    }
};

} // namespace Reference
