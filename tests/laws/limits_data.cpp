// SPDX-License-Identifier: MIT
// Limits and colimits of categories written as data and as types, decided in a constant
// expression: each verdict and proof a compile-time fact, on the same models as the run-time
// tests (finite sets, a group, a poset without a meet, the parallel pair, the simplex category).

#include "category/limits_data.hpp"
#include "category/functor.hpp"
#include "category/limits_types.hpp"
#include "tests/laws/law_models.hpp"

#include <array>
#include <cstddef>

namespace {

using Tarvelic::CategoryData;
using Tarvelic::LawVerdict;
using Tarvelic::LimitFault;
using Tarvelic::LimitKind;
using Tarvelic::LimitProperty;
using Tarvelic::LimitSide;
using Tarvelic::no_morphism;

constexpr std::size_t at(LimitProperty p)
{
    return static_cast<std::size_t>(p);
}

// The functions between the sets of the given sizes (at most 3 elements each) that `Keep` keeps,
// numbered source-major, then target, then by the function read as a number in base 3.
struct Function {
    std::size_t source = 0;
    std::size_t target = 0;
    std::array<std::size_t, 3> map{};
};
template <std::size_t Objects, std::size_t Morphisms, class Keep>
constexpr CategoryData<Objects, Morphisms> functions(const std::array<std::size_t, Objects>& size,
                                                     Keep keep)
{
    CategoryData<Objects, Morphisms> data{};
    std::array<Function, Morphisms> f{};
    std::size_t count = 0;
    for (std::size_t a = 0; a < Objects; ++a) {
        for (std::size_t b = 0; b < Objects; ++b) {
            std::size_t total = 1;
            for (std::size_t i = 0; i < size[a]; ++i) {
                total *= size[b];
            }
            for (std::size_t code = 0; code < total; ++code) {
                Function g{a, b, {}};
                std::size_t rest = code;
                for (std::size_t i = 0; i < size[a]; ++i) {
                    g.map[i] = rest % size[b];
                    rest /= size[b];
                }
                if (keep(size[a], g.map)) {
                    f[count++] = g;
                }
            }
        }
    }
    for (std::size_t m = 0; m < Morphisms; ++m) {
        data.source[m] = f[m].source;
        data.target[m] = f[m].target;
        bool identity = f[m].source == f[m].target;
        for (std::size_t i = 0; i < size[f[m].source]; ++i) {
            identity = identity && f[m].map[i] == i;
        }
        if (identity) {
            data.identity[f[m].source] = m;
        }
    }
    for (std::size_t x = 0; x < Morphisms; ++x) {
        for (std::size_t y = 0; y < Morphisms; ++y) {
            data.composite[x][y] = no_morphism;
            if (f[x].target != f[y].source) {
                continue;
            }
            for (std::size_t z = 0; z < Morphisms; ++z) {
                bool same = f[z].source == f[x].source && f[z].target == f[y].target;
                for (std::size_t i = 0; i < size[f[x].source] && same; ++i) {
                    same = f[z].map[i] == f[y].map[f[x].map[i]];
                }
                if (same) {
                    data.composite[x][y] = z;
                }
            }
        }
    }
    return data;
}

constexpr auto every_map = [](std::size_t, const std::array<std::size_t, 3>&) { return true; };
constexpr auto monotone = [](std::size_t n, const std::array<std::size_t, 3>& map) {
    for (std::size_t i = 1; i < n; ++i) {
        if (map[i - 1] > map[i]) {
            return false;
        }
    }
    return true;
};

// Finite sets of sizes 0, 1 and 2: 1 + 1 + 1 + 1 + 2 + 1 + 4 maps besides none from 1 or 2 to 0.
constexpr auto sets = functions<3, 11>({0, 1, 2}, every_map);
constexpr Tarvelic::LimitsSummary sets_limits = Tarvelic::search_limits(sets);
static_assert(sets_limits.category.valid && !sets_limits.valid && !sets_limits.preorder);
static_assert(sets_limits.properties[at(LimitProperty::terminal_object)] == LawVerdict::holds);
static_assert(sets_limits.properties[at(LimitProperty::initial_object)] == LawVerdict::holds);
static_assert(sets_limits.properties[at(LimitProperty::equalizers)] == LawVerdict::holds);
static_assert(sets_limits.properties[at(LimitProperty::coequalizers)] == LawVerdict::holds);
// Of the six pairs a <= b only 2 x 2 needs more than two elements.
static_assert(sets_limits.diagrams[at(LimitProperty::binary_products)] == 6);
static_assert(sets_limits.found[at(LimitProperty::binary_products)] == 5);
constexpr auto two_by_two = sets_limits.first_missing[at(LimitProperty::binary_products)];
static_assert(two_by_two.question.first == 2 && two_by_two.question.second == 2);
static_assert(two_by_two.failure.fault == LimitFault::no_common_cone);
// 1 + 2 and 2 + 2 need three and four elements.
static_assert(sets_limits.found[at(LimitProperty::binary_coproducts)] == 4);
static_assert(sets_limits.properties[at(LimitProperty::pullbacks)] == LawVerdict::fails);
static_assert(sets_limits.properties[at(LimitProperty::pushouts)] == LawVerdict::fails);

// One question: the product of 1 and 2 is 2, its legs the map to 1 and a bijection of 2.
constexpr auto one_by_two =
    Tarvelic::limit_of(sets, {LimitKind::binary_product, LimitSide::limit, 1, 2});
static_assert(one_by_two.exists && one_by_two.limit.apex == 2);
static_assert(one_by_two.limit.legs[0] == 6 && one_by_two.limit.legs[2] == no_morphism);
static_assert(one_by_two.limit.legs[1] == 8 || one_by_two.limit.legs[1] == 9);

// Z/2: no terminal object (the one cone has two endomorphisms into itself), no products, no
// equalizer of the two elements (no cone at all), and every pullback.
constexpr Tarvelic::MonoidTable<2> z2{{{{0, 1}, {1, 0}}}};
constexpr Tarvelic::LimitsSummary z2_limits = Tarvelic::search_limits(z2);
constexpr auto z2_terminal = z2_limits.first_missing[at(LimitProperty::terminal_object)];
static_assert(z2_terminal.failure.fault == LimitFault::two_mediators);
static_assert(z2_terminal.failure.weakly_terminal == 1);
static_assert(z2_terminal.failure.mediators[0].first != z2_terminal.failure.mediators[0].second);
static_assert(z2_limits.first_missing[at(LimitProperty::binary_products)].failure.fault ==
              LimitFault::no_common_cone);
static_assert(z2_limits.first_missing[at(LimitProperty::equalizers)].failure.fault ==
              LimitFault::no_cone);
static_assert(z2_limits.properties[at(LimitProperty::pullbacks)] == LawVerdict::holds);

// The parallel pair: no equalizer and no coequalizer, neither with any cone.
constexpr CategoryData<2, 4> pair{{{0, 1, 0, 0}},
                                  {{0, 1, 1, 1}},
                                  {{0, 1}},
                                  {{{{0, no_morphism, 2, 3}},
                                    {{no_morphism, 1, no_morphism, no_morphism}},
                                    {{no_morphism, 2, no_morphism, no_morphism}},
                                    {{no_morphism, 3, no_morphism, no_morphism}}}},
                                  {{"A", "B", "f", "g"}}};
constexpr Tarvelic::LimitsSummary pair_limits = Tarvelic::search_limits(pair);
static_assert(pair_limits.first_missing[at(LimitProperty::equalizers)].failure.fault ==
              LimitFault::no_cone);
static_assert(pair_limits.first_missing[at(LimitProperty::coequalizers)].failure.fault ==
              LimitFault::no_cone);

// c, d <= a, b (a 0, b 1, c 2, d 3, identities first): the product of a and b is missing with c
// and d its two maximal lower bounds.
constexpr CategoryData<4, 8> poset = [] {
    CategoryData<4, 8> p{};
    const std::size_t from[8] = {0, 1, 2, 3, 2, 2, 3, 3};
    const std::size_t to[8] = {0, 1, 2, 3, 0, 1, 0, 1};
    for (std::size_t f = 0; f < 8; ++f) {
        p.source[f] = from[f];
        p.target[f] = to[f];
    }
    for (std::size_t x = 0; x < 4; ++x) {
        p.identity[x] = x;
    }
    for (std::size_t f = 0; f < 8; ++f) {
        for (std::size_t g = 0; g < 8; ++g) {
            p.composite[f][g] = no_morphism;
            for (std::size_t h = 0; h < 8 && to[f] == from[g]; ++h) {
                if (from[h] == from[f] && to[h] == to[g]) {
                    p.composite[f][g] = h;
                }
            }
        }
    }
    return p;
}();
constexpr auto poset_limits = Tarvelic::search_limits(poset);
static_assert(poset_limits.preorder);
constexpr auto no_meet = poset_limits.first_missing[at(LimitProperty::binary_products)];
static_assert(no_meet.question.first == 0 && no_meet.question.second == 1);
static_assert(no_meet.failure.fault == LimitFault::no_common_cone);
static_assert(no_meet.failure.first.apex + no_meet.failure.second.apex == 5);

// The simplex category up to [2]: [0] terminal, nothing initial; the products with [0] exist and
// none of [1] and [2] among themselves (as the run-time test finds too), and no coproduct. Its
// equalizers and the rest are asked at run time: their cones take more than clang's budget for one
// constant evaluation.
constexpr auto delta = functions<3, 31>({1, 2, 3}, monotone);
constexpr Tarvelic::LimitsSummary delta_limits =
    Tarvelic::search_limits(delta, {{true, true, false, false, true, true, false, false}});
static_assert(delta_limits.category.valid);
static_assert(delta_limits.properties[at(LimitProperty::terminal_object)] == LawVerdict::holds);
static_assert(delta_limits.properties[at(LimitProperty::initial_object)] == LawVerdict::fails);
static_assert(delta_limits.diagrams[at(LimitProperty::binary_products)] == 6);
static_assert(delta_limits.found[at(LimitProperty::binary_products)] == 3);
static_assert(delta_limits.found[at(LimitProperty::binary_coproducts)] == 0);
static_assert(delta_limits.properties[at(LimitProperty::equalizers)] == LawVerdict::not_asked);

// A diagram from a shape: the parallel pair onto the two maps 2 -> 2 that swap and fix, whose
// equalizer is the empty set and whose coequalizer is the point.
constexpr std::size_t swap = 8;
static_assert(sets.source[swap] == 2 && sets.target[swap] == 2 && sets.identity[2] == 9);
constexpr auto equalizer = Tarvelic::limit_of_diagram(pair, sets, {2, 2}, {9, 9, 9, swap});
static_assert(equalizer.valid && equalizer.answer.limit.apex == 0);
constexpr auto coequalizer =
    Tarvelic::limit_of_diagram(pair, sets, {2, 2}, {9, 9, 9, swap}, LimitSide::colimit);
static_assert(coequalizer.valid && coequalizer.answer.limit.apex == 1);
// Not a functor: nothing asked.
static_assert(!Tarvelic::limit_of_diagram(pair, sets, {2, 1}, {9, 9, 9, swap}).functor.valid);

// Categories of types: the walking arrow Left -> Right is a poset, Right terminal, Left initial
// and the product of the two; two objects alone have neither; the group of two elements has no
// terminal object.
using LawModels::Left;
using LawModels::Right;
using Arrow = LawModels::WalkingArrow;
static_assert(Tarvelic::limits_of<Arrow>.valid && Tarvelic::limits_of<Arrow>.preorder);
constexpr auto arrow_product = Tarvelic::limit_in<Arrow>(
    {LimitKind::binary_product, LimitSide::limit, Tarvelic::object_number<Arrow, Left>,
     Tarvelic::object_number<Arrow, Right>});
static_assert(arrow_product.exists && arrow_product.limit.apex == 0);
static_assert(arrow_product.limit.legs[0] ==
              Tarvelic::morphism_number<Arrow, Tarvelic::Identity<Left>>);
static_assert(arrow_product.limit.legs[1] ==
              Tarvelic::morphism_number<Arrow, LawModels::Arrow<Left, Right>>);
constexpr auto discrete = Tarvelic::limits_of<LawModels::Discrete>;
static_assert(discrete.first_missing[at(LimitProperty::terminal_object)].failure.fault ==
              LimitFault::no_common_cone);
static_assert(discrete.first_missing[at(LimitProperty::binary_products)].question.second == 1);
static_assert(discrete.first_missing[at(LimitProperty::binary_products)].failure.fault ==
              LimitFault::no_cone);
static_assert(
    Tarvelic::limits_of<LawModels::Group2>.first_missing[at(LimitProperty::terminal_object)].failure.fault ==
    LimitFault::two_mediators);

// A diagram of types: the two objects of Discrete onto Left and Right of the walking arrow, whose
// limit is their product, Left, and colimit their coproduct, Right.
template <class X> using Same = X;
using Pair = Tarvelic::Functor<LawModels::Discrete, Arrow, Same, Same>;
static_assert(Pair::valid);
constexpr auto pair_limit = Tarvelic::limit_of_functor<Pair>();
static_assert(pair_limit.valid && pair_limit.answer.limit.apex == 0);
static_assert(pair_limit.answer.limit.legs[1] ==
              Tarvelic::morphism_number<Arrow, LawModels::Arrow<Left, Right>>);
constexpr auto pair_colimit = Tarvelic::limit_of_functor<Pair>(LimitSide::colimit);
static_assert(pair_colimit.valid && pair_colimit.answer.limit.apex == 1);

} // namespace
