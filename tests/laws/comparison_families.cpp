// SPDX-License-Identifier: MIT
// The comparison's models from the generated families that the benchmarks measure (codiscrete
// categories, cyclic groups and their functors, lattices), sound and broken: a translation unit
// of their own, so that neither half of the comparison takes the compiler a gigabyte.

#include "tests/laws/comparison_families.hpp"

#include "tests/laws/comparison.hpp"
#include "tests/laws/families.hpp"

#include <type_traits>
#include <utility>
#include <vector>

namespace {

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
              Tarvelic::CurryNotInverse<
                  Object<2>, Object<0>, Object<1>, Families::Arrow<Object<2>, Object<1>>,
                  Tarvelic::CurryWay::curry_first, Families::Arrow<Object<2>, Object<0>>,
                  Families::Arrow<Object<2>, Object<1>>>>);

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

void add_family_models(std::vector<LawComparison::Model>& models)
{
    using namespace LawComparison;
    using Families::LatticeWitness;
    add(models, "codiscrete 1", category_laws<CodiscreteOn<1>>());
    add(models, "codiscrete 2", category_laws<CodiscreteOn<2>>());
    add(models, "codiscrete 3", category_laws<CodiscreteOn<3>>());
    add(models, "codiscrete 4", category_laws<CodiscreteOn<4>>());
    add(models, "codiscrete 3 without 0 -> 1", category_laws<CodiscreteWithout01<3>>());
    add(models, "codiscrete 3, an arrow twice", category_laws<CodiscreteTwice<3>>());
    add(models, "codiscrete 1 closed",
        closed_laws<CodiscreteOn<1>, Families::CodiscreteWitness<Object<0>>>());
    add(models, "codiscrete 3 closed",
        closed_laws<CodiscreteOn<3>, Families::CodiscreteWitness<Object<0>>>());
    add(models, "codiscrete 4 closed",
        closed_laws<CodiscreteOn<4>, Families::CodiscreteWitness<Object<0>>>());
    add(models, "codiscrete 3 without 0 -> 1, closed",
        closed_laws<CodiscreteWithout01<3>, Families::CodiscreteWitness<Object<0>>>());
    add(models, "codiscrete 3, an arrow twice, closed",
        closed_laws<CodiscreteTwice<3>, Families::CodiscreteWitness<Object<0>>>());
    add(models, "codiscrete 3, curry to 0", closed_laws<CodiscreteOn<3>, CurryToFirst>());
    add(models, "codiscrete 3, product B", closed_laws<CodiscreteOn<3>, ProductIsSecond>());
    add(models, "codiscrete 3, curry one past", closed_laws<CodiscreteOn<3>, CurryOnePast<3>>());
    add(models, "codiscrete 3, curry wrong from 2",
        closed_laws<CodiscreteOn<3>, CurryWrongFrom2>());
    add(models, "Boolean 3, empty meet of ab and ac",
        closed_laws<Lattice<boolean3>, EmptyMeetOfAbAc>());
    add(models, "codiscrete 2, second from the other object",
        closed_laws<CodiscreteOn<2>, SecondFromTheOther>());

    add(models, "Z/2", category_laws<Cyclic<2>>());
    add(models, "Z/6", category_laws<Cyclic<6>>());
    add(models, "Z/6 lacking 5", category_laws<CyclicLacking<6>>());
    add(models, "Z/5 doubling", category_laws<DoublingCyclic<5>>());
    add(models, "Z/6 to Z/3",
        functor_laws<Cyclic<6>, Cyclic<3>, Reduce<3>::object, Reduce<3>::morphism>());
    add(models, "Z/6 to Z/4",
        functor_laws<Cyclic<6>, Cyclic<4>, Reduce<4>::object, Reduce<4>::morphism>());
    add(models, "Z/6 to Z/3, shifted",
        functor_laws<Cyclic<6>, Cyclic<3>, Reduce<3>::object, Reduce<3>::shifted>());
    add(models, "Z/6 lacking 5 to Z/3",
        functor_laws<CyclicLacking<6>, Cyclic<3>, Reduce<3>::object, Reduce<3>::morphism>());
    add(models, "Z/6 to Z/3 lacking 2",
        functor_laws<Cyclic<6>, CyclicLacking<3>, Reduce<3>::object, Reduce<3>::morphism>());

    add(models, "chain 3", category_laws<Lattice<chain3>>());
    add(models, "chain 3 closed", closed_laws<Lattice<chain3>, LatticeWitness<chain3>>());
    add(models, "Boolean 2", category_laws<Lattice<boolean2>>());
    add(models, "Boolean 2 closed", closed_laws<Lattice<boolean2>, LatticeWitness<boolean2>>());
    add(models, "Boolean 2, meet as implication",
        closed_laws<Lattice<boolean2>, MeetAsImplication<boolean2>>());
    add(models, "Boolean 2, top as meet", closed_laws<Lattice<boolean2>, TopAsMeet<boolean2>>());
    add(models, "pentagon", category_laws<Lattice<pentagon>>());
    add(models, "pentagon closed", closed_laws<Lattice<pentagon>, LatticeWitness<pentagon>>());
    add(models, "diamond", category_laws<Lattice<diamond>>());
    add(models, "diamond closed", closed_laws<Lattice<diamond>, LatticeWitness<diamond>>());
}
