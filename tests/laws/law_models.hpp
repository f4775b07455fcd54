// SPDX-License-Identifier: MIT
#pragma once

// The small categories, functors and cartesian closed structures that the law tests assert facts
// of (tests/laws/*.cpp) and that the comparison test holds to the type-level walk: sound ones,
// and for each failure the smallest model that shows it.

#include "category/by_ends.hpp"
#include "category/cartesian_closed.hpp"
#include "category/category.hpp"
#include "category/functor.hpp"
#include "category/morphism.hpp"
#include "category/type_list.hpp"

#include <type_traits>
#include <utility>

namespace LawModels {

using Tarvelic::Category;
using Tarvelic::Identity;
using Tarvelic::TypeList;

template <class C, class Failure>
constexpr bool fails_with = std::is_same_v<typename C::failure, Failure>;

// Facts asserted of many models at once, each model in a class of its own, so that the compiler's
// message names the model that breaks one and, through law_holds, its counterexample.
template <class C> struct IsCategory {
    static_assert(Tarvelic::law_holds<typename C::failure>);
    static constexpr bool value = true;
};
template <class... Cs> constexpr bool are_categories = (IsCategory<Cs>::value && ...);

// C's first failure is Failure.
template <class C, class Failure> struct Case {
    static_assert(std::is_same_v<typename C::failure, Failure>,
                  "the first failure of this Case's model is not the one it names");
    static constexpr bool value = true;
};
template <class... Cases> constexpr bool fail_as = (Cases::value && ...);

// A composite that the table does not give: a morphism, but none of the category's.
template <class F, class G> struct Stray {
    using source = typename F::source;
    using target = typename G::target;
};

template <class F, class G, class Composite> struct Entry {
};

template <class F, class G, class... Entries> struct Lookup {
    using type = Stray<F, G>;
};
template <class F, class G, class Composite, class... Rest>
struct Lookup<F, G, Entry<F, G, Composite>, Rest...> {
    using type = Composite;
};
template <class F, class G, class Other, class... Rest>
struct Lookup<F, G, Other, Rest...> : Lookup<F, G, Rest...> {
};

// Composition by a table of entries for the pairs of arrows; identities are neutral on both sides.
template <class... Entries> struct TableComposition {
    template <class F, class G> struct Rule : Lookup<F, G, Entries...> {
    };
    template <class O, class G> struct Rule<Identity<O>, G> {
        using type = G;
    };
    template <class F, class O> struct Rule<F, Identity<O>> {
        using type = F;
    };
    template <class O> struct Rule<Identity<O>, Identity<O>> {
        using type = Identity<O>;
    };
    template <class F, class G> using compose = typename Rule<F, G>::type;
};

template <class From, class To> struct Arrow {
    using source = From;
    using target = To;
};
// A second arrow between the same two objects, told apart by its name.
template <class From, class To, char Name> struct Named {
    using source = From;
    using target = To;
};

// One object and nothing but its identity: cartesian closed, with the object for everything.
struct Point {
    using composition = TableComposition<>;
};
using PointCategory = Category<TypeList<Point>, TypeList<>>;

// The one object for every object of the structure, and its identity for every morphism.
template <class O> struct OneObjectWitness {
    using terminal_object = O;
    template <class A, class B> using product = O;
    template <class A, class B> using first = Identity<O>;
    template <class A, class B> using second = Identity<O>;
    template <class A, class B> using exponential = O;
    template <class A, class B> using evaluation = Identity<O>;
    template <class X, class A, class B, class F> using curry = Identity<O>;
    template <class X, class A, class B, class G> using uncurry = Identity<O>;
};
using PointWitness = OneObjectWitness<Point>;
using PointClosed = Tarvelic::CartesianClosed<PointCategory, PointWitness>;

// Witnesses that name a morphism the category does not have fail the property it stands in.
struct StrayProjectionWitness : PointWitness {
    template <class A, class B> using first = Arrow<Point, Point>;
};
using StrayProjection = Tarvelic::CartesianClosed<PointCategory, StrayProjectionWitness>;

struct StrayEvaluationWitness : PointWitness {
    template <class A, class B> using evaluation = Arrow<Point, Point>;
};
using StrayEvaluation = Tarvelic::CartesianClosed<PointCategory, StrayEvaluationWitness>;

struct StrayCurryWitness : PointWitness {
    template <class X, class A, class B, class F> using curry = Arrow<Point, Point>;
};
using StrayCurry = Tarvelic::CartesianClosed<PointCategory, StrayCurryWitness>;

template <class Terminal> struct TerminalWitness : PointWitness {
    using terminal_object = Terminal;
};

// The discrete category on two objects: a category, but no object is reached from the other one.
struct Left {
    using composition = TableComposition<>;
};
struct Right {
    using composition = TableComposition<>;
};
using Discrete = Category<TypeList<Left, Right>, TypeList<>>;

// One arrow from Left to Right: Right is terminal; Left, with a morphism to each object, is not.
using WalkingArrow = Category<TypeList<Left, Right>, TypeList<Arrow<Left, Right>>>;

// One object and an arrow that is its own inverse: a category whose only object is reached from
// itself twice, so it is no terminal object.
struct Flipped;
using Flip = Arrow<Flipped, Flipped>;
struct Flipped {
    using composition = TableComposition<Entry<Flip, Flip, Identity<Flipped>>>;
};
using Group2 = Category<TypeList<Flipped>, TypeList<Flip>>;

// A retract: T -> P -> T is the identity, P -> T -> P the idempotent k. P with two copies of
// t: P -> T has a morphism to it for every pair of morphisms into T, but from P two of them (id
// and k), so it is no product of T with T; T itself, with identities, is one.
struct Small;
struct Large;
using Retraction = Arrow<Large, Small>;
using Section = Arrow<Small, Large>;
using Idempotent = Arrow<Large, Large>;
using RetractTable = TableComposition<
    Entry<Section, Retraction, Identity<Small>>, Entry<Retraction, Section, Idempotent>,
    Entry<Idempotent, Idempotent, Idempotent>, Entry<Idempotent, Retraction, Retraction>,
    Entry<Section, Idempotent, Section>>;
struct Small {
    using composition = RetractTable;
};
struct Large {
    using composition = RetractTable;
};
using Retract = Category<TypeList<Small, Large>, TypeList<Retraction, Section, Idempotent>>;

template <class P, class Projection> struct ProductWitness : PointWitness {
    template <class A, class B> using product = P;
    template <class A, class B> using first = Projection;
    template <class A, class B> using second = Projection;
};

// Small is terminal, so X x Small is X. As the exponential Small^Small, Small is universal; Large,
// with the retraction as evaluation, is reached from Large by both id and k.
template <class E, class Evaluation> struct ExponentialWitness : PointWitness {
    template <class A, class B> using product = A;
    template <class A, class B> using first = Identity<A>;
    template <class A, class B> using second = Retract::sole<A, B>;
    template <class A, class B> using exponential = E;
    template <class A, class B> using evaluation = Evaluation;
};

// curry then uncurry gives back every f: Small -> B, but uncurry then curry sends k: Large ->
// Large to the identity: not inverse.
template <class X>
using CanonicalToLarge = std::conditional_t<std::is_same_v<X, Small>, Section, Identity<Large>>;
template <class B>
using CanonicalFromSmall = std::conditional_t<std::is_same_v<B, Small>, Identity<Small>, Section>;
struct LopsidedWitness : PointWitness {
    template <class A, class B> using product = Small;
    template <class A, class B> using exponential = Large;
    template <class X, class A, class B, class F> using curry = CanonicalToLarge<X>;
    template <class X, class A, class B, class G> using uncurry = CanonicalFromSmall<B>;
};

// As above, but uncurry sends k out of hom(Small, B), and curry takes it back to k: each undoes
// the other, yet uncurry leaves its hom-set.
using UnlistedLoop = Arrow<Small, Small>;
struct InverseUncurryOutsideItsHom : LopsidedWitness {
    template <class X, class A, class B, class F>
    using curry =
        std::conditional_t<std::is_same_v<F, UnlistedLoop>, Idempotent, CanonicalToLarge<X>>;
    template <class X, class A, class B, class G>
    using uncurry =
        std::conditional_t<std::is_same_v<G, Idempotent>, UnlistedLoop, CanonicalFromSmall<B>>;
};

// The other way round: Large for every product and Small for every exponential, so that hom(Large,
// Large) holds id and k, and hom(X, Small) one morphism. curry sends k, as it does the identity, to
// that one: uncurry then curry is the identity, curry then uncurry is not.
template <class B>
using CanonicalFromLarge =
    std::conditional_t<std::is_same_v<B, Small>, Retraction, Identity<Large>>;
struct CurryForgetsK : PointWitness {
    template <class A, class B> using product = Large;
    template <class A, class B> using exponential = Small;
    template <class X, class A, class B, class F> using curry = Retract::sole<X, Small>;
    template <class X, class A, class B, class G> using uncurry = CanonicalFromLarge<B>;
};

// And curry sending k out of hom(X, Small), uncurry taking it back to k.
struct InverseCurryOutsideItsHom : CurryForgetsK {
    template <class X, class A, class B, class F>
    using curry =
        std::conditional_t<std::is_same_v<F, Idempotent>, UnlistedLoop, Retract::sole<X, Small>>;
    template <class X, class A, class B, class G>
    using uncurry =
        std::conditional_t<std::is_same_v<G, UnlistedLoop>, Idempotent, CanonicalFromLarge<B>>;
};

// f: A -> B and g: B -> A, with no entry for f then g: not closed under composition.
struct Away;
struct Back;
using There = Arrow<Away, Back>;
using Return = Arrow<Back, Away>;
struct Away {
    using composition = TableComposition<Entry<Return, There, Identity<Back>>>;
};
struct Back {
    using composition = TableComposition<Entry<Return, There, Identity<Back>>>;
};
using Unclosed = Category<TypeList<Away, Back>, TypeList<There, Return>>;

// One object, arrows e and f, where e then e is f but e then f is e: closed, yet
// (e then e) then e = f then e = f differs from e then (e then e) = e then f = e.
struct Skewed;
using E = Arrow<Skewed, Skewed>;
using F = Named<Skewed, Skewed, 'f'>;
struct Skewed {
    using composition =
        TableComposition<Entry<E, E, F>, Entry<E, F, E>, Entry<F, E, F>, Entry<F, F, F>>;
};
using Skew = Category<TypeList<Skewed>, TypeList<E, F>>;

// Arrows a, b and c on one object: each then b or c is b, each then a is c, but c then a is b.
// a gives b and c, and of the triples with a in the middle only (c, a, a) fails: (c then a) then
// a = c, c then (a then a) = b. It is the last triple that associativity walks, its first member
// is no generator, and it is named in order, c first. A second object, listed after, puts the
// loops elsewhere in the out-list of their object than in the list of morphisms.
struct Lopsided;
struct Aside {
    using composition = TableComposition<>;
};
using La = Named<Lopsided, Lopsided, 'a'>;
using Lb = Named<Lopsided, Lopsided, 'b'>;
using Lc = Named<Lopsided, Lopsided, 'c'>;
struct Lopsided {
    using composition = TableComposition<Entry<La, La, Lc>, Entry<Lb, La, Lc>, Entry<Lc, La, Lb>,
                                         Entry<La, Lb, Lb>, Entry<Lb, Lb, Lb>, Entry<Lc, Lb, Lb>,
                                         Entry<La, Lc, Lb>, Entry<Lb, Lc, Lb>, Entry<Lc, Lc, Lb>>;
};
using LopsidedCategory = Category<TypeList<Lopsided, Aside>, TypeList<La, Lb, Lc>>;

// The turns of a wheel of N, where turning by 1 twice turns by 3: not associative from (1, 1, 2)
// on, with triples for more than one block of the associativity walk, each of which fails. The
// first block's failure is named.
template <int N> struct Wheel;
template <int N, int K> struct WheelTurn {
    using source = Wheel<N>;
    using target = Wheel<N>;
};
template <class M> constexpr int wheel_turn_of = 0;
template <int N, int K> constexpr int wheel_turn_of<WheelTurn<N, K>> = K;
template <int N, int K>
using WheelTurnBy = std::conditional_t<K % N == 0, Identity<Wheel<N>>, WheelTurn<N, K % N>>;
template <int N> struct Wheel {
    struct composition {
        template <class F1, class G1>
        using compose =
            WheelTurnBy<N, wheel_turn_of<F1> + wheel_turn_of<G1> +
                               (wheel_turn_of<F1> == 1 && wheel_turn_of<G1> == 1 ? 1 : 0)>;
    };
};
template <int N, int... Ks>
auto wheel(std::integer_sequence<int, Ks...>)
    -> Category<TypeList<Wheel<N>>, TypeList<WheelTurn<N, Ks + 1>...>>;
using Wheel40 = decltype(wheel<40>(std::make_integer_sequence<int, 39>{}));
using Wheel80 = decltype(wheel<80>(std::make_integer_sequence<int, 79>{}));

// A rule that gives the arrow for every pair, so that the identity then itself is not the
// identity.
struct Sticky;
using S = Arrow<Sticky, Sticky>;
struct Sticky {
    struct composition {
        template <class F1, class G1> using compose = S;
    };
};
using StickyCategory = Category<TypeList<Sticky>, TypeList<S>>;

// A rule under which identities are neutral on the left only: f then id is no longer f.
struct LeftOnly;
using L = Arrow<LeftOnly, LeftOnly>;
struct LeftOnly {
    struct composition {
        template <class F1, class G1> struct Rule {
            using type = Stray<F1, G1>;
        };
        template <class O, class G1> struct Rule<Identity<O>, G1> {
            using type = G1;
        };
        template <class F1, class G1> using compose = typename Rule<F1, G1>::type;
    };
};
using LeftOnlyCategory = Category<TypeList<LeftOnly>, TypeList<L>>;

// A functor must land on the target's own identities: sending the point to an object that the
// target lacks does not preserve them, even where the images are identities.
struct Stranger {
    using composition = TableComposition<>;
};
template <class Object> using ToLeft = Left;
template <class Object> using ToStranger = Stranger;
template <class M> using IdentityOfLeft = Identity<Left>;
template <class M> using IdentityOfStranger = Identity<Stranger>;

// A morphism whose ends are not objects of the category.
using Outside = Category<TypeList<Left>, TypeList<Arrow<Left, Right>>>;

// An exponential that is no object of the category, though its product with A is one and the
// evaluation is a morphism of the category.
struct ExponentialOutside : PointWitness {
    template <class A, class B> using exponential = Left;
};

// Products, and the products that evaluation starts from, at an object the category lacks, with
// projections and evaluations listed from it. No object has a morphism to it, and none a morphism
// to the other object, so the universal property holds vacuously: only the object fails.
using FromAStranger =
    Category<TypeList<Left, Right>, TypeList<Arrow<Stranger, Left>, Arrow<Stranger, Right>>>;
struct ThroughAStranger : PointWitness {
    template <class A, class B> using product = Stranger;
    template <class A, class B> using first = Arrow<Stranger, A>;
    template <class A, class B> using second = Arrow<Stranger, B>;
    template <class A, class B> using exponential = Left;
    template <class A, class B> using evaluation = Arrow<Stranger, B>;
};
using StrangerClosed = Tarvelic::CartesianClosed<FromAStranger, ThroughAStranger>;

// Each law on its own, failing on one side only.

// An end outside the category at the source only, and at the target only.
using SourceOutside = Category<TypeList<Left>, TypeList<Arrow<Right, Left>>>;

// Identities neutral on the right only: id then f is no longer f.
struct RightOnly;
using R = Arrow<RightOnly, RightOnly>;
struct RightOnly {
    struct composition {
        template <class F1, class G1> struct Rule {
            using type = Stray<F1, G1>;
        };
        template <class F1, class O> struct Rule<F1, Identity<O>> {
            using type = F1;
        };
        template <class F1, class G1> using compose = typename Rule<F1, G1>::type;
    };
};
using RightOnlyCategory = Category<TypeList<RightOnly>, TypeList<R>>;
// The same rule on an arrow between two objects: the identity that is not neutral is that of
// the source, on the left.
struct Before;
struct After;
using Onward = Arrow<Before, After>;
struct Before {
    using composition = RightOnly::composition;
};
struct After {
    using composition = RightOnly::composition;
};
using OnwardCategory = Category<TypeList<Before, After>, TypeList<Onward>>;

// An idempotent with an identity neutral on the left only: every composite is listed but e then
// id, so the category is not closed, though all its other pairs compose.
struct Kept;
using K = Arrow<Kept, Kept>;
struct Kept {
    struct composition {
        template <class F1, class G1> struct Rule {
            using type = K;
        };
        template <class O, class G1> struct Rule<Identity<O>, G1> {
            using type = G1;
        };
        template <class O> struct Rule<K, Identity<O>> {
            using type = Stray<K, Identity<O>>;
        };
        template <class F1, class G1> using compose = typename Rule<F1, G1>::type;
    };
};
using KeptCategory = Category<TypeList<Kept>, TypeList<K>>;

// Associative wherever it is defined, but a then a is b, which is not listed: not closed.
struct Loop;
using A = Arrow<Loop, Loop>;
using B = Named<Loop, Loop, 'b'>;
struct Loop {
    using composition =
        TableComposition<Entry<A, A, B>, Entry<A, B, B>, Entry<B, A, B>, Entry<B, B, B>>;
};
using OpenLoop = Category<TypeList<Loop>, TypeList<A>>;

// Objects and morphisms that state `valid`: one invalid member of either spoils the category,
// and a member that states nothing counts as valid.
template <bool Valid> struct Checked {
    using composition = TableComposition<>;
    static constexpr bool valid = Valid;
};
template <bool Valid> struct CheckedArrow : Arrow<Left, Left> {
    static constexpr bool valid = Valid;
};

// Two objects with exactly one morphism each way, composing by their ends: both are terminal.
template <class From, class To> using Between = Tarvelic::MorphismByEnds<Arrow, From, To>;
using ByEnds = Tarvelic::CompositionByEnds<Arrow>;
struct P {
    using composition = ByEnds;
};
struct Q {
    using composition = ByEnds;
};
using Codiscrete = Category<TypeList<P, Q>, TypeList<Arrow<P, Q>, Arrow<Q, P>>>;

// Either object stands for every product and exponential; the structure morphisms are the one
// morphism between their ends.
struct CodiscreteWitness {
    using terminal_object = P;
    template <class A1, class B1> using product = A1;
    template <class A1, class B1> using first = Identity<A1>;
    template <class A1, class B1> using second = Codiscrete::sole<A1, B1>;
    template <class A1, class B1> using exponential = B1;
    template <class A1, class B1> using evaluation = Identity<B1>;
    template <class X, class A1, class B1, class F1> using curry = Codiscrete::sole<X, B1>;
    template <class X, class A1, class B1, class G1> using uncurry = Codiscrete::sole<X, B1>;
};
using CodiscreteClosed = Tarvelic::CartesianClosed<Codiscrete, CodiscreteWitness>;

// A curry that lands in the category but outside hom(X, B^A), from B to X; uncurry still gives
// back every f, since each hom-set has one member. And the same for an uncurry.
struct CurryOutsideItsHom : CodiscreteWitness {
    template <class X, class A1, class B1, class F1> using curry = Codiscrete::sole<B1, X>;
};
struct UncurryOutsideItsHom : CodiscreteWitness {
    template <class X, class A1, class B1, class G1> using uncurry = Codiscrete::sole<B1, X>;
};

// Structure morphisms with the right ends that the category does not list. Composing by their
// ends, they act as the listed ones would: only their membership tells.
template <class A1, class B1> using UnlistedBetween = Stray<Identity<A1>, Identity<B1>>;
struct UnlistedFirst : CodiscreteWitness {
    template <class A1, class B1> using first = UnlistedBetween<A1, A1>;
};
struct UnlistedSecond : CodiscreteWitness {
    template <class A1, class B1> using second = UnlistedBetween<A1, B1>;
};
struct UnlistedEvaluation : CodiscreteWitness {
    template <class A1, class B1> using evaluation = UnlistedBetween<B1, B1>;
};

// An evaluation right where A is B and from the wrong object elsewhere.
struct EvaluationOnTheDiagonal : CodiscreteWitness {
    template <class A1, class B1> using evaluation = Identity<A1>;
};

// Any object stands for an exponential here, so P can stand for all of them, B^A other than B.
struct ExponentialsAtP : CodiscreteWitness {
    template <class A1, class B1> using exponential = P;
    template <class A1, class B1> using evaluation = Codiscrete::sole<P, B1>;
    template <class X, class A1, class B1, class F1> using curry = Codiscrete::sole<X, P>;
};
using ClosedAtP = Tarvelic::CartesianClosed<Codiscrete, ExponentialsAtP>;

// The witness above, but every member that a question about the pair (P, Q) need not make, nor
// the check that the witness names its members (at P), is a compile error once made: what is
// made for the pair is what the pair costs.
template <class Member> struct Untouched {
    static_assert(!std::is_same_v<Member, Member>, "a question about one pair made a member of "
                                                   "the witness that the pair does not touch");
    using type = Member;
};
template <bool Touched, class Member>
using TouchedOnly =
    typename std::conditional_t<Touched, std::type_identity<Member>, Untouched<Member>>::type;
struct TouchedAtPQ : CodiscreteWitness {
    // X x P for every X, B^A x A among them.
    template <class A1, class B1>
    using product = TouchedOnly<std::is_same_v<B1, P>, CodiscreteWitness::product<A1, B1>>;
    template <class A1, class B1>
    using exponential = TouchedOnly<std::is_same_v<A1, P>, CodiscreteWitness::exponential<A1, B1>>;
    template <class A1, class B1>
    using evaluation = TouchedOnly<std::is_same_v<A1, P>, CodiscreteWitness::evaluation<A1, B1>>;
    template <class X, class A1, class B1, class F1>
    using curry =
        TouchedOnly<std::is_same_v<TypeList<X, A1, B1, F1>, TypeList<P, P, P, Identity<P>>>,
                    CodiscreteWitness::curry<X, A1, B1, F1>>;
    template <class X, class A1, class B1, class G1>
    using uncurry =
        TouchedOnly<std::is_same_v<TypeList<X, A1, B1, G1>, TypeList<P, P, P, Identity<P>>>,
                    CodiscreteWitness::uncurry<X, A1, B1, G1>>;
};
using ClosedAtPQ = Tarvelic::CartesianClosed<Codiscrete, TouchedAtPQ>;

// Functors, law by law.
template <class Object> using Same = Object;
template <class M> using SameMorphism = M;
template <class Object> using ToP = P;
template <class Object> using Swap = std::conditional_t<std::is_same_v<Object, P>, Q, P>;
template <class M> using Swapped = Between<Swap<typename M::source>, Swap<typename M::target>>;
using SwapFunctor = Tarvelic::Functor<Codiscrete, Codiscrete, Swap, Swapped>;

// An object sent outside the target.
using ToStrangerFunctor = Tarvelic::Functor<PointCategory, Discrete, ToStranger, IdentityOfLeft>;

// Morphisms sent between the wrong objects, at the source only or at the target only (swapped,
// Arrow<P, Q> must go to a morphism from Q to P), or to a morphism the target does not have though
// its ends are right.
template <class M>
using StrayImage = std::conditional_t<std::is_same_v<M, Arrow<P, Q>>, UnlistedBetween<P, Q>, M>;
template <class M>
using WrongSourceImage =
    std::conditional_t<std::is_same_v<M, Arrow<P, Q>>, Identity<P>, Swapped<M>>;
template <class M>
using WrongTargetImage =
    std::conditional_t<std::is_same_v<M, Arrow<P, Q>>, Identity<Q>, Swapped<M>>;
using StrayFunctor = Tarvelic::Functor<Codiscrete, Codiscrete, Same, StrayImage>;
using WrongSourceFunctor = Tarvelic::Functor<Codiscrete, Codiscrete, Swap, WrongSourceImage>;
using WrongTargetFunctor = Tarvelic::Functor<Codiscrete, Codiscrete, Swap, WrongTargetImage>;

// A pair that does not compose, or is not the source's, is false and stops nothing.
// Not even for the identity functor, whose images of such a pair have no composite either.
using IdentityFunctor = Tarvelic::Functor<Codiscrete, Codiscrete, Same, SameMorphism>;

// The identity sent to another morphism with the right ends: the flip. It is a morphism of the
// target between the right objects, but neither an identity nor compatible with composition.
template <class Object> using ToFlipped = Flipped;
template <class M> using ToFlip = Flip;
using IdentityToFlip = Tarvelic::Functor<PointCategory, Group2, ToFlipped, ToFlip>;

// Sending the flip of Group2 to the identity of the point is a functor; sending it to itself, with
// the identity sent to the flip, preserves no composition.
template <class Object> using ToPoint = Point;
template <class M> using ToPointIdentity = Identity<Point>;

// Each law of a functor the only one that fails.

// The identity sent to the idempotent k of Retract: every morphism goes to one between the right
// objects, and k then k is k, but k is no identity. And the flip sent to k: identities go to
// identities, but flip then flip is the identity, k then k is not.
template <class Object> using ToLarge = Large;
template <class M> using ToIdempotent = Idempotent;
template <class M>
using FlipToIdempotent = std::conditional_t<std::is_same_v<M, Flip>, Idempotent, Identity<Large>>;
using IdentityToIdempotent = Tarvelic::Functor<PointCategory, Retract, ToLarge, ToIdempotent>;
using FlipToK = Tarvelic::Functor<Group2, Retract, ToLarge, FlipToIdempotent>;

// A source arrow whose ends are none of the source's objects: the source is no category, and
// every law of the functor fails with its failure.
using Detached = Category<TypeList<Left>, TypeList<Arrow<Right, Stranger>>>;
using FromDetached = Tarvelic::Functor<Detached, Discrete, ToLeft, SameMorphism>;

// A target that lists the identity of an object it lacks: an end outside its objects, so it is no
// category, though every image is one of its morphisms.
using ListsAStrangersIdentity = Category<TypeList<Left>, TypeList<Identity<Stranger>>>;
using ToListedStranger =
    Tarvelic::Functor<PointCategory, ListsAStrangersIdentity, ToStranger, IdentityOfStranger>;

// A rule that finds no composite: f then f is no morphism, so there is nothing to map, even for a
// functor that sends everything to one morphism.
struct Unfinished {
    struct composition {
        template <class F1, class G1>
        using compose = Tarvelic::NoSoleMorphism<typename F1::source, typename G1::target>;
    };
};
using Gap = Arrow<Unfinished, Unfinished>;

// Each failing law names its first counterexample: for a functor or a cartesian closed
// structure, the failure of a category first.
using Tarvelic::CartesianClosed;
using Tarvelic::CompositionNotPreserved;
using Tarvelic::CurryNotInverse;
using Tarvelic::CurryWay;
using Tarvelic::EndOutside;
using Tarvelic::Holds;
using Tarvelic::IdentityNotPreserved;
using Tarvelic::MorphismOutside;
using Tarvelic::NoEvaluation;
using Tarvelic::NoProductObject;
using Tarvelic::NotACategory;
using Tarvelic::NotAnExponential;
using Tarvelic::NotAnObject;
using Tarvelic::NotAPair;
using Tarvelic::NotAProduct;
using Tarvelic::NotAProjection;
using Tarvelic::NotTerminal;
using Tarvelic::ObjectOutside;
using Tarvelic::Presupposes;
template <class A, class B> constexpr bool same = std::is_same_v<A, B>;

// A target that lists a morphism or an object twice is no category: the verdict is false, and the
// build goes on.
using IntoFlipTwice =
    Tarvelic::Functor<PointCategory, Category<TypeList<Flipped>, TypeList<Flip, Flip>>, ToFlipped,
                      ToFlip>;
using IntoLeftTwice = Tarvelic::Functor<PointCategory, Category<TypeList<Left, Left>, TypeList<>>,
                                        ToLeft, IdentityOfLeft>;
using FromLeftTwice = Tarvelic::Functor<Category<TypeList<Left, Left>, TypeList<>>, PointCategory,
                                        ToPoint, ToPointIdentity>;
// Source and target both lists with a member twice: the source is named.
using TwiceIntoTwice =
    Tarvelic::Functor<Category<TypeList<Left, Left>, TypeList<>>,
                      Category<TypeList<Flipped>, TypeList<Flip, Flip>>, ToFlipped, ToFlip>;
// k sent to a loop that Retract does not list. k is r then s, no generator of Retract, and the
// first pair that its image spoils has it second: (id, k), not a pair with k first.
template <class M>
using StrayIdempotent =
    std::conditional_t<std::is_same_v<M, Idempotent>, Stray<Idempotent, Idempotent>, M>;
using StrayIdempotentFunctor = Tarvelic::Functor<Retract, Retract, Same, StrayIdempotent>;

// A first projection to B, not A: wrong where A is not B, and named with the ends it must have,
// from A x B to A, and for the exponentials from X x A to X, at X = Q for A = P.
struct FirstToTheSecond : CodiscreteWitness {
    template <class A1, class B1> using first = Identity<B1>;
};
// Large as Small x Small, with the retraction for both projections, and Small as Small^Small:
// id and k both mediate for g x id_Small, so it is no one morphism and reaches no f.
struct UnsplitExponential : ProductWitness<Large, Retraction> {
    template <class A1, class B1> using exponential = Small;
    template <class A1, class B1> using evaluation = Retraction;
};

// Objects numbered K, and the list of the first N of them, for the facts about long lists
// (tests/laws/lists*.cpp).
template <int K> struct Numbered {
    static constexpr int value = K;
    using composition = TableComposition<>;
};
template <int... Ks> auto numbered(std::integer_sequence<int, Ks...>) -> TypeList<Numbered<Ks>...>;
template <int N> using NumberedList = decltype(numbered(std::make_integer_sequence<int, N>{}));

} // namespace LawModels
