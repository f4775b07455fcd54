// SPDX-License-Identifier: MIT
// Every failure says what it names in words, with the members' names as both compilers give them:
// a member's own name where it has one, else its spelling, the same under GCC and clang.

#include "category/failures.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace Sentences {

template <class From, class To> struct Arrow {
    using source = From;
    using target = To;
};
struct A;
struct B;
struct Lost;
// A member that names itself.
struct Flip {
    using source = A;
    using target = A;
    static constexpr std::string_view name = "flip";
};
// Rules that give the sides the failures name: from A the arrow between the ends, from B flip,
// from Lost none, and turns of Spin that add up with one too many for 1 then 1.
struct A {
    struct composition {
        template <class F, class G> using compose = Arrow<typename F::source, typename G::target>;
    };
};
struct B {
    struct composition {
        template <class F, class G> using compose = Flip;
    };
};
struct Lost {
    struct composition {
        template <class F, class G> using compose = Tarvelic::NoComposite<F, G>;
    };
};
struct Spin;
template <int K> struct Turn {
    using source = Spin;
    using target = Spin;
    static constexpr int by = K;
};
struct Spin {
    struct composition {
        template <class F, class G>
        using compose = Turn<(F::by + G::by + (F::by == 1 && G::by == 1 ? 1 : 0)) % 4>;
    };
};
template <int N, bool Valid, char Letter> struct Tagged {
};

} // namespace Sentences

namespace {

struct Hidden {};

using namespace Tarvelic;
using Sentences::A;
using Sentences::B;
using Sentences::Flip;
using AB = Sentences::Arrow<A, B>;
using BA = Sentences::Arrow<B, A>;
using Lost1 = Sentences::Arrow<Sentences::Lost, Sentences::Lost>;
using Sentences::Turn;

struct SentenceCase {
    std::string_view name;
    std::string_view sentence;
    std::string_view expected;
};

void PrintTo(const SentenceCase& c, std::ostream* os)
{
    *os << c.name;
}

class FailureSentence : public testing::TestWithParam<SentenceCase> {};

TEST_P(FailureSentence, NamesItsMembers)
{
    EXPECT_EQ(GetParam().sentence, GetParam().expected);
}

#define SENTENCE(name, ...)                                                                        \
    SentenceCase                                                                                   \
    {                                                                                              \
        name, sentence<__VA_ARGS__>()

INSTANTIATE_TEST_SUITE_P(
    EveryKind, FailureSentence,
    testing::Values(
        SENTENCE("holds", Holds), "Every law holds."
}
, SENTENCE("end_outside", EndOutside<AB>),
    "An end of Sentences::Arrow<Sentences::A, Sentences::B> is no object of the "
    "category."
}
, SENTENCE("invalid", Invalid<Flip>), "flip is not valid."
}
, SENTENCE("listed_twice", ListedTwice<A>), "Sentences::A is listed twice."
}
, SENTENCE("not_neutral_left", NotNeutral<Identity<A>, Flip>),
    "Tarvelic::Identity<Sentences::A> then flip is Sentences::Arrow<Sentences::A, "
    "Sentences::A>, not flip."
}
, SENTENCE("not_neutral_right", NotNeutral<BA, Identity<A>>),
    "Sentences::Arrow<Sentences::B, Sentences::A> then Tarvelic::Identity<Sentences::A> is "
    "flip, not Sentences::Arrow<Sentences::B, Sentences::A>."
}
, SENTENCE("not_closed", NotClosed<AB, BA>),
    "Sentences::Arrow<Sentences::A, Sentences::B> then Sentences::Arrow<Sentences::B, "
    "Sentences::A> is given as Sentences::Arrow<Sentences::A, Sentences::A>, which is no "
    "morphism of the category, where a morphism from Sentences::A to Sentences::A is expected."
}
, SENTENCE("not_closed_wrong_ends", NotClosed<BA, AB>),
    "Sentences::Arrow<Sentences::B, Sentences::A> then Sentences::Arrow<Sentences::A, "
    "Sentences::B> is given as flip, which runs from Sentences::A to Sentences::A, not from "
    "Sentences::B to Sentences::B."
}
, SENTENCE("not_closed_no_composite", NotClosed<Lost1, Lost1>),
    "Sentences::Arrow<Sentences::Lost, Sentences::Lost> then Sentences::Arrow<Sentences::Lost, "
    "Sentences::Lost> is given as no composite, where a morphism from Sentences::Lost to "
    "Sentences::Lost is expected."
}
, SENTENCE("not_associative", NotAssociative<Turn<1>, Turn<1>, Turn<2>>),
    "(Sentences::Turn<1> then Sentences::Turn<1>) then Sentences::Turn<2> is "
    "Sentences::Turn<1>, but Sentences::Turn<1> then (Sentences::Turn<1> then "
    "Sentences::Turn<2>) is Sentences::Turn<0>."
}
, SENTENCE("object_outside", ObjectOutside<A>),
    "The image of Sentences::A is no object of the target."
}
, SENTENCE("morphism_outside", MorphismOutside<Flip, AB, B, A>),
    "The image of flip, Sentences::Arrow<Sentences::A, Sentences::B>, is no morphism of "
    "the target from Sentences::B to Sentences::A."
}
, SENTENCE("identity_not_preserved", IdentityNotPreserved<B, Flip>),
    "The image of the identity of Sentences::B is flip, not the identity of the image of "
    "Sentences::B."
}
, SENTENCE("composition_not_preserved", CompositionNotPreserved<Flip, AB, BA, Flip>),
    "The image of flip then Sentences::Arrow<Sentences::A, Sentences::B> is "
    "Sentences::Arrow<Sentences::B, Sentences::A>, but the image of flip then the image of "
    "Sentences::Arrow<Sentences::A, Sentences::B> is flip."
}
, SENTENCE("not_a_pair", NotAPair<AB, AB>),
    "Sentences::Arrow<Sentences::A, Sentences::B> then Sentences::Arrow<Sentences::A, "
    "Sentences::B> is no composable pair of the source."
}
, SENTENCE("not_a_category", NotACategory<ListedTwice<Flip>>),
    "Not a category: flip is listed twice."
}
, SENTENCE("not_an_object", NotAnObject<B>),
    "Sentences::B, named by the witness, is no object of the category."
}
, SENTENCE("not_terminal_none", NotTerminal<A, 0>),
    "Sentences::A has no morphism to the chosen terminal object, where exactly one is needed."
}
, SENTENCE("not_terminal_several", NotTerminal<A, 2>),
    "Sentences::A has 2 morphisms to the chosen terminal object, where exactly one is needed."
}
, SENTENCE("not_a_product_none", NotAProduct<A, B, B, BA, Identity<B>, 0, void>),
    "Sentences::B has no mediating morphism for Sentences::Arrow<Sentences::B, Sentences::A> "
    "and Tarvelic::Identity<Sentences::B> into the chosen product of Sentences::A and "
    "Sentences::B."
}
, SENTENCE("not_a_product_several", NotAProduct<A, B, B, BA, Identity<B>, 2, Flip>),
    "Sentences::B has 2 mediating morphisms, flip among them, for "
    "Sentences::Arrow<Sentences::B, Sentences::A> and Tarvelic::Identity<Sentences::B> into "
    "the chosen product of Sentences::A and Sentences::B."
}
, SENTENCE("no_product_object", NoProductObject<A, B, Flip>),
    "flip, named by the witness as the product of Sentences::A and Sentences::B, is no "
    "object of the category."
}
, SENTENCE("not_a_projection", NotAProjection<A, B, Flip, A, B>),
    "flip, named by the witness as a projection of the product of Sentences::A and "
    "Sentences::B, is no morphism of the category from Sentences::A to Sentences::B."
}
, SENTENCE("presupposes", Presupposes<NotTerminal<A, 2>>),
    "A law this one presupposes fails: Sentences::A has 2 morphisms to the chosen terminal "
    "object, where exactly one is needed."
}
, SENTENCE("not_an_exponential_none", NotAnExponential<A, B, B, Flip, 0, void>),
    "flip, from the product of Sentences::B and Sentences::A to Sentences::B, has no "
    "transpose from Sentences::B to the chosen exponential Sentences::B^Sentences::A, "
    "Sentences::B to the power Sentences::A."
}
, SENTENCE("not_an_exponential_several", NotAnExponential<A, B, B, Flip, 3, AB>),
    "flip, from the product of Sentences::B and Sentences::A to Sentences::B, has 3 "
    "transposes, Sentences::Arrow<Sentences::A, Sentences::B> among them, from Sentences::B "
    "to the chosen exponential Sentences::B^Sentences::A, Sentences::B to the power "
    "Sentences::A."
}
, SENTENCE("no_evaluation", NoEvaluation<B, A, AB, Flip>),
    "The witness gives Sentences::Arrow<Sentences::A, Sentences::B> as the exponential "
    "Sentences::A^Sentences::B (Sentences::A to the power Sentences::B) and flip as its "
    "evaluation, but flip is no morphism of the category from the product of "
    "Sentences::Arrow<Sentences::A, Sentences::B> and Sentences::B to Sentences::A."
}
,
    SENTENCE("curry_not_inverse",
             CurryNotInverse<A, B, A, Flip, Tarvelic::CurryWay::curry_first, AB, BA>),
    "Curry and uncurry for Sentences::A, Sentences::B and Sentences::A are not inverse "
    "bijections at flip: curry of flip is Sentences::Arrow<Sentences::A, Sentences::B>, and "
    "uncurry of Sentences::Arrow<Sentences::A, Sentences::B> is "
    "Sentences::Arrow<Sentences::B, Sentences::A>."
}
,
    SENTENCE("uncurry_not_inverse",
             CurryNotInverse<A, B, A, Flip, Tarvelic::CurryWay::uncurry_first, AB, BA>),
    "Curry and uncurry for Sentences::A, Sentences::B and Sentences::A are not inverse "
    "bijections at flip: uncurry of flip is Sentences::Arrow<Sentences::A, Sentences::B>, and "
    "curry of Sentences::Arrow<Sentences::A, Sentences::B> is "
    "Sentences::Arrow<Sentences::B, Sentences::A>."
}),
    [](const testing::TestParamInfo<SentenceCase>& info) {
    return std::string(info.param.name); });

#undef SENTENCE

struct NameCase {
    std::string_view name;
    std::string_view spelled;
    std::string_view expected;
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.name;
}

class MemberName : public testing::TestWithParam<NameCase> {};

TEST_P(MemberName, IsTheSameUnderEitherCompiler)
{
    EXPECT_EQ(GetParam().spelled, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Spellings, MemberName,
    testing::Values(NameCase{"own_name", name_of<Flip>(), "flip"},
                    // An identity goes by its object's name.
                    NameCase{"identity_of_a_named_object", name_of<Identity<Flip>>(),
                             "Tarvelic::Identity<flip>"},
                    NameCase{
                        "nested_templates",
                        name_of<Sentences::Arrow<Identity<A>, Sentences::Arrow<A, Identity<B>>>>(),
                        "Sentences::Arrow<Tarvelic::Identity<Sentences::A>, "
                        "Sentences::Arrow<Sentences::A, Tarvelic::Identity<Sentences::B>>>"},
                    NameCase{"anonymous_namespace", name_of<Sentences::Arrow<Hidden, A>>(),
                             "Sentences::Arrow<(anonymous namespace)::Hidden, Sentences::A>"},
                    NameCase{"values", name_of<Sentences::Tagged<-3, false, 'x'>>(),
                             "Sentences::Tagged<-3, false, 120>"},
                    NameCase{"pointers", name_of<Sentences::Arrow<const A*, B&>>(),
                             "Sentences::Arrow<const Sentences::A*, Sentences::B&>"}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

// Every failure's members by name, each the parameter it stands for: with members that all
// differ, a member read from another parameter names another type.
template <class X, class Y> constexpr bool same = std::is_same_v<X, Y>;
static_assert(same<EndOutside<AB>::morphism, AB> && same<Invalid<A>::member, A> &&
              same<ListedTwice<B>::member, B>);
static_assert(same<NotNeutral<AB, BA>::first, AB> && same<NotNeutral<AB, BA>::second, BA> &&
              same<NotClosed<AB, BA>::first, AB> && same<NotClosed<AB, BA>::second, BA>);
static_assert(same<NotAssociative<Flip, AB, BA>::first, Flip> &&
              same<NotAssociative<Flip, AB, BA>::second, AB> &&
              same<NotAssociative<Flip, AB, BA>::third, BA>);
// The sides: what the rule gives, and the composites compared.
static_assert(same<NotNeutral<BA, Identity<A>>::composite, Flip> &&
              same<NotNeutral<BA, Identity<A>>::expected, BA> &&
              same<NotNeutral<Identity<A>, Flip>::expected, Flip>);
static_assert(same<NotClosed<AB, BA>::given, Sentences::Arrow<A, A>> &&
              NotClosed<AB, BA>::how == Unclosed::no_morphism &&
              same<NotClosed<BA, AB>::given, Flip> &&
              NotClosed<BA, AB>::how == Unclosed::wrong_ends &&
              NotClosed<Lost1, Lost1>::how == Unclosed::no_composite);
static_assert(same<NotAssociative<Turn<1>, Turn<1>, Turn<2>>::left, Turn<1>> &&
              same<NotAssociative<Turn<1>, Turn<1>, Turn<2>>::right, Turn<0>>);
static_assert(same<NotACategory<ListedTwice<A>>::failure, ListedTwice<A>> &&
              same<ObjectOutside<A>::object, A> &&
              same<MorphismOutside<AB, BA, B, A>::morphism, AB> &&
              same<MorphismOutside<AB, BA, B, A>::image, BA> &&
              same<MorphismOutside<AB, BA, B, A>::source, B> &&
              same<MorphismOutside<AB, BA, B, A>::target, A> &&
              same<IdentityNotPreserved<B, Flip>::object, B> &&
              same<IdentityNotPreserved<B, Flip>::image, Flip>);
static_assert(same<CompositionNotPreserved<AB, BA, Flip, A>::first, AB> &&
              same<CompositionNotPreserved<AB, BA, Flip, A>::second, BA> &&
              same<CompositionNotPreserved<AB, BA, Flip, A>::left, Flip> &&
              same<CompositionNotPreserved<AB, BA, Flip, A>::right, A> &&
              same<NotAPair<AB, BA>::first, AB> && same<NotAPair<AB, BA>::second, BA>);
static_assert(same<NotAnObject<A>::object, A> && same<NotTerminal<B, 3>::object, B> &&
              NotTerminal<B, 3>::count == 3);
using Unmediated = NotAProduct<A, B, Flip, AB, BA, 2, Identity<A>>;
static_assert(same<Unmediated::first, A> && same<Unmediated::second, B> &&
              same<Unmediated::object, Flip> && same<Unmediated::left, AB> &&
              same<Unmediated::right, BA> && Unmediated::count == 2 &&
              same<Unmediated::mediating, Identity<A>>);
using Untransposed = NotAnExponential<A, B, Flip, AB, 3, BA>;
static_assert(same<Untransposed::first, A> && same<Untransposed::second, B> &&
              same<Untransposed::object, Flip> && same<Untransposed::morphism, AB> &&
              Untransposed::count == 3 && same<Untransposed::transpose, BA>);
static_assert(same<NoProductObject<A, B, Flip>::first, A> &&
              same<NoProductObject<A, B, Flip>::second, B> &&
              same<NoProductObject<A, B, Flip>::object, Flip> &&
              same<NotAProjection<A, B, Flip, AB, BA>::first, A> &&
              same<NotAProjection<A, B, Flip, AB, BA>::second, B> &&
              same<NotAProjection<A, B, Flip, AB, BA>::morphism, Flip> &&
              same<NotAProjection<A, B, Flip, AB, BA>::source, AB> &&
              same<NotAProjection<A, B, Flip, AB, BA>::target, BA> &&
              same<Presupposes<Holds>::failure, Holds>);
using Unevaluated = NoEvaluation<A, B, Flip, AB>;
static_assert(same<Unevaluated::first, A> && same<Unevaluated::second, B> &&
              same<Unevaluated::exponential, Flip> && same<Unevaluated::evaluation, AB>);
using Uncurried = CurryNotInverse<A, B, Flip, AB, Tarvelic::CurryWay::uncurry_first, BA, A>;
static_assert(same<Uncurried::object, A> && same<Uncurried::first, B> &&
              same<Uncurried::second, Flip> && same<Uncurried::morphism, AB> &&
              Uncurried::way == Tarvelic::CurryWay::uncurry_first && same<Uncurried::given, BA> &&
              same<Uncurried::back, A>);
// A failure is of its own kind only, and Holds of none.
static_assert(failure_is<NotClosed, NotClosed<AB, BA>> &&
              !failure_is<NotClosed, NotAssociative<AB, BA, AB>> &&
              !failure_is<NotClosed, NotAPair<AB, BA>> && !failure_is<NotClosed, Holds>);

// Words writes numbers whole, the least of them too.
struct Numbers {
    static constexpr void say(Words& words)
    {
        words << 0 << " " << -7 << " " << std::intmax_t{1234567890123} << " "
              << std::numeric_limits<std::intmax_t>::min();
    }
};
static_assert(text_of<Numbers>() == "0 -7 1234567890123 -9223372036854775808");

} // namespace
