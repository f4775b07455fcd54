// SPDX-License-Identifier: MIT
// The names the library makes for members that give none, spelled alike by GCC and clang: each
// case is a kind of template argument on which the two compilers' own spellings differ, and the
// same expected text holds under both.

#include "category/names.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {
// Pairs types and constants, passed as template arguments, with the exact text that `name_of` must
// give for them. The small enums, structs and templates up to the size check exist to be such
// arguments, or to carry them. Each `NameCase` holds one result of `name_of` beside its expected
// text, and the four instantiations feed these to the single parameterized test, which compares
// the two strings. A new kind of argument therefore needs only another row, and perhaps another
// carrier type, not another test body.
enum class Colour { red, green };
// Enumerators of an unscoped enum belong to the enclosing scope too, so the expected text for
// `second` leaves `Plain` out.
enum Plain { first, second };
// Serves both as a type, in a function's parameter list, and as a constant, `Hidden{7}`. Its
// member has to stay public, since a class with private members can't be the type of a template
// argument's value.
struct Hidden {
    int value;
};
} // namespace

namespace Spelled {

// The one-byte underlying type is the point of this enum: `high` must come out as the enumerator's
// name, not as a character or the number 1.
enum class Level : unsigned char { low, high };
enum Flat { flat_a, flat_b };
struct Point {
    int x;
    int y;
};
// Holds another class so that braces nest: `Segment{{1, 2}, 3}` is expected as `{{1, 2}, 3}`.
struct Segment {
    Point from;
    int length;
};
// `Boxed<4>{5}` is expected as `{5}`, so neither the template's name nor its argument 4 appears in
// the spelling of a value.
template <int N> struct Boxed {
    int value;
};
// Shares its name with the namespace alias declared further down, so the cases write `S::S` for
// this struct. It is also the leaf of the long nested name.
struct S {
    int member;
};
// A type whose name is the word GCC writes for an anonymous namespace in values.
struct unnamed {};
// Has static storage duration, which is what lets its address be a template argument.
inline int counter = 0;

// `auto` takes the type from the argument, so `Value<3>` and `Value<3L>` are different types, yet
// both are expected as `Spelled::Value<3>`. The names alone don't tell such types apart.
template <auto V> struct Value {
};
// Here the type is an argument of its own and is spelled out, while the value still carries no
// suffix or cast: `Typed<long, -4>`.
template <class T, T V> struct Typed {
};
template <signed char C> struct SignedByte {
};
// The argument 97 is also the code of a letter, and the expected text keeps the number.
template <unsigned char C> struct UnsignedByte {
};
template <char C> struct Letter {
};
template <class T> struct Of {
};
template <auto... Vs> struct Values {
};

// A name some thousands of characters long, nested eight deep.
template <class... Ts> struct Tree {
};
// Each level names the one below twice, so the length about doubles per step. `Nested<7>` has 128
// leaves `Spelled::S` of 10 characters and 127 `Tree` levels adding 38 each, 6106 in all, just
// above the 6000 asserted below. Shortening a name or lowering the depth can break that assertion.
template <int N> struct Nested {
    using type = Tree<Values<N>*, typename Nested<N - 1>::type, typename Nested<N - 1>::type>;
};
// Ends the recursion, and must be declared before anything instantiates `Nested<0>`.
template <> struct Nested<0> {
    using type = S;
};

} // namespace Spelled

// The spelling is respelled at a cost linear in its length, within the compilers' default limits
// of constant evaluation for a name of thousands of characters.
static_assert(Tarvelic::name_of<Spelled::Nested<7>::type>().size() > 6000);

using Tarvelic::name_of;
namespace S = Spelled;

// The fields are views and own no text, so what they point at must last until the tests run, long
// after the rows are built.
struct NameCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must be unique within its instantiation. `long` can appear under both
    // Integers and Types because their prefixes differ.
    std::string_view name;
    std::string_view spelled;
    std::string_view expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `NameCase`. Failures then show the case's name instead of a dump of the object.
void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.name;
}

class NameSpelling : public testing::TestWithParam<NameCase> {};

TEST_P(NameSpelling, IsOneUnderEitherCompiler)
{
    // Compared at run time, so a mismatch prints both spellings and the other cases still run,
    // where a static assertion would stop the build.
    EXPECT_EQ(GetParam().spelled, GetParam().expected);
}

// `Colour{5}` matches no enumerator, so it is expected as a cast of the number, with the type in
// parentheses. The last row checks that a type really called `unnamed` is not turned into
// `(anonymous namespace)`.
INSTANTIATE_TEST_SUITE_P(
    Enumerators, NameSpelling,
    testing::Values(NameCase{"scoped_in_anonymous_namespace", name_of<S::Value<Colour::red>>(),
                             "Spelled::Value<(anonymous namespace)::Colour::red>"},
                    NameCase{"unscoped_in_anonymous_namespace", name_of<S::Value<second>>(),
                             "Spelled::Value<(anonymous namespace)::second>"},
                    NameCase{"unnamed_value_in_anonymous_namespace", name_of<S::Value<Colour{5}>>(),
                             "Spelled::Value<((anonymous namespace)::Colour)5>"},
                    NameCase{"scoped_with_a_byte_type", name_of<S::Value<S::Level::high>>(),
                             "Spelled::Value<Spelled::Level::high>"},
                    NameCase{"unscoped", name_of<S::Value<S::flat_b>>(),
                             "Spelled::Value<Spelled::flat_b>"},
                    NameCase{"type_named_unnamed", name_of<S::Of<S::unnamed>>(),
                             "Spelled::Of<Spelled::unnamed>"}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

// Integers of every type, given to `auto`, to a parameter of a stated type, and to one whose type
// is another parameter: the number as it is written in decimal, without suffix or cast.
INSTANTIATE_TEST_SUITE_P(
    Integers, NameSpelling,
    testing::Values(
        NameCase{"int", name_of<S::Value<3>>(), "Spelled::Value<3>"},
        NameCase{"long", name_of<S::Value<3L>>(), "Spelled::Value<3>"},
        NameCase{"negative_long", name_of<S::Value<-3L>>(), "Spelled::Value<-3>"},
        NameCase{"unsigned", name_of<S::Value<3U>>(), "Spelled::Value<3>"},
        NameCase{"unsigned_long", name_of<S::Value<3UL>>(), "Spelled::Value<3>"},
        NameCase{"long_long", name_of<S::Value<3LL>>(), "Spelled::Value<3>"},
        NameCase{"greatest_unsigned_long_long", name_of<S::Value<18446744073709551615ULL>>(),
                 "Spelled::Value<18446744073709551615>"},
        NameCase{"short", name_of<S::Value<short{-3}>>(), "Spelled::Value<-3>"},
        NameCase{"unsigned_short", name_of<S::Value<static_cast<unsigned short>(3)>>(),
                 "Spelled::Value<3>"},
        NameCase{"signed_char", name_of<S::Value<static_cast<signed char>(-3)>>(),
                 "Spelled::Value<-3>"},
        NameCase{"unsigned_char", name_of<S::Value<static_cast<unsigned char>(253)>>(),
                 "Spelled::Value<253>"},
        NameCase{"typed_long", name_of<S::Typed<long, -4>>(), "Spelled::Typed<long, -4>"},
        NameCase{"typed_short", name_of<S::Typed<short, 3>>(), "Spelled::Typed<short, 3>"},
        NameCase{"stated_signed_byte", name_of<S::SignedByte<-3>>(), "Spelled::SignedByte<-3>"},
        NameCase{"stated_unsigned_byte", name_of<S::UnsignedByte<97>>(),
                 "Spelled::UnsignedByte<97>"},
        NameCase{"bool", name_of<S::Value<true>>(), "Spelled::Value<true>"},
        NameCase{"several", name_of<S::Values<1, 2L, 3U, false>>(),
                 "Spelled::Values<1, 2, 3, false>"}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

// Characters go by their number, which both compilers' spellings give, whatever the escape.
INSTANTIATE_TEST_SUITE_P(
    Characters, NameSpelling,
    testing::Values(
        NameCase{"letter", name_of<S::Letter<'x'>>(), "Spelled::Letter<120>"},
        NameCase{"quote", name_of<S::Letter<'\''>>(), "Spelled::Letter<39>"},
        NameCase{"backslash", name_of<S::Letter<'\\'>>(), "Spelled::Letter<92>"},
        NameCase{"double_quote", name_of<S::Letter<'"'>>(), "Spelled::Letter<34>"},
        NameCase{"newline", name_of<S::Value<'\n'>>(), "Spelled::Value<10>"},
        NameCase{"tab", name_of<S::Value<'\t'>>(), "Spelled::Value<9>"},
        NameCase{"nul", name_of<S::Value<'\0'>>(), "Spelled::Value<0>"},
        NameCase{"delete", name_of<S::Value<'\x7f'>>(), "Spelled::Value<127>"},
        NameCase{"signed_byte_letter", name_of<S::Value<static_cast<signed char>('a')>>(),
                 "Spelled::Value<97>"},
        NameCase{"utf8", name_of<S::Value<u8'a'>>(), "Spelled::Value<97>"},
        NameCase{"utf16", name_of<S::Value<u'\u00e9'>>(), "Spelled::Value<233>"},
        NameCase{"utf32", name_of<S::Value<U'\U0001F600'>>(), "Spelled::Value<128512>"},
        NameCase{"wide", name_of<S::Value<L'a'>>(), "Spelled::Value<97>"},
        NameCase{"typed_char", name_of<S::Typed<char, 'a'>>(), "Spelled::Typed<char, 97>"}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

// The expected texts fix the spacing and the place of qualifiers: no space before `*`, `&` or a
// parameter list, a `const` on the pointee in front, and a qualifier on the pointer itself after
// its `*`. In `const Spelled::S* volatile` the pointer is volatile and the struct constant.
INSTANTIATE_TEST_SUITE_P(
    Types, NameSpelling,
    testing::Values(
        NameCase{"long", name_of<S::Of<long>>(), "Spelled::Of<long>"},
        NameCase{"unsigned_long", name_of<S::Of<unsigned long>>(), "Spelled::Of<unsigned long>"},
        NameCase{"long_long", name_of<S::Of<long long>>(), "Spelled::Of<long long>"},
        NameCase{"unsigned_long_long", name_of<S::Of<unsigned long long>>(),
                 "Spelled::Of<unsigned long long>"},
        NameCase{"short", name_of<S::Of<short>>(), "Spelled::Of<short>"},
        NameCase{"unsigned_short", name_of<S::Of<unsigned short>>(), "Spelled::Of<unsigned short>"},
        NameCase{"array", name_of<S::Of<S::S[2][3]>>(), "Spelled::Of<Spelled::S[2][3]>"},
        NameCase{"unbounded_array", name_of<S::Of<int[]>>(), "Spelled::Of<int[]>"},
        NameCase{"function", name_of<S::Of<void(int, long)>>(), "Spelled::Of<void(int, long)>"},
        NameCase{"noexcept_function", name_of<S::Of<void() noexcept>>(),
                 "Spelled::Of<void() noexcept>"},
        NameCase{"function_pointer", name_of<S::Of<void (*)(Hidden)>>(),
                 "Spelled::Of<void(*)((anonymous namespace)::Hidden)>"},
        NameCase{"array_reference", name_of<S::Of<int (&)[2]>>(), "Spelled::Of<int(&)[2]>"},
        NameCase{"member_function", name_of<S::Of<void (S::S::*)()>>(),
                 "Spelled::Of<void(Spelled::S::*)()>"},
        NameCase{"constant_pointer", name_of<S::Of<int** const*>>(), "Spelled::Of<int** const*>"},
        NameCase{"volatile_pointer", name_of<S::Of<const S::S* volatile>>(),
                 "Spelled::Of<const Spelled::S* volatile>"}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

// Addresses keep the qualified name of what they point to, whereas class values shrink to their
// braced members. The last row wraps such a value in a second template, so the rule must also hold
// below the outermost argument list.
INSTANTIATE_TEST_SUITE_P(
    OtherValues, NameSpelling,
    testing::Values(
        NameCase{"address", name_of<S::Value<&S::counter>>(), "Spelled::Value<&Spelled::counter>"},
        NameCase{"member_address", name_of<S::Value<&S::S::member>>(),
                 "Spelled::Value<&Spelled::S::member>"},
        NameCase{"null_pointer", name_of<S::Value<nullptr>>(), "Spelled::Value<nullptr>"},
        NameCase{"class_value", name_of<S::Value<S::Point{1, -2}>>(), "Spelled::Value<{1, -2}>"},
        NameCase{"nested_class_value", name_of<S::Value<S::Segment{{1, 2}, 3}>>(),
                 "Spelled::Value<{{1, 2}, 3}>"},
        NameCase{"class_template_value", name_of<S::Value<S::Boxed<4>{5}>>(),
                 "Spelled::Value<{5}>"},
        NameCase{"class_value_in_anonymous_namespace", name_of<S::Of<S::Value<Hidden{7}>>>(),
                 "Spelled::Of<Spelled::Value<{7}>>"}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });
