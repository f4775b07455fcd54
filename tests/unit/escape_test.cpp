// SPDX-License-Identifier: MIT
#include "reporting/latex_report.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

namespace {

using namespace std::string_view_literals;
using Tarvelic::Reporting::write_latex_math;
using Tarvelic::Reporting::write_latex_text;

struct EscapeCase {
    std::string_view input;
    std::string_view expected;
};

// Test names show the input as a C string literal would: printable ASCII as it is, every other
// byte as \xNN, so that a NUL or a stray byte of UTF-8 reaches the log as text.
void PrintTo(const EscapeCase& c, std::ostream* os)
{
    static constexpr char hex[] = "0123456789abcdef";
    *os << '"';
    for (const char ch : c.input) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte == '"' || byte == '\\') {
            *os << '\\' << ch;
        } else if (byte >= 0x20 && byte < 0x7f) {
            *os << ch;
        } else {
            *os << "\\x" << hex[byte >> 4] << hex[byte & 0xf];
        }
    }
    *os << '"';
}

template <void (*write)(std::ostream&, std::string_view)> std::string escape(std::string_view in)
{
    std::ostringstream out;
    write(out, in);
    return out.str();
}

class TextEscape : public testing::TestWithParam<EscapeCase> {};
class MathEscape : public testing::TestWithParam<EscapeCase> {};

TEST_P(TextEscape, WritesTheMappedForm)
{
    EXPECT_EQ(escape<write_latex_text>(GetParam().input), GetParam().expected);
}

TEST_P(MathEscape, WritesTheMappedForm)
{
    EXPECT_EQ(escape<write_latex_math>(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    EveryMappedByteAndTheRest, TextEscape,
    testing::Values(
        EscapeCase{"", ""}, EscapeCase{"#", "\\#"}, EscapeCase{"$", "\\$"}, EscapeCase{"%", "\\%"},
        EscapeCase{"&", "\\&"}, EscapeCase{",", ",\\allowbreak{}"},
        EscapeCase{":", ":\\allowbreak{}"}, EscapeCase{"<", "\\allowbreak{}<\\allowbreak{}"},
        EscapeCase{"=", "=\\allowbreak{}"}, EscapeCase{">", "\\allowbreak{}>\\allowbreak{}"},
        EscapeCase{"\\", "\\textbackslash{}"}, EscapeCase{"^", "\\textasciicircum{}"},
        EscapeCase{"_", "\\_"}, EscapeCase{"{", "\\{"}, EscapeCase{"}", "\\}"},
        EscapeCase{"~", "\\textasciitilde{}"},
        // Unmapped bytes, alone and between mapped ones.
        EscapeCase{"a", "a"}, EscapeCase{" ()\"'`|@!?.;-+*/[]09AZ", " ()\"'`|@!?.;-+*/[]09AZ"},
        EscapeCase{"a_b", "a\\_b"},
        // Each byte is mapped on its own: two colons, two break points.
        EscapeCase{"::", ":\\allowbreak{}:\\allowbreak{}"},
        EscapeCase{"Quantum::Zero", "Quantum:\\allowbreak{}:\\allowbreak{}Zero"},
        EscapeCase{"<F,G>", "\\allowbreak{}<\\allowbreak{}F,\\allowbreak{}G"
                            "\\allowbreak{}>\\allowbreak{}"},
        // UTF-8 and other high bytes pass through untouched, as do NULs.
        EscapeCase{"Ébrin é ü", "Ébrin é ü"}, EscapeCase{"\x80\xff", "\x80\xff"},
        EscapeCase{"a\0_"sv, "a\0\\_"sv}));

INSTANTIATE_TEST_SUITE_P(
    EveryMappedByteAndTheRest, MathEscape,
    testing::Values(EscapeCase{"", ""}, EscapeCase{"#", "\\#"}, EscapeCase{"%", "\\%"},
                    EscapeCase{"&", "\\&"}, EscapeCase{"_", "\\_"},
                    // A caret is a literal character here too; "\^{}" is refused in math mode.
                    EscapeCase{"^", "\\mbox{\\textasciicircum}"},
                    // Markup stays markup in math.
                    EscapeCase{"$\\{}~<>,:=", "$\\{}~<>,:="},
                    EscapeCase{"M(id_A)=id_{M(A)}", "M(id\\_A)=id\\_{M(A)}"},
                    EscapeCase{"__", "\\_\\_"}, EscapeCase{"x", "x"},
                    EscapeCase{"Ébrin é ü", "Ébrin é ü"}, EscapeCase{"\x80\xff", "\x80\xff"}));

TEST(Escape, AppendsToWhatTheStreamHolds)
{
    std::ostringstream out;
    out << "[";
    write_latex_text(out, "a_b");
    write_latex_math(out, "c_d");
    out << "]";
    EXPECT_EQ(out.str(), "[a\\_bc\\_d]");
}

TEST(Escape, TestNamesShowEveryByteAsText)
{
    EXPECT_EQ(testing::PrintToString(EscapeCase{"a\0\"\\\xc3\xa9\n"sv, ""}),
              "\"a\\x00\\\"\\\\\\xc3\\xa9\\x0a\"");
}

TEST(Escape, IgnoresFieldWidth)
{
    std::ostringstream out;
    out.width(20);
    write_latex_text(out, "ab");
    EXPECT_EQ(out.str(), "ab");
}

} // namespace
