// SPDX-License-Identifier: MIT
// The library's sentences for the failures of the data verdicts: each kind of failure of the
// category laws, the functor laws and the cartesian closed search, on a small model checked at run
// time, in its exact words; the same words for the same model written as data; and positions out
// of range said, not followed. category_check prints these sentences and no others of its own.

#include "category/category_sentences.hpp"
#include "category/closed_data.hpp"
#include "category/closed_sentences.hpp"
#include "category/closed_table.hpp"
#include "category/failures.hpp"
#include "category/functor_data.hpp"
#include "category/functor_sentences.hpp"
#include "category/functor_table.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Members that name themselves, for the type front end's sentences of the same failures: objects
// A to D, and f: A -> B, g: B -> D and h: A -> C, where A's rule gives h for f then g.
namespace SameFailure {

// The character is a template argument, so each letter gives its own type with its own static
// array. The view finds its length from the closing '\0', which the array therefore has to carry,
// and stays usable for the whole run because the array is static.
template <char Name> struct Spelled {
    static constexpr char spelled[] = {Name, '\0'};
    static constexpr std::string_view name{spelled};
};
// The ends are only named here, never looked into, so an arrow can be formed while an end is still
// an incomplete type. That lets H be written before A is defined, although A's own rule refers
// back to H.
template <class From, class To, char Name> struct Arrow : Spelled<Name> {
    using source = From;
    using target = To;
};
struct A;
using B = Spelled<'B'>;
using C = Spelled<'C'>;
using D = Spelled<'D'>;
using F = Arrow<A, B, 'f'>;
using G = Arrow<B, D, 'g'>;
using H = Arrow<A, C, 'h'>;
struct A : Spelled<'A'> {
    struct composition {
        // The rule ignores its arguments and answers H for every pair. So f then g, which should
        // run from A to D, comes out as h from A to C, which is the failure NotClosed<F, G> is
        // asked about below.
        template <class, class> using compose = H;
    };
};

// One object with two loops e and f, as in docs/checking_categories.md: e then e is f, e then f
// is e, f then anything is f.
struct Skewed;
using E = Arrow<Skewed, Skewed, 'E'>;
using L = Arrow<Skewed, Skewed, 'F'>;
struct Skewed {
    struct composition {
        // The parameter G hides the alias G above. Only E then L gives E and every other pair
        // gives L, so (E E) E = L E = L while E (E E) = E L = E, and the two bracketings differ.
        template <class G, class K>
        using compose = std::conditional_t<std::is_same_v<G, E> && std::is_same_v<K, L>, E, L>;
    };
};

} // namespace SameFailure

namespace {

using Tarvelic::CategoryBuilder;
using Tarvelic::CategoryTable;
using Tarvelic::LawVerdict;
using Tarvelic::no_morphism;
using Tarvelic::no_object;

// A category with its names, as a reader of a file would build it.
struct Named {
    // Objects and morphisms are known to the table by number alone. Position i in either list must
    // be the name of number i, so the helpers below fill the lists in the order in which they
    // number things.
    CategoryTable table;
    std::vector<std::string> objects;
    std::vector<std::string> morphisms;

    Tarvelic::NameLists<std::string> names() const { return {objects, morphisms}; }
};

// The ends are object positions. An arrow's own number is its place in the list given to
// category(), and that is the number the identities and composites must use.
struct Arrow {
    std::string name;
    std::size_t source;
    std::size_t target;
};
// Three morphism numbers, read as "f then g is h": the first factor is applied first, as in the
// sentences.
struct Composite {
    std::size_t f;
    std::size_t g;
    std::size_t h;
};

// Identities are given as (object, morphism); the composites with an identity are completed
// where `complete`.
Named category(std::vector<std::string> objects, const std::vector<Arrow>& arrows,
               const std::vector<std::pair<std::size_t, std::size_t>>& identities,
               const std::vector<Composite>& composites, bool complete = true)
{
    CategoryBuilder builder(objects.size());
    std::vector<std::string> names;
    for (const Arrow& arrow : arrows) {
        // Morphisms are numbered in the order they are added. Pushing the name in the same loop
        // keeps names[i] the name of morphism i; skipping or reordering one of the two would make
        // the sentences name the wrong morphism.
        builder.add_morphism(arrow.source, arrow.target);
        names.push_back(arrow.name);
    }
    for (const auto& [x, identity] : identities) {
        // Nothing is checked here on purpose: the cases below hand in a morphism with the wrong
        // ends, or 55 where there are two morphisms, and expect check_category to report it.
        builder.set_identity(x, identity);
    }
    for (const Composite& c : composites) {
        builder.add_composite(c.f, c.g, c.h);
    }
    // This runs after the identities and the explicit composites are in, since it works from the
    // identities. Cases that list no composites rely on it to supply those with an identity, so
    // that only the intended failure is left.
    if (complete) {
        builder.complete_identity_composites();
    }
    // Finishing takes the builder as an rvalue, so it is the last use of it. The object list can
    // be moved from here because its size was read when the builder was made.
    return {std::move(builder).finish(), std::move(objects), std::move(names)};
}

// The preorder on the named objects where x <= y is given by `below` (reflexive and transitive
// already), a morphism for each pair, named "x<y".
Named preorder(std::vector<std::string> objects,
               const std::vector<std::pair<std::size_t, std::size_t>>& below)
{
    // Read once up front, as the list of objects is moved away in the return.
    const std::size_t n = objects.size();
    std::vector<std::vector<bool>> leq(n, std::vector<bool>(n, false));
    for (std::size_t x = 0; x < n; ++x) {
        // The diagonal is filled in here, so callers need list only the pairs of different
        // objects. Transitivity is not completed: for a <= b <= c the caller must also give a <=
        // c.
        leq[x][x] = true;
    }
    for (const auto& [x, y] : below) {
        leq[x][y] = true;
    }
    CategoryBuilder builder(n);
    // Maps a pair of objects to the number of its one morphism, and stays no_morphism where x <= y
    // does not hold.
    std::vector<std::vector<std::size_t>> arrow(n, std::vector<std::size_t>(n, no_morphism));
    std::vector<std::string> names;
    for (std::size_t x = 0; x < n; ++x) {
        for (std::size_t y = 0; y < n; ++y) {
            if (leq[x][y]) {
                // Numbers run row by row over the related pairs. For the chain 0 < 1 < 2 they are
                // 0<0 = 0, 0<1 = 1, 0<2 = 2, 1<1 = 3, 1<2 = 4 and 2<2 = 5, and the names are
                // pushed in the same order.
                arrow[x][y] = builder.add_morphism(x, y);
                names.push_back(objects[x] + "<" + objects[y]);
            }
        }
    }
    for (std::size_t x = 0; x < n; ++x) {
        // A second pass is enough, because the diagonal of leq is true and arrow[x][x] was
        // therefore set for each x above.
        builder.set_identity(x, arrow[x][x]);
    }
    for (std::size_t x = 0; x < n; ++x) {
        for (std::size_t y = 0; y < n; ++y) {
            for (std::size_t z = 0; z < n; ++z) {
                // Taking y equal to x or z is included, so the composites with identities are
                // given here and need no separate completion. If `below` were not transitive,
                // arrow[x][z] would still be no_morphism and that would be handed over as the
                // composite.
                if (leq[x][y] && leq[y][z]) {
                    builder.add_composite(arrow[x][y], arrow[y][z], arrow[x][z]);
                }
            }
        }
    }
    return {std::move(builder).finish(), std::move(objects), std::move(names)};
}

// A monoid by its table; no_morphism leaves a product out.
Named monoid(std::vector<std::string> elements, const std::vector<std::vector<std::size_t>>& times)
{
    // No identity is set here; the sentences expected below treat element 0 as the neutral one, so
    // every table must list its unit first.
    CategoryBuilder builder = CategoryBuilder::monoid(elements.size());
    for (std::size_t f = 0; f < times.size(); ++f) {
        for (std::size_t g = 0; g < times[f].size(); ++g) {
            // Row f, column g holds f then g. Entries go in as they are, so a case can plant
            // no_morphism for a missing product or 7 for a number that is no element.
            builder.set_product(f, g, times[f][g]);
        }
    }
    // The single object gets a fixed name because the monoid cases compare sentences about
    // morphisms.
    return {std::move(builder).finish(), {"M"}, std::move(elements)};
}

// The category laws.

struct CategoryCase {
    // Also used as the suffix of the generated test's name, so it may hold only letters, digits
    // and underscores and must differ from the other cases of its suite.
    std::string_view name;
    Named model;
    Tarvelic::CategoryLaw law;
    std::string_view sentence;
};
// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter, so it
// has to stay in the same namespace as CategoryCase. Without it a failing case would be shown as
// raw bytes.
void PrintTo(const CategoryCase& c, std::ostream* out)
{
    *out << c.name;
}

class CategorySentence : public testing::TestWithParam<CategoryCase> {};

// The assertions come first because the failure means something only for an invalid verdict.
// Comparing the law as well tells a model that broke a different law from one whose wording
// changed.
TEST_P(CategorySentence, SaysTheFailureInItsWords)
{
    const CategoryCase& c = GetParam();
    const Tarvelic::CategoryVerdict verdict = Tarvelic::check_category(c.model.table);
    ASSERT_FALSE(verdict.valid);
    ASSERT_EQ(verdict.failure.law, c.law);
    EXPECT_EQ(Tarvelic::failure_sentence(verdict.failure, c.model.table, c.model.names()),
              c.sentence);
    // For a verdict that fails, the sentence of the whole verdict must be exactly the sentence of
    // its failure, with nothing put before or after.
    EXPECT_EQ(Tarvelic::category_sentence(verdict, c.model.table, c.model.names()), c.sentence);
}

// Object positions, so that the arrows and identities below read like the sentences. They are
// numbers and have nothing to do with the types of the same names in SameFailure.
constexpr std::size_t A = 0, B = 1, C = 2, D = 3;

// Each model breaks the law it is listed under, and the verdict must report that one. In the
// composite cases the numbers are places in the arrow list: {4, 5, 6} says f then g is h, and {2,
// 3, 4} says f then g is 4, one past the last of four morphisms. That last model also leaves g
// then f out, yet the earlier pair f then g is the one expected. In "not_neutral" row 1, column 0
// is 0, so a then e is e.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, CategorySentence,
    testing::Values(
        CategoryCase{"identity_with_other_ends",
                     category({"A", "B"}, {{"1A", A, A}, {"f", A, B}}, {{A, 0}, {B, 1}}, {}),
                     Tarvelic::CategoryLaw::identities_have_their_ends,
                     "the identity f of B runs from A to B, not from B to B"},
        CategoryCase{"no_identity", category({"A", "B"}, {{"1A", A, A}, {"f", A, B}}, {{A, 0}}, {}),
                     Tarvelic::CategoryLaw::identities_have_their_ends,
                     "no identity is given for B"},
        CategoryCase{"identity_no_morphism",
                     category({"A", "B"}, {{"1A", A, A}, {"f", A, B}}, {{A, 0}, {B, 55}}, {}),
                     Tarvelic::CategoryLaw::identities_have_their_ends,
                     "the identity given for B is 55, which is no morphism of the category"},
        CategoryCase{"not_neutral", monoid({"e", "a"}, {{0, 1}, {0, 1}}),
                     Tarvelic::CategoryLaw::identities_are_neutral,
                     "a then e is e, but must be a, for an identity is neutral"},
        CategoryCase{"neutral_not_given", monoid({"e", "a"}, {{0, no_morphism}, {1, 0}}),
                     Tarvelic::CategoryLaw::identities_are_neutral,
                     "e then a is not given, but must be a"},
        CategoryCase{"neutral_no_morphism", monoid({"e", "a"}, {{0, 7}, {1, 0}}),
                     Tarvelic::CategoryLaw::identities_are_neutral,
                     "e then a is given as 7, which is no morphism of the category, but must be "
                     "a, for an identity is neutral"},
        CategoryCase{"composite_not_given",
                     category({"A", "B", "C"},
                              {{"1A", A, A}, {"1B", B, B}, {"1C", C, C}, {"f", A, B}, {"g", B, C}},
                              {{A, 0}, {B, 1}, {C, 2}}, {}),
                     Tarvelic::CategoryLaw::closed_under_composition,
                     "f then g is not given, though f runs from A to B and g from B to C"},
        CategoryCase{"composite_with_other_ends",
                     category({"A", "B", "C", "D"},
                              {{"1A", A, A},
                               {"1B", B, B},
                               {"1C", C, C},
                               {"1D", D, D},
                               {"f", A, B},
                               {"g", B, D},
                               {"h", A, C}},
                              {{A, 0}, {B, 1}, {C, 2}, {D, 3}}, {{4, 5, 6}}),
                     Tarvelic::CategoryLaw::closed_under_composition,
                     "f then g is given as h, which runs from A to C, not from A to D"},
        CategoryCase{"composite_no_morphism",
                     category({"A", "B"}, {{"1A", A, A}, {"1B", B, B}, {"f", A, B}, {"g", B, A}},
                              {{A, 0}, {B, 1}}, {{2, 3, 4}}),
                     Tarvelic::CategoryLaw::closed_under_composition,
                     "f then g is given as 4, which is no morphism of the category, where a "
                     "morphism from A to A is expected"},
        // e then e is f, e then f is e, f then anything is f: (e e) e = f, e (e e) = e.
        CategoryCase{"not_associative", monoid({"1", "e", "f"}, {{0, 1, 2}, {1, 2, 1}, {2, 2, 2}}),
                     Tarvelic::CategoryLaw::composition_is_associative,
                     "(e then e) then e is f, but e then (e then e) is e"}),
    [](const auto& info) { return std::string(info.param.name); });

// The same model written as data says the same, with the names it gives, and by number where it
// gives none; the words that go with the verdicts are the library's too.
TEST(CategorySentence, IsTheSameForDataWithItsNames)
{
    // The braces give the table, then the position of the identity, then the names. Being
    // constexpr, the model is checked by the compiler, while the sentence is made at run time from
    // the stored verdict.
    constexpr Tarvelic::MonoidTable<3> skewed{
        {{{0, 1, 2}, {1, 2, 1}, {2, 2, 2}}}, 0, {"1", "e", "f"}};
    constexpr Tarvelic::CategoryVerdict verdict = Tarvelic::check_category(skewed);
    static_assert(!verdict.valid);
    EXPECT_EQ(Tarvelic::category_sentence(verdict, skewed),
              "(e then e) then e is f, but e then (e then e) is e");
    // The same table without names, so elements are said by number: 1 then 1 is 2 and 2 then 1 is
    // 2, but 1 then 2 is 1.
    constexpr Tarvelic::MonoidTable<3> unnamed{{{{0, 1, 2}, {1, 2, 1}, {2, 2, 2}}}};
    EXPECT_EQ(Tarvelic::category_sentence(Tarvelic::check_category(unnamed), unnamed),
              "(1 then 1) then 1 is 2, but 1 then (1 then 1) is 1");

    // The fields are the sources, the targets, the identities, the composites and the names of the
    // morphisms. Both morphisms are loops on object 0, yet morphism 1 is given as the identity of
    // object 1. Only morphisms have names here, so the objects appear as numbers.
    constexpr Tarvelic::CategoryData<2, 2> arrow{
        {0, 0}, {0, 0}, {0, 1}, {{{0, 1}, {1, 1}}}, {"1A", "f"}};
    EXPECT_EQ(Tarvelic::category_sentence(Tarvelic::check_category(arrow), arrow),
              "the identity f of 1 runs from 0 to 0, not from 1 to 1");

    constexpr Tarvelic::MonoidTable<2> z2{{{{0, 1}, {1, 0}}}};
    EXPECT_EQ(Tarvelic::category_sentence(Tarvelic::check_category(z2), z2), "every law holds");
    // A default verdict has had no check run on it, and must read neither as a success nor as a
    // failure.
    EXPECT_EQ(Tarvelic::category_sentence(Tarvelic::CategoryVerdict{}, z2),
              "the laws are not decided");
}

// An end past the last object, checked at run time as in a constant expression (front_ends.cpp):
// the failure names the morphism and its end, and nothing is read past the tables.
TEST(CategorySentence, SaysAnEndThatIsNoObject)
{
    // Each case gives the data, the end expected in the failure and the sentence.
    struct Case {
        Tarvelic::CategoryData<2, 3> data;
        std::size_t end;
        const char* sentence;
    };
    // There are two objects, so 0 and 1 are the valid ends. In the second case both ends of
    // morphism 2 are 7 and the source is the one reported; in the third the bad end is 2, the
    // first position past the last object.
    const Case cases[] = {
        {{{{0, 1, 0}}, {{0, 1, 5}}, {{0, 1}}, {}, {"id0", "id1", "f"}},
         5,
         "the target of f is 5, which is no object of the category: the last is 1"},
        {{{{0, 1, 7}}, {{0, 1, 7}}, {{0, 1}}, {}, {}},
         7,
         "the source of 2 is 7, which is no object of the category: the last is 1"},
        {{{{2, 1, 0}}, {{0, 1, 0}}, {{0, 1}}, {}, {}},
         2,
         "the source of 0 is 2, which is no object of the category: the last is 1"},
    };
    for (const Case& c : cases) {
        const Tarvelic::CategoryVerdict verdict = Tarvelic::check_category(c.data);
        EXPECT_FALSE(verdict.valid);
        EXPECT_EQ(verdict.ends, LawVerdict::fails);
        EXPECT_EQ(verdict.failure.law, Tarvelic::CategoryLaw::ends_are_objects);
        // For this law the failure's object is the offending number itself, such as 5, and not the
        // position of an object, so it must not be used to index anything.
        EXPECT_EQ(verdict.failure.object, c.end);
        EXPECT_EQ(Tarvelic::category_sentence(verdict, c.data), c.sentence);
        // The search carries the verdict on the category laws along, so data that fails them gives
        // the same sentence behind a prefix and no statement about products or exponentials.
        const Tarvelic::ClosedVerdict<2> closed = Tarvelic::search_cartesian_closed(c.data);
        EXPECT_EQ(Tarvelic::closed_sentence(closed, c.data),
                  std::string("not a category: ") + c.sentence);
    }
    // With no objects there is no last position to quote, so the sentence needs its own ending.
    const Tarvelic::CategoryData<0, 1> empty{{{0}}, {{0}}, {}, {}, {}};
    EXPECT_EQ(Tarvelic::category_sentence(Tarvelic::check_category(empty), empty),
              "the source of 0 is 0, which is no object of the category: it has none");
    EXPECT_EQ(Tarvelic::law_statement(Tarvelic::CategoryLaw::ends_are_objects), "ends are objects");
    // A table's builder refuses such an end, so a table's verdict holds the law.
    CategoryBuilder builder(1);
    // The builder has one object, at position 0, so 1 is the first end it must refuse. The same
    // builder is used again below, which also shows that the refused morphism leaves no bad end
    // behind.
    EXPECT_THROW(builder.add_morphism(0, 1), std::out_of_range);
    builder.set_identity(0, builder.add_morphism(0, 0));
    builder.complete_identity_composites();
    EXPECT_EQ(Tarvelic::check_category(std::move(builder).finish()).ends, LawVerdict::holds);
}

TEST(CategorySentence, NamesTheLawsAndVerdicts)
{
    EXPECT_EQ(Tarvelic::law_statement(Tarvelic::CategoryLaw::identities_have_their_ends),
              "identities have their ends");
    EXPECT_EQ(Tarvelic::law_statement(Tarvelic::CategoryLaw::identities_are_neutral),
              "identities are neutral");
    EXPECT_EQ(Tarvelic::law_statement(Tarvelic::CategoryLaw::closed_under_composition),
              "closed under composition");
    EXPECT_EQ(Tarvelic::law_statement(Tarvelic::CategoryLaw::composition_is_associative),
              "composition is associative");
    EXPECT_EQ(Tarvelic::verdict_word(LawVerdict::holds), "holds");
    EXPECT_EQ(Tarvelic::verdict_word(LawVerdict::fails), "fails");
    EXPECT_EQ(Tarvelic::verdict_word(LawVerdict::not_asked), "not asked");
}

// A position no verdict gives, out of the category or of the names, is said, not followed.
TEST(CategorySentence, SaysAPositionOutOfRange)
{
    // This is Z/2, which satisfies every law, so no check would give the failure below; it is
    // filled in by hand to reach the sentence code with positions that do not exist.
    const Named m = monoid({"e", "a"}, {{0, 1}, {1, 0}});
    Tarvelic::CategoryFailure failure;
    failure.law = Tarvelic::CategoryLaw::composition_is_associative;
    failure.f = 1;
    // There are two morphisms, so 7 is past the end of both the table and the names.
    failure.g = 7;
    failure.h = 1;
    failure.left = 0;
    failure.right = no_morphism;
    EXPECT_EQ(Tarvelic::failure_sentence(failure, m.table, m.names()),
              "(a then no morphism) then a is e, but a then (no morphism then a) is no morphism");
    // Names position 0 only. With f, g and h all 1, the morphisms exist in the table but have no
    // name, and each is said as "no morphism", while the left side, 0, is still "e".
    const std::vector<std::string> one_name{"e"};
    const Tarvelic::NameLists<std::string> short_names{m.objects, one_name};
    failure.g = 1;
    EXPECT_EQ(Tarvelic::failure_sentence(failure, m.table, short_names),
              "(no morphism then no morphism) then no morphism is e, but no morphism then (no "
              "morphism then no morphism) is no morphism");
}

// A name that would let a sentence read two ways is quoted as a JSON string, the same for an
// object and a morphism; any other is said as it is.
TEST(CategorySentence, QuotesANameThatCouldBeReadTwoWays)
{
    // The name as the model gives it, and the form in which a sentence must show it.
    struct Said {
        std::string name;
        std::string said;
    };
    const std::vector<Said> cases{
        {"a", "a"},
        {"a b", R"("a b")"},
        {"a then b", R"("a then b")"},
        {"then", R"("then")"},
        {"athena", "athena"},
        {"then2", "then2"},
        {"thenthen", "thenthen"},
        {"f\"q", "f\"q"},
        {"B\\C", "B\\C"},
        {R"("q")", R"("\"q\"")"},
        {R"(f "q")", R"("f \"q\"")"},
        {R"(a \ b)", R"("a \\ b")"},
        {"", R"("")"},
        {"tab\there", R"("tab\u0009here")"},
        {"del\x7f", R"("del\u007f")"},
        {"Ω φ", R"("Ω φ")"},
        {"Ω", "Ω"},
    };
    for (const Said& c : cases) {
        // All names run through the same two expectations, so the trace is what tells which one
        // failed.
        SCOPED_TRACE(c.name);
        // Row 1, column 0 is 0, so the named element then e is e. The failure of neutrality says
        // the name twice, and both places must be quoted alike.
        const Named m = monoid({"e", c.name}, {{0, 1}, {0, 1}});
        EXPECT_EQ(
            Tarvelic::category_sentence(Tarvelic::check_category(m.table), m.table, m.names()),
            c.said + " then e is e, but must be " + c.said + ", for an identity is neutral");
        // Here the same name belongs to an object, as the source of f, which is wrongly given as
        // the identity of B.
        const Named ends =
            category({c.name, "B"}, {{"1A", A, A}, {"f", A, B}}, {{A, 0}, {B, 1}}, {});
        EXPECT_EQ(Tarvelic::category_sentence(Tarvelic::check_category(ends.table), ends.table,
                                              ends.names()),
                  "the identity f of B runs from " + c.said + " to B, not from B to B");
    }
}

// The example of docs/checking_categories.md.
TEST(CategorySentence, ReadsAsTheDocumentationShows)
{
    // Objects A and B; 1A and f: A -> B, and f given as the identity of B.
    Tarvelic::CategoryBuilder builder(2);
    // The returned numbers are kept and passed on, so this example does not depend on how the
    // builder numbers morphisms.
    const std::size_t identity = builder.add_morphism(0, 0);
    const std::size_t f = builder.add_morphism(0, 1);
    builder.set_identity(0, identity);
    // No composites are added or completed in this model. The sentence expected is still about the
    // identity of B, so the ends of identities are reported ahead of missing composites.
    builder.set_identity(1, f);
    const Tarvelic::CategoryTable table = std::move(builder).finish();
    const std::vector<std::string> objects{"A", "B"};
    const std::vector<std::string> morphisms{"1A", "f"};
    const Tarvelic::NameLists<std::string> names{objects, morphisms};

    const Tarvelic::CategoryVerdict verdict = Tarvelic::check_category(table);
    EXPECT_EQ(Tarvelic::category_sentence(verdict, table, names),
              "the identity f of B runs from A to B, not from B to B");

    // The same words for data checked in a constant expression, which names itself.
    constexpr Tarvelic::MonoidTable<2> half{{{{0, 1}, {0, 1}}}, 0, {"e", "a"}};
    constexpr Tarvelic::CategoryVerdict half_verdict = Tarvelic::check_category(half);
    EXPECT_EQ(Tarvelic::law_statement(half_verdict.failure.law), "identities are neutral");
    EXPECT_EQ(Tarvelic::category_sentence(half_verdict, half),
              "a then e is e, but must be a, for an identity is neutral");
}

// Where the type front end says the same failure of the same members, the words are the same
// but for its capital and full stop.
std::string in_type_style(std::string sentence)
{
    // Only a leading "the " is raised. A sentence that starts with a bracket or a member's name is
    // left alone, as a capital there would change the name: "f then g" must not become "F then g".
    if (sentence.starts_with("the "))
        sentence[0] = 'T';
    return sentence + ".";
}

TEST(CategorySentence, IsTheTypeFrontEndsForTheSameFailure)
{
    using SameFailure::F;
    using SameFailure::G;
    // The names are capitals because the types are spelled that way: SameFailure::E is "E" and
    // SameFailure::L is "F". Elements 1 and 2 stand for them, and element 0 is added as the unit
    // that the table needs.
    const Named skewed = monoid({"1", "E", "F"}, {{0, 1, 2}, {1, 2, 1}, {2, 2, 2}});
    // The second argument is in an extra pair of parentheses because the macro would otherwise
    // split it at the commas between the template arguments.
    EXPECT_EQ(in_type_style(Tarvelic::category_sentence(Tarvelic::check_category(skewed.table),
                                                        skewed.table, skewed.names())),
              (Tarvelic::sentence<
                  Tarvelic::NotAssociative<SameFailure::E, SameFailure::E, SameFailure::E>>()));

    // Spells out the SameFailure arrows as data: f is 4, g is 5 and h is 6, so the one composite
    // given says f then g is h.
    const Named other_ends = category({"A", "B", "C", "D"},
                                      {{"1A", A, A},
                                       {"1B", B, B},
                                       {"1C", C, C},
                                       {"1D", D, D},
                                       {"f", A, B},
                                       {"g", B, D},
                                       {"h", A, C}},
                                      {{A, 0}, {B, 1}, {C, 2}, {D, 3}}, {{4, 5, 6}});
    EXPECT_EQ(in_type_style(Tarvelic::category_sentence(Tarvelic::check_category(other_ends.table),
                                                        other_ends.table, other_ends.names())),
              (Tarvelic::sentence<Tarvelic::NotClosed<F, G>>()));

    const Named source = category({"A", "B"}, {{"1A", 0, 0}, {"1B", 1, 1}}, {{0, 0}, {1, 1}}, {});
    // The source also serves as the target and has two objects, so B, at position 1, is sent to 5
    // and falls outside. The maps are given by position: entry i is the image of number i.
    const std::vector<std::size_t> objects{0, 5};
    const std::vector<std::size_t> morphisms{0, 0};
    const Tarvelic::FunctorVerdict outside =
        Tarvelic::check_functor(source.table, source.table, objects, morphisms);
    EXPECT_EQ(
        in_type_style(Tarvelic::functor_sentence(outside, source.table, source.names(),
                                                 source.table, source.names(), objects, morphisms)),
        (Tarvelic::sentence<Tarvelic::ObjectOutside<SameFailure::B>>()));
}

// The functor laws.

struct FunctorCase {
    std::string_view name;
    // Entry i is the image of the source's object i, and likewise for the morphisms below. The
    // number of entries also tells the test which pair of categories the case is about.
    std::vector<std::size_t> objects;
    std::vector<std::size_t> morphisms;
    Tarvelic::FunctorLaw law;
    std::string_view sentence;
};
void PrintTo(const FunctorCase& c, std::ostream* out)
{
    *out << c.name;
}

// Source and target: the arrow A -> B (1A, 1B, f) and the walking pair of arrows X -> Y (1X, 1Y,
// u, v) with a loop s on Y, s then s = 1Y.
Named arrow_category()
{
    // The order fixes the numbers used in the functor cases: 1A is 0, 1B is 1 and f is 2.
    return category({"A", "B"}, {{"1A", A, A}, {"1B", B, B}, {"f", A, B}}, {{A, 0}, {B, 1}}, {});
}
Named two_arrows()
{
    // The numbers are 1X = 0, 1Y = 1, u = 2, v = 3 and s = 4, so the composites say s then s is
    // 1Y, u then s is v, and v then s is u. They associate: (u then s) then s is v then s, which
    // is u, the same as u then 1Y.
    return category({"X", "Y"}, {{"1X", 0, 0}, {"1Y", 1, 1}, {"u", 0, 1}, {"v", 0, 1}, {"s", 1, 1}},
                    {{0, 0}, {1, 1}}, {{4, 4, 1}, {2, 4, 3}, {3, 4, 2}});
}
// Z/3 as one object, k "add k".
Named z3()
{
    // Row f, column g is the sum modulo 3, for example 2 then 2 is 4 - 3 = 1.
    return monoid({"0", "1", "2"}, {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}});
}

class FunctorSentence : public testing::TestWithParam<FunctorCase> {};

TEST_P(FunctorSentence, SaysTheFailureInItsWords)
{
    const FunctorCase& c = GetParam();
    // One object image means a functor between one-object categories, so both sides are Z/3; the
    // cases with two images go from the arrow to the pair of arrows. A new case with another shape
    // needs this choice extended.
    const bool cyclic = c.objects.size() == 1;
    const Named source = cyclic ? z3() : arrow_category();
    const Named target = cyclic ? z3() : two_arrows();
    const Tarvelic::FunctorVerdict verdict =
        Tarvelic::check_functor(source.table, target.table, c.objects, c.morphisms);
    // Both categories must pass their own laws first, or the sentence would be about one of them
    // and not about the functor.
    ASSERT_TRUE(verdict.source.valid && verdict.target.valid);
    ASSERT_FALSE(verdict.valid);
    ASSERT_EQ(verdict.failure.law, c.law);
    EXPECT_EQ(Tarvelic::failure_sentence(verdict.failure, source.table, source.names(),
                                         target.table, target.names(), c.objects, c.morphisms),
              c.sentence);
    EXPECT_EQ(Tarvelic::functor_sentence(verdict, source.table, source.names(), target.table,
                                         target.names(), c.objects, c.morphisms),
              c.sentence);
}

// With A sent to Y and B to X, f must run from Y to X, but its image u runs from X to Y. In the
// identity case both objects go to Y and 1A goes to s, which has the right ends but is not 1Y. In
// the last case 1 then 1 is 2, whose image is 1, while the images 1 then 1 compose to 2.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, FunctorSentence,
    testing::Values(FunctorCase{"object_outside",
                                {0, 5},
                                {0, 1, 2},
                                Tarvelic::FunctorLaw::objects_map_inside,
                                "the image of B is no object of the target"},
                    FunctorCase{"morphism_outside",
                                {0, 1},
                                {0, 1, 9},
                                Tarvelic::FunctorLaw::morphisms_map_inside,
                                "the image of f, 9, is no morphism of the target"},
                    FunctorCase{"morphism_with_other_ends",
                                {1, 0},
                                {1, 0, 2},
                                Tarvelic::FunctorLaw::morphisms_map_inside,
                                "the image of f, u, runs from X to Y, not from Y to X, the images "
                                "of A and B"},
                    FunctorCase{"identity_not_preserved",
                                {1, 1},
                                {4, 1, 4},
                                Tarvelic::FunctorLaw::identities_are_preserved,
                                "the image of 1A, the identity of A, is s, but the identity of "
                                "its image Y is 1Y"},
                    FunctorCase{"composition_not_preserved",
                                {0},
                                {0, 1, 1},
                                Tarvelic::FunctorLaw::composition_is_preserved,
                                "the image of 1 then 1 is 1, but the image of 1 then the image of "
                                "1, 1 then 1, is 2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FunctorSentence, NamesTheLawsAndACategoryThatFails)
{
    EXPECT_EQ(Tarvelic::law_statement(Tarvelic::FunctorLaw::objects_map_inside),
              "objects map inside");
    EXPECT_EQ(Tarvelic::law_statement(Tarvelic::FunctorLaw::morphisms_map_inside),
              "morphisms map inside");
    EXPECT_EQ(Tarvelic::law_statement(Tarvelic::FunctorLaw::identities_are_preserved),
              "identities are preserved");
    EXPECT_EQ(Tarvelic::law_statement(Tarvelic::FunctorLaw::composition_is_preserved),
              "composition is preserved");

    const Named source = z3();
    // Breaks neutrality, since a then e is e. The functor map itself is in range, so what is said
    // must come from the target's own failure, with the side named in front.
    const Named target = monoid({"e", "a"}, {{0, 1}, {0, 1}});
    const std::vector<std::size_t> objects{0};
    const std::vector<std::size_t> morphisms{0, 0, 0};
    const Tarvelic::FunctorVerdict verdict =
        Tarvelic::check_functor(source.table, target.table, objects, morphisms);
    EXPECT_EQ(Tarvelic::functor_sentence(verdict, source.table, source.names(), target.table,
                                         target.names(), objects, morphisms),
              "the target is not a category: a then e is e, but must be a, for an identity is "
              "neutral");
}

// The same functor between monoids written as data: the same words.
TEST(FunctorSentence, IsTheSameForDataWithItsNames)
{
    constexpr Tarvelic::MonoidTable<3> z3_data{
        {{{0, 1, 2}, {1, 2, 0}, {2, 0, 1}}}, 0, {"0", "1", "2"}};
    // Between monoids the map on morphisms is enough, as each side has a single object. This one
    // sends 0, 1, 2 to 0, 1, 1, so 1 then 1 = 2 goes to 1, but the images compose to 2.
    constexpr std::array<std::size_t, 3> doubled{0, 1, 1};
    constexpr Tarvelic::FunctorVerdict verdict = Tarvelic::check_functor(z3_data, z3_data, doubled);
    static_assert(!verdict.valid);
    EXPECT_EQ(Tarvelic::functor_sentence(verdict, z3_data, z3_data, doubled),
              "the image of 1 then 1 is 1, but the image of 1 then the image of 1, 1 then 1, is 2");
    constexpr std::array<std::size_t, 3> identity{0, 1, 2};
    EXPECT_EQ(Tarvelic::functor_sentence(Tarvelic::check_functor(z3_data, z3_data, identity),
                                         z3_data, z3_data, identity),
              "every law holds");
}

// The cartesian closed search.

struct ClosedCase {
    std::string_view name;
    Named model;
    Tarvelic::ClosedFault fault;
    std::string_view sentence;
};
void PrintTo(const ClosedCase& c, std::ostream* out)
{
    *out << c.name;
}

class ClosedSentence : public testing::TestWithParam<ClosedCase> {};

// The model must be a category before the search's own fault can be compared; otherwise the
// sentence would be about a broken law.
TEST_P(ClosedSentence, SaysTheFailureInItsWords)
{
    const ClosedCase& c = GetParam();
    const Tarvelic::ClosedVerdict<> verdict = Tarvelic::search_cartesian_closed(c.model.table);
    ASSERT_TRUE(verdict.category.valid);
    ASSERT_FALSE(verdict.valid);
    ASSERT_EQ(verdict.failure.fault, c.fault);
    EXPECT_EQ(Tarvelic::failure_sentence(verdict.failure, c.model.table, c.model.names()),
              c.sentence);
    EXPECT_EQ(Tarvelic::closed_sentence(verdict, c.model.table, c.model.names()), c.sentence);
}

// In a preorder the product of two objects is their greatest lower bound. With c and d both below
// a and b but unrelated, there is no greatest one. The exponential 0^x would be the greatest
// object whose product with x is below 0: in the diamond y * x and z * x are both 0, but the only
// object above both y and z is 1, and 1 * x is x. In the preorder case T is terminal, so the
// search gets past that step and finds 1A and s side by side.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, ClosedSentence,
    testing::Values(
        ClosedCase{"no_terminal_object", preorder({"a", "b"}, {}),
                   Tarvelic::ClosedFault::no_terminal_object,
                   "no object has exactly one morphism from every object"},
        // A with an idempotent loop s beside its identity, and one morphism to the terminal T.
        ClosedCase{"not_a_preorder",
                   category({"A", "T"}, {{"1A", 0, 0}, {"1T", 1, 1}, {"s", 0, 0}, {"t", 0, 1}},
                            {{0, 0}, {1, 1}}, {{2, 2, 2}, {2, 3, 3}}),
                   Tarvelic::ClosedFault::not_a_preorder,
                   "a finite category with binary products is a preorder, but there are 2 "
                   "morphisms from A to A"},
        ClosedCase{"no_lower_bound", preorder({"a", "b", "t"}, {{0, 2}, {1, 2}}),
                   Tarvelic::ClosedFault::no_product,
                   "a and b have no product: no object has morphisms to both a and b"},
        ClosedCase{"two_greatest_lower_bounds",
                   preorder({"a", "b", "c", "d", "t"},
                            {{0, 4}, {1, 4}, {2, 0}, {2, 1}, {2, 4}, {3, 0}, {3, 1}, {3, 4}}),
                   Tarvelic::ClosedFault::no_product,
                   "a and b have no product: c and d have morphisms to both, and neither has one "
                   "to the other"},
        // The diamond 0 < x, y, z < 1, a lattice that is not distributive.
        ClosedCase{"two_greatest_exponents",
                   preorder({"0", "x", "y", "z", "1"},
                            {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 4}, {2, 4}, {3, 4}}),
                   Tarvelic::ClosedFault::no_exponential,
                   "0^x does not exist: y * x and z * x have morphisms to 0, and neither of y and "
                   "z has one to the other"}),
    [](const auto& info) { return std::string(info.param.name); });

// What no search of a finite category gives: no x at all with x * a -> b (a meet-semilattice has
// a least element), and a proposal its own walks reject. The sentences stand for them all the
// same.
TEST(ClosedSentence, SaysWhatNoSearchGives)
{
    // Only the object names and their number matter here; no search is run on this model, and each
    // failure is written by hand.
    const Named m = preorder({"a", "b", "c"}, {});
    const auto sentence = [&](Tarvelic::ClosedFailure failure) {
        return Tarvelic::failure_sentence(failure, m.table, m.names());
    };
    // After the property and the fault come the two objects, a = 0 and b = 1. The exponential is
    // said as b^a, so the second object is the base and the first the exponent.
    EXPECT_EQ(sentence({Tarvelic::ClosedProperty::exponentials,
                        Tarvelic::ClosedFault::no_exponential, 0, 1, no_object, no_object}),
              "b^a does not exist: no object X has a morphism from X * a to b");
    // The last two positions are the object where the property fails, 2 = c, and the object
    // proposed, 1 = b.
    EXPECT_EQ(sentence({Tarvelic::ClosedProperty::binary_products,
                        Tarvelic::ClosedFault::not_confirmed, 0, 1, 2, 1}),
              "the search proposed b as the product of a and b, but its universal property fails "
              "at c (a fault of the search; please report it)");
    // Here the place of failure is no_object, so the sentence leaves out the "at ..." part while
    // still naming the proposal, 2 = c.
    EXPECT_EQ(sentence({Tarvelic::ClosedProperty::exponentials,
                        Tarvelic::ClosedFault::not_confirmed, 0, 1, no_object, 2}),
              "the search proposed c as the exponential b^a, but its universal property fails (a "
              "fault of the search; please report it)");
    // The model has three objects, so 9 is out of range and is said as "no object" wherever the
    // second object appears.
    EXPECT_EQ(sentence({Tarvelic::ClosedProperty::binary_products,
                        Tarvelic::ClosedFault::no_product, 0, 9, no_object, no_object}),
              "a and no object have no product: no object has morphisms to both a and no object");
}

TEST(ClosedSentence, NamesThePropertiesFaultsAndWhatWasFound)
{
    EXPECT_EQ(Tarvelic::property_statement(Tarvelic::ClosedProperty::terminal_object),
              "has a terminal object");
    EXPECT_EQ(Tarvelic::property_statement(Tarvelic::ClosedProperty::binary_products),
              "has binary products");
    EXPECT_EQ(Tarvelic::property_statement(Tarvelic::ClosedProperty::exponentials),
              "has exponentials");
    // The first entry is written as std::pair to fix the element type of the list, which the plain
    // braces of the others could not do by themselves.
    for (const auto& [fault, name] :
         {std::pair{Tarvelic::ClosedFault::no_terminal_object, "no_terminal_object"},
          {Tarvelic::ClosedFault::not_a_preorder, "not_a_preorder"},
          {Tarvelic::ClosedFault::no_product, "no_product"},
          {Tarvelic::ClosedFault::no_exponential, "no_exponential"},
          {Tarvelic::ClosedFault::not_confirmed, "not_confirmed"}}) {
        EXPECT_EQ(Tarvelic::fault_name(fault), name);
    }

    // In a chain a * b is the smaller of the two, and b^a is the top, 2, when a <= b and otherwise
    // b. So everything the search looks for exists.
    const Named chain = preorder({"0", "1", "2"}, {{0, 1}, {0, 2}, {1, 2}});
    const Tarvelic::ClosedVerdict<> verdict = Tarvelic::search_cartesian_closed(chain.table);
    ASSERT_TRUE(verdict.valid);
    EXPECT_EQ(Tarvelic::found_sentence(verdict, Tarvelic::ClosedProperty::terminal_object,
                                       chain.table, chain.names()),
              "2 is terminal");
    // Products have no single object to name, so the answer is empty text; their number is asked
    // for separately below.
    EXPECT_EQ(Tarvelic::found_sentence(verdict, Tarvelic::ClosedProperty::binary_products,
                                       chain.table, chain.names()),
              "");
    EXPECT_EQ(Tarvelic::closed_sentence(verdict, chain.table, chain.names()),
              "the category is cartesian closed");
    // Counted over ordered pairs, so three objects give 3 * 3 = 9, with a * b and b * a both
    // included.
    EXPECT_EQ(Tarvelic::products_found(verdict), 9U);
    EXPECT_EQ(Tarvelic::exponentials_found(verdict), 9U);

    // One object with a product that does not associate, so the answer must be the law's sentence
    // behind "not a category: " and not a fault of the search.
    const Named skewed = monoid({"1", "e", "f"}, {{0, 1, 2}, {1, 2, 1}, {2, 2, 2}});
    EXPECT_EQ(Tarvelic::closed_sentence(Tarvelic::search_cartesian_closed(skewed.table),
                                        skewed.table, skewed.names()),
              "not a category: (e then e) then e is f, but e then (e then e) is e");
}

// The search in a constant expression, of data that names its objects by number.
TEST(ClosedSentence, IsTheSameForData)
{
    // Two objects, each with its identity, and nothing between them.
    constexpr Tarvelic::CategoryData<2, 2> discrete{
        {0, 1}, {0, 1}, {0, 1}, {{{0, no_morphism}, {no_morphism, 1}}}};
    // The verdict's size is the number of objects in the data. Each object has a morphism to
    // itself only, so neither can be terminal, and the search is decided by the compiler as the
    // static_assert needs.
    constexpr Tarvelic::ClosedVerdict<2> verdict = Tarvelic::search_cartesian_closed(discrete);
    static_assert(!verdict.valid);
    EXPECT_EQ(Tarvelic::closed_sentence(verdict, discrete),
              "no object has exactly one morphism from every object");
}

} // namespace
