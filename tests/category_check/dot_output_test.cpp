// SPDX-License-Identifier: MIT
// The graph's comment on a failed law, for names that the file reader refuses but write_dot is
// given all the same: a line break or another control character in a name must not end the `//`
// line that quotes it, nor leave the rest of the name to be read as graph. The sentence quotes
// such a name and writes its control characters as \u00XX already (category/detail/
// sentence_parts.hpp); the graph's own guard stays for whatever else a comment may hold.
#include "category/category_table.hpp"
#include "category/category_verdict.hpp"
#include "category_check/check_output.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

namespace {

using namespace CategoryCheck;

struct Case {
    std::string_view title;
    std::string_view f;       // A -> B
    std::string_view g;       // B -> B, whose composite with f is not given
    std::string_view comment; // the line that names the failure, as the graph holds it
};
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.title;
}

// Objects A and B with their identities, f: A -> B and g: B -> B, and no composite of f and g.
CategoryFile category_with(std::string_view f, std::string_view g)
{
    Tarvelic::CategoryBuilder builder(2);
    CategoryFile file;
    for (const std::string_view x : {"A", "B"})
        file.object_names.push_back(x);
    for (const std::string_view name : {std::string_view("1A"), std::string_view("1B"), f, g})
        file.morphism_names.push_back(name);
    builder.add_morphism(0, 0);
    builder.add_morphism(1, 1);
    builder.add_morphism(0, 1);
    builder.add_morphism(1, 1);
    builder.set_identity(0, 0);
    builder.set_identity(1, 1);
    builder.add_composite(3, 3, 3);
    builder.complete_identity_composites();
    file.table = std::move(builder).finish();
    return file;
}

class DotCommentTest : public testing::TestWithParam<Case> {};

TEST_P(DotCommentTest, NamesStayInTheirLine)
{
    const Case& c = GetParam();
    const CategoryFile file = category_with(c.f, c.g);
    const Tarvelic::CategoryVerdict verdict = Tarvelic::check_category(file.table);
    ASSERT_EQ(verdict.laws[2], Tarvelic::LawVerdict::fails);
    std::ostringstream out;
    write_dot(out, file, verdict);
    const std::string graph = out.str();
    const std::string expected =
        "\n    // closed under composition: fails: " + std::string(c.comment) + "\n    // In red, ";
    EXPECT_NE(graph.find(expected), std::string::npos) << graph;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Names, DotCommentTest, testing::Values(
    Case{"Plain", "f", "g",
         "f then g is not given, though f runs from A to B and g from B to B"},
    Case{"LineBreak", "f\n} x", "g",
         R"("f\u000a} x" then g is not given, though "f\u000a} x" runs from A to B and g from B to B)"},
    Case{"CarriageReturnAndTab", "f\r\n\tx", "g",
         R"("f\u000d\u000a\u0009x" then g is not given, though "f\u000d\u000a\u0009x" runs from A to B and g from B to B)"},
    Case{"CommentMarks", "f */ x", "g // /* \x7f",
         R"("f */ x" then "g // /* \u007f" is not given, though "f */ x" runs from A to B and "g // /* \u007f" from B to B)"},
    Case{"Unicode", "f\xe2\x80\xa8x", "g",
         "f\xe2\x80\xa8x then g is not given, though f\xe2\x80\xa8x runs from A to B and g from B to B"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.title); });
// clang-format on

} // namespace
