#pragma once

// The cartesian closed structure of a finite category, checked as universal properties by
// walking its hom-sets. The structure itself is chosen by a witness `W`:
//   W::terminal_object
//   W::product<A, B>, with W::first<A, B> to A and W::second<A, B> to B
//   W::exponential<A, B> (B to the power A), with W::evaluation<A, B> from
//     product<exponential<A, B>, A> to B
//   W::curry<X, A, B, F> for F from product<X, A> to B, giving a morphism from X to
//     exponential<A, B>, and W::uncurry<X, A, B, G> the other way.
// Each property presupposes that C is a category (else NotACategory<its failure>) and names the
// first failure of its own; objects and pairs of objects are taken in the order of C's objects,
// A before B. The properties are decided on the category's tables (category/law_tables.hpp):
// hom-sets are ranges, composites are looked up, and the witness is asked once for each member it
// names. The walks are cut into blocks, each one constant evaluation within the compilers'
// default budgets.

#include "category.hpp"
#include "failures.hpp"
#include "law_tables.hpp"
#include "morphism.hpp"
#include "type_index.hpp"
#include "type_list.hpp"

#include <cstddef>
#include <type_traits>
#include <utility>

namespace Tarvelic {

// The structure a witness W chooses, asked for at an object A of the category: every member it
// must name. Whether they are the objects and morphisms they stand for is what the laws check.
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

namespace detail {

template <class List> struct FirstOf {
    struct NoObject {};
    using type = NoObject;
};
template <class First, class... Rest> struct FirstOf<TypeList<First, Rest...>> {
    using type = First;
};

} // namespace detail

// W names every member of the structure, asked at the first object of C.
template <class W, class C>
concept CartesianClosedWitness =
    WitnessMembersAt<W, typename detail::FirstOf<typename C::objects>::type>;

namespace detail {

// Walks cut into blocks of items taken in order while their costs stay within the budget of one
// constant evaluation, and at least one: Costs gives `count` and `cost(i)`.
inline constexpr std::size_t cost_per_block = std::size_t{1} << 12;

template <class Costs> struct Blocks {
    static constexpr std::size_t block_end(std::size_t i)
    {
        std::size_t cost = Costs::cost(i++);
        while (i < Costs::count && cost + Costs::cost(i) <= cost_per_block) {
            cost += Costs::cost(i++);
        }
        return i;
    }
    static constexpr std::size_t count = [] {
        std::size_t blocks = 0;
        for (std::size_t i = 0; i < Costs::count; i = block_end(i)) {
            ++blocks;
        }
        return blocks;
    }();
    // Block b takes the items from start[b] to start[b + 1].
    static constexpr Array<std::size_t, count + 1> start = [] {
        Array<std::size_t, count + 1> starts{};
        std::size_t b = 0;
        for (std::size_t i = 0; i < Costs::count; i = block_end(i)) {
            starts.at[b++] = i;
        }
        starts.at[b] = Costs::count;
        return starts;
    }();
};

// What a walk found first: the item, and which way it fails there (or none at all).
struct Found {
    std::size_t item = none;
    std::size_t how = none;
    std::size_t at = none;
};

template <std::size_t N> constexpr Found first_found(const Found (&found)[N])
{
    for (const Found& f : found) {
        if (f.item != none) {
            return f;
        }
    }
    return Found{};
}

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

    // The first object with not exactly one morphism to end t, or none.
    static constexpr std::size_t not_reaching_once(std::size_t t)
    {
        for (std::size_t x = 0; x < n; ++x) {
            if (hom(end_of.at[x], t).size() != 1) {
                return x;
            }
        }
        return none;
    }

    // For each object as a target: how many morphisms end there, and the most from one object.
    struct Incoming {
        std::size_t total;
        std::size_t most;
    };
    static constexpr Array<Incoming, n> incoming = [] {
        Array<Incoming, n> in{};
        for (std::size_t x = 0; x < n; ++x) {
            for (std::size_t y = 0; y < n; ++y) {
                const std::size_t size = homs.at[x * n + y].size();
                in.at[y].total += size;
                in.at[y].most = size > in.at[y].most ? size : in.at[y].most;
            }
        }
        return in;
    }();
};

template <class C> using ObjectTables = ObjectTablesOf<typename C::objects, typename C::morphisms>;

} // namespace detail

// T is an object with exactly one morphism from every object.
template <class C, class T> constexpr bool is_terminal()
{
    if constexpr (!contains<typename C::objects, T>) {
        return false;
    } else {
        using Tables = detail::ObjectTables<C>;
        return Tables::not_reaching_once(detail::end_number<typename C::morphisms, T>) ==
               detail::none;
    }
}

// Some object is terminal.
template <class C> constexpr bool has_terminal_object()
{
    return []<class... Ts>(TypeList<Ts...>) {
        return detail::any_of_values({is_terminal<C, Ts>()...});
    }(typename C::objects{});
}

namespace detail {

// What the witness names for each pair of objects (A, B), A-major, as numbers: ends, and
// positions among the morphisms.
struct PairWitness {
    std::size_t product;     // A x B, as an object
    std::size_t first;       // first<A, B>
    std::size_t second;      // second<A, B>
    std::size_t exponential; // B^A, as an object
    std::size_t evaluated;   // B^A x A, as an object
    std::size_t evaluation;  // evaluation<A, B>
};

// The ways a pair of objects fails a property, in the order they are asked.
enum How : std::size_t { no_object, no_first, no_second, at_object, no_evaluation };

template <class C, class W> struct ClosedTables {
    using Objects = typename C::objects;
    using Morphisms = typename C::morphisms;
    using Homs = ObjectTables<C>;
    static constexpr std::size_t n = Objects::size;
    static constexpr const EndTable<Morphisms::size>& ends = EndsOf<Morphisms>::table;
    static constexpr const CompositeTable<Morphisms::size>& table = Composites<Morphisms>::table;

    template <std::size_t I> using ObjectAt = At<Objects, I>;
    template <class A, class B> using product = typename W::template product<A, B>;
    template <class A, class B> using exponential = typename W::template exponential<A, B>;

    // Where a type stands among the objects, none where it is none of them.
    template <class T>
    static constexpr std::size_t object = [] {
        constexpr std::size_t end = end_number<Morphisms, T>;
        if constexpr (end == none) {
            return none;
        } else {
            return Homs::object_at.at[end];
        }
    }();
    template <class M> static constexpr std::size_t index = position<Morphisms, M>;

    template <class A, class B> static constexpr PairWitness witness_at()
    {
        return {object<product<A, B>>,
                index<typename W::template first<A, B>>,
                index<typename W::template second<A, B>>,
                object<exponential<A, B>>,
                object<product<exponential<A, B>, A>>,
                index<typename W::template evaluation<A, B>>};
    }
    template <std::size_t... Is>
    static constexpr Array<PairWitness, n * n> witnesses_of(std::index_sequence<Is...>)
    {
        return {{witness_at<ObjectAt<Is / n>, ObjectAt<Is % n>>()...}};
    }
    static constexpr Array<PairWitness, n* n> witness =
        witnesses_of(std::make_index_sequence<n * n>{});

    static constexpr Range hom(std::size_t x, std::size_t y)
    {
        return x == none || y == none ? Range{0, 0} : Homs::homs.at[x * n + y];
    }
    // Morphism i goes from object x to object y.
    static constexpr bool goes_between(std::size_t i, std::size_t x, std::size_t y)
    {
        return x != none && y != none &&
               ends.goes_between(i, Homs::end_of.at[x], Homs::end_of.at[y]);
    }
    static constexpr std::size_t incoming(std::size_t y)
    {
        return y == none ? 0 : Homs::incoming.at[y].total;
    }
    static constexpr std::size_t most_incoming(std::size_t y)
    {
        return y == none ? 0 : Homs::incoming.at[y].most;
    }

    // The chosen A x B is a product: an object with projections to A and B, and for every
    // f: X -> A and g: X -> B exactly one h: X -> A x B with h then first = f and h then second
    // = g.
    static constexpr Found product_at(std::size_t i)
    {
        const std::size_t a = i / n;
        const std::size_t b = i % n;
        const PairWitness w = witness.at[i];
        if (w.product == none) {
            return {i, no_object};
        }
        if (!goes_between(w.first, w.product, a)) {
            return {i, no_first};
        }
        if (!goes_between(w.second, w.product, b)) {
            return {i, no_second};
        }
        const std::size_t first_pairs =
            ends.out_position[w.first] - ends.out_begin[ends.source[w.first]];
        const std::size_t second_pairs =
            ends.out_position[w.second] - ends.out_begin[ends.source[w.second]];
        for (std::size_t x = 0; x < n; ++x) {
            const Range to_a = hom(x, a);
            const Range to_b = hom(x, b);
            const Range to_p = hom(x, w.product);
            const std::size_t cells = to_a.size() * to_b.size();
            if (cells == 1) {
                // One pair to meet, the common case of a thin category: no grid.
                std::size_t met = 0;
                for (std::size_t k = to_p.first; k < to_p.last; ++k) {
                    const std::size_t h_pairs = table.pair_begin[ends.out[k]];
                    met += table.composite[h_pairs + first_pairs] == ends.out[to_a.first] &&
                                   table.composite[h_pairs + second_pairs] == ends.out[to_b.first]
                               ? 1
                               : 0;
                }
                if (met != 1) {
                    return {i, at_object, x};
                }
                continue;
            }
            // Each h meets the one pair it composes to.
            std::size_t* met = new std::size_t[cells + 1]{};
            for (std::size_t k = to_p.first; k < to_p.last; ++k) {
                const std::size_t h_pairs = table.pair_begin[ends.out[k]];
                const std::size_t f = table.composite[h_pairs + first_pairs];
                const std::size_t g = table.composite[h_pairs + second_pairs];
                ++met[(ends.out_position[f] - to_a.first) * to_b.size() +
                      (ends.out_position[g] - to_b.first)];
            }
            bool once = true;
            for (std::size_t cell = 0; cell < cells; ++cell) {
                once = once && met[cell] == 1;
            }
            delete[] met;
            if (!once) {
                return {i, at_object, x};
            }
        }
        return {};
    }
    static constexpr std::size_t product_cost(std::size_t i)
    {
        const PairWitness w = witness.at[i];
        return n + incoming(w.product) + incoming(i / n) * most_incoming(i % n);
    }

    // The evaluation goes from B^A x A to B, both objects.
    static constexpr Found evaluation_at(std::size_t i)
    {
        const PairWitness w = witness.at[i];
        return w.exponential != none && goes_between(w.evaluation, w.evaluated, i % n)
                   ? Found{}
                   : Found{i, no_evaluation};
    }

    // With its evaluation, B^A is universal: for every f: X x A -> B exactly one g: X -> B^A with
    // (g x id_A) then evaluation = f, where g x id_A is the one h: X x A -> B^A x A with h then
    // first = first then g and h then second = second. The projections of B^A x A and of each
    // X x A that is an object must be morphisms between the right objects.
    static constexpr Found exponential_at(std::size_t i)
    {
        const std::size_t a = i / n;
        const std::size_t b = i % n;
        const PairWitness w = witness.at[i];
        if (const Found evaluation = evaluation_at(i); evaluation.item != none) {
            return evaluation;
        }
        const std::size_t e = w.exponential;
        const std::size_t ea = w.evaluated;
        const PairWitness we = witness.at[e * n + a];
        if (!goes_between(we.first, ea, e)) {
            return {i, no_first, e};
        }
        if (!goes_between(we.second, ea, a)) {
            return {i, no_second, e};
        }
        for (std::size_t x = 0; x < n; ++x) {
            const PairWitness wx = witness.at[x * n + a];
            const std::size_t xa = wx.product;
            if (xa == none) {
                continue; // no f: X x A -> B to reach
            }
            if (!goes_between(wx.first, xa, x)) {
                return {i, no_first, x};
            }
            if (!goes_between(wx.second, xa, a)) {
                return {i, no_second, x};
            }
            const Range to_exponential = hom(x, e);
            const Range mediating = hom(xa, ea);
            const Range to_b = hom(xa, b);
            std::size_t* reached = new std::size_t[to_b.size() + 1]{};
            for (std::size_t k = to_exponential.first; k < to_exponential.last; ++k) {
                const std::size_t g = ends.out[k];
                const std::size_t first_then_g = table.composite_of(wx.first, g);
                std::size_t matches = 0;
                std::size_t chosen = none;
                for (std::size_t j = mediating.first; j < mediating.last; ++j) {
                    const std::size_t h = ends.out[j];
                    if (table.composite_of(h, we.first) == first_then_g &&
                        table.composite_of(h, we.second) == wx.second) {
                        ++matches;
                        chosen = h;
                    }
                }
                // Where there is not exactly one such h, g x id_A is no morphism, and reaches no f.
                if (matches == 1) {
                    ++reached[ends.out_position[table.composite_of(chosen, w.evaluation)] -
                              to_b.first];
                }
            }
            bool once = true;
            for (std::size_t f = 0; f < to_b.size(); ++f) {
                once = once && reached[f] == 1;
            }
            delete[] reached;
            if (!once) {
                return {i, at_object, x};
            }
        }
        return {};
    }
    static constexpr std::size_t exponential_cost(std::size_t i)
    {
        const PairWitness w = witness.at[i];
        return n + incoming(w.exponential) * (1 + most_incoming(w.evaluated)) + incoming(i % n);
    }
};

// The walks over all pairs of objects, in blocks: Law gives `count`, `cost(i)` and `at(i)`.
template <class Law> struct PairWalk {
    using Cut = Blocks<Law>;
    template <std::size_t B>
    static constexpr Found block = [] {
        for (std::size_t i = Cut::start.at[B]; i < Cut::start.at[B + 1]; ++i) {
            if (const Found found = Law::at(i); found.item != none) {
                return found;
            }
        }
        return Found{};
    }();
    template <std::size_t... Bs> static constexpr Found first(std::index_sequence<Bs...>)
    {
        const Found found[] = {block<Bs>..., Found{}};
        return first_found(found);
    }
    static constexpr Found found = first(std::make_index_sequence<Cut::count>{});
};

// The failure type for what a walk over pairs found; AtObject<A, B, X> where the property fails
// at the object X.
template <class C, class W, Found F, template <class, class, class> class AtObject>
struct PairFailureOf {
    using Objects = typename C::objects;
    static constexpr std::size_t n = Objects::size;
    using A = At<Objects, F.item / n>;
    using B = At<Objects, F.item % n>;
    template <class X, class Y> using product = typename W::template product<X, Y>;
    // A projection of X x Y to X, where First, else to Y.
    template <bool First, class X, class Y>
    using projection =
        std::conditional_t<First, NotAMorphism<typename W::template first<X, Y>, product<X, Y>, X>,
                           NotAMorphism<typename W::template second<X, Y>, product<X, Y>, Y>>;
    static constexpr auto failure()
    {
        if constexpr (F.how == no_object) {
            return std::type_identity<NotAnObject<product<A, B>>>{};
        } else if constexpr (F.how == no_evaluation) {
            return std::type_identity<NoEvaluation<A, B>>{};
        } else if constexpr (F.how == at_object) {
            return std::type_identity<AtObject<A, B, At<Objects, F.at>>>{};
        } else if constexpr (F.at == none) {
            return std::type_identity<projection<F.how == no_first, A, B>>{};
        } else {
            // A projection of X x A, X being B^A or the object where the exponential is asked.
            return std::type_identity<projection<F.how == no_first, At<Objects, F.at>, A>>{};
        }
    }
    using type = typename decltype(failure())::type;
};
template <class C, class W, Found F, template <class, class, class> class AtObject>
requires(F.item == none) struct PairFailureOf<C, W, F, AtObject> {
    using type = Holds;
};

// A law over all pairs of objects.
template <class Law, template <class, class, class> class AtObject> struct EveryPair {
    using failure = typename PairFailureOf<typename Law::Category, typename Law::Witness,
                                           PairWalk<Law>::found, AtObject>::type;
};

// A law at one pair of objects A, B.
template <class Law, template <class, class, class> class AtObject, class A, class B>
struct AtPair {
    using Tables = typename Law::Tables;
    static constexpr std::size_t a = Tables::template object<A>;
    static constexpr std::size_t b = Tables::template object<B>;
    static constexpr auto failure_of()
    {
        if constexpr (a == none) {
            return std::type_identity<NotAnObject<A>>{};
        } else if constexpr (b == none) {
            return std::type_identity<NotAnObject<B>>{};
        } else {
            return std::type_identity<
                typename PairFailureOf<typename Law::Category, typename Law::Witness,
                                       Law::at(a * Tables::n + b), AtObject>::type>{};
        }
    }
    using failure = typename decltype(failure_of())::type;
};

template <class C, class W> struct PairLaw {
    using Category = C;
    using Witness = W;
    using Tables = ClosedTables<C, W>;
    static constexpr std::size_t count = Tables::n * Tables::n;
};
template <class C, class W> struct ProductLaw : PairLaw<C, W> {
    using Tables = ClosedTables<C, W>;
    static constexpr std::size_t cost(std::size_t i) { return Tables::product_cost(i); }
    static constexpr Found at(std::size_t i) { return Tables::product_at(i); }
};
template <class C, class W> struct EvaluationLaw : PairLaw<C, W> {
    using Tables = ClosedTables<C, W>;
    static constexpr std::size_t cost(std::size_t) { return 1; }
    static constexpr Found at(std::size_t i) { return Tables::evaluation_at(i); }
};
template <class C, class W> struct ExponentialLaw : PairLaw<C, W> {
    using Tables = ClosedTables<C, W>;
    static constexpr std::size_t cost(std::size_t i) { return Tables::exponential_cost(i); }
    static constexpr Found at(std::size_t i) { return Tables::exponential_at(i); }
};

// The chosen terminal object is an object with exactly one morphism from every object.
template <class C, class W> struct TerminalLaw {
    using T = typename W::terminal_object;
    using Tables = ClosedTables<C, W>;
    static constexpr std::size_t t = Tables::template object<T>;
    static constexpr auto failure_of()
    {
        if constexpr (t == none) {
            return std::type_identity<NotAnObject<T>>{};
        } else if constexpr (constexpr std::size_t x =
                                 Tables::Homs::not_reaching_once(Tables::Homs::end_of.at[t]);
                             x != none) {
            return std::type_identity<NotTerminal<At<typename C::objects, x>>>{};
        } else {
            return std::type_identity<Holds>{};
        }
    }
    using failure = typename decltype(failure_of())::type;
};

struct CurryItem {
    std::size_t triple;
    std::size_t morphism;
};

// curry and uncurry are inverse bijections where, for every X, A and B, each f: X x A -> B is
// curried into X -> B^A and uncurried back to f, and the two hom-sets are as large: then curry is
// one to one into a set as large, so onto, and uncurry is its inverse on all of X -> B^A. So
// uncurry is asked only of curry's images, half of what asking both ways would instantiate. Where
// every f comes back but X -> B^A is larger, a g that curry does not reach is not given back by
// uncurry then curry, whatever uncurry does.
template <class C, class W> struct CurryLaw {
    using Category = C;
    using Witness = W;
    using Objects = typename C::objects;
    using Morphisms = typename C::morphisms;
    using Tables = ClosedTables<C, W>;
    static constexpr std::size_t n = Tables::n;
    static constexpr const EndTable<Morphisms::size>& ends = Tables::ends;
    template <std::size_t I> using ObjectAt = At<Objects, I>;

    // The triples X, A, B, X-major, by (x * n + a) * n + b, and their two hom-sets.
    static constexpr std::size_t count = n * n * n;
    static constexpr Range uncurried(std::size_t t)
    {
        return Tables::hom(Tables::witness.at[t / n].product, t % n);
    }
    static constexpr Range curried(std::size_t t)
    {
        return Tables::hom(t / (n * n), Tables::witness.at[t % (n * n)].exponential);
    }
    static constexpr std::size_t cost(std::size_t t)
    {
        return 1 + uncurried(t).size() + curried(t).size();
    }

    // Every f of every hom-set X x A -> B, with its triple, for curry to be asked of.
    static constexpr Array<std::size_t, count + 1> item_begin = [] {
        Array<std::size_t, count + 1> begin{};
        for (std::size_t t = 0; t < count; ++t) {
            begin.at[t + 1] = begin.at[t] + uncurried(t).size();
        }
        return begin;
    }();
    static constexpr std::size_t item_count = item_begin.at[count];
    static constexpr Array<CurryItem, item_count> items = [] {
        Array<CurryItem, item_count> list{};
        for (std::size_t t = 0, i = 0; t < count; ++t) {
            const Range hom = uncurried(t);
            for (std::size_t k = hom.first; k < hom.last; ++k) {
                list.at[i++] = {t, ends.out[k]};
            }
        }
        return list;
    }();
    static constexpr std::size_t triple_of(std::size_t i) { return items.at[i].triple; }
    static constexpr std::size_t morphism_of(std::size_t i) { return items.at[i].morphism; }

    // What curry makes of an item, and what uncurry makes of that, as one list, so that each of
    // the item's numbers is read from the table once: for clang, reading an element of a
    // constant array is the costly part of a template argument.
    template <std::size_t T, std::size_t F,
              class Curried = typename W::template curry<ObjectAt<T / (n * n)>, ObjectAt<T / n % n>,
                                                         ObjectAt<T % n>, At<Morphisms, F>>>
    using Sent =
        TypeList<Curried, typename W::template uncurry<ObjectAt<T / (n * n)>, ObjectAt<T / n % n>,
                                                       ObjectAt<T % n>, Curried>>;
    template <class Curried, class Back> static constexpr Pair positions(TypeList<Curried, Back>)
    {
        return {position<Morphisms, Curried>, position<Morphisms, Back>};
    }
    template <std::size_t... Is>
    static constexpr Array<Pair, sizeof...(Is)> send_each(std::index_sequence<Is...>)
    {
        return {{positions(Sent<triple_of(Is), morphism_of(Is)>{})..., Pair{}}};
    }
    static constexpr Array<Pair, item_count> sent =
        send_each(std::make_index_sequence<item_count>{});

    static constexpr Found at(std::size_t t)
    {
        const Range other = curried(t);
        for (std::size_t i = item_begin.at[t]; i < item_begin.at[t + 1]; ++i) {
            const std::size_t image = sent.at[i].first;
            const bool inside = image != none && other.first <= ends.out_position[image] &&
                                ends.out_position[image] < other.last;
            if (!inside || sent.at[i].second != items.at[i].morphism) {
                return {t, items.at[i].morphism};
            }
        }
        if (other.size() == uncurried(t).size()) {
            return {};
        }
        // curry is one to one here, so X -> B^A is the larger: find a g it does not reach.
        for (std::size_t k = other.first; k < other.last; ++k) {
            bool reached = false;
            for (std::size_t i = item_begin.at[t]; i < item_begin.at[t + 1]; ++i) {
                reached = reached || sent.at[i].first == ends.out[k];
            }
            if (!reached) {
                return {t, ends.out[k]};
            }
        }
        return {};
    }
};

template <class C, class W, Found F> struct CurryFailureOf {
    using Objects = typename C::objects;
    static constexpr std::size_t n = Objects::size;
    using type = CurryNotInverse<At<Objects, F.item / (n * n)>, At<Objects, F.item / n % n>,
                                 At<Objects, F.item % n>, At<typename C::morphisms, F.how>>;
};
template <class C, class W, Found F>
requires(F.item == none) struct CurryFailureOf<C, W, F> {
    using type = Holds;
};

template <class C, class W> struct CurryUncurry {
    using failure = typename CurryFailureOf<C, W, PairWalk<CurryLaw<C, W>>::found>::type;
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
    template <class Law>
    using first_failure = typename detail::FirstFailure<detail::IsACategory<C>, Law>::type;
    using Products = detail::ProductLaw<C, W>;
    using Evaluations = detail::EvaluationLaw<C, W>;
    using Exponentials = detail::ExponentialLaw<C, W>;

  public:
    // The first failure of each property, NotACategory where C is no category; Holds where the
    // property holds. Pairs of objects are asked in the order of the objects, A before B.
    using terminal_failure = first_failure<detail::TerminalLaw<C, W>>;
    using products_failure = first_failure<detail::EveryPair<Products, NotAProduct>>;
    using evaluation_failure = first_failure<detail::EveryPair<Evaluations, NotAProduct>>;
    using exponentials_failure = first_failure<detail::EveryPair<Exponentials, NotAnExponential>>;
    using curry_uncurry_failure = first_failure<detail::CurryUncurry<C, W>>;
    template <class A, class B>
    using product_failure_at = first_failure<detail::AtPair<Products, NotAProduct, A, B>>;
    template <class A, class B>
    using evaluation_failure_at = first_failure<detail::AtPair<Evaluations, NotAProduct, A, B>>;
    template <class A, class B>
    using exponential_failure_at =
        first_failure<detail::AtPair<Exponentials, NotAnExponential, A, B>>;

    // The chosen object has exactly one morphism from every object.
    static constexpr bool terminal = std::is_same_v<terminal_failure, Holds>;

    // A x B is an object with projections to A and B, and for every f: X -> A and g: X -> B
    // there is exactly one h: X -> A x B with h then first = f and h then second = g.
    template <class A, class B>
    static constexpr bool is_product = std::is_same_v<product_failure_at<A, B>, Holds>;
    static constexpr bool products = std::is_same_v<products_failure, Holds>;

    // The evaluation morphism goes from B^A x A to B.
    template <class A, class B>
    static constexpr bool has_evaluation = std::is_same_v<evaluation_failure_at<A, B>, Holds>;
    static constexpr bool evaluation = std::is_same_v<evaluation_failure, Holds>;

    // With its evaluation, B^A is universal: for every f: X x A -> B there is exactly one
    // g: X -> B^A with (g x id_A) then evaluation = f, where g x id_A is the morphism that the
    // products give for the pair (first then g, second).
    template <class A, class B>
    static constexpr bool is_exponential = std::is_same_v<exponential_failure_at<A, B>, Holds>;
    static constexpr bool exponentials = std::is_same_v<exponentials_failure, Holds>;

    // curry and uncurry are inverse bijections between X x A -> B and X -> B^A.
    static constexpr bool curry_uncurry = std::is_same_v<curry_uncurry_failure, Holds>;
};

} // namespace Tarvelic
