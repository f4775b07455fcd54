#pragma once

// The benchmark's reference: the same laws on the same categories, with objects and morphisms as
// plain numbers, composition as a function on them and no types at all. Its compile time is the
// cost of the work itself, the walks over composable pairs and triples and over the hom-sets, so
// the type-level checks are measured as a ratio to it.

#include "bench/category_families.hpp"

#include <array>
#include <cstddef>
#include <utility>

namespace Plain {

// A family gives `objects`, `morphisms`, source(f), target(f), identity(x) and compose(f, g) for
// f and g whose ends meet, each a number.
template <class Family> struct Laws {
    static constexpr int n = Family::objects;
    static constexpr int m = Family::morphisms;

    struct Tables {
        std::array<int, n + 1> out_begin{};
        std::array<int, m> out{};
        // Where each morphism stands among those out of its source.
        std::array<int, m> position{};
        // The composite of f and each g out of f's target, from pair_begin[f] on.
        std::array<int, m + 1> pair_begin{};
    };
    static constexpr Tables tables = [] {
        Tables t{};
        for (int f = 0; f < m; ++f) {
            ++t.out_begin[Family::source(f) + 1];
        }
        for (int x = 0; x < n; ++x) {
            t.out_begin[x + 1] += t.out_begin[x];
        }
        std::array<int, n + 1> next = t.out_begin;
        for (int f = 0; f < m; ++f) {
            t.position[f] = next[Family::source(f)] - t.out_begin[Family::source(f)];
            t.out[next[Family::source(f)]++] = f;
        }
        for (int f = 0; f < m; ++f) {
            const int x = Family::target(f);
            t.pair_begin[f + 1] = t.pair_begin[f] + t.out_begin[x + 1] - t.out_begin[x];
        }
        return t;
    }();
    static constexpr int pair_count = tables.pair_begin[m];
    static constexpr std::array<int, pair_count> composite = [] {
        std::array<int, pair_count> c{};
        int p = 0;
        for (int f = 0; f < m; ++f) {
            const int x = Family::target(f);
            for (int k = tables.out_begin[x]; k < tables.out_begin[x + 1]; ++k) {
                c[p++] = Family::compose(f, tables.out[k]);
            }
        }
        return c;
    }();

    // f then g, for f and g whose ends meet; -1 where they do not.
    static constexpr int compose(int f, int g)
    {
        if (f < 0 || g < 0 || Family::target(f) != Family::source(g)) {
            return -1;
        }
        return composite[tables.pair_begin[f] + tables.position[g]];
    }

    static constexpr bool in_hom(int f, int x, int y)
    {
        return f >= 0 && Family::source(f) == x && Family::target(f) == y;
    }

    static constexpr bool identities_are_neutral = [] {
        for (int f = 0; f < m; ++f) {
            if (compose(Family::identity(Family::source(f)), f) != f ||
                compose(f, Family::identity(Family::target(f))) != f) {
                return false;
            }
        }
        return true;
    }();

    static constexpr bool closed = [] {
        for (const int c : composite) {
            if (c < 0) {
                return false;
            }
        }
        return true;
    }();

    // One constant evaluation per first morphism, to stay within the compilers' step limits.
    template <int F>
    static constexpr bool associative_from = [] {
        for (int k = tables.out_begin[Family::target(F)];
             k < tables.out_begin[Family::target(F) + 1]; ++k) {
            const int g = tables.out[k];
            const int x = Family::target(g);
            for (int j = tables.out_begin[x]; j < tables.out_begin[x + 1]; ++j) {
                const int h = tables.out[j];
                if (compose(compose(F, g), h) != compose(F, compose(g, h))) {
                    return false;
                }
            }
        }
        return true;
    }();
    static constexpr bool associative = []<int... Fs>(std::integer_sequence<int, Fs...>)
    {
        const bool hold[] = {associative_from<Fs>..., true};
        for (const bool holds : hold) {
            if (!holds) {
                return false;
            }
        }
        return true;
    }
    (std::make_integer_sequence<int, m>{});

    static constexpr bool valid = identities_are_neutral && closed && associative;
};

// The cartesian closed laws, for a family that also gives terminal, product(a, b), first(a, b),
// second(a, b), exponential(a, b), evaluation(a, b), curry(x, a, b, f) and uncurry(x, a, b, g).
template <class Family> struct ClosedLaws {
    using L = Laws<Family>;
    static constexpr int n = L::n;
    static constexpr auto& t = L::tables;

    template <class Visit> static constexpr bool all_in_hom(int x, int y, Visit visit)
    {
        for (int k = t.out_begin[x]; k < t.out_begin[x + 1]; ++k) {
            if (Family::target(t.out[k]) == y && !visit(t.out[k])) {
                return false;
            }
        }
        return true;
    }
    template <class Holds> static constexpr int count_in_hom(int x, int y, Holds holds)
    {
        int count = 0;
        all_in_hom(x, y, [&](int h) {
            count += holds(h) ? 1 : 0;
            return true;
        });
        return count;
    }

    static constexpr bool terminal = [] {
        for (int x = 0; x < n; ++x) {
            if (count_in_hom(x, Family::terminal, [](int) { return true; }) != 1) {
                return false;
            }
        }
        return true;
    }();

    static constexpr bool is_product(int a, int b)
    {
        const int p = Family::product(a, b);
        const int p1 = Family::first(a, b);
        const int p2 = Family::second(a, b);
        if (!L::in_hom(p1, p, a) || !L::in_hom(p2, p, b)) {
            return false;
        }
        for (int x = 0; x < n; ++x) {
            const bool universal = all_in_hom(x, a, [&](int f) {
                return all_in_hom(x, b, [&](int g) {
                    return count_in_hom(x, p, [&](int h) {
                               return L::compose(h, p1) == f && L::compose(h, p2) == g;
                           }) == 1;
                });
            });
            if (!universal) {
                return false;
            }
        }
        return true;
    }

    static constexpr bool has_evaluation(int a, int b)
    {
        const int e = Family::exponential(a, b);
        return L::in_hom(Family::evaluation(a, b), Family::product(e, a), b);
    }

    // g x id_A: the one h: X x A -> B^A x A with h then first = first then g, h then second =
    // second; -1 where there is not exactly one.
    static constexpr int times_identity(int x, int a, int e, int g)
    {
        int found = -1;
        int count = 0;
        all_in_hom(Family::product(x, a), Family::product(e, a), [&](int h) {
            if (L::compose(h, Family::first(e, a)) == L::compose(Family::first(x, a), g) &&
                L::compose(h, Family::second(e, a)) == Family::second(x, a)) {
                found = h;
                ++count;
            }
            return true;
        });
        return count == 1 ? found : -1;
    }

    static constexpr bool is_exponential(int a, int b)
    {
        if (!has_evaluation(a, b)) {
            return false;
        }
        const int e = Family::exponential(a, b);
        for (int x = 0; x < n; ++x) {
            const bool universal = all_in_hom(Family::product(x, a), b, [&](int f) {
                return count_in_hom(x, e, [&](int g) {
                           return L::compose(times_identity(x, a, e, g),
                                             Family::evaluation(a, b)) == f;
                       }) == 1;
            });
            if (!universal) {
                return false;
            }
        }
        return true;
    }

    static constexpr bool curry_uncurry_at(int x, int a, int b)
    {
        const int e = Family::exponential(a, b);
        const int p = Family::product(x, a);
        return all_in_hom(p, b,
                          [&](int f) {
                              const int curried = Family::curry(x, a, b, f);
                              return L::in_hom(curried, x, e) &&
                                     Family::uncurry(x, a, b, curried) == f;
                          }) &&
               all_in_hom(x, e, [&](int g) {
                   const int uncurried = Family::uncurry(x, a, b, g);
                   return L::in_hom(uncurried, p, b) && Family::curry(x, a, b, uncurried) == g;
               });
    }

    template <class Holds> static constexpr bool for_all_pairs(Holds holds)
    {
        for (int a = 0; a < n; ++a) {
            for (int b = 0; b < n; ++b) {
                if (!holds(a, b)) {
                    return false;
                }
            }
        }
        return true;
    }
    static constexpr bool products = for_all_pairs(is_product);
    static constexpr bool evaluation = for_all_pairs(has_evaluation);
    static constexpr bool exponentials = for_all_pairs(is_exponential);
    static constexpr bool curry_uncurry = [] {
        for (int x = 0; x < n; ++x) {
            if (!for_all_pairs([x](int a, int b) { return curry_uncurry_at(x, a, b); })) {
                return false;
            }
        }
        return true;
    }();
};

// F(f then g) = F(f) then F(g) for every composable pair, F(id) = id, and F(f): F(A) -> F(B).
template <class Source, class Target, class Map> struct FunctorLaws {
    using S = Laws<Source>;
    using T = Laws<Target>;
    static constexpr bool valid = [] {
        for (int x = 0; x < Source::objects; ++x) {
            if (Map::morphism(Source::identity(x)) != Target::identity(Map::object(x))) {
                return false;
            }
        }
        for (int f = 0; f < Source::morphisms; ++f) {
            if (!T::in_hom(Map::morphism(f), Map::object(Source::source(f)),
                           Map::object(Source::target(f)))) {
                return false;
            }
        }
        for (int f = 0; f < Source::morphisms; ++f) {
            const int x = Source::target(f);
            for (int k = S::tables.out_begin[x]; k < S::tables.out_begin[x + 1]; ++k) {
                const int g = S::tables.out[k];
                if (Map::morphism(S::compose(f, g)) !=
                    T::compose(Map::morphism(f), Map::morphism(g))) {
                    return false;
                }
            }
        }
        return true;
    }();
};

// A thin category on a relation: one morphism a -> b where leq[a][b], numbered row by row.
template <const Families::Order& R> struct Thin {
    static constexpr int objects = R.size;
    struct Numbering {
        int morphisms = 0;
        int at[16][16]{};
        int source[256]{};
        int target[256]{};
    };
    static constexpr Numbering numbering = [] {
        Numbering k{};
        for (int a = 0; a < R.size; ++a) {
            for (int b = 0; b < R.size; ++b) {
                k.at[a][b] = R.leq[a][b] ? k.morphisms : -1;
                if (R.leq[a][b]) {
                    k.source[k.morphisms] = a;
                    k.target[k.morphisms++] = b;
                }
            }
        }
        return k;
    }();
    static constexpr int morphisms = numbering.morphisms;
    static constexpr int source(int f) { return numbering.source[f]; }
    static constexpr int target(int f) { return numbering.target[f]; }
    static constexpr int between(int a, int b) { return numbering.at[a][b]; }
    static constexpr int identity(int x) { return between(x, x); }
    static constexpr int compose(int f, int g) { return between(source(f), target(g)); }
};

// The codiscrete witness: any object for every product and exponential.
template <const Families::Order& R> struct Codiscrete : Thin<R> {
    using Thin<R>::between;
    static constexpr int terminal = 0;
    static constexpr int product(int a, int) { return a; }
    static constexpr int first(int a, int) { return between(a, a); }
    static constexpr int second(int a, int b) { return between(a, b); }
    static constexpr int exponential(int, int b) { return b; }
    static constexpr int evaluation(int, int b) { return between(b, b); }
    static constexpr int curry(int x, int, int b, int) { return between(x, b); }
    static constexpr int uncurry(int x, int, int b, int) { return between(x, b); }
};

// Meets as products, the implication (or the top, where there is none) as exponential.
template <const Families::Order& R> struct LatticeOf : Thin<R> {
    using Thin<R>::between;
    using Ops = Families::Lattice<R>;
    static constexpr int terminal = Ops::top();
    static constexpr int product(int a, int b) { return Ops::meet(a, b); }
    static constexpr int first(int a, int b) { return between(product(a, b), a); }
    static constexpr int second(int a, int b) { return between(product(a, b), b); }
    static constexpr int exponential(int a, int b) { return Ops::implies(a, b); }
    static constexpr int evaluation(int a, int b)
    {
        return between(product(exponential(a, b), a), b);
    }
    static constexpr int curry(int x, int a, int b, int) { return between(x, exponential(a, b)); }
    static constexpr int uncurry(int x, int a, int b, int) { return between(product(x, a), b); }
};

// Z/N, one object, the turn by K numbered K.
template <int N> struct Cyclic {
    static constexpr int objects = 1;
    static constexpr int morphisms = N;
    static constexpr int source(int) { return 0; }
    static constexpr int target(int) { return 0; }
    static constexpr int identity(int) { return 0; }
    static constexpr int compose(int f, int g) { return (f + g) % N; }
};

template <int M> struct Reduce {
    static constexpr int object(int) { return 0; }
    static constexpr int morphism(int f) { return f < 0 ? -1 : f % M; }
};

} // namespace Plain
