// SPDX-License-Identifier: MIT
// A program that includes the category library as one header, as it is installed, and uses a
// name from each of its parts: the types front end, the data front end in a constant expression,
// the tables at run time, the verdicts and their sentences. It builds only where the one header
// brings each part, and every header that they include is among the installed ones.

#include <tarvelic/category/library.hpp>

#include <cstddef>
#include <cstdio>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

template <class From, class To> struct Below {
    using source = From;
    using target = To;
};
template <int K> struct Point {
    using composition = Tarvelic::CompositionByEnds<Below>;
};
using P0 = Point<0>;
using P1 = Point<1>;
using Arrow = Below<P0, P1>;

// Types: the walking arrow, with a terminal object, and the identity functor on it.
using Walking = Tarvelic::Category<Tarvelic::TypeList<P0, P1>, Tarvelic::TypeList<Arrow>>;
static_assert(Walking::valid && std::is_same_v<Walking::failure, Tarvelic::Holds>);
static_assert(std::is_same_v<Tarvelic::MorphismByEnds<Below, P0, P0>, Tarvelic::Identity<P0>>);
template <class O> using Same = O;
static_assert(Tarvelic::Functor<Walking, Walking, Same, Same>::valid);
static_assert(Tarvelic::has_terminal_object<Walking>());
static_assert(Tarvelic::name_of<int>() == "int");
static_assert(Tarvelic::sentence<Tarvelic::Holds>().size() > 0);

// Data in a constant expression: the group of order two, its identity functor, its structure.
constexpr Tarvelic::MonoidTable<2> z2{{{{0, 1}, {1, 0}}}, 0, {"e", "s"}};
static_assert(Tarvelic::check_category(z2).valid);
static_assert(Tarvelic::check_functor(z2, z2, {{0, 1}}).valid);
static_assert(!Tarvelic::search_cartesian_closed(z2).valid);
static_assert(!Tarvelic::search_limits(z2).valid);
static_assert(Tarvelic::limits_of<Walking>.valid);
static_assert(Tarvelic::morphism_properties(z2).counts[4] == 2);
static_assert(Tarvelic::verdict_word(Tarvelic::LawVerdict::holds) == "holds");
static_assert(!Tarvelic::property_statement(Tarvelic::ClosedProperty::exponentials).empty());
static_assert(!Tarvelic::law_statement(Tarvelic::FunctorLaw::identities_are_preserved).empty());

int failures = 0;

void expect(bool holds, const char* what)
{
    if (!holds) {
        std::printf("FAIL: %s\n", what);
        ++failures;
    }
}

} // namespace

int main()
{
    // Tables at run time: the walking arrow again.
    Tarvelic::CategoryBuilder builder(2);
    const std::size_t id0 = builder.add_morphism(0, 0);
    const std::size_t id1 = builder.add_morphism(1, 1);
    const std::size_t arrow = builder.add_morphism(0, 1);
    builder.set_identity(0, id0);
    builder.set_identity(1, id1);
    builder.complete_identity_composites();
    const Tarvelic::CategoryTable table = std::move(builder).finish();
    const Tarvelic::CategoryVerdict laws = Tarvelic::check_category(table);
    expect(laws.valid, "the walking arrow's table is a category");
    const Tarvelic::FunctorVerdict same =
        Tarvelic::check_functor(table, table, {0, 1}, {id0, id1, arrow});
    expect(same.valid, "the identity on the walking arrow's table is a functor");
    expect(Tarvelic::search_cartesian_closed(table).valid, "the walking arrow is cartesian closed");
    const Tarvelic::LimitsVerdict limits = Tarvelic::search_limits(table);
    expect(limits.valid, "the walking arrow has every limit and colimit");
    const std::string_view objects[] = {"P0", "P1"};
    const std::string_view morphisms[] = {"id0", "id1", "arrow"};
    expect(Tarvelic::limit_sentence(limits.answers[0][0], table,
                                    Tarvelic::NameLists<>{objects, morphisms}) ==
               "the terminal object is P1",
           "a limit says itself");
    expect(Tarvelic::names_of(z2).morphism_name(1) == "s", "z2 names its morphisms");
    // A functor given on generators: the walking arrow presented by its one arrow, onto itself.
    const Tarvelic::Presentation walking{2, {{0, 1}}, {}};
    expect(Tarvelic::check_generator_functor(walking, table, std::vector<std::size_t>{0, 1},
                                             std::vector<std::size_t>{arrow})
               .valid,
           "the walking arrow, presented, maps onto its table by its generator");
    expect(!Tarvelic::presented_laws_hold.empty(), "the presented laws are said");
    // A preorder by its relation's bits: the walking arrow once more, from its one pair.
    const std::pair<std::size_t, std::size_t> below[] = {{0, 1}};
    const Tarvelic::Preorder order = Tarvelic::preorder_closure(2, below);
    expect(Tarvelic::check_category(order).valid && order.morphism_count() == 3,
           "the walking arrow by its order is a category of three morphisms");
    expect(Tarvelic::search_cartesian_closed(order).terminal == 1,
           "the walking arrow by its order has its terminal object");
    expect(!Tarvelic::preorder_law_reason(Tarvelic::CategoryLaw::closed_under_composition).empty(),
           "a preorder says why its laws hold");
    return failures == 0 ? 0 : 1;
}
