// SPDX-License-Identifier: MIT
#pragma once

// The benchmark's reference: the same laws on the same categories, with objects and morphisms as
// plain numbers, composition as a function on them and no types at all. Its compile time is the
// cost of the work itself, the walks over composable pairs and triples and over the hom-sets, so
// the type-level checks are measured as a ratio to it.

#include "tests/laws/families.hpp"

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
        // The morphisms by source, then by target: hom(x, y) is out[hom_begin[x * n + y]] up to
        // out[hom_begin[x * n + y + 1]].
        int hom_begin[n * n + 1]{};
        int out_begin[n + 1]{};
        int out[m + 1]{};
        // Where each morphism stands among those out of its source.
        int position[m + 1]{};
        // The composite of f and each g out of f's target, from pair_begin[f] on.
        int pair_begin[m + 1]{};
    };
    static constexpr Tables tables = [] {
        Tables t{};
        for (int f = 0; f < m; ++f) {
            ++t.hom_begin[Family::source(f) * n + Family::target(f) + 1];
        }
        for (int k = 0; k < n * n; ++k) {
            t.hom_begin[k + 1] += t.hom_begin[k];
        }
        int next[n * n + 1]{};
        for (int k = 0; k <= n * n; ++k) {
            next[k] = t.hom_begin[k];
        }
        for (int f = 0; f < m; ++f) {
            const int k = next[Family::source(f) * n + Family::target(f)]++;
            t.out[k] = f;
        }
        for (int x = 0; x <= n; ++x) {
            t.out_begin[x] = t.hom_begin[x * n];
        }
        for (int k = 0; k < m; ++k) {
            t.position[t.out[k]] = k - t.out_begin[Family::source(t.out[k])];
        }
        for (int f = 0; f < m; ++f) {
            const int x = Family::target(f);
            t.pair_begin[f + 1] = t.pair_begin[f] + t.out_begin[x + 1] - t.out_begin[x];
        }
        return t;
    }();
    static constexpr int pair_count = tables.pair_begin[m];
    // Plain arrays, as the library's: the walks index them in their innermost loops.
    struct Composites {
        int at[pair_count + 1];
    };
    static constexpr Composites composites = [] {
        Composites c{};
        int p = 0;
        for (int f = 0; f < m; ++f) {
            const int x = Family::target(f);
            for (int k = tables.out_begin[x]; k < tables.out_begin[x + 1]; ++k) {
                c.at[p++] = Family::compose(f, tables.out[k]);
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

    static constexpr const int* composite = composites.at;
    static constexpr bool closed = [] {
        for (int p = 0; p < pair_count; ++p) {
            if (composite[p] < 0) {
                return false;
            }
        }
        return true;
    }();

    // Blocks of composable pairs, each its own constant evaluation with at most 2048 triples, as
    // the library walks them, to stay within the compilers' step limits.
    static constexpr int pairs_per_block = [] {
        int widest = 1;
        for (int x = 0; x < n; ++x) {
            const int out = tables.out_begin[x + 1] - tables.out_begin[x];
            widest = out > widest ? out : widest;
        }
        return 2048 / widest > 0 ? 2048 / widest : 1;
    }();
    template <int B>
    static constexpr bool associative_in = [] {
        int f = 0;
        for (int p = B * pairs_per_block; p < (B + 1) * pairs_per_block && p < pair_count; ++p) {
            while (tables.pair_begin[f + 1] <= p) {
                ++f;
            }
            const int g =
                tables.out[tables.out_begin[Family::target(f)] + p - tables.pair_begin[f]];
            const int fg = composite[p];
            const int x = Family::target(g);
            // The composites read from the table, as the library reads them.
            const bool fg_composes = fg >= 0 && Family::target(fg) == x;
            for (int j = tables.out_begin[x]; j < tables.out_begin[x + 1]; ++j) {
                const int h = tables.out[j];
                const int gh = composite[tables.pair_begin[g] + tables.position[h]];
                const int left =
                    fg_composes ? composite[tables.pair_begin[fg] + tables.position[h]] : -1;
                const int right = gh >= 0 && Family::source(gh) == Family::target(f)
                                      ? composite[tables.pair_begin[f] + tables.position[gh]]
                                      : -1;
                if (left != right) {
                    return false;
                }
            }
        }
        return true;
    }();
    static constexpr bool associative = []<int... Bs>(std::integer_sequence<int, Bs...>)
    {
        const bool hold[] = {associative_in<Bs>..., true};
        for (const bool holds : hold) {
            if (!holds) {
                return false;
            }
        }
        return true;
    }
    (std::make_integer_sequence<int, (pair_count + pairs_per_block - 1) / pairs_per_block>{});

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
        for (int k = t.hom_begin[x * n + y]; k < t.hom_begin[x * n + y + 1]; ++k) {
            if (!visit(t.out[k])) {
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

    // One constant evaluation per pair of objects, or per object, to stay within the compilers'
    // step limits.
    template <int I> static constexpr bool product_at = is_product(I / n, I % n);
    template <int I> static constexpr bool evaluation_at = has_evaluation(I / n, I % n);
    template <int I> static constexpr bool exponential_at = is_exponential(I / n, I % n);
    template <int X>
    static constexpr bool curry_uncurry_from = [] {
        for (int a = 0; a < n; ++a) {
            for (int b = 0; b < n; ++b) {
                if (!curry_uncurry_at(X, a, b)) {
                    return false;
                }
            }
        }
        return true;
    }();
    static constexpr bool all(const bool* hold, int count)
    {
        for (int i = 0; i < count; ++i) {
            if (!hold[i]) {
                return false;
            }
        }
        return true;
    }
    template <int... Is> static constexpr bool products_over(std::integer_sequence<int, Is...>)
    {
        const bool hold[] = {product_at<Is>..., true};
        return all(hold, sizeof...(Is));
    }
    template <int... Is> static constexpr bool evaluations_over(std::integer_sequence<int, Is...>)
    {
        const bool hold[] = {evaluation_at<Is>..., true};
        return all(hold, sizeof...(Is));
    }
    template <int... Is> static constexpr bool exponentials_over(std::integer_sequence<int, Is...>)
    {
        const bool hold[] = {exponential_at<Is>..., true};
        return all(hold, sizeof...(Is));
    }
    template <int... Xs> static constexpr bool curry_over(std::integer_sequence<int, Xs...>)
    {
        const bool hold[] = {curry_uncurry_from<Xs>..., true};
        return all(hold, sizeof...(Xs));
    }
    static constexpr bool products = products_over(std::make_integer_sequence<int, n * n>{});
    static constexpr bool evaluation = evaluations_over(std::make_integer_sequence<int, n * n>{});
    static constexpr bool exponentials =
        exponentials_over(std::make_integer_sequence<int, n * n>{});
    static constexpr bool curry_uncurry = curry_over(std::make_integer_sequence<int, n>{});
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
