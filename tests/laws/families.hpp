// SPDX-License-Identifier: MIT
#pragma once

// The families of categories that the compile-time benchmark measures and the comparison test
// checks, as a user of the category library would write them; bench/generate.sh lists their
// objects and morphisms for the benchmark.
// - Codiscrete categories and finite lattices are thin: a morphism is its two ends.
// - The cyclic group Z/N is one object, Point<N>, with a turn by K for each K; a turn by M*K goes
//   to Z/M by reduction.
// - A lattice, given by its order, has meets as products and, where it is a Heyting algebra, the
//   implication as exponential. Where some implication has no greatest candidate the witness
//   names the top, and the exponential law fails.

#include "category/by_ends.hpp"
#include "category/morphism.hpp"

#include <type_traits>

namespace Families {

using Tarvelic::Identity;

template <class From, class To> struct Arrow {
    using source = From;
    using target = To;
};

template <class From, class To> using Between = Tarvelic::MorphismByEnds<Arrow, From, To>;

using ByEnds = Tarvelic::CompositionByEnds<Arrow>;

template <int K> struct Object {
    static constexpr int value = K;
    using composition = ByEnds;
};

// Any object of a codiscrete category stands for every product and exponential.
template <class Terminal> struct CodiscreteWitness {
    using terminal_object = Terminal;
    template <class A, class B> using product = A;
    template <class A, class B> using first = Identity<A>;
    template <class A, class B> using second = Between<A, B>;
    template <class A, class B> using exponential = B;
    template <class A, class B> using evaluation = Identity<B>;
    template <class X, class A, class B, class F> using curry = Between<X, B>;
    template <class X, class A, class B, class G> using uncurry = Between<X, B>;
};

template <int N> struct Point;

template <int N, int K> struct Turn {
    using source = Point<N>;
    using target = Point<N>;
};

template <class M> constexpr int turn_of = 0;
template <int N, int K> constexpr int turn_of<Turn<N, K>> = K;

template <int N, int K>
using TurnBy = std::conditional_t<K % N == 0, Identity<Point<N>>, Turn<N, K % N>>;

template <int N> struct Addition {
    template <class F, class G> using compose = TurnBy<N, turn_of<F> + turn_of<G>>;
};

template <int N> struct Point {
    using composition = Addition<N>;
};

template <int M> struct Reduction {
    template <class Object> using object = Point<M>;
    template <class F> using morphism = TurnBy<M, turn_of<F>>;
};

// A finite order with `size` elements, leq[a][b] when a <= b.
struct Order {
    int size;
    bool leq[16][16];
};

// Four lattices by their order: a chain of three, the square (the Boolean algebra on two atoms),
// the pentagon N5 and the diamond M3. The first two are Heyting algebras, the last two not.
constexpr Order chain3 = {3, {{true, true, true}, {false, true, true}, {false, false, true}}};
constexpr Order boolean2 = {4,
                            {{true, true, true, true},
                             {false, true, false, true},
                             {false, false, true, true},
                             {false, false, false, true}}};
constexpr Order pentagon = {5,
                            {{true, true, true, true, true},
                             {false, true, true, false, true},
                             {false, false, true, false, true},
                             {false, false, false, true, true},
                             {false, false, false, false, true}}};
constexpr Order diamond = {5,
                           {{true, true, true, true, true},
                            {false, true, false, false, true},
                            {false, false, true, false, true},
                            {false, false, false, true, true},
                            {false, false, false, false, true}}};

// The meet, the top and the candidate implication of a lattice, each worked out once into a table.
template <const Order& L> struct Lattice {
    static constexpr int find_meet(int a, int b)
    {
        int best = -1;
        for (int c = 0; c < L.size; ++c) {
            if (L.leq[c][a] && L.leq[c][b] && (best < 0 || L.leq[best][c])) {
                best = c;
            }
        }
        return best;
    }
    struct Table {
        int at[16][16];
    };
    static constexpr Table meets = [] {
        Table t{};
        for (int a = 0; a < L.size; ++a) {
            for (int b = 0; b < L.size; ++b) {
                t.at[a][b] = find_meet(a, b);
            }
        }
        return t;
    }();
    static constexpr int meet(int a, int b) { return meets.at[a][b]; }
    static constexpr int top()
    {
        int best = 0;
        for (int c = 0; c < L.size; ++c) {
            best = L.leq[best][c] ? c : best;
        }
        return best;
    }
    // The greatest x with x meet a <= b; the top where there is no greatest.
    static constexpr int find_implication(int a, int b)
    {
        for (int x = 0; x < L.size; ++x) {
            bool greatest = L.leq[meet(x, a)][b];
            for (int y = 0; y < L.size && greatest; ++y) {
                greatest = !L.leq[meet(y, a)][b] || L.leq[y][x];
            }
            if (greatest) {
                return x;
            }
        }
        return top();
    }
    static constexpr Table implications = [] {
        Table t{};
        for (int a = 0; a < L.size; ++a) {
            for (int b = 0; b < L.size; ++b) {
                t.at[a][b] = find_implication(a, b);
            }
        }
        return t;
    }();
    static constexpr int implies(int a, int b) { return implications.at[a][b]; }
};

template <const Order& L> struct LatticeWitness {
    using Ops = Lattice<L>;
    using terminal_object = Object<Ops::top()>;
    template <class A, class B> using product = Object<Ops::meet(A::value, B::value)>;
    template <class A, class B> using first = Between<product<A, B>, A>;
    template <class A, class B> using second = Between<product<A, B>, B>;
    template <class A, class B> using exponential = Object<Ops::implies(A::value, B::value)>;
    template <class A, class B> using evaluation = Between<product<exponential<A, B>, A>, B>;
    template <class X, class A, class B, class F> using curry = Between<X, exponential<A, B>>;
    template <class X, class A, class B, class G> using uncurry = Between<product<X, A>, B>;
};

} // namespace Families
