// SPDX-License-Identifier: MIT
// Natural transformations and the functors built from others, at run time and in a constant
// expression, held to the definitions of tests/laws/reference_natural.hpp: every family of
// components between functors of small categories, in every storage of the target, gets the
// reference's verdict, and a failure is a genuine counterexample with both paths named; and the
// constructions (vertical and horizontal composites, whiskers, inverses, composite functors) give
// what the definitions give.

#include "category/natural_data.hpp"
#include "category/natural_sentences.hpp"
#include "category/natural_table.hpp"
#include "tests/laws/reference_natural.hpp"
#include "tests/laws/storages.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

using ReferenceNatural::Category;
using ReferenceNatural::Functor;
using Tarvelic::CategoryTable;
using Tarvelic::FunctorMap;
using Tarvelic::LawVerdict;
using Tarvelic::NaturalLaw;
using Tarvelic::NaturalVerdict;
using Tarvelic::no_morphism;
using Tarvelic::no_object;

// 0 -> 1: id0, id1, u.
Category arrow()
{
    return ReferenceNatural::make(2, {0, 1, 0}, {0, 1, 1}, {0, 1},
                                  [](std::size_t f, std::size_t g) { return f == 2 ? f : g; });
}
// Two parallel arrows u, v: 0 -> 1.
Category parallel()
{
    return ReferenceNatural::make(2, {0, 1, 0, 0}, {0, 1, 1, 1}, {0, 1},
                                  [](std::size_t f, std::size_t g) { return f >= 2 ? f : g; });
}
// Z/n as one object.
Category cyclic(std::size_t n)
{
    return ReferenceNatural::make(1, std::vector<std::size_t>(n, 0), std::vector<std::size_t>(n, 0),
                                  {0}, [n](std::size_t f, std::size_t g) { return (f + g) % n; });
}
// The monoid {1, e} with e then e = e.
Category idempotent()
{
    return ReferenceNatural::make(1, {0, 0}, {0, 0}, {0},
                                  [](std::size_t f, std::size_t g) { return f | g; });
}
// The preorder on `objects` points where x <= y for `related`, its morphisms x-major.
Category preorder(std::size_t objects, bool (*related)(std::size_t, std::size_t))
{
    std::vector<std::size_t> source, target, identity(objects);
    std::vector<std::vector<std::size_t>> number(objects, std::vector<std::size_t>(objects));
    for (std::size_t x = 0; x < objects; ++x) {
        for (std::size_t y = 0; y < objects; ++y) {
            if (related(x, y)) {
                number[x][y] = source.size();
                if (x == y) {
                    identity[x] = source.size();
                }
                source.push_back(x);
                target.push_back(y);
            }
        }
    }
    std::vector<std::size_t> s = source, t = target;
    return ReferenceNatural::make(objects, std::move(source), std::move(target), identity,
                                  [=](std::size_t f, std::size_t g) { return number[s[f]][t[g]]; });
}
Category chain3()
{
    return preorder(3, [](std::size_t x, std::size_t y) { return x <= y; });
}
// 0 -> 1 and 0 -> 2.
Category vee()
{
    return preorder(3, [](std::size_t x, std::size_t y) { return x == y || x == 0; });
}
// Two isomorphic objects.
Category codiscrete2()
{
    return preorder(2, [](std::size_t, std::size_t) { return true; });
}

// An idempotent e of Y split through X: s: X -> Y and r: Y -> X with s then r = idX and r then
// s = e, so that s has an inverse on one side only.
Category split()
{
    enum : std::size_t { id_x, id_y, e, s, r };
    const std::size_t none = ReferenceNatural::none;
    const std::size_t table[5][5] = {{id_x, none, none, s, none},
                                     {none, id_y, e, none, r},
                                     {none, e, e, none, r},
                                     {none, s, s, none, id_x},
                                     {r, none, none, e, none}};
    return ReferenceNatural::make(2, {0, 1, 1, 0, 1}, {0, 1, 1, 1, 0}, {id_x, id_y},
                                  [&](std::size_t f, std::size_t g) { return table[f][g]; });
}

std::vector<Category> categories()
{
    return {arrow(),  parallel(), cyclic(2),     cyclic(3), idempotent(),
            chain3(), vee(),      codiscrete2(), split()};
}

CategoryTable table_of(const Category& c,
                       std::optional<LawStorages::CompositeStorage> storage = std::nullopt)
{
    return LawStorages::category(
        c.objects, c.source, c.target, c.identity,
        [&](std::size_t f, std::size_t g) { return c.composite[f][g]; }, storage);
}

// Names of objects and morphisms, held here.
struct Names {
    std::vector<std::string> objects;
    std::vector<std::string> morphisms;
    std::string_view object_name(std::size_t x) const { return objects.at(x); }
    std::string_view morphism_name(std::size_t f) const { return morphisms.at(f); }
};

FunctorMap map_of(const Functor& f)
{
    return {f.objects, f.morphisms};
}

// Every family of components from C to D, `count` objects of morphisms below `morphisms`.
std::vector<std::vector<std::size_t>> families(std::size_t count, std::size_t morphisms)
{
    std::vector<std::vector<std::size_t>> all;
    std::vector<std::size_t> digits(count, 0);
    for (;;) {
        all.push_back(digits);
        std::size_t i = 0;
        for (; i < count; ++i) {
            if (++digits[i] < morphisms) {
                break;
            }
            digits[i] = 0;
        }
        if (i == count) {
            return all;
        }
    }
}

// A verdict against the definitions: valid exactly where the reference holds, and otherwise the
// failure named is one: the first component without its ends, or a square that fails with both
// paths and composites as the reference has them.
void expect_as_reference(const Category& c, const Category& d, const Functor& f, const Functor& g,
                         const std::vector<std::size_t>& a, const NaturalVerdict& verdict)
{
    ASSERT_EQ(verdict.valid, ReferenceNatural::is_natural(c, d, f, g, a));
    if (verdict.valid || !verdict.first.valid || !verdict.second.valid) {
        return;
    }
    const Tarvelic::NaturalFailure& failure = verdict.failure;
    if (failure.law == NaturalLaw::components_have_their_ends) {
        ASSERT_EQ(verdict.laws[0], LawVerdict::fails);
        std::size_t first = 0;
        while (ReferenceNatural::component_has_its_ends(d, f, g, a, first)) {
            ++first;
        }
        EXPECT_EQ(failure.object, first);
        EXPECT_EQ(failure.component, a[first]);
        return;
    }
    ASSERT_EQ(failure.law, NaturalLaw::squares_commute);
    EXPECT_EQ(verdict.laws[0], LawVerdict::holds);
    EXPECT_EQ(verdict.laws[1], LawVerdict::fails);
    const std::size_t m = failure.f;
    ASSERT_LT(m, c.morphisms());
    const auto [left, right] = ReferenceNatural::square(c, d, f, g, a, m);
    EXPECT_NE(left, right);
    EXPECT_EQ(failure.object, c.source[m]);
    EXPECT_EQ(failure.f_image, f.morphisms[m]);
    EXPECT_EQ(failure.later_component, a[c.target[m]]);
    EXPECT_EQ(failure.component, a[c.source[m]]);
    EXPECT_EQ(failure.second_image, g.morphisms[m]);
    EXPECT_EQ(failure.left, left);
    EXPECT_EQ(failure.right, right);
}

TEST(NaturalCheck, EveryFamilyGetsTheVerdictOfTheDefinitions)
{
    std::size_t natural = 0;
    std::size_t squares_failed = 0;
    for (const Category& c : categories()) {
        const CategoryTable c_table = table_of(c);
        for (const Category& d : categories()) {
            const std::vector<Functor> functors = ReferenceNatural::functors(c, d, 6);
            const auto all = families(c.objects, d.morphisms() + 1);
            for (const auto storage : LawStorages::storages_of(table_of(d))) {
                const CategoryTable d_table = table_of(d, storage);
                for (const Functor& f : functors) {
                    for (const Functor& g : functors) {
                        for (const auto& a : all) {
                            const NaturalVerdict verdict =
                                Tarvelic::check_natural(c_table, d_table, map_of(f), map_of(g), a);
                            expect_as_reference(c, d, f, g, a, verdict);
                            natural += verdict.valid ? 1 : 0;
                            squares_failed +=
                                !verdict.valid && verdict.laws[1] == LawVerdict::fails ? 1 : 0;
                            if (HasFatalFailure()) {
                                return;
                            }
                        }
                    }
                }
            }
        }
    }
    // Both verdicts were reached, many times over.
    EXPECT_GT(natural, 100u);
    EXPECT_GT(squares_failed, 100u);
}

// A functor that fails is named as the first or the second, with the functor's own failure.
TEST(NaturalCheck, AFunctorThatFailsIsNamedFirst)
{
    const Category c = arrow();
    const CategoryTable t = table_of(c);
    const FunctorMap id = Tarvelic::identity_functor(t);
    const FunctorMap swapped{{1, 0}, {1, 0, 2}};
    const NaturalVerdict second = Tarvelic::check_natural(t, t, id, swapped, {0, 1});
    EXPECT_FALSE(second.valid);
    EXPECT_TRUE(second.first.valid);
    EXPECT_FALSE(second.second.valid);
    EXPECT_EQ(second.laws[0], LawVerdict::not_asked);
    const NaturalVerdict first = Tarvelic::check_natural(t, t, swapped, id, {0, 1});
    EXPECT_FALSE(first.first.valid);
    const Names names{{"A", "B"}, {"idA", "idB", "u"}};
    EXPECT_EQ(Tarvelic::natural_sentence(second, t, names, t, names, id, swapped),
              "the second functor fails: the image of u, u, runs from A to B, not from B to A, "
              "the images of A and B");
    EXPECT_THROW((void)Tarvelic::check_natural(t, t, id, id, {0}), std::invalid_argument);
}

// The square of u: 0 -> 1 into the parallel pair, where a_0 then v differs from u then a_1.
TEST(NaturalCheck, AFailingSquareNamesBothPathsAndComposites)
{
    const Category c = arrow();
    const Category d = parallel();
    const CategoryTable ct = table_of(c);
    const CategoryTable dt = table_of(d);
    // F = G the inclusion sending u to u, ... and G sending u to v; a the identities.
    const FunctorMap f{{0, 1}, {0, 1, 2}};
    const FunctorMap g{{0, 1}, {0, 1, 3}};
    const NaturalVerdict verdict = Tarvelic::check_natural(ct, dt, f, g, {0, 1});
    ASSERT_FALSE(verdict.valid);
    EXPECT_EQ(verdict.failure.law, NaturalLaw::squares_commute);
    EXPECT_EQ(verdict.failure.f, 2u);
    EXPECT_EQ(verdict.failure.left, 2u);
    EXPECT_EQ(verdict.failure.right, 3u);
    const Names c_names{{"X", "Y"}, {"idX", "idY", "f"}};
    const Names d_names{{"P", "Q"}, {"idP", "idQ", "u", "v"}};
    EXPECT_EQ(Tarvelic::natural_sentence(verdict, ct, c_names, dt, d_names, f, g),
              "the square of f, from X to Y, does not commute: its first image then the "
              "component at Y, u then idQ, is u, but the component at X then its second image, "
              "idP then v, is v");
    const NaturalVerdict outside = Tarvelic::check_natural(ct, dt, f, g, {2, 1});
    EXPECT_EQ(Tarvelic::natural_sentence(outside, ct, c_names, dt, d_names, f, g),
              "the component at X, u, runs from P to Q, not from P to P, the images of X");
    const NaturalVerdict none = Tarvelic::check_natural(ct, dt, f, g, {0, 9});
    EXPECT_EQ(Tarvelic::natural_sentence(none, ct, c_names, dt, d_names, f, g),
              "the component at Y, no morphism, is no morphism of the target");
}

// Inverses: a natural isomorphism between the two constant functors of the codiscrete category,
// and a transformation of the idempotent monoid whose one component, e, has none.
TEST(NaturalCheck, InversesAreTheDefinitionsOnes)
{
    for (const Category& d : categories()) {
        const CategoryTable t = table_of(d);
        for (const auto& a : families(d.objects, d.morphisms() + 1)) {
            const Tarvelic::NaturalInverses found = Tarvelic::natural_inverses(t, a);
            bool all = true;
            std::size_t first = no_object;
            for (std::size_t x = 0; x < a.size(); ++x) {
                if (!ReferenceNatural::invertible(d, a[x])) {
                    all = false;
                    first = first == no_object ? x : first;
                } else {
                    EXPECT_TRUE(ReferenceNatural::inverse_pair(d, a[x], found.inverses[x]));
                }
            }
            ASSERT_EQ(found.valid, all);
            if (!all) {
                EXPECT_EQ(found.failure.object, first);
                EXPECT_EQ(found.failure.component,
                          a[first] < d.morphisms() ? a[first] : no_morphism);
            }
        }
    }
    const Category m = idempotent();
    const CategoryTable t = table_of(m);
    const Tarvelic::NaturalInverses e = Tarvelic::natural_inverses(t, {1});
    EXPECT_FALSE(e.valid);
    const Names names{{"*"}, {"1", "e"}};
    EXPECT_EQ(Tarvelic::inverse_sentence(e.failure, t, names, t, names),
              "the component at *, e, has no inverse");
    const CategoryTable two = table_of(codiscrete2());
    // The constant functors at 0 and at 1, and the morphism 0 -> 1 (numbered 1) at each object.
    const FunctorMap at0{{0, 0}, {0, 0, 0, 0}};
    const FunctorMap at1{{1, 1}, {3, 3, 3, 3}};
    ASSERT_TRUE(Tarvelic::check_natural(two, two, at0, at1, {1, 1}).valid);
    const Tarvelic::NaturalInverses iso = Tarvelic::natural_inverses(two, {1, 1});
    EXPECT_TRUE(iso.valid);
    EXPECT_EQ(iso.inverses, (std::vector<std::size_t>{2, 2}));
    EXPECT_TRUE(Tarvelic::check_natural(two, two, at1, at0, iso.inverses).valid);
    const Names two_names{{"A", "B"}, {"AA", "AB", "BA", "BB"}};
    EXPECT_EQ(Tarvelic::inverses_sentence(iso.inverses, two, two_names, two, two_names),
              "the inverse of the component at A is BA, at B is BA");
}

Functor composite(const Functor& f, const Functor& g)
{
    Functor h = f;
    for (auto& x : h.objects) {
        x = g.objects[x];
    }
    for (auto& m : h.morphisms) {
        m = g.morphisms[m];
    }
    return h;
}

// Vertical composites, identities and whiskers of natural transformations between functors
// arrow -> chain3 -> codiscrete2, held to the definitions, and composite functors with them.
TEST(NaturalCheck, VerticalCompositesIdentitiesAndWhiskers)
{
    const Category b = arrow();
    const Category c = vee();
    const Category d = chain3();
    const CategoryTable bt = table_of(b), ct = table_of(c), dt = table_of(d);
    const std::vector<Functor> before = ReferenceNatural::functors(b, c, 20);
    const std::vector<Functor> functors = ReferenceNatural::functors(c, d, 20);
    const auto all = families(c.objects, d.morphisms());
    std::size_t composed = 0;
    for (const Functor& f : functors) {
        const std::vector<std::size_t> id = Tarvelic::identity_transformation(dt, map_of(f));
        ASSERT_TRUE(ReferenceNatural::is_natural(c, d, f, f, id));
        for (const Functor& g : functors) {
            for (const auto& a : all) {
                if (!ReferenceNatural::is_natural(c, d, f, g, a)) {
                    continue;
                }
                EXPECT_EQ(Tarvelic::vertical_composite(dt, id, a), a);
                for (const Functor& h : before) {
                    const Functor hf = composite(h, f), hg = composite(h, g);
                    const FunctorMap made = Tarvelic::compose_functors(map_of(h), map_of(f));
                    EXPECT_EQ(made.objects, hf.objects);
                    EXPECT_EQ(made.morphisms, hf.morphisms);
                    EXPECT_TRUE(Tarvelic::check_natural(bt, dt, map_of(hf), map_of(hg),
                                                        Tarvelic::whisker_before(map_of(h), a))
                                    .valid);
                }
                for (const Functor& k : functors) {
                    for (const auto& b2 : all) {
                        if (!ReferenceNatural::is_natural(c, d, g, k, b2)) {
                            continue;
                        }
                        const auto ab = Tarvelic::vertical_composite(dt, a, b2);
                        for (std::size_t x = 0; x < c.objects; ++x) {
                            EXPECT_EQ(ab[x], d.then(a[x], b2[x]));
                        }
                        EXPECT_TRUE(ReferenceNatural::is_natural(c, d, f, k, ab));
                        ++composed;
                    }
                }
            }
        }
    }
    EXPECT_GT(composed, 50u);
}

// Horizontal composites of a: F => G (vee -> chain3) and b: H => K (chain3 -> codiscrete2 or
// chain3): both forms agree and are natural "F then H" => "G then K" where a and b are natural;
// for any a and b the first object where the definitions' two forms differ is the one named.
TEST(NaturalCheck, HorizontalCompositesHaveBothForms)
{
    const Category c = vee();
    const Category d = chain3();
    std::size_t agreed = 0, differed = 0;
    for (const Category& e : {codiscrete2(), chain3()}) {
        const CategoryTable ct = table_of(c), et = table_of(e);
        const std::vector<Functor> first = ReferenceNatural::functors(c, d, 8);
        const std::vector<Functor> second = ReferenceNatural::functors(d, e, 8);
        const auto as = families(c.objects, d.morphisms());
        const auto bs = families(d.objects, e.morphisms());
        for (const Functor& f : first) {
            for (const Functor& g : first) {
                for (const auto& a : as) {
                    const bool a_natural = ReferenceNatural::is_natural(c, d, f, g, a);
                    if (!a_natural && a != as[f.objects[0]]) {
                        continue; // one unnatural a for each pair is enough
                    }
                    for (const Functor& h : second) {
                        for (const Functor& k : second) {
                            for (const auto& b : bs) {
                                const bool b_natural = ReferenceNatural::is_natural(d, e, h, k, b);
                                const Tarvelic::HorizontalComposite hc =
                                    Tarvelic::horizontal_composite(et, map_of(f), map_of(g), a,
                                                                   map_of(h), map_of(k), b);
                                std::size_t first_differing = no_object;
                                for (std::size_t x = 0; x < c.objects; ++x) {
                                    const std::size_t left =
                                        e.then(h.morphisms[a[x]], b[g.objects[x]]);
                                    const std::size_t right =
                                        e.then(b[f.objects[x]], k.morphisms[a[x]]);
                                    EXPECT_EQ(hc.components[x], left);
                                    if (left != right && first_differing == no_object) {
                                        first_differing = x;
                                    }
                                }
                                EXPECT_EQ(hc.difference.agree, first_differing == no_object);
                                EXPECT_EQ(hc.difference.object, first_differing);
                                if (a_natural && b_natural) {
                                    ASSERT_TRUE(hc.difference.agree);
                                    EXPECT_TRUE(ReferenceNatural::is_natural(
                                        c, e, composite(f, h), composite(g, k), hc.components));
                                    EXPECT_TRUE(Tarvelic::check_natural(
                                                    ct, et, map_of(composite(f, h)),
                                                    map_of(composite(g, k)), hc.components)
                                                    .valid);
                                    ++agreed;
                                }
                                differed += hc.difference.agree ? 0 : 1;
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(agreed, 50u);
    EXPECT_GT(differed, 10u);
}

// Data checked in a constant expression is said in the same words, named by itself: its objects
// by number, its morphisms by their names.
TEST(NaturalCheck, DataIsSaidByItsOwnNames)
{
    constexpr std::size_t none = no_morphism;
    constexpr Tarvelic::CategoryData<2, 3> arrow{{0, 1, 0},
                                                 {0, 1, 1},
                                                 {0, 1},
                                                 {{{0, none, 2}, {none, 1, none}, {none, 2, none}}},
                                                 {"i0", "i1", "f"}};
    constexpr Tarvelic::CategoryData<2, 4> pair{
        {0, 1, 0, 0},
        {0, 1, 1, 1},
        {0, 1},
        {{{0, none, 2, 3}, {none, 1, none, none}, {none, 2, none, none}, {none, 3, none, none}}},
        {"j0", "j1", "u", "v"}};
    constexpr Tarvelic::FunctorMapData<2, 3> as_u{{0, 1}, {0, 1, 2}};
    constexpr Tarvelic::FunctorMapData<2, 3> as_v{{0, 1}, {0, 1, 3}};
    constexpr Tarvelic::NaturalVerdict verdict =
        Tarvelic::check_natural(arrow, pair, as_u, as_v, std::array<std::size_t, 2>{0, 1});
    static_assert(!verdict.valid);
    EXPECT_EQ(Tarvelic::natural_sentence(verdict, arrow, pair, as_u, as_v),
              "the square of f, from 0 to 1, does not commute: its first image then the "
              "component at 1, u then j1, is u, but the component at 0 then its second image, j0 "
              "then v, is v");
    EXPECT_EQ(Tarvelic::law_statement(verdict.failure.law), "squares commute");
}

// The sentence of two forms that differ names the object and both paths in E.
TEST(NaturalCheck, HorizontalSentenceNamesBothPaths)
{
    const Tarvelic::HorizontalDifference difference{false, 1, 2, 3, 4, 5, 6, 7};
    const Names c_names{{"X", "Y"}, {}};
    const Names e_names{{}, {"a", "b", "c", "d", "e", "f", "g", "h"}};
    const CategoryTable c = table_of(arrow());
    const CategoryTable e = table_of(
        ReferenceNatural::make(1, std::vector<std::size_t>(8, 0), std::vector<std::size_t>(8, 0),
                               {0}, [](std::size_t f, std::size_t g) { return f ^ g; }));
    EXPECT_EQ(Tarvelic::horizontal_sentence(difference, c, c_names, e, e_names),
              "the horizontal composite differs at Y: H(a_X) then b_G(X), c then d, is e, but "
              "b_F(X) then K(a_X), f then g, is h");
    EXPECT_EQ(Tarvelic::horizontal_sentence({}, c, c_names, e, e_names), "the two forms agree");
}

} // namespace
