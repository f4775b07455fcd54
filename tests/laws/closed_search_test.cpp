// SPDX-License-Identifier: MIT
// The search for a cartesian closed structure on a category given as a table: verdicts and
// failures on small models, against a brute-force reference written from the universal
// properties alone, the published count on posets, and against the type front end.

#include "category/cartesian_closed.hpp"
#include "category/category_table.hpp"
#include "category/closed_table.hpp"
#include "category/detail/closed_confirmation.hpp"
#include "tests/laws/as_data.hpp"
#include "tests/laws/families.hpp"
#include "tests/laws/law_models.hpp"
#include "tests/laws/storages.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using Tarvelic::CategoryTable;
using Tarvelic::ClosedFault;
using Tarvelic::ClosedProperty;
using Tarvelic::LawVerdict;
using Tarvelic::no_morphism;

using ClosedVerdict = Tarvelic::ClosedVerdict<>;

// One sentinel serves for a missing object and a missing morphism. The expected rows in models()
// are compared directly with what the search leaves in its failure, so it has to be the library's
// own value.
constexpr std::size_t none = no_morphism;

using LawStorages::category;
using LawStorages::preorder;

// A monoid of n elements, unit 0, on one object.
CategoryTable monoid(std::size_t n,
                     const std::function<std::size_t(std::size_t, std::size_t)>& times)
{
    // All n elements run from object 0 to itself, so every pair is composable and `times` fills
    // the whole table. The identity is fixed as element 0, so `times` must treat 0 as its unit.
    return category(1, std::vector<std::size_t>(n, 0), std::vector<std::size_t>(n, 0), {0}, times);
}

ClosedVerdict search(const CategoryTable& table)
{
    return Tarvelic::search_cartesian_closed(table);
}

// The structure from the definitions alone: every candidate object and morphism is tried against
// the universal property, with no use of the theorem that the category must be a preorder.
struct Reference {
    const CategoryTable& table;
    std::size_t n = table.object_count();

    std::vector<std::size_t> hom(std::size_t x, std::size_t y) const
    {
        std::vector<std::size_t> members;
        for (std::size_t f = 0; f < table.morphism_count(); ++f) {
            if (table.source(f) == x && table.target(f) == y) {
                members.push_back(f);
            }
        }
        return members;
    }
    std::size_t compose(std::size_t f, std::size_t g) const { return table.composite(f, g); }

    struct Product {
        std::size_t object = none;
        std::size_t first = none;
        std::size_t second = none;
    };
    // For each x and each pair f: x -> a, g: x -> b, it counts the h: x -> p that give back both
    // through the projections, and demands exactly one. None means the pair does not factor, two
    // or more that the factoring is not unique. In the model of an idempotent, object 0 with two
    // identities as projections fails as 0 x 0: for the pair (id, e), h would have to be both.
    bool is_product(std::size_t a, std::size_t b, const Product& p) const
    {
        for (std::size_t x = 0; x < n; ++x) {
            for (const std::size_t f : hom(x, a)) {
                for (const std::size_t g : hom(x, b)) {
                    std::size_t count = 0;
                    for (const std::size_t h : hom(x, p.object)) {
                        count += compose(h, p.first) == f && compose(h, p.second) == g ? 1 : 0;
                    }
                    if (count != 1) {
                        return false;
                    }
                }
            }
        }
        return true;
    }
    // Candidates are tried by object number, then by the two projections, and the first that
    // passes is taken. Among isomorphic objects that is the one of lowest number. A result whose
    // object is `none` means that no candidate passed.
    Product product(std::size_t a, std::size_t b) const
    {
        for (std::size_t p = 0; p < n; ++p) {
            for (const std::size_t first : hom(p, a)) {
                for (const std::size_t second : hom(p, b)) {
                    if (is_product(a, b, {p, first, second})) {
                        return {p, first, second};
                    }
                }
            }
        }
        return {};
    }

    // e with ev: e x a -> b is an exponential b^a, the products of the column given.
    bool is_exponential(std::size_t b, std::size_t e, std::size_t ev,
                        const std::vector<Product>& column) const
    {
        const Product pe = column[e];
        for (std::size_t x = 0; x < n; ++x) {
            const Product px = column[x];
            for (const std::size_t f : hom(px.object, b)) {
                // This counts the g that work. As column[e] is a product, each g has exactly one h
                // passing both projection tests, so the inner loop adds at most one for each g.
                std::size_t count = 0;
                for (const std::size_t g : hom(x, e)) {
                    // g x id_a: the one h with h then first = first then g, h then second = second.
                    for (const std::size_t h : hom(px.object, pe.object)) {
                        // Both sides run from x x a to e: on the left through e x a, on the right
                        // through x. The next test keeps the a component unchanged.
                        if (compose(h, pe.first) == compose(px.first, g) &&
                            compose(h, pe.second) == px.second) {
                            count += compose(h, ev) == f ? 1 : 0;
                        }
                    }
                }
                if (count != 1) {
                    return false;
                }
            }
        }
        return true;
    }

    // The verdicts, and the first failing property and pair.
    struct Verdict {
        std::array<LawVerdict, 3> properties{LawVerdict::not_asked, LawVerdict::not_asked,
                                             LawVerdict::not_asked};
        std::size_t a = none;
        std::size_t b = none;
    };
    // The properties are decided in order, and the first that fails ends the walk, leaving the
    // later ones not_asked. On a table without objects no t is tried, so the terminal object fails
    // there.
    Verdict decide() const
    {
        Verdict v;
        bool terminal = false;
        for (std::size_t t = 0; t < n && !terminal; ++t) {
            terminal = true;
            for (std::size_t x = 0; x < n; ++x) {
                // One missing or doubled map into t rules it out. The outer loop stops at the
                // first t that passes for every x.
                terminal = terminal && hom(x, t).size() == 1;
            }
        }
        v.properties[0] = terminal ? LawVerdict::holds : LawVerdict::fails;
        if (!terminal) {
            // No pair is to blame for a missing terminal object, so a and b stay `none`.
            return v;
        }
        std::vector<Product> products(n * n);
        // The pairs run row by row, i being a * n + b, so the pair recorded on failure is the
        // first in that order. The test compares it with the pair the search names.
        for (std::size_t i = 0; i < n * n; ++i) {
            products[i] = product(i / n, i % n);
            if (products[i].object == none) {
                v.properties[1] = LawVerdict::fails;
                v.a = i / n;
                v.b = i % n;
                return v;
            }
        }
        v.properties[1] = LawVerdict::holds;
        // Here a, the exponent, is the outer loop and b the inner one, so the first failure is the
        // first in a * n + b order, the layout in which `found.exponential` is read below.
        for (std::size_t a = 0; a < n; ++a) {
            std::vector<Product> column(n);
            for (std::size_t x = 0; x < n; ++x) {
                // The varying factor comes first: entry x is x x a, as is_exponential() expects of
                // its column.
                column[x] = products[x * n + a];
            }
            // On the chain 0 < 1 < 2 with a = 2 and b = 1, e = 0 has an evaluation but fails at x
            // = 1, where 1 -> 1 has no g: 1 -> 0 to come from. Then e = 1 passes, x = 2 asking
            // nothing because 2 -> 1 is empty.
            for (std::size_t b = 0; b < n; ++b) {
                bool found = false;
                for (std::size_t e = 0; e < n && !found; ++e) {
                    for (const std::size_t ev : hom(column[e].object, b)) {
                        found = found || is_exponential(b, e, ev, column);
                    }
                }
                if (!found) {
                    v.properties[2] = LawVerdict::fails;
                    v.a = a;
                    v.b = b;
                    return v;
                }
            }
        }
        v.properties[2] = LawVerdict::holds;
        return v;
    }
};

// True when no two objects have more than one morphism from the first to the second, which is what
// makes a category a preorder.
bool thin(const CategoryTable& table)
{
    const Reference r{table};
    for (std::size_t x = 0; x < r.n; ++x) {
        for (std::size_t y = 0; y < r.n; ++y) {
            if (r.hom(x, y).size() > 1) {
                return false;
            }
        }
    }
    return true;
}

// The walks of the type front end, asked of every product and exponential the search found: none
// is rejected, and each part holds just where the search found all n^2 pairs.
void expect_confirmed(const CategoryTable& table, const ClosedVerdict& v)
{
    const std::size_t n = table.object_count();
    std::vector<Tarvelic::detail::ProductWitness> column(n);
    const Tarvelic::detail::Unconfirmed rejected =
        Tarvelic::detail::with_law_table(table, [&](const auto& t) {
            using View = Tarvelic::detail::ClosedViewOf<std::decay_t<decltype(t)>>;
            return Tarvelic::detail::first_unconfirmed(View{&t, n}, v.product.data(),
                                                       v.product.size(), v.exponential.data(),
                                                       v.exponential.size(), column.data());
        });
    EXPECT_FALSE(rejected.found) << "the walk rejects the pair " << rejected.failure.a << ", "
                                 << rejected.failure.b << " at " << rejected.failure.c;
    if (v.properties[0] == LawVerdict::holds) {
        EXPECT_EQ(v.product.size() == n * n, v.properties[1] == LawVerdict::holds);
        EXPECT_EQ(v.exponential.size() == n * n, v.properties[2] == LawVerdict::holds);
    }
}

// In a preorder, with `member` the set whose greatest element is asked: the first greatest
// member in the objects' order is the one the search chooses; where there is none, it names the
// first maximal member and the first maximal one without a morphism from it.
template <class Member, class Maps>
void expect_chosen_as_today(std::size_t n, Member member, Maps maps, std::size_t chosen,
                            std::size_t c, std::size_t d)
{
    std::size_t greatest = none;
    std::size_t first_maximal = none;
    std::size_t second_maximal = none;
    for (std::size_t x = 0; x < n; ++x) {
        if (!member(x)) {
            continue;
        }
        bool above_all = true;
        bool maximal = true;
        for (std::size_t y = 0; y < n; ++y) {
            above_all = above_all && (!member(y) || maps(y, x));
            maximal = maximal && (!member(y) || !maps(x, y) || maps(y, x));
        }
        if (above_all && greatest == none) {
            greatest = x;
        }
        if (maximal && first_maximal == none) {
            first_maximal = x;
        } else if (maximal && second_maximal == none && !maps(first_maximal, x)) {
            second_maximal = x;
        }
    }
    EXPECT_EQ(chosen, greatest);
    if (greatest == none) {
        EXPECT_EQ(c, first_maximal);
        EXPECT_EQ(d, second_maximal);
    }
}

// What the search says holds to the reference: the same verdicts, the same first failing
// property and, in a preorder, the same pair; two objects it names are the two incomparable
// maximal objects it describes; the structure it found is one by the universal properties.
void expect_as_reference(const CategoryTable& table, const std::string& what)
{
    SCOPED_TRACE(what);
    const ClosedVerdict v = search(table);
    // The same search on the table kept in every other storage.
    for (const LawStorages::CompositeStorage storage : LawStorages::storages_of(table)) {
        const CategoryTable copy = LawStorages::copy_in(table, storage);
        const ClosedVerdict w = search(copy);
        expect_confirmed(copy, w);
        const Tarvelic::ClosedFailure& a = v.failure;
        const Tarvelic::ClosedFailure& b = w.failure;
        EXPECT_TRUE(v.valid == w.valid && v.properties == w.properties &&
                    a.property == b.property && a.fault == b.fault && a.a == b.a && a.b == b.b &&
                    a.c == b.c && a.d == b.d && a.count == b.count && v.terminal == w.terminal &&
                    v.product == w.product && v.exponential == w.exponential)
            << LawStorages::name_of(storage);
    }
    expect_confirmed(table, v);
    const Reference r{table};
    const Reference::Verdict expected = r.decide();
    ASSERT_EQ(v.properties, expected.properties);
    ASSERT_EQ(v.valid, expected.properties[2] == LawVerdict::holds);
    const std::size_t n = table.object_count();
    auto maps = [&](std::size_t x, std::size_t y) { return !r.hom(x, y).empty(); };
    if (!v.valid && v.failure.property != ClosedProperty::terminal_object) {
        if (v.failure.fault == ClosedFault::not_a_preorder) {
            EXPECT_FALSE(thin(table));
            EXPECT_EQ(r.hom(v.failure.a, v.failure.b).size(), v.failure.count);
        } else {
            EXPECT_EQ(v.failure.a, expected.a);
            EXPECT_EQ(v.failure.b, expected.b);
            const std::size_t a = v.failure.a;
            const std::size_t b = v.failure.b;
            // c and d are in the set whose greatest member is missing, both maximal there.
            auto member = [&](std::size_t x) {
                return v.failure.fault == ClosedFault::no_product ? maps(x, a) && maps(x, b)
                                                                  : maps(v.product[x * n + a], b);
            };
            expect_chosen_as_today(n, member, maps, none, v.failure.c, v.failure.d);
            if (v.failure.c == none) {
                EXPECT_EQ(v.failure.d, none);
                for (std::size_t x = 0; x < n; ++x) {
                    EXPECT_FALSE(member(x)) << x;
                }
            } else {
                for (const std::size_t x : {v.failure.c, v.failure.d}) {
                    ASSERT_LT(x, n);
                    EXPECT_TRUE(member(x)) << x;
                    for (std::size_t y = 0; y < n; ++y) {
                        EXPECT_FALSE(member(y) && maps(x, y) && !maps(y, x)) << x << " < " << y;
                    }
                }
                EXPECT_FALSE(maps(v.failure.c, v.failure.d));
                EXPECT_FALSE(maps(v.failure.d, v.failure.c));
            }
        }
    }
    if (v.properties[0] == LawVerdict::holds) {
        for (std::size_t x = 0; x < n; ++x) {
            EXPECT_EQ(r.hom(x, v.terminal).size(), 1U);
        }
    }
    if (v.properties[1] == LawVerdict::holds) {
        for (std::size_t i = 0; i < n * n; ++i) {
            const std::size_t p = v.product[i];
            ASSERT_LT(p, n);
            expect_chosen_as_today(
                n, [&](std::size_t x) { return maps(x, i / n) && maps(x, i % n); }, maps, p, none,
                none);
            EXPECT_TRUE(
                r.is_product(i / n, i % n, {p, r.hom(p, i / n).front(), r.hom(p, i % n).front()}))
                << i;
        }
    }
    if (v.properties[2] == LawVerdict::holds) {
        for (std::size_t a = 0; a < n; ++a) {
            std::vector<Reference::Product> column(n);
            for (std::size_t x = 0; x < n; ++x) {
                const std::size_t p = v.product[x * n + a];
                column[x] = {p, r.hom(p, x).front(), r.hom(p, a).front()};
            }
            for (std::size_t b = 0; b < n; ++b) {
                const std::size_t e = v.exponential[a * n + b];
                ASSERT_LT(e, n);
                expect_chosen_as_today(
                    n, [&](std::size_t x) { return maps(column[x].object, b); }, maps, e, none,
                    none);
                EXPECT_TRUE(r.is_exponential(b, e, r.hom(column[e].object, b).front(), column))
                    << a << ", " << b;
            }
        }
    }
}

// A preorder on n points given by the bits of `relation`: bit x * n + y for x <= y.
bool preorder_bit(unsigned long relation, std::size_t n, std::size_t x, std::size_t y)
{
    return x == y || ((relation >> (x * n + y)) & 1U) != 0;
}
// Tests every triple x, y, z. On 3 points the mask 34 has 0 <= 1 and 1 <= 2 without 0 <= 2 and is
// rejected; such a relation would leave preorder() without a composite.
bool transitive(unsigned long relation, std::size_t n)
{
    for (std::size_t x = 0; x < n; ++x) {
        for (std::size_t y = 0; y < n; ++y) {
            for (std::size_t z = 0; z < n; ++z) {
                if (preorder_bit(relation, n, x, y) && preorder_bit(relation, n, y, z) &&
                    !preorder_bit(relation, n, x, z)) {
                    return false;
                }
            }
        }
    }
    return true;
}
// Rejects two distinct points each below the other. A preorder that passes is a partial order,
// with no isomorphic objects apart from equal ones.
bool antisymmetric(unsigned long relation, std::size_t n)
{
    for (std::size_t x = 0; x < n; ++x) {
        for (std::size_t y = 0; y < n; ++y) {
            if (x != y && preorder_bit(relation, n, x, y) && preorder_bit(relation, n, y, x)) {
                return false;
            }
        }
    }
    return true;
}

// Takes the numbers themselves, not their positions in the list of divisors. x must not be zero,
// as it is the modulus.
bool divides(std::size_t x, std::size_t y)
{
    return y % x == 0;
}

// The models and what the search says of each.
struct Model {
    std::string name;
    CategoryTable table;
    std::array<LawVerdict, 3> properties;
    // Compared only when the search fails, so the models that hold leave it, the names and the
    // count at placeholder values.
    ClosedFault fault;
    std::array<std::size_t, 4> named; // a, b, c, d
    // The size of the hom set that has too many morphisms. It stays 0 for the other faults.
    std::size_t count = 0;
};
constexpr LawVerdict H = LawVerdict::holds;
constexpr LawVerdict F = LawVerdict::fails;
constexpr LawVerdict N = LawVerdict::not_asked;

std::vector<Model> models()
{
    const std::array<std::size_t, 6> twelve{1, 2, 3, 4, 6, 12};
    // M3: a bottom 0, three atoms 1, 2, 3 and a top 4.
    auto m3 = [](std::size_t x, std::size_t y) { return x == 0 || y == 4 || x == y; };
    // 0 and 1 below 2: no lower bound of 0 and 1.
    auto v = [](std::size_t x, std::size_t y) { return x == y || y == 2; };
    // A bottom 0, then 1 and 2 each below both 3 and 4, then a top 5.
    auto bowtie = [](std::size_t x, std::size_t y) {
        return x == y || x == 0 || y == 5 || ((x == 1 || x == 2) && (y == 3 || y == 4));
    };
    // 0 and 1 isomorphic, both below 2.
    auto twins = [](std::size_t x, std::size_t y) { return y == 2 || (x < 2 && y < 2); };
    // A bottom 0; 1 and 2 isomorphic, 3 beside them; 4 and 5 above 1, 2 and 3; a top 6. The
    // maximal lower bounds of 4 and 5 are 1, 2 and 3: the two named are 1 and 3.
    auto twins_beside = [](std::size_t x, std::size_t y) {
        return x == y || x == 0 || y == 6 || ((x == 1 || x == 2) && (y == 1 || y == 2)) ||
               (x >= 1 && x <= 3 && (y == 4 || y == 5));
    };
    // An idempotent e on A (0) and the terminal object T (1): id_A, e, id_T, A -> T.
    CategoryTable idempotent =
        category(2, {0, 0, 1, 0}, {0, 0, 1, 1}, {0, 2}, [](std::size_t f, std::size_t g) {
            if (f == 0 || f == 2) {
                return g;
            }
            if (g == 0 || g == 2) {
                return f;
            }
            return g == 1 ? std::size_t{1} : std::size_t{3};
        });
    return {
        {"the chain 0 < 1 < 2",
         preorder(3, std::less_equal<>{}),
         {H, H, H},
         {},
         {none, none, none, none}},
        {"the divisors of 12",
         preorder(6, [&](std::size_t x, std::size_t y) { return divides(twelve[x], twelve[y]); }),
         {H, H, H},
         {},
         {none, none, none, none}},
        {"the codiscrete category on 3 objects",
         preorder(3, [](std::size_t, std::size_t) { return true; }),
         {H, H, H},
         {},
         {none, none, none, none}},
        {"the diamond M3", preorder(5, m3), {H, H, F}, ClosedFault::no_exponential, {1, 0, 2, 3}},
        {"a V", preorder(3, v), {H, F, N}, ClosedFault::no_product, {0, 1, none, none}},
        {"two incomparable lower bounds",
         preorder(6, bowtie),
         {H, F, N},
         ClosedFault::no_product,
         {3, 4, 1, 2}},
        {"two discrete objects",
         preorder(2, std::equal_to<>{}),
         {F, N, N},
         ClosedFault::no_terminal_object,
         {none, none, none, none}},
        {"Z/2",
         monoid(2, [](std::size_t f, std::size_t g) { return (f + g) % 2; }),
         {F, N, N},
         ClosedFault::no_terminal_object,
         {none, none, none, none}},
        {"an idempotent and a terminal object",
         idempotent,
         {H, F, N},
         ClosedFault::not_a_preorder,
         {0, 0, none, none},
         2},
        {"a preorder with isomorphic objects",
         preorder(3, twins),
         {H, H, H},
         {},
         {none, none, none, none}},
        {"isomorphic maximal lower bounds",
         preorder(7, twins_beside),
         {H, F, N},
         ClosedFault::no_product,
         {4, 5, 1, 3}},
    };
}

TEST(ClosedSearch, NamesTheFirstFailureOfEachModel)
{
    for (const Model& model : models()) {
        SCOPED_TRACE(model.name);
        const ClosedVerdict v = search(model.table);
        EXPECT_EQ(v.properties, model.properties);
        EXPECT_EQ(v.valid, model.properties[2] == H);
        if (!v.valid) {
            EXPECT_EQ(v.failure.fault, model.fault);
            EXPECT_EQ((std::array{v.failure.a, v.failure.b, v.failure.c, v.failure.d}),
                      model.named);
            EXPECT_EQ(v.failure.count, model.count);
        }
        expect_as_reference(model.table, model.name);
    }
}

TEST(ClosedSearch, FindsTheStructureItConfirms)
{
    const std::array<std::size_t, 6> twelve{1, 2, 3, 4, 6, 12};
    const ClosedVerdict v = search(
        preorder(6, [&](std::size_t x, std::size_t y) { return divides(twelve[x], twelve[y]); }));
    ASSERT_TRUE(v.valid);
    EXPECT_EQ(twelve[v.terminal], 12U);
    auto at = [](std::size_t a, std::size_t b) { return a * 6 + b; };
    // The product is the greatest common divisor: 4 x 6 is 2; and 4^6, the greatest x whose gcd
    // with 6 divides 4, is 4; 3^2 is 3.
    EXPECT_EQ(twelve[v.product[at(3, 4)]], 2U);
    EXPECT_EQ(twelve[v.exponential[at(4, 3)]], 4U);
    EXPECT_EQ(twelve[v.exponential[at(1, 2)]], 3U);
    // Of two isomorphic objects, the first stands for their product.
    const ClosedVerdict twins = search(
        preorder(3, [](std::size_t x, std::size_t y) { return y == 2 || (x < 2 && y < 2); }));
    ASSERT_TRUE(twins.valid);
    EXPECT_EQ(twins.product[1 * 3 + 1], 0U);
    EXPECT_EQ(twins.terminal, 2U);
}

TEST(ClosedSearch, AgreesWithTheReferenceOnEveryPreorderOnUpToFourPoints)
{
    // The number of preorders on 0 to 4 labelled points. Comparing the tally with it shows that
    // the enumeration neither skips nor repeats a relation.
    const std::array<std::size_t, 5> preorders{1, 1, 4, 29, 355};
    for (std::size_t n = 0; n <= 4; ++n) {
        std::size_t count = 0;
        // Every mask of n * n bits is tried: one for n = 0, which is the empty category, and 65536
        // for n = 4.
        for (unsigned long relation = 0; relation < (1UL << (n * n)); ++relation) {
            // preorder_bit() ignores the diagonal bits, so only masks with these clear are kept.
            // Otherwise each preorder would come up 2^n times, 16 times for n = 4.
            bool reflexive_bits_clear = true;
            for (std::size_t x = 0; x < n; ++x) {
                reflexive_bits_clear =
                    reflexive_bits_clear && ((relation >> (x * n + x)) & 1U) == 0;
            }
            if (!reflexive_bits_clear || !transitive(relation, n)) {
                continue;
            }
            ++count;
            expect_as_reference(
                preorder(n, [&](std::size_t x,
                                std::size_t y) { return preorder_bit(relation, n, x, y); }),
                std::to_string(n) + " points, relation " + std::to_string(relation));
        }
        EXPECT_EQ(count, preorders[n]) << n;
    }
}

TEST(ClosedSearch, AgreesWithTheReferenceOnCategoriesThatAreNoPreorders)
{
    // Z/2 and Z/3 with a terminal object adjoined: id_A and the group's other members on A (0),
    // then id_T and A -> T.
    auto with_terminal = [](std::size_t order) {
        std::vector<std::size_t> source(order, 0);
        std::vector<std::size_t> target(order, 0);
        source.insert(source.end(), {1, 0});
        target.insert(target.end(), {1, 1});
        return category(2, source, target, {0, order}, [order](std::size_t f, std::size_t g) {
            if (f < order && g < order) {
                return (f + g) % order;
            }
            return f == order ? g : (g == order ? f : order + 1);
        });
    };
    // Two parallel arrows 0 -> 1 under a terminal object 2.
    CategoryTable parallel = category(3, {0, 1, 2, 0, 0, 0, 1}, {0, 1, 2, 1, 1, 2, 2}, {0, 1, 2},
                                      [](std::size_t f, std::size_t g) {
                                          if (f <= 2) {
                                              return g;
                                          }
                                          if (g <= 2) {
                                              return f;
                                          }
                                          return std::size_t{5}; // either arrow, then 1 -> 2
                                      });
    for (std::size_t order : {2, 3}) {
        const CategoryTable table = with_terminal(order);
        ASSERT_TRUE(Tarvelic::check_category(table).valid);
        expect_as_reference(table, "Z/" + std::to_string(order) + " and a terminal object");
        EXPECT_EQ(search(table).failure.count, order);
    }
    ASSERT_TRUE(Tarvelic::check_category(parallel).valid);
    expect_as_reference(parallel, "two parallel arrows");
    const ClosedVerdict v = search(parallel);
    EXPECT_EQ((std::array{v.failure.a, v.failure.b, v.failure.count}),
              (std::array<std::size_t, 3>{0, 1, 2}));
    expect_as_reference(monoid(3, [](std::size_t f, std::size_t g) { return (f + g) % 3; }), "Z/3");
}

// Of the 219 labelled posets on four points, 36 are cartesian closed: the 24 chains and the 12
// labelled squares, the only lattices on four points, both distributive.
TEST(ClosedSearch, CountsTheCartesianClosedPosetsOnFourPoints)
{
    std::size_t posets = 0;
    std::size_t closed = 0;
    for (unsigned long relation = 0; relation < (1UL << 16); ++relation) {
        bool reflexive_bits_clear = true;
        for (std::size_t x = 0; x < 4; ++x) {
            reflexive_bits_clear = reflexive_bits_clear && ((relation >> (x * 4 + x)) & 1U) == 0;
        }
        if (!reflexive_bits_clear || !transitive(relation, 4) || !antisymmetric(relation, 4)) {
            continue;
        }
        ++posets;
        closed +=
            search(preorder(4, [&](std::size_t x,
                                   std::size_t y) { return preorder_bit(relation, 4, x, y); }))
                    .valid
                ? 1
                : 0;
    }
    EXPECT_EQ(posets, 219U);
    EXPECT_EQ(closed, 36U);
}

// Random preorders with a top: the lattice of down-sets of a random order on a few points (a
// Heyting algebra), with one element taken out or not, or a random order on classes under a top;
// then some elements given isomorphic copies, and the points numbered at random. Each is held to
// the reference, and the corpus reaches every outcome.
TEST(ClosedSearch, AgreesWithTheReferenceOnRandomPreorders)
{
    std::mt19937 random(20270104);
    auto chance = [&](unsigned percent) { return random() % 100 < percent; };
    std::array<std::size_t, 3> outcomes{}; // holds, no product, no exponential
    std::size_t with_copies = 0;
    for (std::size_t round = 0; round < 300; ++round) {
        // The order before copies, on `classes` points, as a relation.
        std::vector<std::vector<bool>> below;
        if (round % 3 != 2) {
            const std::size_t points = 1 + random() % 4;
            std::vector<std::vector<bool>> order(points, std::vector<bool>(points));
            for (std::size_t x = 0; x < points; ++x) {
                for (std::size_t y = x; y < points; ++y) {
                    order[x][y] = x == y || chance(40);
                }
            }
            for (std::size_t k = 0; k < points; ++k) {
                for (std::size_t x = 0; x < points; ++x) {
                    for (std::size_t y = 0; y < points; ++y) {
                        order[x][y] = order[x][y] || (order[x][k] && order[k][y]);
                    }
                }
            }
            // The down-sets, as bits of the points.
            std::vector<unsigned> downs;
            for (unsigned set = 0; set < (1U << points); ++set) {
                bool closed = true;
                for (std::size_t y = 0; y < points; ++y) {
                    for (std::size_t x = 0; x < points; ++x) {
                        closed = closed &&
                                 (((set >> y) & 1U) == 0 || ((set >> x) & 1U) != 0 || !order[x][y]);
                    }
                }
                if (closed) {
                    downs.push_back(set);
                }
            }
            if (round % 3 == 1 && downs.size() > 2) {
                downs.erase(downs.begin() + 1 + static_cast<long>(random() % (downs.size() - 2)));
            }
            below.assign(downs.size(), std::vector<bool>(downs.size()));
            for (std::size_t x = 0; x < downs.size(); ++x) {
                for (std::size_t y = 0; y < downs.size(); ++y) {
                    below[x][y] = (downs[x] & ~downs[y]) == 0;
                }
            }
        } else {
            const std::size_t classes = 2 + random() % 8;
            below.assign(classes, std::vector<bool>(classes));
            for (std::size_t x = 0; x < classes; ++x) {
                for (std::size_t y = x; y < classes; ++y) {
                    below[x][y] = x == y || y + 1 == classes || chance(50);
                }
            }
            for (std::size_t k = 0; k < classes; ++k) {
                for (std::size_t x = 0; x < classes; ++x) {
                    for (std::size_t y = 0; y < classes; ++y) {
                        below[x][y] = below[x][y] || (below[x][k] && below[k][y]);
                    }
                }
            }
        }
        // Copies: each point stands for the class of some of them.
        std::vector<std::size_t> class_of;
        for (std::size_t c = 0; c < below.size(); ++c) {
            const std::size_t copies = chance(25) ? 2 + random() % 2 : 1;
            class_of.insert(class_of.end(), copies, c);
        }
        with_copies += class_of.size() > below.size() ? 1 : 0;
        std::shuffle(class_of.begin(), class_of.end(), random);
        const std::size_t n = class_of.size();
        const CategoryTable table = preorder(
            n, [&](std::size_t x, std::size_t y) { return below[class_of[x]][class_of[y]]; });
        const std::string what =
            "round " + std::to_string(round) + ", " + std::to_string(n) + " points";
        expect_as_reference(table, what);
        const ClosedVerdict v = search(table);
        ASSERT_TRUE(v.properties[0] == H) << what;
        ++outcomes[v.valid ? 0 : static_cast<std::size_t>(v.failure.property)];
    }
    EXPECT_GE(outcomes[0], 30U);
    EXPECT_GE(outcomes[1], 30U);
    EXPECT_GE(outcomes[2], 10U);
    EXPECT_GE(with_copies, 30U);
}

// A part keeps a word for each pair it finds: a star of arrows into one object is decided at its
// first two objects though far fewer pairs may be kept than it has (its bitsets fit in 1000), while
// a chain is refused once it would keep more than it may.
TEST(ClosedSearch, KeepsNoMorePairsThanItMay)
{
    const CategoryTable star =
        preorder(300, [](std::size_t x, std::size_t y) { return x == y || y == 299; });
    const ClosedVerdict v = Tarvelic::search_cartesian_closed(star, {}, 1000);
    EXPECT_EQ(v.failure.fault, ClosedFault::no_product);
    EXPECT_EQ((std::array{v.failure.a, v.failure.b, v.failure.c, v.failure.d}),
              (std::array<std::size_t, 4>{0, 1, none, none}));
    EXPECT_EQ(v.product, (std::vector<std::size_t>{0}));
    EXPECT_TRUE(v.exponential.empty());
    const CategoryTable chain = preorder(20, std::less_equal<>{});
    EXPECT_THROW(Tarvelic::search_cartesian_closed(chain, {}, 20 * 20 - 1), std::length_error);
    EXPECT_TRUE(Tarvelic::search_cartesian_closed(chain, {}, 20 * 20).valid);
}

// The walks reject a structure that is not one: a product swapped for another lower bound, and an
// exponential swapped for a smaller object, each named at its pair.
TEST(ClosedSearch, ConfirmationRejectsAWrongStructure)
{
    const std::array<std::size_t, 6> twelve{1, 2, 3, 4, 6, 12};
    const CategoryTable table =
        preorder(6, [&](std::size_t x, std::size_t y) { return divides(twelve[x], twelve[y]); });
    const ClosedVerdict v = search(table);
    ASSERT_TRUE(v.valid);
    std::vector<Tarvelic::detail::ProductWitness> column(6);
    auto first_rejected = [&](std::vector<std::size_t> product,
                              std::vector<std::size_t> exponential) {
        return Tarvelic::detail::with_law_table(table, [&](const auto& t) {
            using View = Tarvelic::detail::ClosedViewOf<std::decay_t<decltype(t)>>;
            return Tarvelic::detail::first_unconfirmed(View{&t, 6}, product.data(), product.size(),
                                                       exponential.data(), exponential.size(),
                                                       column.data())
                .failure;
        });
    };
    std::vector<std::size_t> product = v.product;
    product[3 * 6 + 4] = 0; // 1 for gcd(4, 6) = 2
    const Tarvelic::ClosedFailure wrong_product = first_rejected(product, v.exponential);
    EXPECT_EQ(wrong_product.fault, ClosedFault::not_confirmed);
    EXPECT_EQ(wrong_product.property, ClosedProperty::binary_products);
    EXPECT_EQ((std::array{wrong_product.a, wrong_product.b, wrong_product.d}),
              (std::array<std::size_t, 3>{3, 4, 0}));
    std::vector<std::size_t> exponential = v.exponential;
    exponential[4 * 6 + 3] = 1; // 2 for 4^6 = 4
    const Tarvelic::ClosedFailure wrong_exponential = first_rejected(v.product, exponential);
    EXPECT_EQ(wrong_exponential.fault, ClosedFault::not_confirmed);
    EXPECT_EQ(wrong_exponential.property, ClosedProperty::exponentials);
    EXPECT_EQ((std::array{wrong_exponential.a, wrong_exponential.b, wrong_exponential.d}),
              (std::array<std::size_t, 3>{4, 3, 1}));
}

TEST(ClosedSearch, ReportsProgressOfProductsAndExponentials)
{
    std::vector<std::string> stages;
    Tarvelic::Progress progress{
        [](void* context, std::string_view stage, std::size_t done, std::size_t total) {
            EXPECT_LE(done, total);
            auto& seen = *static_cast<std::vector<std::string>*>(context);
            if (seen.empty() || seen.back() != stage) {
                seen.emplace_back(stage);
            }
        },
        &stages};
    const CategoryTable chain = preorder(60, std::less_equal<>{});
    const ClosedVerdict v =
        Tarvelic::search_cartesian_closed(chain, Tarvelic::check_category(chain), progress);
    EXPECT_TRUE(v.valid);
    EXPECT_EQ(stages, (std::vector<std::string>{"products", "exponentials"}));
}

// The type front end and the search agree where a witness holds.
template <class Closed> void expect_as_type_front_end(const std::string& what)
{
    SCOPED_TRACE(what);
    using C = typename Closed::category_type;
    const CategoryTable table = LawData::as_table(LawData::AsData<C>::value);
    const ClosedVerdict v = search(table);
    // A bool has no form for not_asked. The comparison therefore suits witnesses whose terminal
    // object and products hold: with an earlier failure the search would say N where this says F.
    const auto verdict = [](bool holds) { return holds ? H : F; };
    EXPECT_EQ(v.properties, (std::array{verdict(Closed::terminal), verdict(Closed::products),
                                        verdict(Closed::exponentials)}));
}

} // namespace

namespace LawModels {
namespace {

// Inherits the verdicts of the witness and adds the category under a name, so that one template
// argument carries both.
template <class C, class W> struct Holding : Tarvelic::CartesianClosed<C, W> {
    using category_type = C;
};

TEST(ClosedSearch, AgreesWithTheTypeFrontEndOnTheLawModels)
{
    static_assert(PointClosed::valid && CodiscreteClosed::valid && ClosedAtP::valid);
    expect_as_type_front_end<Holding<PointCategory, PointWitness>>("the point");
    expect_as_type_front_end<Holding<Codiscrete, CodiscreteWitness>>("the codiscrete category");
    expect_as_type_front_end<Holding<Codiscrete, ExponentialsAtP>>("exponentials at P");
    // This witness is at fault in its curry, a property the search does not report, so all three
    // compared verdicts still agree.
    static_assert(StrayCurry::exponentials);
    expect_as_type_front_end<Holding<PointCategory, StrayCurryWitness>>("a stray curry");
}

// A lattice as a category of types: an arrow for each a < b, the identities added by Category.
template <int N> struct Generated {
    template <int... Is>
    static auto objects(std::integer_sequence<int, Is...>) -> TypeList<Families::Object<Is>...>;
    // Is runs over all N * N pairs as from Is / N to Is % N. For N = 3, 5 stands for 1 -> 2 and 4
    // for the diagonal 1 -> 1, which is dropped because Category supplies the identities.
    // Unrelated pairs add an empty list.
    template <const Families::Order& L, int... Is>
    static auto arrows(std::integer_sequence<int, Is...>) -> Tarvelic::Concat<std::conditional_t<
        Is / N != Is % N && L.leq[Is / N][Is % N],
        TypeList<Families::Arrow<Families::Object<Is / N>, Families::Object<Is % N>>>,
        TypeList<>>...>;
};
template <const Families::Order& L>
using LatticeOf =
    Category<decltype(Generated<L.size>::objects(std::make_integer_sequence<int, L.size>{})),
             decltype(Generated<L.size>::template arrows<L>(
                 std::make_integer_sequence<int, L.size * L.size>{}))>;

using Families::boolean2;
using Families::chain3;
using Families::diamond;
using Families::pentagon;

// The witness takes the meet for the product and the greatest x with x meet a <= b for the
// exponential where there is one: the verdicts agree, and where the witness holds, the search
// finds the objects it names.
template <const Families::Order& L> void expect_as_lattice_witness(const std::string& what)
{
    SCOPED_TRACE(what);
    using Closed = Holding<LatticeOf<L>, Families::LatticeWitness<L>>;
    expect_as_type_front_end<Closed>(what);
    if constexpr (Closed::exponentials) {
        using Ops = Families::Lattice<L>;
        const ClosedVerdict v = search(LawData::as_table(LawData::AsData<LatticeOf<L>>::value));
        const auto n = static_cast<std::size_t>(L.size);
        EXPECT_EQ(v.terminal, static_cast<std::size_t>(Ops::top()));
        for (int a = 0; a < L.size; ++a) {
            for (int b = 0; b < L.size; ++b) {
                const std::size_t i = static_cast<std::size_t>(a) * n + static_cast<std::size_t>(b);
                EXPECT_EQ(v.product[i], static_cast<std::size_t>(Ops::meet(a, b)));
                EXPECT_EQ(v.exponential[i], static_cast<std::size_t>(Ops::implies(a, b)));
            }
        }
    }
}

TEST(ClosedSearch, AgreesWithTheTypeFrontEndOnLattices)
{
    // These two facts make sure that both outcomes occur below: a witness that holds, whose
    // objects are compared, and one without exponentials, whose failure the search must share.
    static_assert(Holding<LatticeOf<boolean2>, Families::LatticeWitness<boolean2>>::valid);
    static_assert(!Holding<LatticeOf<diamond>, Families::LatticeWitness<diamond>>::exponentials);
    expect_as_lattice_witness<chain3>("the chain on 3");
    expect_as_lattice_witness<boolean2>("the square");
    expect_as_lattice_witness<pentagon>("the pentagon");
    expect_as_lattice_witness<diamond>("the diamond");
}

} // namespace
} // namespace LawModels
