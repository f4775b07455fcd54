// SPDX-License-Identifier: MIT
// The limits and colimits engine at run time against a reference from the definitions alone
// (reference_limits.hpp): every answer of every property on finite sets of sizes 0 to 3, a group,
// posets, the parallel pair, the simplex category up to [2] and random preorders, by both routes
// where the category is a preorder; and what each of those is known to have.

#include "category/category_table.hpp"
#include "category/detail/limit_driver.hpp"
#include "category/limits.hpp"
#include "category/limits_data.hpp"
#include "category/limits_sentences.hpp"
#include "category/limits_table.hpp"
#include "tests/laws/limit_models.hpp"
#include "tests/laws/reference_limits.hpp"
#include "tests/laws/storages.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using LimitModels::finite_sets;
using LimitModels::Functions;
using LimitModels::monoid;
using LimitModels::parallel_pair;
using LimitModels::preorder;
using LimitModels::simplex;
using ReferenceLimits::diagram_of;
using ReferenceLimits::Reference;
using Tarvelic::CategoryTable;
using Tarvelic::LawVerdict;
using Tarvelic::LimitAnswer;
using Tarvelic::LimitFault;
using Tarvelic::LimitKind;
using Tarvelic::LimitProperty;
using Tarvelic::LimitQuestion;
using Tarvelic::LimitSide;

// Marks an unused slot of a question: a terminal object asks about nothing, so both its first and
// second carry this value.
constexpr std::size_t none = Tarvelic::no_morphism;
using ReferenceLimits::Diagram;

// Labels a failed expectation with the question behind it. Kind and side are printed as the
// numbers of their enumerators, and a slot equal to none as "-".
std::string describe(const LimitQuestion& q)
{
    return "property kind " + std::to_string(static_cast<int>(q.kind)) + " side " +
           std::to_string(static_cast<int>(q.side)) + " of " +
           (q.first == none ? std::string("-") : std::to_string(q.first)) + ", " +
           (q.second == none ? std::string("-") : std::to_string(q.second));
}

// Every answer against the reference; cones: whether the engine enumerated them (not a meet).
void expect_answers_hold(const CategoryTable& t,
                         const std::array<std::vector<LimitAnswer<>>, 8>& answers, bool cones)
{
    // The outer index is the property and the inner one the diagram, in the order in which the
    // engine answered them.
    for (const auto& property : answers) {
        for (const LimitAnswer<>& a : property) {
            // The reference is rebuilt for each question from the diagram alone, so nothing that
            // the engine computed can leak into what it is compared with.
            const Reference r(t, diagram_of(t, a.question), a.question.side);
            EXPECT_EQ(ReferenceLimits::check_answer(r, a), "") << describe(a.question);
            // The meet route finds a limit without listing cones, so its count has nothing to be
            // compared with; existence and proofs are checked on both routes.
            if (cones) {
                EXPECT_EQ(a.cones, r.cones.size()) << describe(a.question);
            }
        }
    }
}

// The answers of the cone route, where search_limits would take the meets of a preorder.
struct Collect {
    // Not owned: it points at the array local to by_cones, which outlives the search that fills
    // it.
    std::array<std::vector<LimitAnswer<>>, 8>* answers;
    // The number of diagrams announced for each property, zero where start was not called, so that
    // an unannounced property with answers shows up as a mismatch.
    std::array<std::size_t, 8> announced{};
    void start(LimitProperty p, std::size_t diagrams)
    {
        announced[static_cast<std::size_t>(p)] = diagrams;
    }
    // Turns the state of the search into an answer with run-time legs and appends it. The order of
    // arrival is kept, because checked() later pairs the two routes' answers by position.
    void answer(LimitProperty p, const LimitQuestion& q, const Tarvelic::detail::ConeSearch& s)
    {
        (*answers)[static_cast<std::size_t>(p)].push_back(
            Tarvelic::detail::answer_of<Tarvelic::legs_at_run_time>(s, q));
    }
};
// Runs the engine's search directly with a sink instead of through search_limits, which would
// choose the route itself. The answers are gathered in the order of the calls, one list for each
// property.
std::array<std::vector<LimitAnswer<>>, 8> by_cones(const CategoryTable& table)
{
    std::array<std::vector<LimitAnswer<>>, 8> answers;
    Tarvelic::detail::with_law_table(table, [&](const auto& t) {
        Collect sink{&answers};
        // The final false keeps the search on cones even where the table is a preorder; without it
        // the comparison in checked() would not set two different routes against each other.
        Tarvelic::detail::search_limit_properties(t, {}, sink, Tarvelic::default_most_cones, false);
        // Each property announces as many diagrams as it answers.
        for (std::size_t p = 0; p < 8; ++p) {
            EXPECT_EQ(sink.announced[p], answers[p].size()) << "property " << p;
        }
    });
    return answers;
}

// Checks every answer of both routes against the reference, and that the routes agree on which
// limits exist.
Tarvelic::LimitsVerdict checked(const CategoryTable& t)
{
    // The table is expected to satisfy the category laws: search_limits asks no limit question of
    // one that does not, and the loops below would then pass over empty lists.
    const Tarvelic::LimitsVerdict verdict = Tarvelic::search_limits(t);
    EXPECT_TRUE(verdict.category.valid);
    // Outside a preorder search_limits has enumerated cones, so their number is checked as well;
    // in a preorder that is left to the second run below.
    expect_answers_hold(t, verdict.answers, !verdict.preorder);
    if (verdict.preorder) {
        const auto cones = by_cones(t);
        expect_answers_hold(t, cones, true);
        for (std::size_t p = 0; p < 8; ++p) {
            EXPECT_EQ(cones[p].size(), verdict.answers[p].size());
            // EXPECT_EQ on the sizes does not stop the function, so the loop is bounded by both
            // lists and stays in range even when they differ.
            for (std::size_t i = 0; i < cones[p].size() && i < verdict.answers[p].size(); ++i) {
                // Only existence is compared. A limit is unique up to isomorphism, and a preorder
                // may hold distinct isomorphic objects (x <= y and y <= x), so the routes may
                // rightly settle on different apexes.
                EXPECT_EQ(cones[p][i].exists, verdict.answers[p][i].exists);
            }
        }
    }
    return verdict;
}

// The value of a property is its position in the verdict's arrays of answers and verdicts.
std::size_t index(LimitProperty p)
{
    return static_cast<std::size_t>(p);
}

// The pushout of a span of functions as a set: the classes of A + B under f(c) ~ g(c).
std::size_t pushout_size(const Functions& c, std::size_t f, std::size_t g)
{
    // f and g must share their source C. The elements of A keep their numbers 0 to a - 1, and
    // those of B follow from a on, so one array holds the disjoint union.
    const std::size_t a = c.size[c.table.target(f)];
    const std::size_t b = c.size[c.table.target(g)];
    std::vector<std::size_t> parent(a + b);
    std::iota(parent.begin(), parent.end(), std::size_t{0});
    // Finds the root of a class and points each element passed on the way straight at it. It is a
    // std::function because the lambda has to call itself by name.
    const std::function<std::size_t(std::size_t)> find = [&](std::size_t x) {
        return parent[x] == x ? x : parent[x] = find(parent[x]);
    };
    for (std::size_t x = 0; x < c.map[f].size(); ++x) {
        // Merges the classes of f(x) and g(x) by hanging one root under the other. With C = {0}, A
        // and B of two elements, f(0) = 0 and g(0) = 1, element 0 is hung under 2 + 1 = 3, which
        // leaves the roots 1, 2 and 3: three classes. An empty C merges nothing and leaves a + b
        // classes.
        parent[find(c.map[f][x])] = find(a + c.map[g][x]);
    }
    std::size_t classes = 0;
    for (std::size_t x = 0; x < a + b; ++x) {
        // A class has exactly one element that is its own parent, so counting roots counts
        // classes.
        classes += find(x) == x ? 1 : 0;
    }
    return classes;
}

TEST(Limits, FiniteSetsUpToThreeHaveWhatFitsInThreeElements)
{
    const Functions sets = finite_sets();
    // There are b^a functions from a elements to b, with 0^0 = 1. Summed over b from 0 to 3 this
    // gives 4 for a = 0, 6 for a = 1, 14 for a = 2 and 36 for a = 3, which is 60.
    ASSERT_EQ(sets.table.morphism_count(), 60U);
    const Tarvelic::LimitsVerdict v = checked(sets.table);
    EXPECT_FALSE(v.preorder);
    // Equalizers are subsets of the source and coequalizers quotients of the target, so neither
    // can outgrow the three elements that are available.
    EXPECT_EQ(v.properties[index(LimitProperty::equalizers)], LawVerdict::holds);
    EXPECT_EQ(v.properties[index(LimitProperty::coequalizers)], LawVerdict::holds);
    EXPECT_EQ(v.properties[index(LimitProperty::terminal_object)], LawVerdict::holds);
    EXPECT_EQ(v.properties[index(LimitProperty::initial_object)], LawVerdict::holds);
    // There is one set of each size, so the terminal and the initial object are unique here and
    // their numbers can be pinned, not just their existence.
    EXPECT_EQ(v.answers[index(LimitProperty::terminal_object)][0].limit.apex, 1U);
    EXPECT_EQ(v.answers[index(LimitProperty::initial_object)][0].limit.apex, 0U);
    for (const auto& a : v.answers[index(LimitProperty::binary_products)]) {
        const std::size_t size = sets.size[a.question.first] * sets.size[a.question.second];
        // Maps from the one-element set into a product correspond to pairs of elements, so the
        // apex must have exactly first times second elements. Sizes 1 and 3 give 3, which exists;
        // 2 and 2 give 4, which does not; a factor of size 0 gives the empty set.
        EXPECT_EQ(a.exists, size < 4) << describe(a.question);
        if (a.exists) {
            EXPECT_EQ(sets.size[a.limit.apex], size);
        }
    }
    for (const auto& a : v.answers[index(LimitProperty::binary_coproducts)]) {
        // Maps from a coproduct to the two-element set are pairs of such maps, which forces the
        // apex to have the sum of the sizes: 1 + 2 fits, 2 + 2 does not.
        const std::size_t size = sets.size[a.question.first] + sets.size[a.question.second];
        EXPECT_EQ(a.exists, size < 4) << describe(a.question);
    }
    std::size_t missing = 0;
    for (const auto& a : v.answers[index(LimitProperty::pullbacks)]) {
        // The pullback of f and g is the set of pairs (x, y) with f(x) = g(y), counted here
        // directly. Two maps from two elements to one agree on all 4 pairs, so that pullback is
        // missing; the identity of the three-element set with itself gives 3 pairs.
        std::size_t size = 0;
        const auto& f = sets.map[a.question.first];
        const auto& g = sets.map[a.question.second];
        for (const std::size_t x : f) {
            for (const std::size_t y : g) {
                size += x == y ? 1 : 0;
            }
        }
        EXPECT_EQ(a.exists, size < 4) << describe(a.question);
        missing += a.exists ? 0 : 1;
    }
    // Makes sure that the comparison above also met diagrams without a limit; otherwise an engine
    // that finds one everywhere could pass unnoticed.
    EXPECT_GT(missing, 0U);
    missing = 0;
    for (const auto& a : v.answers[index(LimitProperty::pushouts)]) {
        // A span from the empty set glues nothing, so with two targets of two elements the pushout
        // would need 4 and is missing.
        const std::size_t size = pushout_size(sets, a.question.first, a.question.second);
        EXPECT_EQ(a.exists, size < 4) << describe(a.question);
        missing += a.exists ? 0 : 1;
    }
    EXPECT_GT(missing, 0U);
    // The verdict as a whole needs each property to hold, and products, for one, already fail.
    EXPECT_FALSE(v.valid);
}

TEST(Limits, AGroupHasNoTerminalObjectNoProductsAndNoEqualizers)
{
    // Z/3 on one object.
    const CategoryTable z3 = monoid(3, [](std::size_t a, std::size_t b) { return (a + b) % 3; });
    const Tarvelic::LimitsVerdict v = checked(z3);
    const auto& terminal = v.answers[index(LimitProperty::terminal_object)][0];
    EXPECT_FALSE(terminal.exists);
    // The only object receives a morphism from every object, but three of them from itself, so
    // existence holds and uniqueness is what fails.
    EXPECT_EQ(terminal.failure.fault, LimitFault::two_mediators);
    ASSERT_EQ(terminal.failure.mediators.size(), 1U);
    EXPECT_EQ(terminal.failure.mediators[0].onto.apex, 0U);
    EXPECT_EQ(v.properties[index(LimitProperty::binary_products)], LawVerdict::fails);
    // A cone over the pair is (x, y), and a mediating morphism h adds h to both legs, which keeps
    // x - y mod 3. The 9 cones thus fall into 3 groups with no morphism between them: (0, 0) and
    // (0, 1), with differences 0 and 2, have no cone that receives both.
    EXPECT_EQ(v.answers[index(LimitProperty::binary_products)][0].failure.fault,
              LimitFault::no_common_cone);
    for (const auto& a : v.answers[index(LimitProperty::equalizers)]) {
        // In a group f + e = g + e forces f = g, so no morphism equalizes two distinct elements
        // and the list of cones is empty.
        EXPECT_EQ(a.failure.fault, LimitFault::no_cone);
    }
    // Reversing the arrows of a commutative group changes nothing, so the initial object fails for
    // the same reason as the terminal one.
    EXPECT_EQ(v.properties[index(LimitProperty::initial_object)], LawVerdict::fails);
    // Every morphism is invertible, so every pullback exists: the cones over f, g are the
    // elements, by their leg to the second object.
    EXPECT_EQ(v.properties[index(LimitProperty::pullbacks)], LawVerdict::holds);
}

TEST(Limits, APosetWithTwoMaximalLowerBoundsHasNoMeetThere)
{
    // c, d <= a, b: objects a 0, b 1, c 2, d 3.
    const CategoryTable p =
        preorder(4, [](std::size_t x, std::size_t y) { return x == y || (x >= 2 && y < 2); });
    const Tarvelic::LimitsVerdict v = checked(p);
    EXPECT_TRUE(v.preorder);
    const auto& products = v.answers[index(LimitProperty::binary_products)];
    // Pairs a <= b, a-major: (0, 0) then (0, 1).
    const auto& ab = products[1];
    // The order of the questions is pinned before the answer is read, so a changed numbering stops
    // the test here and does not blame the wrong pair.
    ASSERT_EQ(ab.question.first, 0U);
    ASSERT_EQ(ab.question.second, 1U);
    EXPECT_FALSE(ab.exists);
    EXPECT_EQ(ab.failure.fault, LimitFault::no_common_cone);
    // The two maximal lower bounds are c = 2 and d = 3. The engine may report them in either
    // order, so the test checks their sum and that they differ.
    EXPECT_EQ(ab.failure.first.apex + ab.failure.second.apex, 5U);
    EXPECT_NE(ab.failure.first.apex, ab.failure.second.apex);
    // The two coproducts of c and d likewise.
    const auto& cd = v.answers[index(LimitProperty::binary_coproducts)].back();
    // The last pair is (3, 3), d with itself, whose join is d, so it exists. The pair of c and d
    // is looked up by its numbers below.
    ASSERT_EQ(cd.question.first, 3U);
    EXPECT_TRUE(cd.exists);
    const auto& coproducts = v.answers[index(LimitProperty::binary_coproducts)];
    // Without this flag the loop would pass silently if the pair (2, 3) were not among the
    // answers.
    bool found = false;
    for (const auto& a : coproducts) {
        if (a.question.first == 2 && a.question.second == 3) {
            found = true;
            EXPECT_EQ(a.failure.fault, LimitFault::no_common_cone);
            // The two minimal upper bounds of c and d are a = 0 and b = 1, again in either order.
            EXPECT_EQ(a.failure.first.apex + a.failure.second.apex, 1U);
        }
    }
    EXPECT_TRUE(found);
    // The product of a and c is c.
    EXPECT_TRUE(products[2].exists);
    // In a preorder a product is a greatest lower bound, and c <= a makes c that bound for the
    // pair (0, 2).
    EXPECT_EQ(products[2].limit.apex, 2U);
}

TEST(Limits, AChainHasEveryFiniteLimitAndColimit)
{
    const CategoryTable chain = preorder(5, [](std::size_t x, std::size_t y) { return x <= y; });
    const Tarvelic::LimitsVerdict v = checked(chain);
    // Meets are minima and joins maxima, so products and coproducts exist for each pair. No two
    // distinct arrows are parallel, which leaves equalizers and coequalizers nothing to fail on.
    EXPECT_TRUE(v.valid);
    EXPECT_EQ(v.answers[index(LimitProperty::terminal_object)][0].limit.apex, 4U);
    EXPECT_EQ(v.answers[index(LimitProperty::initial_object)][0].limit.apex, 0U);
}

TEST(Limits, TheParallelPairHasNoEqualizerAndNoCoequalizer)
{
    const CategoryTable pair = parallel_pair();
    const Tarvelic::LimitsVerdict v = checked(pair);
    // Only unordered pairs of distinct parallel arrows are asked about, and this category has a
    // single one.
    ASSERT_EQ(v.answers[index(LimitProperty::equalizers)].size(), 1U);
    const auto& eq = v.answers[index(LimitProperty::equalizers)][0];
    EXPECT_FALSE(eq.exists);
    // Only the identity of the source ends at the source, and composing it with the two arrows
    // gives back two different arrows, so nothing equalizes them. The coequalizer fails likewise
    // at the target.
    EXPECT_EQ(eq.failure.fault, LimitFault::no_cone);
    const auto& coeq = v.answers[index(LimitProperty::coequalizers)][0];
    EXPECT_FALSE(coeq.exists);
    EXPECT_EQ(coeq.failure.fault, LimitFault::no_cone);
}

TEST(Limits, TheSimplexCategoryUpToTwo)
{
    const Functions delta = simplex();
    // Monotone maps counted by source: [0] has 1 + 2 + 3 = 6, [1] has 1 + 3 + 6 = 10 and [2] has 1
    // + 4 + 10 = 15, together 31.
    ASSERT_EQ(delta.table.morphism_count(), 31U);
    const Tarvelic::LimitsVerdict v = checked(delta.table);
    // [0] is terminal; nothing is initial (no empty ordinal).
    EXPECT_EQ(v.answers[index(LimitProperty::terminal_object)][0].limit.apex, 0U);
    // Even the smallest object, [0], has two maps to [1], so no object has exactly one morphism to
    // each of the others.
    EXPECT_FALSE(v.answers[index(LimitProperty::initial_object)][0].exists);
    EXPECT_FALSE(v.valid);
}

TEST(Limits, RandomPreordersAgreeByBothRoutes)
{
    // The fixed seed makes each run draw the same relations, so a failing round number can be
    // reproduced.
    std::mt19937 random(35);
    for (int round = 0; round < 40; ++round) {
        // The sizes cycle through 2 to 6 objects.
        const std::size_t n = 2 + round % 5;
        // A random relation closed to a preorder.
        std::vector<bool> leq(n * n, false);
        for (std::size_t x = 0; x < n; ++x) {
            for (std::size_t y = 0; y < n; ++y) {
                // The diagonal is set outright, since a preorder is reflexive; each other pair is
                // related with a chance of about one in three.
                leq[x * n + y] = x == y || random() % 3 == 0;
            }
        }
        // Transitive closure with k as the object passed through. It has to be the outermost loop:
        // after step k each path whose inner objects are at most k is recorded, and the next step
        // builds on that. Without closure the relation might lack a composite.
        for (std::size_t k = 0; k < n; ++k) {
            for (std::size_t x = 0; x < n; ++x) {
                for (std::size_t y = 0; y < n; ++y) {
                    leq[x * n + y] = leq[x * n + y] || (leq[x * n + k] && leq[k * n + y]);
                }
            }
        }
        const CategoryTable p =
            preorder(n, [&](std::size_t x, std::size_t y) { return leq[x * n + y]; });
        SCOPED_TRACE("round " + std::to_string(round));
        // The verdict is not needed here: checked() itself compares both routes with the reference
        // and with each other.
        checked(p);
    }
}

// Categories of functions generated by a few random maps between sets of 1 to 3 elements: no
// kind of category is picked for what it has, so every fault and route shows up, and every
// answer must be a limit or a proof that holds.
TEST(Limits, RandomCategoriesOfFunctionsAlwaysGetALimitOrAProof)
{
    std::mt19937 random(3535);
    // How often each fault was reported over all the rounds, indexed by the fault's value.
    std::array<std::size_t, 3> faults{};
    for (int round = 0; round < 40; ++round) {
        // Every third round has a single set of three elements, hence one object and a monoid of
        // maps; the other rounds have three objects.
        const std::vector<std::size_t> sizes =
            round % 3 == 0 ? std::vector<std::size_t>{3} : std::vector<std::size_t>{1, 2, 3};
        using Map = std::pair<std::pair<std::size_t, std::size_t>, std::vector<std::size_t>>;
        // A map is kept with its source and target as well as its values, since equal values
        // between different sets are different morphisms. The set drops duplicates, which is how
        // the closure below can tell that nothing new came up.
        std::set<Map> kept;
        // Identities go in first, because composing the random maps need not ever yield them and a
        // category requires them.
        for (std::size_t a = 0; a < sizes.size(); ++a) {
            std::vector<std::size_t> id(sizes[a]);
            std::iota(id.begin(), id.end(), std::size_t{0});
            kept.insert({{a, a}, id});
        }
        // One to four random maps are drawn. A duplicate, or one equal to an identity, is simply
        // absorbed by the set.
        for (int g = 0; g < 1 + round % 4; ++g) {
            const std::size_t a = random() % sizes.size();
            const std::size_t b = random() % sizes.size();
            std::vector<std::size_t> f(sizes[a]);
            for (std::size_t& x : f) {
                x = random() % sizes[b];
            }
            kept.insert({{a, b}, f});
        }
        // Closes the maps under composition, pass after pass, until one adds nothing. It ends
        // because there are only finitely many maps between sets this small.
        for (bool grew = true; grew;) {
            grew = false;
            // Each pass works on a snapshot, so the maps that it inserts are composed in the next
            // pass and do not extend the loops that are running.
            const std::vector<Map> now(kept.begin(), kept.end());
            for (const Map& f : now) {
                for (const Map& g : now) {
                    // Composition reads f first and then g, so the target of f has to be the
                    // source of g.
                    if (f.first.second != g.first.first) {
                        continue;
                    }
                    std::vector<std::size_t> h;
                    for (const std::size_t x : f.second) {
                        h.push_back(g.second[x]);
                    }
                    // The insertion stands to the left of || on purpose: with grew first,
                    // short-circuiting would skip every insertion after the first success in a
                    // pass.
                    grew = kept.insert({{f.first.first, g.first.second}, h}).second || grew;
                }
            }
        }
        // The predicate keeps only the maps gathered above. The closure under identities and
        // composition is what makes the selection a category.
        const Functions c = LimitModels::function_category(
            sizes, [&](std::size_t a, std::size_t b, const std::vector<std::size_t>& f) {
                return kept.count({{a, b}, f}) != 0;
            });
        SCOPED_TRACE("round " + std::to_string(round));
        const Tarvelic::LimitsVerdict v = checked(c.table);
        for (const auto& property : v.answers) {
            for (const auto& a : property) {
                if (!a.exists) {
                    ++faults[static_cast<std::size_t>(a.failure.fault)];
                }
            }
        }
    }
    // Every fault was proved somewhere.
    EXPECT_GT(faults[0], 0U);
    EXPECT_GT(faults[1], 0U);
    EXPECT_GT(faults[2], 0U);
}

// The constant-expression front end, run at run time on finite sets of up to three elements (too
// large for a constant evaluation): its summary is the table's verdict, counted.
TEST(Limits, TheDataFrontEndSummarizesWhatTheTableFinds)
{
    const Functions sets = finite_sets();
    const CategoryTable& t = sets.table;
    // On the heap because the composites alone make 60 x 60 = 3600 entries.
    auto data = std::make_unique<Tarvelic::CategoryData<4, 60>>();
    for (std::size_t f = 0; f < 60; ++f) {
        data->source[f] = t.source(f);
        data->target[f] = t.target(f);
        for (std::size_t g = 0; g < 60; ++g) {
            // Each pair is copied just as the table gives it, including pairs that do not compose,
            // so both front ends start from the same data.
            data->composite[f][g] = t.composite(f, g);
        }
    }
    for (std::size_t x = 0; x < 4; ++x) {
        data->identity[x] = t.identity(x);
    }
    const Tarvelic::LimitsSummary summary = Tarvelic::search_limits(*data);
    const Tarvelic::LimitsVerdict verdict = Tarvelic::search_limits(t);
    EXPECT_EQ(summary.valid, verdict.valid);
    for (std::size_t p = 0; p < 8; ++p) {
        EXPECT_EQ(summary.properties[p], verdict.properties[p]);
        EXPECT_EQ(summary.diagrams[p], verdict.answers[p].size());
        std::size_t found = 0;
        // Stays null while each diagram of the property has its limit; otherwise it points at the
        // earliest answer without one, which is the one that the summary is expected to keep.
        const LimitAnswer<>* first_missing = nullptr;
        for (const auto& a : verdict.answers[p]) {
            found += a.exists ? 1 : 0;
            if (!a.exists && first_missing == nullptr) {
                first_missing = &a;
            }
        }
        EXPECT_EQ(summary.found[p], found);
        if (first_missing != nullptr) {
            const auto& kept = summary.first_missing[p];
            EXPECT_EQ(kept.question.first, first_missing->question.first);
            EXPECT_EQ(kept.question.second, first_missing->question.second);
            // The summary must agree on the proof of failure too, not only on which question
            // failed: the fault, the apex of the first cone and the legs of both cones.
            EXPECT_EQ(kept.failure.fault, first_missing->failure.fault);
            EXPECT_EQ(kept.failure.first.apex, first_missing->failure.first.apex);
            for (std::size_t j = 0; j < first_missing->failure.first.legs.size(); ++j) {
                EXPECT_EQ(kept.failure.first.legs[j], first_missing->failure.first.legs[j]);
                EXPECT_EQ(kept.failure.second.legs[j], first_missing->failure.second.legs[j]);
            }
        }
    }
}

// The cone route answers every category as search_limits does, and the progress report hears of
// each property with its number of diagrams.
TEST(Limits, TheProgressReportCountsTheDiagrams)
{
    const Functions delta = simplex();
    const auto cones = by_cones(delta.table);
    // What the report hears at the start of each stage, the category laws' stages among them.
    std::vector<std::pair<std::string, std::size_t>> heard;
    const Tarvelic::Progress progress{
        [](void* context, std::string_view stage, std::size_t done, std::size_t total) {
            // A report with nothing done yet marks the start of a stage, so each stage is recorded
            // once and its later reports are ignored. The context pointer carries the vector, and
            // the stage name is copied into a string of its own.
            if (done == 0) {
                static_cast<std::vector<std::pair<std::string, std::size_t>>*>(context)
                    ->emplace_back(stage, total);
            }
        },
        &heard};
    const Tarvelic::LimitsVerdict v =
        Tarvelic::search_limits(delta.table, {}, Tarvelic::default_most_cones, progress);
    // The names stand in the order of the property values, limits first and then their duals, so
    // that stages[p] belongs to answers[p].
    const std::vector<std::string> stages{"terminal object", "products",       "equalizers",
                                          "pullbacks",       "initial object", "coproducts",
                                          "coequalizers",    "pushouts"};
    ASSERT_GE(heard.size(), 8U);
    for (std::size_t p = 0; p < 8; ++p) {
        // The stages of the category laws are heard first and their number is not fixed here, so
        // the limit stages are taken as the last eight. The assertion above keeps this subtraction
        // from wrapping around.
        const auto& [stage, total] = heard[heard.size() - 8 + p];
        EXPECT_EQ(stage, stages[p]);
        EXPECT_EQ(total, v.answers[p].size());
        EXPECT_EQ(cones[p].size(), v.answers[p].size());
    }
}

TEST(Limits, EveryStorageGivesTheSameAnswers)
{
    const Functions delta = simplex();
    const Tarvelic::LimitsVerdict first = Tarvelic::search_limits(delta.table);
    // The same table held in each storage must give the same apex and legs, not merely an
    // isomorphic limit: the numbering does not change, so neither may the choice.
    for (const auto storage : LawStorages::storages_of(delta.table)) {
        const Tarvelic::LimitsVerdict v =
            Tarvelic::search_limits(LawStorages::copy_in(delta.table, storage));
        for (std::size_t p = 0; p < 8; ++p) {
            ASSERT_EQ(v.answers[p].size(), first.answers[p].size());
            for (std::size_t i = 0; i < v.answers[p].size(); ++i) {
                EXPECT_EQ(v.answers[p][i].exists, first.answers[p][i].exists);
                EXPECT_EQ(v.answers[p][i].limit.apex, first.answers[p][i].limit.apex);
                EXPECT_EQ(v.answers[p][i].limit.legs, first.answers[p][i].limit.legs);
            }
        }
    }
}

TEST(Limits, OneQuestionAnswersAsTheWholeSearch)
{
    const Functions sets = finite_sets();
    const Tarvelic::LimitsVerdict v = Tarvelic::search_limits(sets.table);
    for (const std::size_t p : {index(LimitProperty::pullbacks), index(LimitProperty::pushouts),
                                index(LimitProperty::binary_products)}) {
        // Every seventh answer is a sample that reaches all through the list without repeating the
        // whole search one question at a time.
        for (std::size_t i = 0; i < v.answers[p].size(); i += 7) {
            const LimitAnswer<>& whole = v.answers[p][i];
            const LimitAnswer<> one = Tarvelic::limit_of(sets.table, whole.question);
            EXPECT_EQ(one.exists, whole.exists);
            EXPECT_EQ(one.limit.legs, whole.limit.legs);
            EXPECT_EQ(one.failure.fault, whole.failure.fault);
        }
    }
    // The objects are numbered 0 to 3, so 4 is just out of range.
    EXPECT_THROW(
        Tarvelic::limit_of(sets.table, {LimitKind::binary_product, LimitSide::limit, 4, 0}),
        std::invalid_argument);
    // 0 -> 1 and 1 -> 1 (morphisms 1 and 4) are not parallel.
    EXPECT_THROW(Tarvelic::limit_of(sets.table, {LimitKind::equalizer, LimitSide::limit, 1, 4}),
                 std::invalid_argument);
    // Morphism 99 is beyond the 60 of this table.
    EXPECT_THROW(Tarvelic::limit_of(sets.table, {LimitKind::pullback, LimitSide::limit, 0, 99}),
                 std::invalid_argument);
    // A table whose laws fail: id then id given as the arrow.
    const CategoryTable broken =
        LawStorages::category(2, {0, 1, 0}, {0, 1, 1}, {0, 1}, [](std::size_t f, std::size_t g) {
            return (f == 0 && g == 0) || f == 2 || g == 2 ? 2 : f;
        });
    // The question itself is well formed, with both objects in range; it is the table that gets it
    // refused.
    EXPECT_THROW(Tarvelic::limit_of(broken, {LimitKind::binary_product, LimitSide::limit, 0, 1}),
                 std::invalid_argument);
    // A diagram with too few images.
    EXPECT_THROW(Tarvelic::limit_of_diagram(parallel_pair(), sets.table, {0}, {0, 0, 0, 0}),
                 std::invalid_argument);
    // The shape has two objects and four morphisms, so three images of morphisms are one too few.
    EXPECT_THROW(Tarvelic::limit_of_diagram(parallel_pair(), sets.table, {0, 0}, {0, 0, 0}),
                 std::invalid_argument);
}

TEST(Limits, TooManyConesAreRefused)
{
    const Functions sets = finite_sets();
    // The two three-element sets alone have (3 x 3)^n cones from a set of n elements: 1 + 9 + 81 +
    // 729 = 820, far above the cap of 10. The search throws instead of returning answers from part
    // of the cones.
    EXPECT_THROW(Tarvelic::search_limits(sets.table, {}, 10), std::length_error);
}

TEST(Limits, NothingIsAskedOfWhatIsNoCategory)
{
    // id then id given as f: 0 -> 1, which is not neutral.
    const CategoryTable broken =
        LawStorages::category(2, {0, 1, 0}, {0, 1, 1}, {0, 1}, [](std::size_t f, std::size_t g) {
            return (f == 0 && g == 0) || f == 2 || g == 2 ? 2 : f;
        });
    const Tarvelic::LimitsVerdict v = Tarvelic::search_limits(broken);
    ASSERT_FALSE(v.category.valid);
    EXPECT_FALSE(v.valid);
    for (std::size_t p = 0; p < 8; ++p) {
        EXPECT_TRUE(v.answers[p].empty());
        // not_asked is distinct from fails: no limit is claimed to be missing from a table that is
        // no category.
        EXPECT_EQ(v.properties[p], LawVerdict::not_asked);
    }
}

// A diagram given as a functor from a shape: the parallel pair onto two maps of finite sets, the
// discrete category on two objects onto two sets, against the reference and the named kinds.
TEST(Limits, DiagramsFromAShapeAgreeWithTheNamedKinds)
{
    const Functions sets = finite_sets();
    const CategoryTable shape = parallel_pair();
    // Only the two identities exist, so a composable pair is a morphism with itself and returning
    // f is the whole composition.
    const CategoryTable two = LawStorages::category(2, {0, 1}, {0, 1}, {0, 1},
                                                    [](std::size_t f, std::size_t) { return f; });
    const CategoryTable& t = sets.table;
    std::size_t asked = 0;
    for (std::size_t f = 0; f < t.morphism_count(); ++f) {
        for (std::size_t g = 0; g < t.morphism_count(); ++g) {
            if (t.source(f) != t.source(g) || t.target(f) != t.target(g)) {
                continue;
            }
            for (const LimitSide side : {LimitSide::limit, LimitSide::colimit}) {
                const std::size_t a = t.source(f);
                const std::size_t b = t.target(f);
                // The shape numbers its identities 0 and 1 and its two arrows 2 and 3, so the
                // images are listed in that order; sending an identity elsewhere would not be a
                // functor.
                const auto verdict = Tarvelic::limit_of_diagram(
                    shape, t, {a, b}, {t.identity(a), t.identity(b), f, g}, side);
                ASSERT_TRUE(verdict.functor.valid);
                // The reference takes the objects of the diagram and then its arrows, each as the
                // positions of source and target in that list followed by the morphism.
                const Reference r(t, {{a, b}, {{0, 1, f}, {0, 1, g}}}, side);
                EXPECT_EQ(ReferenceLimits::check_answer(r, verdict.answer), "");
                EXPECT_EQ(verdict.valid, verdict.answer.exists);
                // The named equalizer is asked only for distinct arrows, in one order. The case f
                // = g is still checked against the reference above, as a diagram.
                if (f < g) {
                    const LimitAnswer<> named =
                        Tarvelic::limit_of(t, {LimitKind::equalizer, side, f, g});
                    EXPECT_EQ(named.limit.legs, verdict.answer.limit.legs);
                }
                ++asked;
            }
        }
    }
    EXPECT_GT(asked, 100U);
    for (std::size_t a = 0; a < 4; ++a) {
        for (std::size_t b = 0; b < 4; ++b) {
            const auto verdict =
                Tarvelic::limit_of_diagram(two, t, {a, b}, {t.identity(a), t.identity(b)});
            // With no arrows there is no commuting condition, so the limit is the product of the
            // two sets.
            const Reference r(t, {{a, b}, {}}, LimitSide::limit);
            EXPECT_EQ(ReferenceLimits::check_answer(r, verdict.answer), "");
        }
    }
    // A map that is no functor: nothing is asked.
    const auto bad = Tarvelic::limit_of_diagram(shape, t, {0, 1}, {0, 1, 2, 3});
    EXPECT_FALSE(bad.functor.valid);
    EXPECT_FALSE(bad.valid);
}

// The sentences of each answer, with the category's names: one of each kind and fault.
TEST(Limits, EachAnswerSaysItselfWithTheNames)
{
    // c, d <= a, b, morphisms x-major as preorder() numbers them.
    const CategoryTable p =
        preorder(4, [](std::size_t x, std::size_t y) { return x == y || (x >= 2 && y < 2); });
    const std::vector<std::string> objects{"a", "b", "c", "d"};
    // Pairs are numbered by source and then by target, which gives a's identity 0, b's 1, c's
    // three arrows 2 to 4 and d's three arrows 5 to 7. The questions below use these numbers.
    const std::vector<std::string> morphisms{"1a", "1b", "ca", "cb", "1c", "da", "db", "1d"};
    const Tarvelic::NameLists<std::string> names{objects, morphisms};
    const auto say = [&](const LimitQuestion& q) {
        return Tarvelic::limit_sentence(Tarvelic::limit_of(p, q), p, names);
    };
    EXPECT_EQ(say({LimitKind::binary_product, LimitSide::limit, 0, 2}),
              "the product of a and c is c, with legs ca to a and 1c to c");
    EXPECT_EQ(say({LimitKind::binary_product, LimitSide::limit, 0, 1}),
              "the product of a and b does not exist: no cone receives a mediating morphism from "
              "both the cone at c (legs ca to a and cb to b) and the cone at d (legs da to a and "
              "db to b)");
    EXPECT_EQ(say({LimitKind::binary_product, LimitSide::colimit, 2, 3}),
              "the coproduct of c and d does not exist: no cocone has a mediating morphism to both "
              "the cocone at a (legs ca from c and da from d) and the cocone at b (legs cb from c "
              "and db from d)");
    // Both a and b are maximal, so nothing lies above the two of them; dually, c and d are both
    // minimal and nothing lies below both.
    EXPECT_EQ(say({LimitKind::terminal_object, LimitSide::limit}),
              "the terminal object does not exist: no object has a morphism from both a and b");
    EXPECT_EQ(say({LimitKind::terminal_object, LimitSide::colimit}),
              "the initial object does not exist: no object has a morphism to both c and d");
    // Arrows 2 and 5 are ca and da. A cone would need an object below both c and d, and there is
    // none.
    EXPECT_EQ(
        say({LimitKind::pullback, LimitSide::limit, 2, 5}),
        "the pullback of ca and da does not exist: there is no cone: no object has a morphism "
        "to each object of the diagram that commutes with it");

    // Exclusive or on {0, 1} is addition mod 2: e = 0 is neutral and s = 1 is its own inverse.
    const CategoryTable z2 = monoid(2, [](std::size_t a, std::size_t b) { return a ^ b; });
    const std::vector<std::string> star{"*"};
    const std::vector<std::string> elements{"e", "s"};
    const Tarvelic::NameLists<std::string> z2_names{star, elements};
    EXPECT_EQ(
        Tarvelic::limit_sentence(
            Tarvelic::limit_of(z2, {LimitKind::terminal_object, LimitSide::limit}), z2, z2_names),
        "the terminal object does not exist: every object has a morphism to *, but * has "
        "two, e and s");
    // Composing with e and with s always gives different elements, so nothing coequalizes them and
    // there is no cocone at all.
    EXPECT_EQ(
        Tarvelic::limit_sentence(
            Tarvelic::limit_of(z2, {LimitKind::equalizer, LimitSide::colimit, 0, 1}), z2, z2_names),
        "the coequalizer of e and s does not exist: there is no cocone: no object has a "
        "morphism from each object of the diagram that commutes with it");
    const Tarvelic::LimitsVerdict v = Tarvelic::search_limits(z2);
    // The coequalizer fails as well, as shown above, but the sentence for the whole verdict speaks
    // only of the terminal object.
    EXPECT_EQ(Tarvelic::limits_sentence(v, z2, z2_names),
              "the terminal object does not exist: every object has a morphism to *, but * has "
              "two, e and s");
    const Functions sets = finite_sets();
    // Pulling an identity back along itself gives the three-element set again, which fits in the
    // category.
    const auto pullback =
        Tarvelic::limit_of(sets.table, {LimitKind::pullback, LimitSide::limit,
                                        sets.table.identity(3), sets.table.identity(3)});
    EXPECT_TRUE(pullback.exists);
    EXPECT_EQ(Tarvelic::property_statement(LimitProperty::pushouts), "has pushouts");
    EXPECT_EQ(Tarvelic::fault_name(LimitFault::two_mediators), "two_mediators");
}

} // namespace
