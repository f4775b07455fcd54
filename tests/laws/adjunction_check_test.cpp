// SPDX-License-Identifier: MIT
// Adjunctions given as data, held to a reference written from the definitions
// (reference_adjunction.hpp): a Galois connection and a reflection found and checked, a functor
// without a right adjoint and the object of D named, a unit that fails a triangle, and on every
// functor between small categories the search's verdict against trying every G, unit and counit,
// each failure it names a genuine one, in each storage of the tables.

#include "category/adjunction_sentences.hpp"
#include "category/adjunction_table.hpp"
#include "tests/laws/reference_adjunction.hpp"
#include "tests/laws/storages.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using ReferenceAdjunction::Map;
using ReferenceAdjunction::Plain;
using Tarvelic::CategoryTable;
using Tarvelic::FunctorMap;
using Tarvelic::LawVerdict;
using Tarvelic::no_morphism;
using Tarvelic::no_object;
using Tarvelic::UniversalArrowGap;

// The preorder on n points with x <= y where leq(x, y).
CategoryTable preorder(std::size_t n, const std::function<bool(std::size_t, std::size_t)>& leq)
{
    std::vector<unsigned long long> bits((n * n + 63) / 64 + 1);
    for (std::size_t x = 0; x < n; ++x) {
        for (std::size_t y = 0; y < n; ++y) {
            if (leq(x, y)) {
                bits[(x * n + y) / 64] |= 1ULL << ((x * n + y) % 64);
            }
        }
    }
    return Tarvelic::preorder_table(n, bits);
}

CategoryTable chain(std::size_t n)
{
    return preorder(n, [](std::size_t x, std::size_t y) { return x <= y; });
}

// A monoid as a one-object category, by its multiplication.
CategoryTable monoid(std::size_t n,
                     const std::function<std::size_t(std::size_t, std::size_t)>& times)
{
    Tarvelic::CategoryBuilder builder = Tarvelic::CategoryBuilder::monoid(n);
    for (std::size_t f = 0; f < n; ++f) {
        for (std::size_t g = 0; g < n; ++g) {
            builder.set_product(f, g, times(f, g));
        }
    }
    return std::move(builder).finish();
}

// The morphism x -> y of a preorder table, by its ends.
std::size_t between(const CategoryTable& p, std::size_t x, std::size_t y)
{
    for (const std::size_t f : p.out_of(x)) {
        if (p.target(f) == y) {
            return f;
        }
    }
    return no_morphism;
}

// The monotone map `image` between two preorders as a functor.
FunctorMap monotone(const CategoryTable& c, const CategoryTable& d,
                    const std::vector<std::size_t>& image)
{
    FunctorMap map{image, {}};
    for (std::size_t f = 0; f < c.morphism_count(); ++f) {
        map.morphisms.push_back(between(d, image[c.source(f)], image[c.target(f)]));
    }
    return map;
}

Map as_map(const FunctorMap& map)
{
    return {map.objects, map.morphisms};
}

// A Galois connection of chains: f(x) = x / 2 from 0..5 to 0..2 has the right adjoint
// g(y) = 2y + 1, f(x) <= y exactly where x <= 2y + 1; the search finds it, and the reference
// takes the adjunction found.
TEST(AdjunctionCheck, FindsTheRightAdjointOfAGaloisConnection)
{
    const CategoryTable c = chain(6);
    const CategoryTable d = chain(3);
    const FunctorMap f = monotone(c, d, {0, 0, 1, 1, 2, 2});
    const Tarvelic::RightAdjoint found = Tarvelic::search_right_adjoint(c, d, f);
    ASSERT_TRUE(found.verdict.found);
    EXPECT_EQ(found.right.objects, (std::vector<std::size_t>{1, 3, 5}));
    EXPECT_TRUE(ReferenceAdjunction::is_adjunction(ReferenceAdjunction::plain(c),
                                                   ReferenceAdjunction::plain(d), as_map(f),
                                                   as_map(found.right), found.unit, found.counit));
    EXPECT_TRUE(Tarvelic::check_adjunction(c, d, f, found.right, found.unit, found.counit).valid);
}

// The reflection of the diamond a < b, c < d onto its sub-poset {a, d}: r sends a to a and the
// rest to d, and has the inclusion as its right adjoint.
TEST(AdjunctionCheck, FindsTheInclusionRightAdjointToAReflection)
{
    const CategoryTable diamond =
        preorder(4, [](std::size_t x, std::size_t y) { return x == y || x == 0 || y == 3; });
    const CategoryTable ends = chain(2);
    const FunctorMap r = monotone(diamond, ends, {0, 1, 1, 1});
    const Tarvelic::RightAdjoint found = Tarvelic::search_right_adjoint(diamond, ends, r);
    ASSERT_TRUE(found.verdict.found);
    EXPECT_EQ(found.right.objects, (std::vector<std::size_t>{0, 3}));
    EXPECT_TRUE(
        Tarvelic::check_adjunction(diamond, ends, r, found.right, found.unit, found.counit).valid);
}

// Functors without a right adjoint, the first object of D without a universal arrow named with
// why, as the reference decides it.
TEST(AdjunctionCheck, NamesTheObjectWithoutAUniversalArrow)
{
    const CategoryTable point = chain(1);
    const CategoryTable two_points =
        preorder(2, [](std::size_t x, std::size_t y) { return x == y; });
    const CategoryTable z2 = monoid(2, [](std::size_t f, std::size_t g) { return (f + g) % 2; });
    struct Case {
        const char* what;
        const CategoryTable& c;
        const CategoryTable& d;
        FunctorMap f;
        Tarvelic::UniversalArrowFailure failure;
    };
    const CategoryTable two = chain(2);
    const Case cases[] = {
        // F(*) = 1 in 0 < 1: no morphism from F(*) to 0.
        {"no arrow into 0", point, two, {{1}, {2}}, {UniversalArrowGap::no_arrow_into, 0, 0}},
        // Two points to one: (p, id) has no morphism from (q, id), and F / * has two objects.
        {"two points to one",
         two_points,
         point,
         {{0, 0}, {0, 0}},
         {UniversalArrowGap::no_terminal_arrow, 0, 2, 0, 0, 1, 0, 0, no_morphism, no_morphism}},
        // Z/2 to the point: both elements mediate from (*, id) to itself.
        {"Z/2 to one",
         z2,
         point,
         {{0}, {0, 0}},
         {UniversalArrowGap::no_terminal_arrow, 0, 1, 0, 0, 0, 0, 2, 0, 1}},
    };
    for (const Case& k : cases) {
        const Tarvelic::RightAdjoint found = Tarvelic::search_right_adjoint(k.c, k.d, k.f);
        ASSERT_TRUE(found.verdict.functor.valid) << k.what;
        EXPECT_FALSE(found.verdict.found) << k.what;
        EXPECT_TRUE(found.right.objects.empty() && found.unit.empty()) << k.what;
        const Tarvelic::UniversalArrowFailure& got = found.verdict.failure;
        const Tarvelic::UniversalArrowFailure& want = k.failure;
        EXPECT_TRUE(got.gap == want.gap && got.target_object == want.target_object &&
                    got.candidates == want.candidates)
            << k.what;
        if (want.gap == UniversalArrowGap::no_terminal_arrow) {
            EXPECT_TRUE(got.candidate_object == want.candidate_object &&
                        got.candidate_arrow == want.candidate_arrow && got.object == want.object &&
                        got.arrow == want.arrow && got.mediators == want.mediators &&
                        got.first == want.first && got.second == want.second)
                << k.what;
        }
        EXPECT_FALSE(ReferenceAdjunction::has_right_adjoint(
            ReferenceAdjunction::plain(k.c), ReferenceAdjunction::plain(k.d), as_map(k.f)))
            << k.what;
    }
}

// id: Z/2 -> Z/2 with the unit 1 and the counit 0: both natural (Z/2 is commutative), but
// F(eta) then eps = 1 then 0 = 1 is not the identity. With the counit 1 too it holds: 1 then
// 1 = 0.
TEST(AdjunctionCheck, NamesTheTriangleThatFails)
{
    const CategoryTable z2 = monoid(2, [](std::size_t f, std::size_t g) { return (f + g) % 2; });
    const FunctorMap id{{0}, {0, 1}};
    const Tarvelic::AdjunctionVerdict fails = Tarvelic::check_adjunction(z2, z2, id, id, {1}, {0});
    EXPECT_TRUE(fails.unit.valid && fails.counit.valid);
    EXPECT_FALSE(fails.valid);
    EXPECT_EQ(fails.triangles.laws,
              (std::array<LawVerdict, 2>{LawVerdict::fails, LawVerdict::fails}));
    const Tarvelic::TriangleFailure& t = fails.triangles.failure;
    EXPECT_TRUE(t.law == Tarvelic::TriangleLaw::left_triangle && t.object == 0 && t.first == 1 &&
                t.second == 0 && t.composite == 1 && t.identity == 0);
    EXPECT_FALSE(ReferenceAdjunction::is_adjunction(ReferenceAdjunction::plain(z2),
                                                    ReferenceAdjunction::plain(z2), as_map(id),
                                                    as_map(id), {1}, {0}));
    EXPECT_TRUE(Tarvelic::check_adjunction(z2, z2, id, id, {1}, {1}).valid);
}

// The parts are asked in order: G no functor, then a unit that is not natural, each verdict of
// the parts after it not asked.
TEST(AdjunctionCheck, AsksThePartsInOrder)
{
    const CategoryTable c = chain(2);
    const CategoryTable d = chain(1);
    const FunctorMap f{{0, 0}, {0, 0, 0}};
    const FunctorMap g{{1}, {2}};
    // G(*) = 1 is terminal: the unit at 0 and 1 runs to 1, the counit is the identity.
    EXPECT_TRUE(Tarvelic::check_adjunction(c, d, f, g, {1, 2}, {0}).valid);
    const Tarvelic::AdjunctionVerdict wrong_g =
        Tarvelic::check_adjunction(c, d, f, {{1}, {0}}, {1, 2}, {0});
    EXPECT_TRUE(wrong_g.left.valid);
    EXPECT_FALSE(wrong_g.right.valid || wrong_g.valid);
    EXPECT_EQ(wrong_g.unit.laws[0], LawVerdict::not_asked);
    // The unit at 1 given as 0 -> 1: no component from 1 to G(F(1)) = 1.
    const Tarvelic::AdjunctionVerdict wrong_unit =
        Tarvelic::check_adjunction(c, d, f, g, {1, 1}, {0});
    EXPECT_TRUE(wrong_unit.right.valid && !wrong_unit.unit.valid);
    EXPECT_EQ(wrong_unit.unit.failure.law, Tarvelic::NaturalLaw::components_have_their_ends);
    EXPECT_EQ(wrong_unit.unit.failure.object, 1U);
    EXPECT_EQ(wrong_unit.triangles.laws[0], LawVerdict::not_asked);
}

// The small categories the exhaustive tests walk: every preorder on up to three points, three
// monoids and the parallel pair.
std::vector<CategoryTable> small_categories()
{
    std::vector<CategoryTable> found;
    for (std::size_t n = 0; n <= 3; ++n) {
        const std::size_t pairs = n * n;
        for (std::size_t bits = 0; bits < (std::size_t{1} << pairs); ++bits) {
            auto leq = [&](std::size_t x, std::size_t y) {
                return ((bits >> (x * n + y)) & 1) != 0;
            };
            bool preorder_bits = true;
            for (std::size_t x = 0; x < n; ++x) {
                preorder_bits = preorder_bits && leq(x, x);
                for (std::size_t y = 0; y < n; ++y) {
                    for (std::size_t z = 0; z < n; ++z) {
                        preorder_bits = preorder_bits && (!leq(x, y) || !leq(y, z) || leq(x, z));
                    }
                }
            }
            if (preorder_bits) {
                found.push_back(preorder(n, leq));
            }
        }
    }
    found.push_back(monoid(2, [](std::size_t f, std::size_t g) { return (f + g) % 2; }));
    found.push_back(monoid(3, [](std::size_t f, std::size_t g) { return (f + g) % 3; }));
    // {1, e} with e e = e.
    found.push_back(monoid(2, [](std::size_t f, std::size_t g) { return f | g; }));
    // a, b with identities 0 and 1 and two morphisms 2, 3 from a to b.
    found.push_back(
        LawStorages::category(2, {0, 1, 0, 0}, {0, 1, 1, 1}, {0, 1},
                              [](std::size_t f, std::size_t g) { return f < 2 ? g : f; }));
    return found;
}

// What the search names, held to the definitions: the object of D is the first whose comma
// category has no terminal object, and the pair named has the mediators said.
void expect_genuine(const Plain& c, const Plain& d, const Map& f,
                    const Tarvelic::UniversalArrowFailure& failure, const std::string& what)
{
    for (std::size_t y = 0; y < failure.target_object; ++y) {
        bool terminal = false;
        for (const auto& [x0, e] : ReferenceAdjunction::comma_objects(c, d, f, y)) {
            terminal = terminal || ReferenceAdjunction::is_terminal(c, d, f, y, x0, e);
        }
        EXPECT_TRUE(terminal) << what << ": an earlier object has no universal arrow";
    }
    const std::size_t y = failure.target_object;
    ASSERT_LT(y, d.objects) << what;
    const auto objects = ReferenceAdjunction::comma_objects(c, d, f, y);
    EXPECT_EQ(failure.candidates, objects.size()) << what;
    EXPECT_EQ(failure.gap == UniversalArrowGap::no_arrow_into, objects.empty()) << what;
    for (const auto& [x0, e] : objects) {
        EXPECT_FALSE(ReferenceAdjunction::is_terminal(c, d, f, y, x0, e)) << what;
    }
    if (objects.empty()) {
        return;
    }
    EXPECT_EQ(failure.candidate_object, objects.front().first) << what;
    EXPECT_EQ(failure.candidate_arrow, objects.front().second) << what;
    const std::vector<std::size_t> m = ReferenceAdjunction::mediators(
        c, d, f, failure.object, failure.arrow, failure.candidate_object, failure.candidate_arrow);
    EXPECT_TRUE(d.runs(failure.arrow, f.objects[failure.object], y)) << what;
    EXPECT_EQ(failure.mediators, m.size() > 2 ? 2 : m.size()) << what;
    if (m.size() >= 2) {
        EXPECT_TRUE(failure.first == m[0] && failure.second == m[1]) << what;
    }
}

// Every functor between two small categories: the search finds a right adjoint exactly where
// some G, unit and counit make an adjunction, what it finds is one, by the reference and by
// check_adjunction, and where it finds none the object it names is genuine.
TEST(AdjunctionCheck, SearchAgreesWithTryingEveryAdjunction)
{
    const std::vector<CategoryTable> tables = small_categories();
    std::size_t found_count = 0;
    std::size_t missing_count = 0;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        for (std::size_t j = 0; j < tables.size(); ++j) {
            const Plain c = ReferenceAdjunction::plain(tables[i]);
            const Plain d = ReferenceAdjunction::plain(tables[j]);
            for (const Map& f : ReferenceAdjunction::functors(c, d)) {
                const std::string what = std::to_string(i) + " to " + std::to_string(j);
                const FunctorMap left{f.objects, f.morphisms};
                const Tarvelic::RightAdjoint found =
                    Tarvelic::search_right_adjoint(tables[i], tables[j], left);
                ASSERT_TRUE(found.verdict.functor.valid) << what;
                EXPECT_EQ(found.verdict.found, ReferenceAdjunction::has_right_adjoint(c, d, f))
                    << what;
                if (found.verdict.found) {
                    ++found_count;
                    EXPECT_TRUE(ReferenceAdjunction::is_adjunction(c, d, f, as_map(found.right),
                                                                   found.unit, found.counit))
                        << what;
                    EXPECT_TRUE(Tarvelic::check_adjunction(tables[i], tables[j], left, found.right,
                                                           found.unit, found.counit)
                                    .valid)
                        << what;
                } else {
                    ++missing_count;
                    expect_genuine(c, d, f, found.verdict.failure, what);
                }
            }
        }
    }
    // Both answers are walked many times.
    EXPECT_GT(found_count, 100U);
    EXPECT_GT(missing_count, 100U);
}

// Every G, unit and counit with their ends for functors between the smaller categories: the
// check's verdict is the reference's, its parts as the reference decides them, in each storage.
TEST(AdjunctionCheck, CheckAgreesWithTheDefinitions)
{
    std::vector<CategoryTable> tables;
    for (const CategoryTable& t : small_categories()) {
        if (t.object_count() <= 2) {
            tables.push_back(t);
        }
    }
    std::size_t valid = 0;
    std::size_t triangles_failed = 0;
    for (const CategoryTable& ct : tables) {
        for (const CategoryTable& dt : tables) {
            const Plain c = ReferenceAdjunction::plain(ct);
            const Plain d = ReferenceAdjunction::plain(dt);
            for (const Map& f : ReferenceAdjunction::functors(c, d)) {
                for (const Map& g : ReferenceAdjunction::functors(d, c)) {
                    const Map fg = ReferenceAdjunction::then(f, g);
                    const Map gf = ReferenceAdjunction::then(g, f);
                    std::vector<std::vector<std::size_t>> units{{}};
                    for (std::size_t x = 0; x < c.objects; ++x) {
                        std::vector<std::vector<std::size_t>> longer;
                        for (const auto& u : units) {
                            for (std::size_t e = 0; e < c.morphisms(); ++e) {
                                if (c.source[e] == x) {
                                    longer.push_back(u);
                                    longer.back().push_back(e);
                                }
                            }
                        }
                        units = longer;
                    }
                    std::vector<std::vector<std::size_t>> counits{{}};
                    for (std::size_t y = 0; y < d.objects; ++y) {
                        std::vector<std::vector<std::size_t>> longer;
                        for (const auto& u : counits) {
                            for (const std::size_t e : d.hom(gf.objects[y], y)) {
                                longer.push_back(u);
                                longer.back().push_back(e);
                            }
                        }
                        counits = longer;
                    }
                    for (const auto& unit : units) {
                        const bool unit_natural = ReferenceAdjunction::is_natural(
                            c, c, ReferenceAdjunction::identity(c), fg, unit);
                        for (const auto& counit : counits) {
                            const bool want =
                                ReferenceAdjunction::is_adjunction(c, d, f, g, unit, counit);
                            for (const auto storage : LawStorages::storages_of(ct)) {
                                const CategoryTable cs = LawStorages::copy_in(ct, storage);
                                const Tarvelic::AdjunctionVerdict v = Tarvelic::check_adjunction(
                                    cs, dt, {f.objects, f.morphisms}, {g.objects, g.morphisms},
                                    unit, counit);
                                ASSERT_EQ(v.valid, want);
                                ASSERT_EQ(v.unit.valid, unit_natural);
                                if (v.unit.valid && v.counit.valid && !want) {
                                    ++triangles_failed;
                                    const Tarvelic::TriangleFailure& t = v.triangles.failure;
                                    if (t.law == Tarvelic::TriangleLaw::left_triangle) {
                                        ASSERT_FALSE(ReferenceAdjunction::left_triangle_at(
                                            d, f, unit, counit, t.object));
                                    } else {
                                        ASSERT_FALSE(ReferenceAdjunction::right_triangle_at(
                                            c, g, unit, counit, t.object));
                                    }
                                }
                            }
                            valid += want ? 1 : 0;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(valid, 20U);
    EXPECT_GT(triangles_failed, 5U);
}

// What each verdict says, with the names of C and D: the sentences name both sides.
TEST(AdjunctionCheck, SaysEachVerdict)
{
    using Names = Tarvelic::NameLists<std::string_view>;
    const CategoryTable two_points =
        preorder(2, [](std::size_t x, std::size_t y) { return x == y; });
    const CategoryTable point = chain(1);
    const CategoryTable two = chain(2);
    const CategoryTable z2 = monoid(2, [](std::size_t f, std::size_t g) { return (f + g) % 2; });
    const std::string_view p_objects[] = {"p", "q"};
    const std::string_view p_morphisms[] = {"1p", "1q"};
    const std::string_view one_objects[] = {"*"};
    const std::string_view one_morphisms[] = {"1"};
    const std::string_view two_objects[] = {"0", "1"};
    const std::string_view two_morphisms[] = {"0<=0", "0<=1", "1<=1"};
    const std::string_view z_objects[] = {"o"};
    const std::string_view z_morphisms[] = {"e", "s"};
    const Names p_names{p_objects, p_morphisms};
    const Names one_names{one_objects, one_morphisms};
    const Names two_names{two_objects, two_morphisms};
    const Names z_names{z_objects, z_morphisms};

    auto search = [](const CategoryTable& c, const Names& cn, const CategoryTable& d,
                     const Names& dn, const FunctorMap& f) {
        return Tarvelic::right_adjoint_sentence(Tarvelic::search_right_adjoint(c, d, f).verdict, c,
                                                cn, d, dn, f.objects, f.morphisms);
    };
    EXPECT_EQ(search(two_points, p_names, point, one_names, {{0, 0}, {0, 0}}),
              "* has no universal arrow from F: no object of F / * is terminal; the "
              "first of its 2, p with 1 from F(p) = *, has no morphism from "
              "q with 1: no u from q to p has F(u) then 1 = 1");
    EXPECT_EQ(search(z2, z_names, point, one_names, {{0}, {0, 0}}),
              "* has no universal arrow from F: no object of F / * is terminal; the "
              "first of its 1, o with 1 from F(o) = *, has two from o "
              "with 1: F(e) then 1 and F(s) then 1 are both 1");
    EXPECT_EQ(search(point, one_names, two, two_names, {{1}, {2}}),
              "0 has no universal arrow from F: no object X of C has a morphism from F(X) to "
              "0");
    EXPECT_EQ(search(point, one_names, two, two_names, {{0}, {0}}), "F has a right adjoint");
    EXPECT_EQ(search(point, one_names, two, two_names, {{0}, {1}}),
              "F is not a functor: the image of 1, 0<=1, runs from 0 to 1, "
              "not from 0 to 0, the images of * and *");

    const FunctorMap id{{0}, {0, 1}};
    auto check = [&](const FunctorMap& f, const FunctorMap& g, std::vector<std::size_t> unit,
                     std::vector<std::size_t> counit) {
        return Tarvelic::adjunction_sentence(Tarvelic::check_adjunction(z2, z2, f, g, unit, counit),
                                             z2, z_names, z2, z_names, f, g);
    };
    EXPECT_EQ(check(id, id, {1}, {1}), "every law holds");
    EXPECT_EQ(check(id, id, {1}, {0}), "F(eta_o) then eps_F(o), s then e, is s, not the "
                                       "identity of F(o), e");
    EXPECT_EQ(check(id, {{0}, {1, 1}}, {1}, {0}).rfind("G is not a functor: ", 0), 0U);
    EXPECT_EQ(check(id, id, {2}, {0}).rfind("the unit is not natural: ", 0), 0U);
    EXPECT_EQ(check(id, id, {0}, {2}).rfind("the counit is not natural: ", 0), 0U);
}

} // namespace
