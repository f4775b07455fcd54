// SPDX-License-Identifier: MIT
// The run-time checker of functors given as data: the published count of homomorphisms of cyclic
// groups, the laws in order with both sides of a failure, and the same verdicts as the constexpr
// front end on the functor models of the law tests.

#include "category/functor_data.hpp"
#include "category/functor_table.hpp"
#include "tests/laws/as_data.hpp"
#include "tests/laws/law_models.hpp"
#include "tests/laws/storages.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Tarvelic::CategoryTable;
using Tarvelic::FunctorLaw;
using Tarvelic::FunctorVerdict;
using Tarvelic::LawVerdict;
using Tarvelic::no_morphism;

// Z/n as a one-object category, k the morphism "add k"; the pair (missing, missing) without its
// composite where `missing` is an element.
CategoryTable cyclic(std::size_t n, std::size_t missing = no_morphism)
{
    Tarvelic::CategoryBuilder builder = Tarvelic::CategoryBuilder::monoid(n);
    for (std::size_t f = 0; f < n; ++f) {
        for (std::size_t g = 0; g < n; ++g) {
            builder.set_product(f, g, f == missing && g == missing ? no_morphism : (f + g) % n);
        }
    }
    return std::move(builder).finish();
}

// k -> k * j mod m, from Z/n.
std::vector<std::size_t> times(std::size_t n, std::size_t j, std::size_t m)
{
    std::vector<std::size_t> image(n);
    for (std::size_t k = 0; k < n; ++k) {
        image[k] = k * j % m;
    }
    return image;
}

// The homomorphisms Z/n -> Z/m are the maps k -> k * j with j a multiple of m / gcd(n, m): there
// are gcd(n, m) of them, and every other j fails. From n = 2 on, each j is another map.
TEST(FunctorCheck, CountsTheHomomorphismsOfCyclicGroups)
{
    for (std::size_t n = 2; n <= 12; ++n) {
        const CategoryTable source = cyclic(n);
        for (std::size_t m = 1; m <= 12; ++m) {
            const CategoryTable target = cyclic(m);
            std::size_t accepted = 0;
            for (std::size_t j = 0; j < m; ++j) {
                const FunctorVerdict v =
                    Tarvelic::check_functor(source, target, {0}, times(n, j, m));
                EXPECT_EQ(v.valid, j % (m / std::gcd(n, m)) == 0) << n << " " << m << " " << j;
                accepted += v.valid ? 1 : 0;
            }
            EXPECT_EQ(accepted, std::gcd(n, m)) << "Z/" << n << " to Z/" << m;
        }
    }
}

TEST(FunctorCheck, AsksTheLawsInOrder)
{
    const CategoryTable z4 = cyclic(4);
    const CategoryTable z2 = cyclic(2);
    struct Case {
        const char* what;
        std::vector<std::size_t> objects;
        std::vector<std::size_t> morphisms;
        std::array<LawVerdict, 4> laws;
        Tarvelic::FunctorFailure failure;
    };
    constexpr LawVerdict holds = LawVerdict::holds;
    constexpr LawVerdict fails = LawVerdict::fails;
    constexpr LawVerdict not_asked = LawVerdict::not_asked;
    const Case cases[] = {
        {"reduction", {0}, {0, 1, 0, 1}, {holds, holds, holds, holds}, {}},
        {"object outside",
         {1},
         {0, 1, 0, 1},
         {fails, not_asked, not_asked, not_asked},
         {FunctorLaw::objects_map_inside, 0, no_morphism, no_morphism, 1}},
        {"morphism outside",
         {0},
         {0, 1, 2, 1},
         {holds, fails, not_asked, not_asked},
         {FunctorLaw::morphisms_map_inside, no_morphism, 2, no_morphism, 2}},
        // Both later laws are asked; the first failure is the identity's.
        {"everything to 1",
         {0},
         {1, 1, 1, 1},
         {holds, holds, fails, fails},
         {FunctorLaw::identities_are_preserved, 0, 0, no_morphism, 1, 0}},
        // The first pair that fails has the unit or the generator 1 second: (1, 1), where 1 then
        // 1 = 2 goes to 1, but 1 then 1 is 0.
        {"unit kept, sum not",
         {0},
         {0, 1, 1, 1},
         {holds, holds, holds, fails},
         {FunctorLaw::composition_is_preserved, no_morphism, 1, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        const FunctorVerdict v = Tarvelic::check_functor(z4, z2, c.objects, c.morphisms);
        EXPECT_TRUE(v.source.valid && v.target.valid) << c.what;
        EXPECT_EQ(v.laws, c.laws) << c.what;
        EXPECT_EQ(v.valid, c.laws[3] == holds && c.laws[2] == holds) << c.what;
        if (!v.valid) {
            const Tarvelic::FunctorFailure& f = v.failure;
            EXPECT_TRUE(f.law == c.failure.law && f.object == c.failure.object &&
                        f.f == c.failure.f && f.g == c.failure.g && f.left == c.failure.left &&
                        f.right == c.failure.right)
                << c.what;
        }
    }
}

// Images fewer than the source's objects or morphisms are refused before anything is read; more
// are ignored.
TEST(FunctorCheck, RefusesImagesShorterThanItsSource)
{
    const CategoryTable z4 = cyclic(4);
    const CategoryTable z2 = cyclic(2);
    struct Case {
        std::vector<std::size_t> objects;
        std::vector<std::size_t> morphisms;
        bool refused;
    };
    const Case cases[] = {
        {{}, {0, 1, 0, 1}, true},
        {{0}, {0, 1, 0}, true},
        {{0}, {}, true},
        {{0, 5}, {0, 1, 0, 1, 7}, false},
    };
    for (const Case& c : cases) {
        if (c.refused) {
            EXPECT_THROW(Tarvelic::check_functor(z4, z2, c.objects, c.morphisms),
                         std::invalid_argument);
        } else {
            EXPECT_TRUE(Tarvelic::check_functor(z4, z2, c.objects, c.morphisms).valid);
        }
    }
}

// A source or target that is no category: its verdict, and no law of the functor asked.
TEST(FunctorCheck, PresupposesCategories)
{
    const CategoryTable z2 = cyclic(2);
    const CategoryTable broken = cyclic(2, 1);
    for (const bool source_broken : {true, false}) {
        const FunctorVerdict v = source_broken ? Tarvelic::check_functor(broken, z2, {0}, {0, 1})
                                               : Tarvelic::check_functor(z2, broken, {0}, {0, 1});
        EXPECT_FALSE(v.valid);
        EXPECT_EQ(v.source.valid, !source_broken);
        EXPECT_EQ(v.target.valid, source_broken);
        EXPECT_EQ(v.laws,
                  (std::array<LawVerdict, 4>{LawVerdict::not_asked, LawVerdict::not_asked,
                                             LawVerdict::not_asked, LawVerdict::not_asked}));
    }
}

// The run-time front end and the constexpr one on a functor model of the law tests.
template <class F> void expect_same_at_both_times(const char* model)
{
    using S = typename F::SourceCategory;
    using T = typename F::TargetCategory;
    using Images = LawData::FunctorAsData<F>;
    constexpr FunctorVerdict at_compile_time = Tarvelic::check_functor(
        LawData::AsData<S>::value, LawData::AsData<T>::value, Images::objects, Images::morphisms);
    // Source and target in every storage each can be kept in.
    const auto& source = LawData::AsData<S>::value;
    const auto& target = LawData::AsData<T>::value;
    for (const LawStorages::CompositeStorage from :
         LawStorages::storages_of(LawData::as_table(source))) {
        for (const LawStorages::CompositeStorage to :
             LawStorages::storages_of(LawData::as_table(target))) {
            SCOPED_TRACE(std::string(LawStorages::name_of(from)) + " to " +
                         LawStorages::name_of(to));
            const FunctorVerdict at_run_time = Tarvelic::check_functor(
                LawData::as_table(source, from), LawData::as_table(target, to),
                {Images::objects.begin(), Images::objects.end()},
                {Images::morphisms.begin(), Images::morphisms.end()});
            EXPECT_EQ(at_run_time.valid, at_compile_time.valid) << model;
            EXPECT_EQ(at_run_time.laws, at_compile_time.laws) << model;
            const Tarvelic::FunctorFailure& r = at_run_time.failure;
            const Tarvelic::FunctorFailure& c = at_compile_time.failure;
            EXPECT_TRUE(r.law == c.law && r.object == c.object && r.f == c.f && r.g == c.g &&
                        r.left == c.left && r.right == c.right)
                << model;
        }
    }
}

TEST(FunctorCheck, AgreesWithTheConstexprCheckOnTheLawModels)
{
    using namespace LawModels;
    expect_same_at_both_times<Tarvelic::Functor<PointCategory, Discrete, ToLeft, IdentityOfLeft>>(
        "to left");
    expect_same_at_both_times<ToStrangerFunctor>("to a stranger");
    expect_same_at_both_times<SwapFunctor>("swap");
    expect_same_at_both_times<StrayFunctor>("stray");
    expect_same_at_both_times<WrongSourceFunctor>("wrong source");
    expect_same_at_both_times<WrongTargetFunctor>("wrong target");
    expect_same_at_both_times<IdentityToFlip>("identity to the flip");
    expect_same_at_both_times<Tarvelic::Functor<Group2, Group2, Same, ToFlip>>("all to the flip");
    expect_same_at_both_times<IdentityToIdempotent>("identity to k");
    expect_same_at_both_times<FlipToK>("flip to k");
    expect_same_at_both_times<StrayIdempotentFunctor>("k to a stray loop");
}

} // namespace
