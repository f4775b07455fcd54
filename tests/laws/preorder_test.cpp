// SPDX-License-Identifier: MIT
// A preorder held by its relation's bits: the closure of random relations against Warshall's,
// written here from the definition; its numbering of morphisms, its verdict and its search held
// to those of the same preorder as a table (preorder_table), whose laws the general walks decide.

#include "category/category_table.hpp"
#include "category/closed_table.hpp"
#include "category/preorder.hpp"
#include "category/preorder_sentences.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Tarvelic::no_morphism;
using Pairs = std::vector<std::pair<std::size_t, std::size_t>>;

// x <= y where a path of pairs leads from x to y: Warshall's closure of the pairs and x <= x.
std::vector<std::vector<bool>> reference_closure(std::size_t n, const Pairs& pairs)
{
    std::vector<std::vector<bool>> below(n, std::vector<bool>(n));
    for (std::size_t x = 0; x < n; ++x) {
        below[x][x] = true;
    }
    for (const auto& [x, y] : pairs) {
        below[x][y] = true;
    }
    for (std::size_t k = 0; k < n; ++k) {
        for (std::size_t x = 0; x < n; ++x) {
            for (std::size_t y = 0; y < n; ++y) {
                below[x][y] = below[x][y] || (below[x][k] && below[k][y]);
            }
        }
    }
    return below;
}

// The same relation as preorder_table takes it.
std::vector<unsigned long long> relation_bits(const std::vector<std::vector<bool>>& below)
{
    const std::size_t n = below.size();
    std::vector<unsigned long long> bits((n * n + 63) / 64 + 1);
    for (std::size_t x = 0; x < n; ++x) {
        for (std::size_t y = 0; y < n; ++y) {
            if (below[x][y]) {
                bits[(x * n + y) / 64] |= 1ULL << ((x * n + y) % 64);
            }
        }
    }
    return bits;
}

// Random relations: a few pairs on a few objects, more on more, some with cycles, on sizes
// that cross the words' ends.
struct RandomRelation {
    std::size_t n;
    Pairs pairs;
};
std::vector<RandomRelation> random_relations()
{
    std::mt19937 random(20270105);
    std::vector<RandomRelation> relations;
    for (const std::size_t n : {0, 1, 2, 3, 5, 8, 13, 40, 63, 64, 65, 100, 129}) {
        for (std::size_t round = 0; round < 12; ++round) {
            RandomRelation r{n, {}};
            const std::size_t count = n == 0 ? 0 : random() % (2 * n + 1);
            for (std::size_t k = 0; k < count; ++k) {
                std::size_t x = random() % n;
                std::size_t y = random() % n;
                // Mostly upward, so that chains are long and cycles few.
                if (round % 3 != 0 && x > y) {
                    std::swap(x, y);
                }
                r.pairs.push_back({x, y});
            }
            relations.push_back(std::move(r));
        }
    }
    return relations;
}

// The classes of mutually reachable objects, counted from the closure.
std::size_t reference_classes(const std::vector<std::vector<bool>>& below)
{
    std::size_t classes = 0;
    for (std::size_t x = 0; x < below.size(); ++x) {
        bool first = true;
        for (std::size_t y = 0; y < x && first; ++y) {
            first = !(below[x][y] && below[y][x]);
        }
        classes += first ? 1 : 0;
    }
    return classes;
}

TEST(Preorder, ClosureIsWarshallsOnRandomRelations)
{
    std::size_t with_cycles = 0;
    for (const RandomRelation& r : random_relations()) {
        const auto below = reference_closure(r.n, r.pairs);
        const Tarvelic::Preorder order = Tarvelic::preorder_closure(r.n, r.pairs);
        const std::string what =
            std::to_string(r.n) + " objects, " + std::to_string(r.pairs.size()) + " pairs";
        ASSERT_EQ(order.object_count(), r.n) << what;
        std::size_t morphisms = 0;
        for (std::size_t x = 0; x < r.n; ++x) {
            for (std::size_t y = 0; y < r.n; ++y) {
                ASSERT_EQ(order.below(x, y), below[x][y]) << what << ": " << x << " <= " << y;
                morphisms += below[x][y] ? 1 : 0;
            }
            // No bit past the objects.
            const auto row = order.up(x);
            if (r.n % 64 != 0) {
                EXPECT_EQ(row.back() >> (r.n % 64), 0U) << what;
            }
        }
        EXPECT_EQ(order.morphism_count(), morphisms) << what;
        EXPECT_EQ(order.class_count(), reference_classes(below)) << what;
        with_cycles += order.class_count() < r.n ? 1 : 0;
    }
    EXPECT_GE(with_cycles, 20U);
}

// Morphisms x-major, as preorder_table numbers them: the ends, the identities and the composites
// agree morphism by morphism, and the verdict's figures with the general walks'.
TEST(Preorder, NumbersAndFiguresAsItsTable)
{
    for (const RandomRelation& r : random_relations()) {
        if (r.n > 65) {
            continue;
        }
        const auto below = reference_closure(r.n, r.pairs);
        const Tarvelic::Preorder order = Tarvelic::preorder_closure(r.n, r.pairs);
        const Tarvelic::CategoryTable table = Tarvelic::preorder_table(r.n, relation_bits(below));
        const std::string what =
            std::to_string(r.n) + " objects, " + std::to_string(r.pairs.size()) + " pairs";
        ASSERT_EQ(order.morphism_count(), table.morphism_count()) << what;
        for (std::size_t f = 0; f < table.morphism_count(); ++f) {
            ASSERT_EQ(order.source(f), table.source(f)) << what << ", morphism " << f;
            ASSERT_EQ(order.target(f), table.target(f)) << what << ", morphism " << f;
            EXPECT_EQ(order.morphism(table.source(f), table.target(f)), f) << what;
        }
        for (std::size_t x = 0; x < r.n; ++x) {
            EXPECT_EQ(order.identity(x), table.identity(x)) << what;
            for (std::size_t y = 0; y < r.n; ++y) {
                if (!below[x][y]) {
                    EXPECT_EQ(order.morphism(x, y), no_morphism) << what;
                }
            }
        }
        for (std::size_t f = 0; f < table.morphism_count(); f += 3) {
            for (std::size_t g = 0; g < table.morphism_count(); g += 2) {
                EXPECT_EQ(order.composite(f, g), table.composite(f, g)) << what;
            }
        }
        const Tarvelic::CategoryVerdict mine = Tarvelic::check_category(order);
        const Tarvelic::CategoryVerdict walked = Tarvelic::check_category(table);
        ASSERT_TRUE(walked.valid) << what;
        EXPECT_TRUE(mine.valid) << what;
        EXPECT_EQ(mine.laws, walked.laws) << what;
        EXPECT_EQ(mine.figures.objects, walked.figures.objects) << what;
        EXPECT_EQ(mine.figures.morphisms, walked.figures.morphisms) << what;
        EXPECT_EQ(mine.figures.pairs, walked.figures.pairs) << what;
        EXPECT_EQ(mine.figures.thin, walked.figures.thin) << what;
        EXPECT_EQ(mine.figures.triples_walked, 0U) << what;
    }
}

// The lattice of down-sets of a random order (a Heyting algebra, so cartesian closed), with an
// element left out or not, and random relations besides, with isomorphic copies: the search on
// the bits says exactly what the search on the table says, structure found included.
TEST(Preorder, SearchesAsItsTable)
{
    std::mt19937 random(20270106);
    std::array<std::size_t, 4> outcomes{}; // holds, no terminal, no product, no exponential
    std::vector<RandomRelation> cases = random_relations();
    for (std::size_t round = 0; round < 200; ++round) {
        const std::size_t points = 1 + random() % 4;
        Pairs order_pairs;
        for (std::size_t x = 0; x < points; ++x) {
            for (std::size_t y = x + 1; y < points; ++y) {
                if (random() % 100 < 40) {
                    order_pairs.push_back({x, y});
                }
            }
        }
        const auto order = reference_closure(points, order_pairs);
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
        if (round % 2 == 1 && downs.size() > 2) {
            downs.erase(downs.begin() + 1 + static_cast<long>(random() % (downs.size() - 2)));
        }
        // Each down-set once or twice (isomorphic copies), numbered at random.
        std::vector<std::size_t> class_of;
        for (std::size_t c = 0; c < downs.size(); ++c) {
            class_of.insert(class_of.end(), random() % 4 == 0 ? 2 : 1, c);
        }
        std::shuffle(class_of.begin(), class_of.end(), random);
        RandomRelation r{class_of.size(), {}};
        for (std::size_t x = 0; x < r.n; ++x) {
            for (std::size_t y = 0; y < r.n; ++y) {
                if ((downs[class_of[x]] & ~downs[class_of[y]]) == 0 && random() % 2 == 0) {
                    r.pairs.push_back({x, y});
                }
            }
        }
        // Enough pairs that the closure is the lattice's order: every inclusion is given or
        // follows from those given, so the missing ones are added.
        const auto partial = reference_closure(r.n, r.pairs);
        for (std::size_t x = 0; x < r.n; ++x) {
            for (std::size_t y = 0; y < r.n; ++y) {
                if ((downs[class_of[x]] & ~downs[class_of[y]]) == 0 && !partial[x][y]) {
                    r.pairs.push_back({x, y});
                }
            }
        }
        cases.push_back(std::move(r));
    }
    // Random orders under a top, which mostly lack a product.
    for (std::size_t round = 0; round < 100; ++round) {
        RandomRelation r{2 + random() % 9, {}};
        for (std::size_t x = 0; x + 1 < r.n; ++x) {
            r.pairs.push_back({x, r.n - 1});
            for (std::size_t y = x + 1; y + 1 < r.n; ++y) {
                if (random() % 100 < 30) {
                    r.pairs.push_back({x, y});
                }
            }
        }
        cases.push_back(std::move(r));
    }
    for (const RandomRelation& r : cases) {
        if (r.n > 65) {
            continue;
        }
        const auto below = reference_closure(r.n, r.pairs);
        const Tarvelic::Preorder order = Tarvelic::preorder_closure(r.n, r.pairs);
        const Tarvelic::CategoryTable table = Tarvelic::preorder_table(r.n, relation_bits(below));
        const std::string what =
            std::to_string(r.n) + " objects, " + std::to_string(r.pairs.size()) + " pairs";
        const Tarvelic::ClosedVerdict<> mine = Tarvelic::search_cartesian_closed(order);
        const Tarvelic::ClosedVerdict<> walked = Tarvelic::search_cartesian_closed(table);
        EXPECT_EQ(mine.valid, walked.valid) << what;
        EXPECT_EQ(mine.properties, walked.properties) << what;
        EXPECT_EQ(mine.terminal, walked.terminal) << what;
        EXPECT_EQ(mine.product, walked.product) << what;
        EXPECT_EQ(mine.exponential, walked.exponential) << what;
        const Tarvelic::ClosedFailure& a = mine.failure;
        const Tarvelic::ClosedFailure& b = walked.failure;
        EXPECT_EQ((std::array{static_cast<std::size_t>(a.property),
                              static_cast<std::size_t>(a.fault), a.a, a.b, a.c, a.d, a.count}),
                  (std::array{static_cast<std::size_t>(b.property),
                              static_cast<std::size_t>(b.fault), b.a, b.b, b.c, b.d, b.count}))
            << what;
        ++outcomes[mine.valid ? 0 : 1 + static_cast<std::size_t>(a.property)];
    }
    EXPECT_GE(outcomes[0], 30U);
    EXPECT_GE(outcomes[1], 30U);
    EXPECT_GE(outcomes[2], 20U);
    EXPECT_GE(outcomes[3], 5U);
}

// A cycle makes its objects isomorphic: a <= b <= c <= a under d, one class of three with a
// morphism each way between any two of them, and d above all.
TEST(Preorder, CyclesMakeIsomorphicObjects)
{
    const Pairs pairs{{0, 1}, {1, 2}, {2, 0}, {2, 3}};
    const Tarvelic::Preorder order = Tarvelic::preorder_closure(4, pairs);
    EXPECT_EQ(order.class_count(), 2U);
    EXPECT_EQ(order.morphism_count(), 9U + 3U + 1U);
    for (std::size_t x = 0; x < 3; ++x) {
        for (std::size_t y = 0; y < 3; ++y) {
            EXPECT_TRUE(order.below(x, y));
        }
        EXPECT_TRUE(order.below(x, 3));
        EXPECT_FALSE(order.below(3, x));
    }
    EXPECT_TRUE(Tarvelic::check_category(order).valid);
    // Products of isomorphic objects exist (any of them), so a cartesian closed preorder.
    const Tarvelic::ClosedVerdict<> v = Tarvelic::search_cartesian_closed(order);
    EXPECT_TRUE(v.valid);
    EXPECT_EQ(v.terminal, 3U);
}

TEST(Preorder, RefusesAnEndThatIsNoObject)
{
    const Pairs pairs{{0, 1}, {1, 2}};
    EXPECT_THROW(Tarvelic::preorder_closure(2, pairs), std::out_of_range);
    EXPECT_NO_THROW(Tarvelic::preorder_closure(3, pairs));
}

// A chain of 10,000 objects, by its 9,999 covering pairs: 50,005,000 morphisms on 1,250,000
// words of bits, the numbers of its morphisms at both ends of the numbering.
TEST(Preorder, HoldsALongChainByItsBits)
{
    const std::size_t n = 10000;
    Pairs covers;
    for (std::size_t x = 0; x + 1 < n; ++x) {
        covers.push_back({x, x + 1});
    }
    const Tarvelic::Preorder chain = Tarvelic::preorder_closure(n, covers);
    EXPECT_EQ(chain.morphism_count(), n * (n + 1) / 2);
    EXPECT_EQ(chain.row_words(), 157U);
    EXPECT_EQ(chain.morphism(0, 0), 0U);
    EXPECT_EQ(chain.morphism(n - 1, n - 1), n * (n + 1) / 2 - 1);
    EXPECT_EQ(chain.source(n), 1U);
    EXPECT_EQ(chain.target(n), 1U);
    EXPECT_EQ(chain.target(n - 1), n - 1);
    EXPECT_EQ(chain.composite(chain.morphism(3, 70), chain.morphism(70, 9000)),
              chain.morphism(3, 9000));
    const Tarvelic::CategoryVerdict verdict = Tarvelic::check_category(chain);
    EXPECT_TRUE(verdict.valid);
    // Sum over y of (y + 1) (n - y): the composable pairs, n (n + 1) (n + 2) / 6.
    EXPECT_EQ(verdict.figures.pairs, n * (n + 1) * (n + 2) / 6);
}

TEST(Preorder, SaysWhyEachLawHolds)
{
    for (std::size_t k = 0; k < 4; ++k) {
        const std::string_view reason =
            Tarvelic::preorder_law_reason(static_cast<Tarvelic::CategoryLaw>(k));
        EXPECT_EQ(reason.substr(0, 17), "by construction: ") << k;
        EXPECT_GT(reason.size(), 40U) << k;
    }
}

} // namespace
