// SPDX-License-Identifier: MIT
// Every failure that the library names on its tables is what the type-level walk finds: on every
// category, functor and witness of the law tests, on the built-in model, and on small members of
// the families that the benchmarks measure, sound and broken. The verdicts are computed at
// compile time; a disagreement fails here, naming the model and the law.

#include "quantum/quantum_model.hpp"
#include "tests/laws/comparison.hpp"
#include "tests/laws/families.hpp"
#include "tests/laws/law_models.hpp"

#include <gtest/gtest.h>

#include <cctype>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using namespace LawModels;
using Families::Object;
using Tarvelic::Concat;
using Tarvelic::TypeList;

// Objects 0 to N - 1, and the arrows a -> b for a != b with Related(a, b).
template <int N> struct Generated {
    template <int... Is>
    static auto objects(std::integer_sequence<int, Is...>) -> TypeList<Object<Is>...>;
    template <template <int, int> class Related, int... Is>
    static auto arrows(std::integer_sequence<int, Is...>)
        -> Concat<std::conditional_t<Is / N != Is % N && Related<Is / N, Is % N>::value,
                                     TypeList<Families::Arrow<Object<Is / N>, Object<Is % N>>>,
                                     TypeList<>>...>;
    using Objects = decltype(objects(std::make_integer_sequence<int, N>{}));
    template <template <int, int> class Related>
    using Arrows = decltype(arrows<Related>(std::make_integer_sequence<int, N * N>{}));
};

template <int A, int B> struct Always : std::true_type {
};
// Every arrow but 0 -> 1: composites that are not listed.
template <int A, int B> struct AllBut01 : std::bool_constant<A != 0 || B != 1> {
};

template <int N>
using CodiscreteOn = Tarvelic::Category<typename Generated<N>::Objects,
                                        typename Generated<N>::template Arrows<Always>>;
template <int N>
using CodiscreteWithout01 = Tarvelic::Category<typename Generated<N>::Objects,
                                               typename Generated<N>::template Arrows<AllBut01>>;
// An arrow listed twice: the tables give way to the walks.
template <int N>
using CodiscreteTwice =
    Tarvelic::Category<typename Generated<N>::Objects,
                       Concat<typename Generated<N>::template Arrows<Always>,
                              TypeList<Families::Arrow<Object<0>, Object<N - 1>>>>>;

// A witness whose curry leaves its hom-set, and one that takes the second object for products.
struct CurryToFirst : Families::CodiscreteWitness<Object<0>> {
    template <class X, class A, class B, class F> using curry = Families::Between<X, Object<0>>;
};
// A curry that lands on the morphism listed just after X -> B^A, where there is one, and on
// X -> B^A otherwise; uncurry still brings it back.
template <int N> struct CurryOnePast : Families::CodiscreteWitness<Object<0>> {
    template <class X, class A, class B, class F>
    using curry = Families::Between<X, Object<(B::value + 1 < N ? B::value + 1 : B::value)>>;
};
// A second projection that starts at the other object of two: no mediating morphism composes
// with it, so no exponential is universal.
struct SecondFromTheOther : Families::CodiscreteWitness<Object<0>> {
    template <class A, class B> using second = Families::Between<Object<1 - A::value>, B>;
};
struct ProductIsSecond : Families::CodiscreteWitness<Object<0>> {
    template <class A, class B> using product = B;
};

// Z/N and some of its variants: a rule that is not associative (f then g is 2f + g), and a list
// that lacks the turn by N - 1, so that composites fall outside it.
template <int N, int... Ks>
using CyclicOn =
    Tarvelic::Category<TypeList<Families::Point<N>>, TypeList<Families::Turn<N, Ks>...>>;
template <int N, int... Ks>
auto cyclic(std::integer_sequence<int, Ks...>) -> CyclicOn<N, (Ks + 1)...>;
template <int N> using Cyclic = decltype(cyclic<N>(std::make_integer_sequence<int, N - 1>{}));
template <int N>
using CyclicLacking = decltype(cyclic<N>(std::make_integer_sequence<int, N - 2>{}));

template <int N> struct Doubling;
template <int N, int K> struct DoublingTurn {
    using source = Doubling<N>;
    using target = Doubling<N>;
};
template <class M> constexpr int doubling_of = 0;
template <int N, int K> constexpr int doubling_of<DoublingTurn<N, K>> = K;
template <int N, int K>
using DoublingBy =
    std::conditional_t<K % N == 0, Tarvelic::Identity<Doubling<N>>, DoublingTurn<N, K % N>>;
template <int N> struct Doubling {
    struct composition {
        template <class F, class G>
        using compose = DoublingBy<N, 2 * doubling_of<F> + doubling_of<G>>;
    };
};
template <int N, int... Ks>
auto doubling(std::integer_sequence<int, Ks...>)
    -> Tarvelic::Category<TypeList<Doubling<N>>, TypeList<DoublingTurn<N, Ks + 1>...>>;
template <int N>
using DoublingCyclic = decltype(doubling<N>(std::make_integer_sequence<int, N - 1>{}));

// Reduction by a number that divides N is a functor; by one that does not, it breaks
// composition; a turn sent one step further breaks identities and composition.
template <int M> struct Reduce {
    template <class O> using object = Families::Point<M>;
    template <class F> using morphism = Families::TurnBy<M, Families::turn_of<F>>;
    template <class F> using shifted = Families::TurnBy<M, Families::turn_of<F> + 1>;
};

// Lattices by their order, with the meet and the implication as witness; and witnesses that
// take the meet for the implication or the join for the meet.
using Families::boolean2;
using Families::chain3;
using Families::diamond;
using Families::pentagon;

template <const Families::Order& L> struct Below {
    template <int A, int B> struct Holds : std::bool_constant<L.leq[A][B]>{};
};
template <const Families::Order& L>
using Lattice =
    Tarvelic::Category<typename Generated<L.size>::Objects,
                       typename Generated<L.size>::template Arrows<Below<L>::template Holds>>;

template <const Families::Order& L> struct MeetAsImplication : Families::LatticeWitness<L> {
    template <class A, class B>
    using exponential = typename Families::LatticeWitness<L>::template product<A, B>;
};
template <const Families::Order& L> struct TopAsMeet : Families::LatticeWitness<L> {
    template <class A, class B> using product = Object<Families::Lattice<L>::top()>;
};

// The subsets of three atoms, and a witness whose product of {a, b} and {a, c} is the empty set
// where the meet is {a}: the pair fails at X = {a}, which is neither of them.
constexpr Families::Order boolean3 = {8,
                                      {{true, true, true, true, true, true, true, true},
                                       {false, true, false, true, false, true, false, true},
                                       {false, false, true, true, false, false, true, true},
                                       {false, false, false, true, false, false, false, true},
                                       {false, false, false, false, true, true, true, true},
                                       {false, false, false, false, false, true, false, true},
                                       {false, false, false, false, false, false, true, true},
                                       {false, false, false, false, false, false, false, true}}};
struct EmptyMeetOfAbAc : Families::LatticeWitness<boolean3> {
    template <class A, class B>
    using product =
        std::conditional_t<A::value == 3 && B::value == 5, Object<0>,
                           typename Families::LatticeWitness<boolean3>::template product<A, B>>;
    template <class A, class B> using first = Families::Between<product<A, B>, A>;
    template <class A, class B> using second = Families::Between<product<A, B>, B>;
};

// A curry that is right on every hom-set but those from object 2, where it lands on 2 -> 0.
struct CurryWrongFrom2 : Families::CodiscreteWitness<Object<0>> {
    template <class X, class A, class B, class F>
    using curry = Families::Between<X, std::conditional_t<X::value == 2, Object<0>, B>>;
};

template <class Table, char Name> struct TableObject {
    using composition = Table;
};

// The category of the list's arrows over the objects at their ends.
template <class Arrows> struct EndsOfArrows;
template <class... Ms> struct EndsOfArrows<TypeList<Ms...>> {
    using type =
        Tarvelic::detail::Distinct<TypeList<typename Ms::source..., typename Ms::target...>>;
};
template <class Arrows>
using OverEnds = Tarvelic::Category<typename EndsOfArrows<Arrows>::type, Arrows>;

// Composites with the wrong ends, on a list without identities: f: A -> B, g: B -> C, h: C -> D
// and a loop k on D, with f then g = f and g then h = k. Only (f, g, h) fails, where both sides
// are NoComposites: of f and h, and of f and k.
// Objects that compose by the table of their list, named by a letter.
template <class Table, char Name> struct TableObject;

template <char Name> struct WrongEndsTable;
template <char Name> using WrongObject = TableObject<WrongEndsTable<'w'>, Name>;
using WrongF = Arrow<WrongObject<'a'>, WrongObject<'b'>>;
using WrongG = Arrow<WrongObject<'b'>, WrongObject<'c'>>;
using WrongH = Arrow<WrongObject<'c'>, WrongObject<'d'>>;
using WrongK = Arrow<WrongObject<'d'>, WrongObject<'d'>>;
template <char Name>
struct WrongEndsTable
    : TableComposition<Entry<WrongF, WrongG, WrongF>, Entry<WrongG, WrongH, WrongK>,
                       Entry<WrongH, WrongK, WrongH>, Entry<WrongK, WrongK, WrongK>> {
};
using WrongEnds = TypeList<WrongF, WrongG, WrongH, WrongK>;

// Composites with the wrong ends that are parallel: f: A -> B, g: B -> C, h: C -> D, n: B -> D
// and q: A -> D, listed first, with f then g = q, f then n = q and g then h = n. Then q then h has
// no composite, while f then n is q: not associative.
template <char Name> struct ParallelTable;
template <char Name> using ParallelObject = TableObject<ParallelTable<'p'>, Name>;
using ParallelF = Arrow<ParallelObject<'a'>, ParallelObject<'b'>>;
using ParallelG = Arrow<ParallelObject<'b'>, ParallelObject<'c'>>;
using ParallelH = Arrow<ParallelObject<'c'>, ParallelObject<'d'>>;
using ParallelN = Arrow<ParallelObject<'b'>, ParallelObject<'d'>>;
using ParallelQ = Arrow<ParallelObject<'a'>, ParallelObject<'d'>>;
template <char Name>
struct ParallelTable : TableComposition<Entry<ParallelF, ParallelG, ParallelQ>,
                                        Entry<ParallelF, ParallelN, ParallelQ>,
                                        Entry<ParallelG, ParallelH, ParallelN>> {
};
using WrongParallel = TypeList<ParallelQ, ParallelF, ParallelG, ParallelH, ParallelN>;

// Composites with the wrong ends, all listed: f: B -> A, g: A -> C and a loop k on A, with f then
// g = k and k then g = f. The triples with f or g in the middle hold, as there are none; only
// (f, k, g) fails, where f then f has no composite. So the middles that hold are not closed under
// composition, and checking those of a generating set does not suffice.
template <char Name> struct LoopTable;
template <char Name> using LoopObject = TableObject<LoopTable<'l'>, Name>;
using LoopF = Arrow<LoopObject<'b'>, LoopObject<'a'>>;
using LoopG = Arrow<LoopObject<'a'>, LoopObject<'c'>>;
using LoopK = Arrow<LoopObject<'a'>, LoopObject<'a'>>;
template <char Name>
struct LoopTable : TableComposition<Entry<LoopF, LoopG, LoopK>, Entry<LoopF, LoopK, LoopF>,
                                    Entry<LoopK, LoopG, LoopF>, Entry<LoopK, LoopK, LoopK>> {
};
using WrongLoop = TypeList<LoopF, LoopG, LoopK>;

// One composite with one wrong end, all listed, each side on its own: loops a and c on A and
// b: B -> A, with b then a = c, which starts at A; and loops a and c on B and b: B -> A, with a
// then b = c, which ends at B.
template <bool Source> struct SlipTable;
template <bool Source, char Name> using SlipObject = TableObject<SlipTable<Source>, Name>;
template <bool Source, char Name>
using SlipLoop =
    Named<SlipObject<Source, Source ? 'a' : 'b'>, SlipObject<Source, Source ? 'a' : 'b'>, Name>;
template <bool Source> using SlipB = Named<SlipObject<Source, 'b'>, SlipObject<Source, 'a'>, 'b'>;
template <bool Source, class A = SlipLoop<Source, 'a'>, class B = SlipB<Source>,
          class C = SlipLoop<Source, 'c'>>
using SlipEntries =
    std::conditional_t<Source,
                       TableComposition<Entry<A, A, A>, Entry<A, C, A>, Entry<B, A, C>,
                                        Entry<B, C, B>, Entry<C, A, C>, Entry<C, C, C>>,
                       TableComposition<Entry<A, A, A>, Entry<A, B, C>, Entry<A, C, C>,
                                        Entry<C, A, A>, Entry<C, B, B>, Entry<C, C, C>>>;
template <bool Source> struct SlipTable : SlipEntries<Source> {
};
template <bool Source>
using Slip = TypeList<SlipLoop<Source, 'a'>, SlipB<Source>, SlipLoop<Source, 'c'>>;

// Composites with the wrong ends are not closed; so is one listed composite with a wrong end.
static_assert(std::is_same_v<OverEnds<WrongEnds>::failure, Tarvelic::NotClosed<WrongF, WrongG>>);
static_assert(!OverEnds<WrongParallel>::valid && !OverEnds<WrongLoop>::valid &&
              !OverEnds<Slip<true>>::valid && !OverEnds<Slip<false>>::valid);
static_assert(!Tarvelic::CartesianClosed<CodiscreteOn<3>, CurryOnePast<3>>::curry_uncurry);
static_assert(!Tarvelic::CartesianClosed<CodiscreteOn<2>, SecondFromTheOther>::exponentials);

// Which side, element and pair each failure names, where they differ.
using EmptyMeet = Tarvelic::CartesianClosed<Lattice<boolean3>, EmptyMeetOfAbAc>;
static_assert(
    std::is_same_v<EmptyMeet::failures::products,
                   Tarvelic::NotAProduct<Object<3>, Object<5>, Object<1>,
                                         Families::Arrow<Object<1>, Object<3>>,
                                         Families::Arrow<Object<1>, Object<5>>, 0, void>> &&
    std::is_same_v<EmptyMeet::product_failure_at<Object<3>, Object<5>>,
                   EmptyMeet::failures::products> &&
    EmptyMeet::is_product<Object<5>, Object<3>> && !EmptyMeet::is_product<Object<3>, Object<5>>);
// The meet as implication: 0 => 0 is the top, not 0, so from X = 1 the identity of 0 has no
// transpose into 0.
static_assert(
    std::is_same_v<Tarvelic::CartesianClosed<Lattice<boolean2>,
                                             MeetAsImplication<boolean2>>::failures::exponentials,
                   Tarvelic::NotAnExponential<Object<0>, Object<0>, Object<1>,
                                              Tarvelic::Identity<Object<0>>, 0, void>>);
// The first pair of a functor's composition law is the first, f-major in the order of the list,
// whose second is a generator: reducing Z/6 to Z/4, (5, 1) and not (1, 5), which fails too.
using Z6ToZ4 = Tarvelic::Functor<Cyclic<6>, Cyclic<4>, Reduce<4>::object, Reduce<4>::morphism>;
static_assert(std::is_same_v<Z6ToZ4::composition_failure,
                             Tarvelic::CompositionNotPreserved<
                                 Families::Turn<6, 5>, Families::Turn<6, 1>,
                                 Tarvelic::Identity<Families::Point<4>>, Families::Turn<4, 2>>> &&
              !Z6ToZ4::preserves_composition<Families::Turn<6, 1>, Families::Turn<6, 5>> &&
              Z6ToZ4::preserves_composition<Families::Turn<6, 1>, Families::Turn<6, 1>>);
// Curry right on some hom-sets only: the first triple, X-major, where it is not.
static_assert(std::is_same_v<
              Tarvelic::CartesianClosed<CodiscreteOn<3>, CurryWrongFrom2>::failures::curry_uncurry,
              Tarvelic::CurryNotInverse<Object<2>, Object<0>, Object<1>,
                                        Families::Arrow<Object<2>, Object<1>>>>);

std::vector<LawComparison::Model> all_models()
{
    using namespace LawComparison;
    using Families::LatticeWitness;
    std::vector<Model> rows;
    add(rows, "PointCategory", category_laws<PointCategory>());
    add(rows, "Discrete", category_laws<Discrete>());
    add(rows, "Group2", category_laws<Group2>());
    add(rows, "Retract", category_laws<Retract>());
    add(rows, "Unclosed", category_laws<Unclosed>());
    add(rows, "Skew", category_laws<Skew>());
    add(rows, "StickyCategory", category_laws<StickyCategory>());
    add(rows, "LeftOnlyCategory", category_laws<LeftOnlyCategory>());
    add(rows, "RightOnlyCategory", category_laws<RightOnlyCategory>());
    add(rows, "KeptCategory", category_laws<KeptCategory>());
    add(rows, "Outside", category_laws<Outside>());
    add(rows, "SourceOutside", category_laws<SourceOutside>());
    add(rows, "OpenLoop", category_laws<OpenLoop>());
    add(rows, "Loop with b", category_laws<Category<TypeList<Loop>, TypeList<A, B>>>());
    add(rows, "Checked objects",
        category_laws<Category<TypeList<Checked<false>, Left>, TypeList<>>>());
    add(rows, "Flip twice", category_laws<Category<TypeList<Flipped>, TypeList<Flip, Flip>>>());
    add(rows, "Identity among arrows",
        category_laws<Category<TypeList<Flipped>, TypeList<Identity<Flipped>>>>());
    add(rows, "Codiscrete on P, Q", category_laws<Codiscrete>());
    add(rows, "Flip, identity, flip",
        category_laws<Category<TypeList<Flipped>, TypeList<Flip, Identity<Flipped>, Flip>>>());
    add(rows, "There, Return, id",
        category_laws<Category<TypeList<Away, Back>, TypeList<There, Return, Identity<Away>>>>());
    add(rows, "Checked arrows",
        category_laws<
            Category<TypeList<Left>, TypeList<CheckedArrow<true>, CheckedArrow<false>>>>());
    add(rows, "Left twice", category_laws<Category<TypeList<Left, Left>, TypeList<>>>());
    add(rows, "Wrong ends", category_laws<OverEnds<WrongEnds>>());
    add(rows, "Wrong ends, parallel", category_laws<OverEnds<WrongParallel>>());
    add(rows, "Wrong ends, all listed", category_laws<OverEnds<WrongLoop>>());
    add(rows, "Wrong source, all listed", category_laws<OverEnds<Slip<true>>>());
    add(rows, "Wrong target, all listed", category_laws<OverEnds<Slip<false>>>());
    // e then e is f, which is not listed.
    add(rows, "Skew's e alone", category_laws<Category<TypeList<Skewed>, TypeList<E>>>());
    add(rows, "Right only, between two objects",
        category_laws<Category<TypeList<Before, After>, TypeList<Onward>>>());
    add(rows, "Lopsided, aside",
        category_laws<Category<TypeList<Lopsided, Aside>, TypeList<La, Lb, Lc>>>());

    add(rows, "PointClosed", closed_laws<PointCategory, PointWitness>());
    add(rows, "StrayProjection", closed_laws<PointCategory, StrayProjectionWitness>());
    add(rows, "StrayEvaluation", closed_laws<PointCategory, StrayEvaluationWitness>());
    add(rows, "StrayCurry", closed_laws<PointCategory, StrayCurryWitness>());
    add(rows, "Discrete, Left", closed_laws<Discrete, TerminalWitness<Left>>());
    add(rows, "Group2, Flipped", closed_laws<Group2, TerminalWitness<Flipped>>());
    add(rows, "Retract, Large", closed_laws<Retract, ProductWitness<Large, Retraction>>());
    add(rows, "Retract, Small", closed_laws<Retract, ProductWitness<Small, Identity<Small>>>());
    add(rows, "Retract, exponential Small",
        closed_laws<Retract, ExponentialWitness<Small, Identity<Small>>>());
    add(rows, "Retract, exponential Large",
        closed_laws<Retract, ExponentialWitness<Large, Retraction>>());
    add(rows, "Retract, lopsided", closed_laws<Retract, LopsidedWitness>());
    add(rows, "Outside, Right", closed_laws<Outside, TerminalWitness<Right>>());
    add(rows, "CodiscreteClosed", closed_laws<Codiscrete, CodiscreteWitness>());
    add(rows, "CurryOutsideItsHom", closed_laws<Codiscrete, CurryOutsideItsHom>());
    add(rows, "UncurryOutsideItsHom", closed_laws<Codiscrete, UncurryOutsideItsHom>());
    add(rows, "Flip twice, point witness",
        closed_laws<Category<TypeList<Flipped>, TypeList<Flip, Flip>>, TerminalWitness<Flipped>>());
    add(rows, "FirstToTheSecond", closed_laws<Codiscrete, FirstToTheSecond>());
    add(rows, "Retract, unsplit exponential", closed_laws<Retract, UnsplitExponential>());

    add(rows, "ToLeft", functor_laws<PointCategory, Discrete, ToLeft, IdentityOfLeft>());
    add(rows, "ToStranger",
        functor_laws<PointCategory, Discrete, ToStranger, IdentityOfStranger>());
    add(rows, "ToLeft, stranger identity",
        functor_laws<PointCategory, Discrete, ToLeft, IdentityOfStranger>());
    add(rows, "ToStrangerFunctor",
        functor_laws<PointCategory, Discrete, ToStranger, IdentityOfLeft>());
    add(rows, "SwapFunctor", functor_laws<Codiscrete, Codiscrete, Swap, Swapped>());
    add(rows, "StrayFunctor", functor_laws<Codiscrete, Codiscrete, Same, StrayImage>());
    add(rows, "WrongSourceFunctor", functor_laws<Codiscrete, Codiscrete, Swap, WrongSourceImage>());
    add(rows, "WrongTargetFunctor", functor_laws<Codiscrete, Codiscrete, Swap, WrongTargetImage>());
    add(rows, "IdentityToFlip", functor_laws<PointCategory, Group2, ToFlipped, ToFlip>());
    add(rows, "Group2 to the point",
        functor_laws<Group2, PointCategory, ToPoint, ToPointIdentity>());
    add(rows, "Group2 to itself by the flip", functor_laws<Group2, Group2, Same, ToFlip>());
    add(rows, "OpenLoop to itself", functor_laws<OpenLoop, OpenLoop, Same, SameMorphism>());
    add(rows, "Retract, k to a stray loop",
        functor_laws<Retract, Retract, Same, StrayIdempotent>());
    add(rows, "Left twice to flip twice",
        functor_laws<Category<TypeList<Left, Left>, TypeList<>>,
                     Category<TypeList<Flipped>, TypeList<Flip, Flip>>, ToFlipped, ToFlip>());

    add(rows, "QuantumCategory", category_laws<QuantumCategory>());
    add(rows, "Set01", category_laws<Set01>());
    add(rows, "Measurement",
        functor_laws<QuantumCategory, Set01, MeasureObject, MeasureMorphism>());
    add(rows, "QuantumCCCWitness",
        closed_laws<QuantumCategory, Quantum::CodiscreteWitness<QuantumCategory, Quantum::Zero>>());

    add(rows, "codiscrete 1", category_laws<CodiscreteOn<1>>());
    add(rows, "codiscrete 2", category_laws<CodiscreteOn<2>>());
    add(rows, "codiscrete 3", category_laws<CodiscreteOn<3>>());
    add(rows, "codiscrete 4", category_laws<CodiscreteOn<4>>());
    add(rows, "codiscrete 3 without 0 -> 1", category_laws<CodiscreteWithout01<3>>());
    add(rows, "codiscrete 3, an arrow twice", category_laws<CodiscreteTwice<3>>());
    add(rows, "codiscrete 1 closed",
        closed_laws<CodiscreteOn<1>, Families::CodiscreteWitness<Object<0>>>());
    add(rows, "codiscrete 3 closed",
        closed_laws<CodiscreteOn<3>, Families::CodiscreteWitness<Object<0>>>());
    add(rows, "codiscrete 4 closed",
        closed_laws<CodiscreteOn<4>, Families::CodiscreteWitness<Object<0>>>());
    add(rows, "codiscrete 3 without 0 -> 1, closed",
        closed_laws<CodiscreteWithout01<3>, Families::CodiscreteWitness<Object<0>>>());
    add(rows, "codiscrete 3, an arrow twice, closed",
        closed_laws<CodiscreteTwice<3>, Families::CodiscreteWitness<Object<0>>>());
    add(rows, "codiscrete 3, curry to 0", closed_laws<CodiscreteOn<3>, CurryToFirst>());
    add(rows, "codiscrete 3, product B", closed_laws<CodiscreteOn<3>, ProductIsSecond>());
    add(rows, "codiscrete 3, curry one past", closed_laws<CodiscreteOn<3>, CurryOnePast<3>>());
    add(rows, "codiscrete 3, curry wrong from 2", closed_laws<CodiscreteOn<3>, CurryWrongFrom2>());
    add(rows, "Boolean 3, empty meet of ab and ac",
        closed_laws<Lattice<boolean3>, EmptyMeetOfAbAc>());
    add(rows, "codiscrete 2, second from the other object",
        closed_laws<CodiscreteOn<2>, SecondFromTheOther>());

    add(rows, "Z/2", category_laws<Cyclic<2>>());
    add(rows, "Z/6", category_laws<Cyclic<6>>());
    add(rows, "Z/6 lacking 5", category_laws<CyclicLacking<6>>());
    add(rows, "Z/5 doubling", category_laws<DoublingCyclic<5>>());
    add(rows, "Z/6 to Z/3",
        functor_laws<Cyclic<6>, Cyclic<3>, Reduce<3>::object, Reduce<3>::morphism>());
    add(rows, "Z/6 to Z/4",
        functor_laws<Cyclic<6>, Cyclic<4>, Reduce<4>::object, Reduce<4>::morphism>());
    add(rows, "Z/6 to Z/3, shifted",
        functor_laws<Cyclic<6>, Cyclic<3>, Reduce<3>::object, Reduce<3>::shifted>());
    add(rows, "Z/6 lacking 5 to Z/3",
        functor_laws<CyclicLacking<6>, Cyclic<3>, Reduce<3>::object, Reduce<3>::morphism>());
    add(rows, "Z/6 to Z/3 lacking 2",
        functor_laws<Cyclic<6>, CyclicLacking<3>, Reduce<3>::object, Reduce<3>::morphism>());

    add(rows, "chain 3", category_laws<Lattice<chain3>>());
    add(rows, "chain 3 closed", closed_laws<Lattice<chain3>, LatticeWitness<chain3>>());
    add(rows, "Boolean 2", category_laws<Lattice<boolean2>>());
    add(rows, "Boolean 2 closed", closed_laws<Lattice<boolean2>, LatticeWitness<boolean2>>());
    add(rows, "Boolean 2, meet as implication",
        closed_laws<Lattice<boolean2>, MeetAsImplication<boolean2>>());
    add(rows, "Boolean 2, top as meet", closed_laws<Lattice<boolean2>, TopAsMeet<boolean2>>());
    add(rows, "pentagon", category_laws<Lattice<pentagon>>());
    add(rows, "pentagon closed", closed_laws<Lattice<pentagon>, LatticeWitness<pentagon>>());
    add(rows, "diamond", category_laws<Lattice<diamond>>());
    add(rows, "diamond closed", closed_laws<Lattice<diamond>, LatticeWitness<diamond>>());
    return rows;
}

// One test for each model, named after it, so that one model can be run alone.
class ModelLaws : public testing::TestWithParam<LawComparison::Model> {};

TEST_P(ModelLaws, EveryLawNamesWhatTheTypeLevelWalkFinds)
{
    for (const LawComparison::Verdict& verdict : GetParam().verdicts) {
        EXPECT_TRUE(verdict.agrees)
            << std::string(verdict.law) << ": " << std::string(verdict.failure);
    }
}

// The model's name with every character but letters and digits as '_'.
std::string test_name(const testing::TestParamInfo<LawComparison::Model>& info)
{
    std::string name(info.param.name);
    for (char& c : name) {
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(LawComparison, ModelLaws, testing::ValuesIn(all_models()), test_name);

// The generated families decide what is known of them, so the comparison is not between two
// wrong answers.
static_assert(CodiscreteOn<4>::valid && !CodiscreteWithout01<3>::valid &&
              !CodiscreteTwice<3>::valid);
static_assert(Tarvelic::CartesianClosed<CodiscreteOn<4>,
                                        Families::CodiscreteWitness<Object<0>>>::curry_uncurry);
static_assert(Cyclic<6>::valid && !CyclicLacking<6>::valid && !DoublingCyclic<5>::valid);
static_assert(Tarvelic::failure_is<Tarvelic::NotClosed, CyclicLacking<6>::failure>);
static_assert(Tarvelic::failure_is<Tarvelic::NotNeutral, DoublingCyclic<5>::failure>);
static_assert(
    Tarvelic::Functor<Cyclic<6>, Cyclic<3>, Reduce<3>::object, Reduce<3>::morphism>::valid);
static_assert(
    !Tarvelic::Functor<Cyclic<6>, Cyclic<4>, Reduce<4>::object, Reduce<4>::morphism>::valid);
static_assert(
    Tarvelic::CartesianClosed<Lattice<boolean2>, Families::LatticeWitness<boolean2>>::exponentials);
static_assert(!Tarvelic::CartesianClosed<Lattice<pentagon>,
                                         Families::LatticeWitness<pentagon>>::exponentials);

} // namespace
