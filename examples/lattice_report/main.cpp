// SPDX-License-Identifier: MIT
// Checks a finite lattice of one's own with the Tarvelic category library, as a thin category with
// meets for products and Heyting implications for exponentials, and a functor from it to the
// chain 0 < 1, and writes the report of those checks with the Tarvelic LaTeX writer; a failed
// check names its counterexample. Usage: lattice_report boolean|pentagon

#include <tarvelic/category/by_ends.hpp>
#include <tarvelic/category/cartesian_closed.hpp>
#include <tarvelic/category/category.hpp>
#include <tarvelic/category/functor.hpp>
#include <tarvelic/reporting/check_rows.hpp>
#include <tarvelic/reporting/latex_report.hpp>

#include <cstddef>
#include <iostream>
#include <string_view>
#include <type_traits>
#include <utility>

// A finite lattice, given by its order on the elements 0 to size - 1: below[a][b] is a <= b. Its
// elements have names, for the checks to name them by.
struct Lattice {
    int size;
    bool below[8][8];
    std::string_view names[8];
};

// The subsets of two atoms a and b: 0 is the empty set, 1 is {a}, 2 is {b}, 3 is {a, b}. Being
// distributive, it is a Heyting algebra.
constexpr Lattice boolean{
    4, {{1, 1, 1, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {0, 0, 0, 1}}, {"{}", "{a}", "{b}", "{a, b}"}};

// The pentagon: 0 < a < c < 1 and 0 < b < 1, numbered 0, a, c, b, 1. It is not distributive,
// and c => a has no value: of the elements z with z meet c below a, none is the greatest.
constexpr Lattice pentagon{
    5,
    {{1, 1, 1, 1, 1}, {0, 1, 1, 0, 1}, {0, 0, 1, 0, 1}, {0, 0, 0, 1, 1}, {0, 0, 0, 0, 1}},
    {"0", "a", "c", "b", "1"}};

// The chain 0 < 1, the target of a functor.
constexpr Lattice two{2, {{1, 1}, {0, 1}}, {"0", "1"}};

// The greatest of the elements for which `holds` is true; -1 where there is none.
template <class Predicate> constexpr int greatest(const Lattice& l, Predicate holds)
{
    for (int g = 0; g < l.size; ++g) {
        bool above_all = holds(g);
        for (int z = 0; z < l.size && above_all; ++z) {
            above_all = !holds(z) || l.below[z][g];
        }
        if (above_all) {
            return g;
        }
    }
    return -1;
}

constexpr int top(const Lattice& l)
{
    return greatest(l, [](int) { return true; });
}

// Both take -1, no element, to -1.
constexpr int meet(const Lattice& l, int a, int b)
{
    if (a < 0 || b < 0) {
        return -1;
    }
    return greatest(l, [&](int z) { return l.below[z][a] && l.below[z][b]; });
}

// a => b, the greatest z with z meet a below b.
constexpr int implication(const Lattice& l, int a, int b)
{
    if (a < 0 || b < 0) {
        return -1;
    }
    return greatest(l, [&](int z) { return l.below[meet(l, z, a)][b]; });
}

template <class From, class To> struct Below {
    using source = From;
    using target = To;
    // Named as "a <= c", for the failures that name it.
    static constexpr void say(Tarvelic::Words& words) { words << From::name << " <= " << To::name; }
    static constexpr std::string_view name = Tarvelic::text_of<Below>();
};

// The morphism from one element to another: in a thin category there is at most one, and it
// composes by its ends. Where the first is not below the second, this names a morphism that the
// category does not have, and a check that asks for it fails.
template <class From, class To> using Arrow = Tarvelic::MorphismByEnds<Below, From, To>;

template <const Lattice& L, int I> struct Element {
    static constexpr int index = I;
    using composition = Tarvelic::CompositionByEnds<Below>;
    static constexpr std::string_view name = I < 0 ? "no element" : L.names[I];
};

// The objects are the elements; the morphisms besides the identities go from a to b for a < b.
template <const Lattice& L, std::size_t... I>
auto elements(std::index_sequence<I...>) -> Tarvelic::TypeList<Element<L, int{I}>...>;

template <const Lattice& L, std::size_t... I>
auto strict_order(std::index_sequence<I...>) -> Tarvelic::Concat<std::conditional_t<
    I / L.size != I % L.size && L.below[I / L.size][I % L.size],
    Tarvelic::TypeList<Below<Element<L, int(I / L.size)>, Element<L, int(I % L.size)>>>,
    Tarvelic::TypeList<>>...>;

template <const Lattice& L>
using Thin =
    Tarvelic::Category<decltype(elements<L>(std::make_index_sequence<L.size>{})),
                       decltype(strict_order<L>(std::make_index_sequence<L.size * L.size>{}))>;

// The structure a Heyting algebra gives: its top, meets and implications, and the one morphism
// between the elements that each structure morphism joins.
template <const Lattice& L> struct MeetsAndImplications {
    using terminal_object = Element<L, top(L)>;
    template <class A, class B> using product = Element<L, meet(L, A::index, B::index)>;
    template <class A, class B> using first = Arrow<product<A, B>, A>;
    template <class A, class B> using second = Arrow<product<A, B>, B>;
    template <class A, class B> using exponential = Element<L, implication(L, A::index, B::index)>;
    template <class A, class B> using evaluation = Arrow<product<exponential<A, B>, A>, B>;
    template <class X, class A, class B, class F> using curry = Arrow<X, exponential<A, B>>;
    template <class X, class A, class B, class G> using uncurry = Arrow<product<X, A>, B>;
};

using namespace Tarvelic::Reporting;

template <const Lattice& L> struct LatticeChecks {
    using C = Thin<L>;
    using Closed = Tarvelic::CartesianClosed<C, MeetsAndImplications<L>>;

    // Whether an element is above a (element 1), as a functor to the chain 0 < 1: it is monotone,
    // so it maps every morphism x <= y to one of the chain. The four parameters are the two
    // categories and the maps, on objects and on morphisms, as alias templates.
    template <class X> using AboveA = Element<two, L.below[1][X::index] ? 1 : 0>;
    template <class M>
    using AboveAOf = Arrow<AboveA<typename M::source>, AboveA<typename M::target>>;
    using Indicator = Tarvelic::Functor<C, Thin<two>, AboveA, AboveAOf>;

    static constexpr ProofDescription category[] = {
        formula_check("\\mathrm{Category}(C)", TARVELIC_CHECK(C::valid),
                      {"The order is a category.", "The order is no category."},
                      Tarvelic::sentence<typename C::failure>()),
        formula_check("\\mathrm{Functor}(C, 2)", TARVELIC_CHECK(Indicator::valid),
                      {"Being above a is monotone.", "Being above a is not monotone."},
                      Tarvelic::sentence<typename Indicator::failure>()),
    };
    static constexpr ProofDescription ccc[] = {
        formula_check("A terminal object exists", TARVELIC_CHECK(Closed::terminal),
                      {"The top is terminal.", "The top is not terminal."},
                      Tarvelic::sentence<typename Closed::failures::terminal>()),
        formula_check("Binary products exist", TARVELIC_CHECK(Closed::products),
                      {"Meets are products.", "Meets are not products."},
                      Tarvelic::sentence<typename Closed::failures::products>()),
        formula_check("Exponentials exist", TARVELIC_CHECK(Closed::exponentials),
                      {"Implications are exponentials.", "Implications are not exponentials."},
                      Tarvelic::sentence<typename Closed::failures::exponentials>()),
        formula_check("Evaluation exists", TARVELIC_CHECK(Closed::evaluation),
                      {"Every evaluation is a morphism.", "Some evaluation is no morphism."},
                      Tarvelic::sentence<typename Closed::failures::evaluation>()),
        formula_check("Curry and uncurry are inverse", TARVELIC_CHECK(Closed::curry_uncurry),
                      {"Curry and uncurry are inverse.", "Curry and uncurry are not inverse."},
                      Tarvelic::sentence<typename Closed::failures::curry_uncurry>()),
    };
};

template <const Lattice& L>
void write_report(std::ostream& out, std::string_view title, std::string_view elements)
{
    const SetDescription sets[] = {
        {"The lattice", elements, "one from a to b exactly when a is below b",
         "Products are meets, exponentials Heyting implications."},
    };
    ScenarioDescription scenario{};
    scenario.title = title;
    scenario.author = "A. User";
    scenario.abstract = "A finite lattice, checked at compile time as a cartesian closed category.";
    scenario.introduction = "A lattice is a thin category: one morphism from a to b when a <= b.";
    scenario.proposition = "The lattice is a Heyting algebra, so it is cartesian closed.";
    scenario.category_definition = "A category has objects, morphisms, identities and an "
                                   "associative composition.";
    scenario.ccc_definition = "A cartesian closed category has a terminal object, binary products "
                              "and exponentials.";
    scenario.sets = sets;
    scenario.proofs = LatticeChecks<L>::category;
    scenario.ccc_proofs = LatticeChecks<L>::ccc;
    print_latex(out, scenario);
}

int main(int argc, char** argv)
{
    const std::string_view lattice = argc > 1 ? argv[1] : "";
    if (lattice == "boolean") {
        write_report<boolean>(std::cout, "The Boolean algebra on two atoms",
                              "the subsets of two atoms");
    } else if (lattice == "pentagon") {
        write_report<pentagon>(std::cout, "The pentagon", "0, a, b, c and 1");
    } else {
        std::cerr << "usage: lattice_report boolean|pentagon\n";
        return 2;
    }
    return std::cout.flush() ? 0 : 1;
}
