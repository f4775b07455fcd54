// SPDX-License-Identifier: MIT
// The two compile-time front ends agree: every category model of the law tests, written out as
// data, gets from Tarvelic::check_category the verdict and the counterexample that Category<...>
// names, position for position; and tables written as data get their verdicts and failures.

#include "category/category.hpp"
#include "category/category_data.hpp"
#include "category/closed_data.hpp"
#include "category/functor_data.hpp"
#include "tests/laws/as_data.hpp"
#include "tests/laws/law_models.hpp"

#include <cstddef>
#include <string_view>
#include <type_traits>

namespace {

using Tarvelic::CategoryData;
using Tarvelic::CategoryLaw;
using Tarvelic::check_category;
using Tarvelic::failure_names;
using Tarvelic::MonoidTable;
using Tarvelic::no_morphism;

template <class Morphisms, class Failure> struct Expected {
    static constexpr bool known = false;
};
template <class Ms> constexpr std::size_t at(std::size_t)
{
    return 0;
}
template <class Ms, class F, class G> struct Expected<Ms, Tarvelic::NotNeutral<F, G>> {
    static constexpr bool known = true;
    static constexpr Tarvelic::CategoryFailure failure{
        CategoryLaw::identities_are_neutral,
        Tarvelic::no_object,
        Tarvelic::detail::position<Ms, F>,
        Tarvelic::detail::position<Ms, G>,
        no_morphism,
        Tarvelic::detail::position<Ms, Tarvelic::TryCompose<F, G>>,
        Tarvelic::detail::position<Ms, typename Tarvelic::NotNeutral<F, G>::expected>};
};
template <class Ms, class F, class G> struct Expected<Ms, Tarvelic::NotClosed<F, G>> {
    static constexpr bool known = true;
    static constexpr Tarvelic::CategoryFailure failure{
        CategoryLaw::closed_under_composition,
        Tarvelic::no_object,
        Tarvelic::detail::position<Ms, F>,
        Tarvelic::detail::position<Ms, G>,
        no_morphism,
        Tarvelic::detail::position<Ms, Tarvelic::TryCompose<F, G>>};
};
template <class Ms, class F, class G, class H>
struct Expected<Ms, Tarvelic::NotAssociative<F, G, H>> {
    using N = Tarvelic::NotAssociative<F, G, H>;
    static constexpr bool known = true;
    static constexpr Tarvelic::CategoryFailure failure{
        CategoryLaw::composition_is_associative,
        Tarvelic::no_object,
        Tarvelic::detail::position<Ms, F>,
        Tarvelic::detail::position<Ms, G>,
        Tarvelic::detail::position<Ms, H>,
        Tarvelic::detail::position<Ms, typename N::left>,
        Tarvelic::detail::position<Ms, typename N::right>};
};

constexpr bool same_failure(const Tarvelic::CategoryFailure& a, const Tarvelic::CategoryFailure& b)
{
    return a.law == b.law && a.object == b.object && a.f == b.f && a.g == b.g && a.h == b.h &&
           a.left == b.left && a.right == b.right;
}

// Both front ends hold, or both fail with the same counterexample.
template <class C> constexpr bool agree()
{
    constexpr Tarvelic::CategoryVerdict v = check_category(LawData::AsData<C>::value);
    using Failure = typename C::failure;
    if constexpr (std::is_same_v<Failure, Tarvelic::Holds>) {
        return v.valid;
    } else {
        using E = Expected<typename C::morphisms, Failure>;
        static_assert(E::known, "a model whose failure has no form as data");
        return !v.valid && same_failure(v.failure, E::failure);
    }
}

using namespace LawModels;
static_assert(agree<PointCategory>() && agree<Discrete>() && agree<WalkingArrow>() &&
              agree<Group2>() && agree<Retract>() && agree<Codiscrete>());
static_assert(agree<Unclosed>() && agree<OpenLoop>() && agree<Skew>() &&
              agree<LopsidedCategory>() && agree<Wheel40>());
static_assert(agree<StickyCategory>() && agree<LeftOnlyCategory>() && agree<RightOnlyCategory>() &&
              agree<KeptCategory>() && agree<OnwardCategory>());

// Tables written as data.

// Z/3 by its table, and a table whose 1 then 1 is 0 but whose 2 then 2 is 2 again.
constexpr MonoidTable<3> z3{{{{0, 1, 2}, {1, 2, 0}, {2, 0, 1}}}, 0, {"0", "1", "2"}};
static_assert(check_category(z3).valid && check_category(z3).figures.pairs == 9 &&
              check_category(z3).figures.generators == 1);
constexpr MonoidTable<3> skewed{{{{0, 1, 2}, {1, 0, 1}, {2, 1, 2}}}, 0, {"e", "a", "b"}};
constexpr Tarvelic::CategoryVerdict skewed_verdict = check_category(skewed);
static_assert(!skewed_verdict.valid &&
              skewed_verdict.failure.law == CategoryLaw::composition_is_associative);
// The first triple in the walk's order, by f, then g, then h: (a then a) then b is e then b = b,
// but a then (a then b) is a then a = e.
constexpr Tarvelic::FailureNames skewed_names = failure_names(skewed, skewed_verdict.failure);
static_assert(skewed_names.f == "a" && skewed_names.g == "a" && skewed_names.h == "b" &&
              skewed_names.left == "b" && skewed_names.right == "e");

// NotNeutral on an arrow between two objects: the walking arrow whose identity of its target
// is not neutral on the right.
constexpr CategoryData<2, 3> lame_arrow{
    {{0, 1, 0}},
    {{0, 1, 1}},
    {{0, 1}},
    {{{{0, no_morphism, 2}}, {{no_morphism, 1, no_morphism}}, {{no_morphism, 1, no_morphism}}}},
    {"id0", "id1", "a"}};
constexpr Tarvelic::CategoryVerdict lame = check_category(lame_arrow);
constexpr Tarvelic::FailureNames lame_names = failure_names(lame_arrow, lame.failure);
static_assert(!lame.valid && lame.failure.law == CategoryLaw::identities_are_neutral &&
              lame_names.f == "a" && lame_names.g == "id1" && lame_names.left == "id1" &&
              lame_names.right == "a");

// An identity with the wrong ends is asked about before neutrality, which it also breaks.
constexpr CategoryData<2, 2> crossed{{{0, 1}}, {{1, 1}}, {{0, 1}}, {{{{0, 0}}, {{0, 1}}}}, {}};
static_assert(check_category(crossed).failure.law == CategoryLaw::identities_have_their_ends &&
              check_category(crossed).failure.object == 0 &&
              check_category(crossed).failure.f == 0 &&
              check_category(crossed).failure.g == no_morphism &&
              check_category(crossed).laws[1] == Tarvelic::LawVerdict::not_asked);

// Composites with the wrong ends, for the pair a: 0 -> 1, b: 1 -> 0: a then b given as a, from
// the right source to the wrong target, and b then a given as the identity of 0, wrong at both.
constexpr CategoryData<2, 4> wrong_ends{{{0, 1, 0, 1}},
                                        {{0, 1, 1, 0}},
                                        {{0, 1}},
                                        {{{{0, no_morphism, 2, no_morphism}},
                                          {{no_morphism, 1, no_morphism, 3}},
                                          {{no_morphism, 2, no_morphism, 2}},
                                          {{3, no_morphism, 0, no_morphism}}}},
                                        {"id0", "id1", "a", "b"}};
constexpr Tarvelic::CategoryVerdict wrong = check_category(wrong_ends);
constexpr Tarvelic::FailureNames wrong_names = failure_names(wrong_ends, wrong.failure);
static_assert(!wrong.valid && wrong.failure.law == CategoryLaw::closed_under_composition &&
              wrong_names.f == "a" && wrong_names.g == "b" && wrong_names.left == "a");

// An end past the last object fails the first law, naming the morphism and the end, before any
// table is built on the ends; the laws after it are not asked, here or in a functor or a search
// over the category.
struct EndCase {
    std::size_t morphism;
    std::size_t end;
    std::size_t source;
    std::size_t target;
};
template <std::size_t Objects, std::size_t Morphisms>
constexpr bool fails_its_ends(const CategoryData<Objects, Morphisms>& data, EndCase expected)
{
    const Tarvelic::CategoryVerdict v = check_category(data);
    bool none_asked = true;
    for (const Tarvelic::LawVerdict law : v.laws) {
        none_asked = none_asked && law == Tarvelic::LawVerdict::not_asked;
    }
    const Tarvelic::CategoryFailure& f = v.failure;
    return !v.valid && none_asked && v.ends == Tarvelic::LawVerdict::fails &&
           Tarvelic::law_verdict(v, CategoryLaw::ends_are_objects) == Tarvelic::LawVerdict::fails &&
           f.law == CategoryLaw::ends_are_objects && f.f == expected.morphism &&
           f.object == expected.end && f.left == expected.source && f.right == expected.target &&
           f.g == no_morphism && f.h == no_morphism;
}
constexpr CategoryData<2, 3> far_target{
    {{0, 1, 0}}, {{0, 1, 5}}, {{0, 1}}, {}, {"id0", "id1", "f"}};
constexpr CategoryData<2, 3> far_source{{{0, 2, 0}}, {{0, 1, 9}}, {{0, 1}}, {}, {}};
constexpr CategoryData<0, 1> no_objects{{{0}}, {{0}}, {}, {}, {}};
static_assert(fails_its_ends(far_target, {2, 5, 0, 5}));
static_assert(fails_its_ends(far_source, {1, 2, 2, 1}));
static_assert(fails_its_ends(no_objects, {0, 0, 0, 0}));
static_assert(check_category(lame_arrow).ends == Tarvelic::LawVerdict::holds);
// Its sides are the ends as given, objects, which the data does not name: no morphism's name.
constexpr Tarvelic::FailureNames far_names =
    failure_names(far_target, check_category(far_target).failure);
static_assert(far_names.f == "f" && far_names.left.empty() && far_names.right.empty() &&
              far_names.g.empty() && far_names.h.empty());
static_assert(!Tarvelic::search_cartesian_closed(far_target).valid &&
              Tarvelic::search_cartesian_closed(far_target).category.ends ==
                  Tarvelic::LawVerdict::fails);
static_assert(Tarvelic::check_functor(lame_arrow, far_target, {{0, 1}}, {{0, 1, 2}})
                      .target.failure.law == CategoryLaw::ends_are_objects &&
              !Tarvelic::check_functor(far_target, lame_arrow, {{0, 1}}, {{0, 1, 2}}).valid);

} // namespace

int main() {}
