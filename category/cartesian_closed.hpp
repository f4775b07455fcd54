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

#include "category/category.hpp"
#include "category/law_tables.hpp"
#include "category/morphism.hpp"
#include "category/reference_laws.hpp"
#include "category/type_index.hpp"
#include "category/type_list.hpp"

#include <array>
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

// The number of each object of C among the ends of its morphisms, in the order of C::objects.
template <class C> struct ObjectEnds;
template <class C>
requires requires
{
    typename C::objects;
}
struct ObjectEnds<C> {
    static constexpr auto of = []<class... Os>(TypeList<Os...>) {
        return std::array<std::size_t, sizeof...(Os)>{end_number<typename C::morphisms, Os>...};
    }(typename C::objects{});
};

} // namespace detail

// T is an object with exactly one morphism from every object.
template <class C, class T> constexpr bool is_terminal()
{
    using Objects = typename C::objects;
    if constexpr (!contains<Objects, T>) {
        return false;
    } else {
        const auto& ends = detail::EndsOf<typename C::morphisms>::table;
        const std::size_t t = detail::end_number<typename C::morphisms, T>;
        for (const std::size_t x : detail::ObjectEnds<C>::of) {
            if (ends.hom(x, t).size() != 1) {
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

// The universal properties on the tables, for a category whose morphisms the tables decide.
template <class C, class W> struct ClosedTables {
    using Objects = typename C::objects;
    using Morphisms = typename C::morphisms;
    using Tables = Composites<Morphisms>;
    static constexpr std::size_t n = Objects::size;
    static constexpr const EndTable<Morphisms::size>& ends = EndsOf<Morphisms>::table;
    static constexpr const auto& table = Tables::table;
    static constexpr const auto& object_end = ObjectEnds<C>::of;

    template <class A, class B> using product = typename W::template product<A, B>;
    template <class A, class B> using first = typename W::template first<A, B>;
    template <class A, class B> using second = typename W::template second<A, B>;
    template <class A, class B> using exponential = typename W::template exponential<A, B>;
    template <class A, class B> using eval = typename W::template evaluation<A, B>;

    template <class T> static constexpr std::size_t end = end_number<Morphisms, T>;
    template <class M> static constexpr std::size_t index = position<Morphisms, M>;

    static constexpr Value member(std::size_t i) { return {Kind::member, i}; }

    template <class A, class B> static constexpr bool is_product()
    {
        using P = product<A, B>;
        constexpr std::size_t p = end<P>;
        constexpr std::size_t p1 = index<first<A, B>>;
        constexpr std::size_t p2 = index<second<A, B>>;
        if (!contains<Objects, P> || !ends.goes_between(p1, p, end<A>) ||
            !ends.goes_between(p2, p, end<B>)) {
            return false;
        }
        // For each X, the pairs (h then first, h then second) over h: X -> P must meet every pair
        // of hom(X, A) x hom(X, B) exactly once.
        for (const std::size_t x : object_end) {
            const Range to_a = ends.hom(x, end<A>);
            const Range to_b = ends.hom(x, end<B>);
            const Range to_p = ends.hom(x, p);
            std::size_t* met = new std::size_t[to_a.size() * to_b.size()]{};
            for (std::size_t k = to_p.first; k < to_p.last; ++k) {
                const std::size_t h = ends.out[k];
                const std::size_t f = table.composite_of(h, p1);
                const std::size_t g = table.composite_of(h, p2);
                if (ends.goes_between(f, x, end<A>) && ends.goes_between(g, x, end<B>)) {
                    ++met[(ends.out_position[f] - to_a.first) * to_b.size() +
                          (ends.out_position[g] - to_b.first)];
                }
            }
            bool once = true;
            for (std::size_t cell = 0; cell < to_a.size() * to_b.size(); ++cell) {
                once = once && met[cell] == 1;
            }
            delete[] met;
            if (!once) {
                return false;
            }
        }
        return true;
    }

    template <class A, class B> static constexpr bool has_evaluation()
    {
        using E = exponential<A, B>;
        return contains<Objects, E> && contains<Objects, product<E, A>> &&
               ends.goes_between(index<eval<A, B>>, end<product<E, A>>, end<B>);
    }

    // For each object X, in the order of the objects: X x A and its projections.
    struct ProductWith {
        std::size_t object;
        std::size_t first;
        std::size_t second;
    };
    template <class A>
    static constexpr auto products_with = []<class... Xs>(TypeList<Xs...>) {
        return std::array<ProductWith, sizeof...(Xs)>{
            ProductWith{end<product<Xs, A>>, index<first<Xs, A>>, index<second<Xs, A>>}...};
    }(Objects{});

    // For every f: X x A -> B exactly one g: X -> B^A with (g x id_A) then evaluation = f, where
    // g x id_A is the one h: X x A -> B^A x A with h then first = first then g and h then second
    // = second. Unknown where that takes comparing types the tables do not tell apart.
    template <class A, class B> static constexpr Verdict exponential_verdict()
    {
        using E = exponential<A, B>;
        constexpr std::size_t e = end<E>;
        constexpr std::size_t ea = end<product<E, A>>;
        constexpr std::size_t evaluation = index<eval<A, B>>;
        constexpr std::size_t q1 = index<first<E, A>>;
        constexpr std::size_t q2 = index<second<E, A>>;
        if (q1 == none || q2 == none) {
            return Verdict::unknown;
        }
        Verdict verdict = Verdict::yes;
        for (std::size_t x = 0; x < n; ++x) {
            const ProductWith xa = products_with<A>[x];
            if (xa.first == none || xa.second == none) {
                verdict = Verdict::unknown;
                continue;
            }
            const Range to_exponential = ends.hom(object_end[x], e);
            const Range mediating = ends.hom(xa.object, ea);
            const Range to_b = ends.hom(xa.object, end<B>);
            std::size_t* reached = new std::size_t[to_b.size()]{};
            bool decided = true;
            for (std::size_t k = to_exponential.first; k < to_exponential.last && decided; ++k) {
                const std::size_t g = ends.out[k];
                std::size_t matches = 0;
                std::size_t chosen = none;
                for (std::size_t j = mediating.first; j < mediating.last && decided; ++j) {
                    const std::size_t h = ends.out[j];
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
                    if (ends.goes_between(f, xa.object, end<B>)) {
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

    // curry and uncurry, asked once for each morphism of each hom-set X x A -> B and X -> B^A.
    struct Item {
        std::size_t x;
        std::size_t a;
        std::size_t b;
        std::size_t morphism;
        bool curries;
    };
    static constexpr auto exponential_end = []<std::size_t... Is>(std::index_sequence<Is...>)
    {
        return std::array<std::size_t, n * n>{
            end<exponential<At<Objects, Is / n>, At<Objects, Is % n>>>...};
    }
    (std::make_index_sequence<n * n>{});
    static constexpr auto product_end = []<std::size_t... Is>(std::index_sequence<Is...>)
    {
        return std::array<std::size_t, n * n>{
            end<product<At<Objects, Is / n>, At<Objects, Is % n>>>...};
    }
    (std::make_index_sequence<n * n>{});

    // Hands every item to list, and gives their number.
    template <class List> static constexpr std::size_t list_items(List list)
    {
        std::size_t count = 0;
        for (std::size_t x = 0; x < n; ++x) {
            for (std::size_t a = 0; a < n; ++a) {
                for (std::size_t b = 0; b < n; ++b) {
                    const Range from_product = ends.hom(product_end[x * n + a], object_end[b]);
                    const Range to_exponential =
                        ends.hom(object_end[x], exponential_end[a * n + b]);
                    for (std::size_t k = from_product.first; k < from_product.last; ++k) {
                        list(count++, Item{x, a, b, ends.out[k], true});
                    }
                    for (std::size_t k = to_exponential.first; k < to_exponential.last; ++k) {
                        list(count++, Item{x, a, b, ends.out[k], false});
                    }
                }
            }
        }
        return count;
    }
    static constexpr std::size_t item_count = list_items([](std::size_t, Item) {});
    static constexpr std::array<Item, item_count> items = [] {
        std::array<Item, item_count> listed{};
        list_items([&listed](std::size_t i, Item item) { listed[i] = item; });
        return listed;
    }();

    template <std::size_t I> static constexpr bool item_holds()
    {
        constexpr Item item = items[I];
        using X = At<Objects, item.x>;
        using A = At<Objects, item.a>;
        using B = At<Objects, item.b>;
        using M = At<Morphisms, item.morphism>;
        if constexpr (item.curries) {
            using Curried = typename W::template curry<X, A, B, M>;
            return ends.goes_between(index<Curried>, end<X>, end<exponential<A, B>>) &&
                   index<typename W::template uncurry<X, A, B, Curried>> == item.morphism;
        } else {
            using Uncurried = typename W::template uncurry<X, A, B, M>;
            return ends.goes_between(index<Uncurried>, end<product<X, A>>, end<B>) &&
                   index<typename W::template curry<X, A, B, Uncurried>> == item.morphism;
        }
    }
    static constexpr bool curry_uncurry = []<std::size_t... Is>(std::index_sequence<Is...>)
    {
        const bool hold[] = {item_holds<Is>()..., true};
        return all_true(hold, item_count);
    }
    (std::make_index_sequence<item_count>{});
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

    // The tables decide a category whose morphisms are distinct; any other is walked as types.
    static constexpr bool on_tables = detail::tabled<typename C::morphisms>;
    using Tables = detail::ClosedTables<C, W>;
    using Reference = detail::reference::ClosedLaws<C, W>;

    // Whether holds<A, B> for every pair of objects A, B.
    template <template <class, class> class Holds> static constexpr bool for_all_pairs()
    {
        constexpr std::size_t n = objects::size;
        return []<std::size_t... Is>(std::index_sequence<Is...>)
        {
            const bool hold[] = {
                Holds<detail::At<objects, Is / n>, detail::At<objects, Is % n>>::value..., true};
            return detail::all_true(hold, n * n);
        }
        (std::make_index_sequence<n * n>{});
    }

    // The chosen object has exactly one morphism from every object.
    static constexpr bool terminal = is_terminal<C, typename W::terminal_object>();

    // A x B is an object with projections to A and B, and for every f: X -> A and g: X -> B
    // there is exactly one h: X -> A x B with h then first = f and h then second = g.
    template <class A, class B>
    static constexpr bool is_product = [] {
        if constexpr (on_tables) {
            return Tables::template is_product<A, B>();
        } else {
            return Reference::template is_product<A, B>;
        }
    }();
    template <class A, class B> struct IsProduct : std::bool_constant<is_product<A, B>> {
    };
    static constexpr bool products = for_all_pairs<IsProduct>();

    // The evaluation morphism goes from B^A x A to B.
    template <class A, class B>
    static constexpr bool has_evaluation = [] {
        if constexpr (on_tables) {
            return Tables::template has_evaluation<A, B>();
        } else {
            return Reference::template has_evaluation<A, B>;
        }
    }();
    template <class A, class B> struct HasEvaluation : std::bool_constant<has_evaluation<A, B>> {
    };
    static constexpr bool evaluation = for_all_pairs<HasEvaluation>();

    // With its evaluation, B^A is universal: for every f: X x A -> B there is exactly one
    // g: X -> B^A with (g x id_A) then evaluation = f, where g x id_A is the morphism that the
    // products give for the pair (first then g, second).
    template <class A, class B>
    static constexpr bool is_exponential = [] {
        if constexpr (!has_evaluation<A, B>) {
            return false;
        } else if constexpr (!on_tables) {
            return Reference::template is_exponential<A, B>;
        } else if constexpr (constexpr detail::Verdict verdict =
                                 Tables::template exponential_verdict<A, B>();
                             verdict == detail::Verdict::unknown) {
            return Reference::template is_exponential<A, B>;
        } else {
            return verdict == detail::Verdict::yes;
        }
    }();
    template <class A, class B> struct IsExponential : std::bool_constant<is_exponential<A, B>> {
    };
    static constexpr bool exponentials = for_all_pairs<IsExponential>();

    // curry and uncurry are inverse bijections between X x A -> B and X -> B^A.
    static constexpr bool curry_uncurry = [] {
        if constexpr (on_tables) {
            return Tables::curry_uncurry;
        } else {
            return Reference::curry_uncurry;
        }
    }();
};

} // namespace Tarvelic
