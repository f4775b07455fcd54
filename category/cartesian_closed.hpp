#pragma once

// The cartesian closed structure of a finite category, checked as universal properties by
// walking its hom-sets. The structure itself is chosen by a witness `W`:
//   W::terminal_object
//   W::product<A, B>, with W::first<A, B> to A and W::second<A, B> to B
//   W::exponential<A, B> (B to the power A), with W::evaluation<A, B> from
//     product<exponential<A, B>, A> to B
//   W::curry<X, A, B, F> for F from product<X, A> to B, giving a morphism from X to
//     exponential<A, B>, and W::uncurry<X, A, B, G> the other way.
// The properties are decided on the category's tables (category/law_tables.hpp): hom-sets are
// ranges, composites are looked up, and the witness is asked once for each member it names.

#include "category.hpp"
#include "law_tables.hpp"
#include "morphism.hpp"
#include "reference_laws.hpp"
#include "type_index.hpp"
#include "type_list.hpp"

#include <cstddef>
#include <type_traits>
#include <utility>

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

namespace detail {

template <class Objects, class Morphisms> struct ObjectTablesOf;
template <class... Os, class Morphisms> struct ObjectTablesOf<TypeList<Os...>, Morphisms> {
    static constexpr std::size_t n = sizeof...(Os);
    static constexpr std::size_t m = Morphisms::size;
    static constexpr const EndTable<m>& ends = EndsOf<Morphisms>::table;

    // The end number of each object, in the order of the objects.
    static constexpr Array<std::size_t, n> end_of{{end_number<Morphisms, Os>..., none}};

    // The first object standing at each end number, none for an end that is no object.
    static constexpr Array<std::size_t, 2 * m> object_at = [] {
        Array<std::size_t, 2 * m> at{};
        for (std::size_t e = 0; e <= 2 * m; ++e) {
            at.at[e] = none;
        }
        for (std::size_t x = n; x-- > 0;) {
            if (end_of.at[x] != none) {
                at.at[end_of.at[x]] = x;
            }
        }
        return at;
    }();

    // The hom-set between every two objects, by x * n + y.
    static constexpr Array<Range, n* n> homs = [] {
        Array<Range, n * n> between{};
        for (std::size_t x = 0; x < n; ++x) {
            for (std::size_t y = 0; y < n; ++y) {
                between.at[x * n + y] = ends.hom(end_of.at[x], end_of.at[y]);
            }
        }
        return between;
    }();

    // The morphisms between two ends, from the table where both are objects.
    static constexpr Range hom(std::size_t x, std::size_t y)
    {
        if (x == none || y == none) {
            return {0, 0};
        }
        const std::size_t from = object_at.at[x];
        const std::size_t to = object_at.at[y];
        return from != none && to != none ? homs.at[from * n + to] : ends.hom(x, y);
    }
};

template <class C> using ObjectTables = ObjectTablesOf<typename C::objects, typename C::morphisms>;

} // namespace detail

// T is an object with exactly one morphism from every object.
template <class C, class T> constexpr bool is_terminal()
{
    using Objects = typename C::objects;
    if constexpr (!contains<Objects, T>) {
        return false;
    } else {
        using Tables = detail::ObjectTables<C>;
        const std::size_t t = detail::end_number<typename C::morphisms, T>;
        for (std::size_t x = 0; x < Tables::n; ++x) {
            if (Tables::hom(Tables::end_of.at[x], t).size() != 1) {
                return false;
            }
        }
        return true;
    }
}

// Some object is terminal.
template <class C> constexpr bool has_terminal_object()
{
    return []<class... Ts>(TypeList<Ts...>) {
        const bool terminal[] = {is_terminal<C, Ts>()..., false};
        for (const bool is : terminal) {
            if (is) {
                return true;
            }
        }
        return false;
    }(typename C::objects{});
}

namespace detail {

// The universal properties on plain numbers: each is instantiated once for a category, and its
// types are asked only for the few numbers it needs per pair of objects.
template <class Objects, class Morphisms> struct UniversalTables {
    using Homs = ObjectTablesOf<Objects, Morphisms>;
    static constexpr std::size_t n = Objects::size;
    static constexpr const EndTable<Morphisms::size>& ends = EndsOf<Morphisms>::table;
    static constexpr const CompositeTable<Morphisms::size>& table = Composites<Morphisms>::table;

    static constexpr Value member(std::size_t i) { return {Kind::member, i}; }

    // A product P of A and B with projections p1 and p2, all as numbers: for each X, the pairs
    // (h then p1, h then p2) over h: X -> P must meet every pair of hom(X, A) x hom(X, B) exactly
    // once.
    static constexpr bool is_product(std::size_t p, std::size_t a, std::size_t b, std::size_t p1,
                                     std::size_t p2)
    {
        if (!ends.goes_between(p1, p, a) || !ends.goes_between(p2, p, b)) {
            return false;
        }
        const std::size_t* const composite = table.composite;
        const std::size_t p1_pairs = ends.out_position[p1] - ends.out_begin[p];
        const std::size_t p2_pairs = ends.out_position[p2] - ends.out_begin[p];
        for (std::size_t o = 0; o < n; ++o) {
            const std::size_t x = Homs::end_of.at[o];
            const Range to_a = Homs::hom(x, a);
            const Range to_b = Homs::hom(x, b);
            const Range to_p = Homs::hom(x, p);
            const std::size_t cells = to_a.size() * to_b.size();
            if (cells == 1) {
                // One pair to meet, the common case of a thin category: no grid.
                std::size_t met = 0;
                for (std::size_t k = to_p.first; k < to_p.last; ++k) {
                    const std::size_t h_pairs = table.pair_begin[ends.out[k]];
                    met += composite[h_pairs + p1_pairs] == ends.out[to_a.first] &&
                                   composite[h_pairs + p2_pairs] == ends.out[to_b.first]
                               ? 1
                               : 0;
                }
                if (met != 1) {
                    return false;
                }
                continue;
            }
            std::size_t* met = new std::size_t[cells]{};
            for (std::size_t k = to_p.first; k < to_p.last; ++k) {
                const std::size_t h_pairs = table.pair_begin[ends.out[k]];
                const std::size_t f = composite[h_pairs + p1_pairs];
                const std::size_t g = composite[h_pairs + p2_pairs];
                if (ends.goes_between(f, x, a) && ends.goes_between(g, x, b)) {
                    ++met[(ends.out_position[f] - to_a.first) * to_b.size() +
                          (ends.out_position[g] - to_b.first)];
                }
            }
            bool once = true;
            for (std::size_t cell = 0; cell < cells; ++cell) {
                once = once && met[cell] == 1;
            }
            delete[] met;
            if (!once) {
                return false;
            }
        }
        return true;
    }

    // X x A and its projections, as numbers.
    struct ProductWith {
        std::size_t object;
        std::size_t first;
        std::size_t second;
    };

    // The exponential E of A and B, with E x A, B, the evaluation and the projections of E x A
    // as numbers, and X x A with its projections for each object X: for every f: X x A -> B
    // exactly one g: X -> E with (g x id_A) then evaluation = f, where g x id_A is the one
    // h: X x A -> E x A with h then first = first then g and h then second = second. Unknown
    // where that takes comparing types the tables do not tell apart.
    static constexpr Verdict is_exponential(std::size_t e, std::size_t ea, std::size_t b,
                                            std::size_t evaluation, std::size_t q1, std::size_t q2,
                                            const ProductWith* with_a)
    {
        if (q1 == none || q2 == none) {
            return Verdict::unknown;
        }
        Verdict verdict = Verdict::yes;
        for (std::size_t o = 0; o < n; ++o) {
            const ProductWith xa = with_a[o];
            if (xa.first == none || xa.second == none) {
                verdict = Verdict::unknown;
                continue;
            }
            const Range to_exponential = Homs::hom(Homs::end_of.at[o], e);
            const Range mediating = Homs::hom(xa.object, ea);
            const Range to_b = Homs::hom(xa.object, b);
            std::size_t* reached = new std::size_t[to_b.size()]{};
            bool decided = true;
            for (std::size_t k = to_exponential.first; k < to_exponential.last && decided; ++k) {
                const std::size_t g = ends.out[k];
                std::size_t matches = 0;
                std::size_t chosen = none;
                for (std::size_t j = mediating.first; j < mediating.last && decided; ++j) {
                    const std::size_t h = ends.out[j];
                    // Both sides of each condition listed: compare their positions.
                    if (ends.target[h] == ends.source[q1] && ends.target[h] == ends.source[q2] &&
                        ends.target[xa.first] == ends.source[g]) {
                        const std::size_t h_first = table.composite_of(h, q1);
                        const std::size_t first_g = table.composite_of(xa.first, g);
                        const std::size_t h_second = table.composite_of(h, q2);
                        if (h_first != none && first_g != none && h_second != none) {
                            if (h_first == first_g && h_second == xa.second) {
                                ++matches;
                                chosen = h;
                            }
                            continue;
                        }
                    }
                    const Verdict along_first =
                        same_type(table.compose(member(h), member(q1)),
                                  table.compose(member(xa.first), member(g)));
                    const Verdict along_second =
                        same_type(table.compose(member(h), member(q2)), member(xa.second));
                    decided = along_first != Verdict::unknown && along_second != Verdict::unknown;
                    if (along_first == Verdict::yes && along_second == Verdict::yes) {
                        ++matches;
                        chosen = h;
                    }
                }
                // Where there is not exactly one such h, the composite is a NoComposite, no f.
                if (decided && matches == 1) {
                    const std::size_t f = table.composite_of(chosen, evaluation);
                    if (ends.goes_between(f, xa.object, b)) {
                        ++reached[ends.out_position[f] - to_b.first];
                    }
                }
            }
            bool once = true;
            for (std::size_t f = 0; f < to_b.size(); ++f) {
                once = once && reached[f] == 1;
            }
            delete[] reached;
            if (!decided) {
                verdict = Verdict::unknown;
            } else if (!once) {
                return Verdict::no;
            }
        }
        return verdict;
    }
};

// The numbers that the universal properties ask of a witness W.
template <class C, class W> struct ClosedTables {
    using Objects = typename C::objects;
    using Morphisms = typename C::morphisms;
    using Universal = UniversalTables<Objects, Morphisms>;
    using ProductWith = typename Universal::ProductWith;

    template <class A, class B> using product = typename W::template product<A, B>;
    template <class A, class B> using first = typename W::template first<A, B>;
    template <class A, class B> using second = typename W::template second<A, B>;
    template <class A, class B> using exponential = typename W::template exponential<A, B>;
    template <class A, class B> using eval = typename W::template evaluation<A, B>;

    template <class T> static constexpr std::size_t end = end_number<Morphisms, T>;
    template <class M> static constexpr std::size_t index = position<Morphisms, M>;

    template <class A, class B> static constexpr bool is_product()
    {
        return contains<Objects, product<A, B>> &&
               Universal::is_product(end<product<A, B>>, end<A>, end<B>, index<first<A, B>>,
                                     index<second<A, B>>);
    }

    template <class A, class B> static constexpr bool has_evaluation()
    {
        using E = exponential<A, B>;
        return contains<Objects, E> && contains<Objects, product<E, A>> &&
               Universal::ends.goes_between(index<eval<A, B>>, end<product<E, A>>, end<B>);
    }

    template <class A, class... Xs>
    static constexpr Array<ProductWith, sizeof...(Xs)> products_with_each(TypeList<Xs...>)
    {
        return {{ProductWith{end<product<Xs, A>>, index<first<Xs, A>>, index<second<Xs, A>>}...}};
    }
    template <class A>
    static constexpr Array<ProductWith, Objects::size>
        products_with = products_with_each<A>(Objects{});

    template <class A, class B> static constexpr Verdict exponential_verdict()
    {
        using E = exponential<A, B>;
        return Universal::is_exponential(end<E>, end<product<E, A>>, end<B>, index<eval<A, B>>,
                                         index<first<E, A>>, index<second<E, A>>,
                                         products_with<A>.at);
    }
};

// The hom-sets X x A -> B and X -> B^A, for every three objects X, A, B, between which curry
// and uncurry go.
template <class C, class W> struct CurryHoms {
    using Objects = typename C::objects;
    using Morphisms = typename C::morphisms;
    using Homs = ObjectTables<C>;
    static constexpr std::size_t n = Objects::size;
    template <std::size_t I> using ObjectAt = At<Objects, I>;

    template <std::size_t... Is>
    static constexpr Array<std::size_t, n * n> ends_of_products(std::index_sequence<Is...>)
    {
        return {{end_number<Morphisms,
                            typename W::template product<ObjectAt<Is / n>, ObjectAt<Is % n>>>...}};
    }
    template <std::size_t... Is>
    static constexpr Array<std::size_t, n * n> ends_of_exponentials(std::index_sequence<Is...>)
    {
        return {
            {end_number<Morphisms,
                        typename W::template exponential<ObjectAt<Is / n>, ObjectAt<Is % n>>>...}};
    }
    static constexpr Array<std::size_t, n* n> product_end =
        ends_of_products(std::make_index_sequence<n * n>{});
    static constexpr Array<std::size_t, n* n> exponential_end =
        ends_of_exponentials(std::make_index_sequence<n * n>{});

    // Where each product and exponential stands among the objects, none where it is no object.
    static constexpr Array<std::size_t, n* n> product_object = [] {
        Array<std::size_t, n * n> at{};
        for (std::size_t i = 0; i < n * n; ++i) {
            at.at[i] = product_end.at[i] == none ? none : Homs::object_at.at[product_end.at[i]];
        }
        return at;
    }();
    static constexpr Array<std::size_t, n* n> exponential_object = [] {
        Array<std::size_t, n * n> at{};
        for (std::size_t i = 0; i < n * n; ++i) {
            at.at[i] =
                exponential_end.at[i] == none ? none : Homs::object_at.at[exponential_end.at[i]];
        }
        return at;
    }();

    // The hom-set X x A -> B where Curries, else X -> B^A; read from the table of hom-sets
    // between objects where the product or the exponential is one.
    template <bool Curries>
    static constexpr Range hom_for(std::size_t x, std::size_t a, std::size_t b)
    {
        if constexpr (Curries) {
            const std::size_t from = product_object.at[x * n + a];
            return from != none ? Homs::homs.at[from * n + b]
                                : Homs::hom(product_end.at[x * n + a], Homs::end_of.at[b]);
        } else {
            const std::size_t to = exponential_object.at[a * n + b];
            return to != none ? Homs::homs.at[x * n + to]
                              : Homs::hom(Homs::end_of.at[x], exponential_end.at[a * n + b]);
        }
    }
};

struct CurryItem {
    std::size_t x;
    std::size_t a;
    std::size_t b;
    std::size_t morphism;
};

// Every morphism of every hom-set X x A -> B, with its three objects, for curry to be asked of.
template <class C, class W> struct CurryItems {
    using Homs = CurryHoms<C, W>;
    static constexpr std::size_t n = Homs::n;
    static constexpr std::size_t count = [] {
        std::size_t items = 0;
        for (std::size_t x = 0; x < n; ++x) {
            for (std::size_t a = 0; a < n; ++a) {
                for (std::size_t b = 0; b < n; ++b) {
                    items += Homs::template hom_for<true>(x, a, b).size();
                }
            }
        }
        return items;
    }();
    static constexpr Array<CurryItem, count> list = [] {
        Array<CurryItem, count> items{};
        std::size_t i = 0;
        for (std::size_t x = 0; x < n; ++x) {
            for (std::size_t a = 0; a < n; ++a) {
                for (std::size_t b = 0; b < n; ++b) {
                    const Range hom = Homs::template hom_for<true>(x, a, b);
                    for (std::size_t k = hom.first; k < hom.last; ++k) {
                        items.at[i++] = {x, a, b, EndsOf<typename C::morphisms>::table.out[k]};
                    }
                }
            }
        }
        return items;
    }();

    // Each item is curried into X -> B^A and uncurried back to itself: sent holds, for each, where
    // curry sends it and where uncurry sends that back.
    static constexpr bool round_trips(const Array<Pair, count>& sent)
    {
        const auto& ends = EndsOf<typename C::morphisms>::table;
        for (std::size_t i = 0; i < count; ++i) {
            const CurryItem item = list.at[i];
            const Range other = Homs::template hom_for<false>(item.x, item.a, item.b);
            const std::size_t image = sent.at[i].first;
            const bool inside = image != none && other.first <= ends.out_position[image] &&
                                ends.out_position[image] < other.last;
            if (!inside || sent.at[i].second != item.morphism) {
                return false;
            }
        }
        return true;
    }
};

// curry and uncurry are inverse bijections where, for every X, A and B, each f: X x A -> B is
// curried into X -> B^A and uncurried back to f, and the two hom-sets are as large: then curry is
// one to one into a set as large, so onto, and uncurry is its inverse on all of X -> B^A. Where
// they differ in size, no two maps between them are inverse bijections. So uncurry is asked only
// of curry's images, half of what asking both ways would instantiate.
template <class C, class W> struct CurryTables {
    using Objects = typename C::objects;
    using Morphisms = typename C::morphisms;
    using Homs = CurryHoms<C, W>;
    using Curry = CurryItems<C, W>;
    template <class M> static constexpr std::size_t index = position<Morphisms, M>;
    template <std::size_t I> using ObjectAt = At<Objects, I>;

    // What curry makes of f: X x A -> B, and what uncurry makes of that, as one list, so that each
    // of the item's numbers is read from the table once: for clang, reading an element of a
    // constant array is the costly part of a template argument.
    template <std::size_t X, std::size_t A, std::size_t B, std::size_t F,
              class Curried = typename W::template curry<ObjectAt<X>, ObjectAt<A>, ObjectAt<B>,
                                                         At<Morphisms, F>>>
    using Sent =
        TypeList<Curried,
                 typename W::template uncurry<ObjectAt<X>, ObjectAt<A>, ObjectAt<B>, Curried>>;

    template <class Curried, class Back> static constexpr Pair positions(TypeList<Curried, Back>)
    {
        return {index<Curried>, index<Back>};
    }

    template <std::size_t... Is>
    static constexpr Array<Pair, sizeof...(Is)> curry_each(std::index_sequence<Is...>)
    {
        return {{positions(Sent<Curry::list.at[Is].x, Curry::list.at[Is].a, Curry::list.at[Is].b,
                                Curry::list.at[Is].morphism>{})...}};
    }

    static constexpr bool homs_as_large = [] {
        for (std::size_t x = 0; x < Homs::n; ++x) {
            for (std::size_t a = 0; a < Homs::n; ++a) {
                for (std::size_t b = 0; b < Homs::n; ++b) {
                    if (Homs::template hom_for<true>(x, a, b).size() !=
                        Homs::template hom_for<false>(x, a, b).size()) {
                        return false;
                    }
                }
            }
        }
        return true;
    }();

    static constexpr bool curry_uncurry = [] {
        if constexpr (!homs_as_large) {
            return false;
        } else {
            return Curry::round_trips(curry_each(std::make_index_sequence<Curry::count>{}));
        }
    }();
};

// Each property is decided on the tables where the category's morphisms are distinct, and by the
// type-level walk otherwise; each law over all pairs of objects reads one verdict per pair.
template <class C, class W> struct ClosedVerdicts {
    static constexpr bool on_tables = tabled<typename C::morphisms>;
    using Tables = ClosedTables<C, W>;
    using Reference = reference::ClosedLaws<C, W>;
    using Objects = typename C::objects;
    static constexpr std::size_t n = Objects::size;

    template <class A, class B> static constexpr bool is_product()
    {
        if constexpr (on_tables) {
            return Tables::template is_product<A, B>();
        } else {
            return Reference::template is_product<A, B>;
        }
    }

    template <class A, class B> static constexpr bool has_evaluation()
    {
        if constexpr (on_tables) {
            return Tables::template has_evaluation<A, B>();
        } else {
            return Reference::template has_evaluation<A, B>;
        }
    }

    template <class A, class B> static constexpr bool is_exponential()
    {
        if constexpr (!has_evaluation<A, B>()) {
            return false;
        } else if constexpr (!on_tables) {
            return Reference::template is_exponential<A, B>;
        } else if constexpr (constexpr Verdict verdict =
                                 Tables::template exponential_verdict<A, B>();
                             verdict == Verdict::unknown) {
            return Reference::template is_exponential<A, B>;
        } else {
            return verdict == Verdict::yes;
        }
    }

    static constexpr bool curry_uncurry()
    {
        if constexpr (on_tables) {
            return CurryTables<C, W>::curry_uncurry;
        } else {
            return Reference::curry_uncurry;
        }
    }

    // The verdicts of all pairs A, B, A-major, for each property.
    template <std::size_t... Is> static constexpr bool all_products(std::index_sequence<Is...>)
    {
        return all_of_values({is_product<At<Objects, Is / n>, At<Objects, Is % n>>()...});
    }
    template <std::size_t... Is> static constexpr bool all_evaluations(std::index_sequence<Is...>)
    {
        return all_of_values({has_evaluation<At<Objects, Is / n>, At<Objects, Is % n>>()...});
    }
    template <std::size_t... Is> static constexpr bool all_exponentials(std::index_sequence<Is...>)
    {
        return all_of_values({is_exponential<At<Objects, Is / n>, At<Objects, Is % n>>()...});
    }
};

} // namespace detail

template <FiniteCategory C, CartesianClosedWitness<C> W> struct CartesianClosed {
    using objects = typename C::objects;
    template <class A, class B> using hom = typename C::template hom<A, B>;
    template <class A, class B> using product = typename W::template product<A, B>;
    template <class A, class B> using first = typename W::template first<A, B>;
    template <class A, class B> using second = typename W::template second<A, B>;
    template <class A, class B> using exponential = typename W::template exponential<A, B>;
    template <class A, class B> using eval = typename W::template evaluation<A, B>;

  private:
    using Verdicts = detail::ClosedVerdicts<C, W>;
    static constexpr std::make_index_sequence<objects::size * objects::size> all_pairs{};

  public:
    // The chosen object has exactly one morphism from every object.
    static constexpr bool terminal = is_terminal<C, typename W::terminal_object>();

    // A x B is an object with projections to A and B, and for every f: X -> A and g: X -> B
    // there is exactly one h: X -> A x B with h then first = f and h then second = g.
    template <class A, class B>
    static constexpr bool is_product = Verdicts::template is_product<A, B>();
    static constexpr bool products = Verdicts::all_products(all_pairs);

    // The evaluation morphism goes from B^A x A to B.
    template <class A, class B>
    static constexpr bool has_evaluation = Verdicts::template has_evaluation<A, B>();
    static constexpr bool evaluation = Verdicts::all_evaluations(all_pairs);

    // With its evaluation, B^A is universal: for every f: X x A -> B there is exactly one
    // g: X -> B^A with (g x id_A) then evaluation = f, where g x id_A is the morphism that the
    // products give for the pair (first then g, second).
    template <class A, class B>
    static constexpr bool is_exponential = Verdicts::template is_exponential<A, B>();
    static constexpr bool exponentials = Verdicts::all_exponentials(all_pairs);

    // curry and uncurry are inverse bijections between X x A -> B and X -> B^A.
    static constexpr bool curry_uncurry = Verdicts::curry_uncurry();
};

} // namespace Tarvelic
