// SPDX-License-Identifier: MIT
#include "reporting/detail/date_format.hpp"
#include "reporting/latex_report.hpp"
#include "tests/unit/document_text.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <ios>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Tarvelic::Reporting;
using namespace Tarvelic::Reporting::Testing;

// The preamble, as the golden document pins it: everything before the running head.
std::string golden_preamble()
{
    // The path is read whole through stream buffer iterators, which keep white space and line ends
    // as they stand. A file that can't be opened gives an empty string, and the search below then
    // reports it.
    std::ifstream golden(QUANTUM_REPORT_GOLDEN);
    const std::string document{std::istreambuf_iterator<char>(golden),
                               std::istreambuf_iterator<char>()};
    const std::size_t head = document.find("\\pagestyle{fancy}");
    // An ASSERT can't be used here, because it returns without a value and this function returns a
    // string. After a miss the test goes on with `head` at npos, so substr hands back the whole
    // document and the caller's comparison fails as well.
    EXPECT_NE(head, std::string::npos) << "no running head in " << QUANTUM_REPORT_GOLDEN;
    return document.substr(0, head);
}

// An empty scenario shows the whole frame: every fixed piece, no optional one.
TEST(Document, EmptyScenarioWritesTheBareFrame)
{
    // Only the text from the running head on is spelled out; a change to the preamble is made in
    // the golden document alone. Empty fields still leave their line ends behind, hence the blank
    // lines in the abstract and the theorem boxes. Both verdicts read false because both lists of
    // checks are empty.
    const std::string expected =
        golden_preamble() +
        "\\pagestyle{fancy}\\fancyhf{}\\fancyhead[R]{\\small }\\cfoot{\\small\\thepage}\n"
        "\\renewcommand{\\headrulewidth}{0.4pt}\n"
        "\\title{}\\author{}\\date{DATE}\n"
        "\\begin{document}\n"
        "\\maketitle\n"
        "\\begin{abstract}\n"
        "\n"
        "\\end{abstract}\n"
        "\\tableofcontents\\newpage\n"
        "\\section{Introduction and proposition}\n"
        "\n"
        "\n"
        "\\textbf{Proposition.} \n"
        "\\section{Definitions}\n"
        "\\begin{theorem}{Category}{category}\n"
        "\n"
        "\\end{theorem}\n"
        "\\section{Category definition}\n"
        "\\subsection{Sets, objects, and morphisms}\n"
        "\\clearpage\n"
        "\\section{Proof and verification}\n"
        "\\subsection{Category verifications}\n"
        "The following checks establish the category laws before any CCC properties are "
        "considered.\n"
        "\\subsection{CCC verification}\n"
        "\\begin{theorem}{Cartesian closed category}{ccc-definition}\n"
        "\n"
        "\\end{theorem}\n"
        "\\subsection{CCC verifications}\n"
        "The following checks are independent of the category verification above. They test the "
        "additional CCC universal properties.\n"
        "\\section{Conclusion}\n"
        "The category proposition is \\textbf{false}. The CCC proposition is \\textbf{false}.\n"
        "\\begin{thebibliography}{9}\n"
        "\\end{thebibliography}\n"
        "\\end{document}\n";
    // The expected text holds the placeholder DATE, so the rendered date has to be replaced before
    // the two can be equal.
    EXPECT_EQ(undated(render(ScenarioDescription{})), expected);
}

TEST(Document, FrontMatterFieldsAreWrittenUnchanged)
{
    // These fields are LaTeX already and bypass the escapers. Most values hold a character the
    // text escaper would change: "T_1 & $x$" would become "T\_1 \& \$x\$" if the title were sent
    // through it.
    ScenarioDescription scenario{};
    scenario.title = "T_1 & $x$";
    scenario.author = "Ébrin Tasko";
    scenario.abstract = "Abs_tract";
    scenario.introduction = "Intro #1";
    scenario.proposition = "Prop.";
    scenario.category_definition = "$f:A\\to B$";
    scenario.functor_definition = "$F(f)$";
    const std::string doc = undated(render(scenario));

    // The title is written twice, in the running head and in \title, so both places are checked.
    EXPECT_NE(doc.find("\\fancyhead[R]{\\small T_1 & $x$}\\cfoot"), std::string::npos);
    EXPECT_NE(doc.find("\\title{T_1 & $x$}\\author{Ébrin Tasko}\\date{DATE}\n"), std::string::npos);
    EXPECT_NE(doc.find("\\begin{abstract}\nAbs_tract\n\\end{abstract}\n"), std::string::npos);
    // The leading brace closes the section heading, which pins the introduction directly beneath
    // it, with one blank line before the proposition.
    EXPECT_NE(doc.find("}\nIntro #1\n\n\\textbf{Proposition.} Prop.\n\\section{Definitions}\n"),
              std::string::npos);
    EXPECT_EQ(between(doc, "\\section{Definitions}\n", "\\section{Category definition}"),
              "\\begin{theorem}{Category}{category}\n$f:A\\to B$\n\\end{theorem}\n"
              "\\begin{theorem}{Functor}{functor}\n$F(f)$\n\\end{theorem}\n");
}

// Each definition box on its own: only the Functor box is left out when its body is empty.
struct DefinitionCase {
    // Becomes the last part of the test's name, so it must be unique within the suite and hold
    // only letters, digits and underscores.
    const char* name;
    std::string_view category;
    std::string_view functor;
    std::string_view ccc;
    // The two expected texts own their characters because they are joined from the box constants
    // below, while the views above only point at string literals.
    std::string definitions;
    std::string ccc_box;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the type. Without it a failure would show the parameter as raw bytes.
void PrintTo(const DefinitionCase& c, std::ostream* os)
{
    *os << c.name;
}

const std::string category_box = "\\begin{theorem}{Category}{category}\nC.\n\\end{theorem}\n";
// An empty body leaves its own line blank inside the box; the box itself stays.
const std::string empty_category_box = "\\begin{theorem}{Category}{category}\n\n\\end{theorem}\n";
const std::string functor_box = "\\begin{theorem}{Functor}{functor}\nF.\n\\end{theorem}\n";
const std::string ccc_box =
    "\\begin{theorem}{Cartesian closed category}{ccc-definition}\nX.\n\\end{theorem}\n";
const std::string empty_ccc_box =
    "\\begin{theorem}{Cartesian closed category}{ccc-definition}\n\n\\end{theorem}\n";

class DefinitionBoxes : public testing::TestWithParam<DefinitionCase> {};

// The Category and Functor boxes stand under Definitions, the cartesian closed one much later
// under CCC verification, so the two places are cut out and compared separately. A box that is
// missing, repeated or out of order within its section changes the slice.
TEST_P(DefinitionBoxes, FollowTheirOwnBodies)
{
    const DefinitionCase& c = GetParam();
    ScenarioDescription scenario{};
    scenario.category_definition = c.category;
    scenario.functor_definition = c.functor;
    scenario.ccc_definition = c.ccc;
    const std::string doc = render(scenario);
    EXPECT_EQ(between(doc, "\\section{Definitions}\n", "\\section{Category definition}"),
              c.definitions);
    // The closing brace in the first marker matters: it tells this heading from "CCC
    // verifications", which ends the slice.
    EXPECT_EQ(between(doc, "\\subsection{CCC verification}\n", "\\subsection{CCC verifications}"),
              c.ccc_box);
}

// The first case sets all three bodies, and each later one empties a single body, so a box that
// depended on a neighbour's body would show. With "functor_empty", for example, the definitions
// shrink to the Category box while the cartesian closed box stays the same.
INSTANTIATE_TEST_SUITE_P(
    EachEmptyAlone, DefinitionBoxes,
    testing::Values(
        DefinitionCase{"none_empty", "C.", "F.", "X.", category_box + functor_box, ccc_box},
        DefinitionCase{"category_empty", "", "F.", "X.", empty_category_box + functor_box, ccc_box},
        DefinitionCase{"functor_empty", "C.", "", "X.", category_box, ccc_box},
        DefinitionCase{"ccc_empty", "C.", "F.", "", category_box + functor_box, empty_ccc_box}),
    [](const testing::TestParamInfo<DefinitionCase>& info) { return info.param.name; });

// The clock is read before and after, so that a run across midnight still finds its date.
TEST(Document, DateIsTheCurrentDate)
{
    const std::string before = current_date();
    const std::string doc = render(ScenarioDescription{});
    const std::string after = current_date();
    // regex_match has to cover the whole string, so anything before the year or after the last
    // full stop fails. The shape is four digits, two and two, each group followed by a full stop.
    EXPECT_TRUE(std::regex_match(before, std::regex(R"(\d{4}\. \d{2}\. \d{2}\.)"))) << before;
    EXPECT_TRUE(doc.find("\\date{" + before + "}\n") != std::string::npos ||
                doc.find("\\date{" + after + "}\n") != std::string::npos);
}

// Days and months below ten, and days that could pass for a month, on fixed dates.
struct DateCase {
    // Calendar values as people write them: the full year, and months counted from 1.
    int year;
    int month;
    int day;
    std::string_view expected;
};

void PrintTo(const DateCase& c, std::ostream* os)
{
    *os << c.expected;
}

class DateFormat : public testing::TestWithParam<DateCase> {};

TEST_P(DateFormat, IsYearMonthDayWithLeadingZeros)
{
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so January 5, 2026 is stored as year 126,
    // month 0, day 5. The day of the month needs no shift. The remaining fields stay zero, so the
    // expected text can rest on these three alone.
    local.tm_year = GetParam().year - 1900;
    local.tm_mon = GetParam().month - 1;
    local.tm_mday = GetParam().day;
    EXPECT_EQ(format_date(local), GetParam().expected);
}

// The 5th of January needs a leading zero in both groups. For November 12 a swapped month and day
// would still look like a valid date, and only the exact comparison tells "11. 12." from "12.
// 11.".
INSTANTIATE_TEST_SUITE_P(FixedDays, DateFormat,
                         testing::Values(DateCase{2026, 1, 5, "2026. 01. 05."},
                                         DateCase{2026, 11, 12, "2026. 11. 12."},
                                         DateCase{2027, 3, 31, "2027. 03. 31."},
                                         DateCase{1999, 12, 1, "1999. 12. 01."}));

TEST(Document, EachCallWritesAWholeDocument)
{
    std::ostringstream out;
    print_latex(out, ScenarioDescription{});
    // Taken before the second call, because str() returns all that the stream has gathered so far.
    // If the first call left state behind that altered the next, the second half would differ from
    // this copy.
    const std::string once = out.str();
    print_latex(out, ScenarioDescription{});
    // Both sides are stripped of their dates, since the two calls may fall on either side of
    // midnight; undated replaces each date it finds, not just the first.
    EXPECT_EQ(undated(out.str()), undated(once + once));
}

TEST(Document, SetsAreListedInOrder)
{
    // The values hold LaTeX such as "a$_0$", which must come out unescaped. The full stops after
    // the objects and the morphisms are added by the writer, while the one ending "First." belongs
    // to the data. Two sets show that they share one description list.
    const SetDescription sets[] = {{"A", "a$_0$", "f: a$\\to$a", "First."},
                                   {"B", "b", "g", "Two."}};
    ScenarioDescription scenario{};
    scenario.sets = sets;
    EXPECT_EQ(
        between(render(scenario), "\\subsection{Sets, objects, and morphisms}\n", "\\clearpage"),
        "\\begin{description}\n"
        "\\item[A] \\textbf{Objects:} a$_0$.\\newline\n"
        "\\textbf{Morphisms:} f: a$\\to$a. First.\n"
        "\\item[B] \\textbf{Objects:} b.\\newline\n"
        "\\textbf{Morphisms:} g. Two.\n"
        "\\end{description}\n");
}

// The two styles of entry, each with a code check and a formula or sentence check.
struct EntryCase {
    const char* name;
    ProofDescription proof;
    // Chooses the list the check goes into, and with it the style: a category entry ends with a
    // blank line, a CCC entry does not.
    bool ccc;
    std::string expected;
};

void PrintTo(const EntryCase& c, std::ostream* os)
{
    *os << c.name;
}

// The step is marked as failed, so checks that are themselves verified can show that their heading
// doesn't follow the steps. It sits at namespace scope so that it outlives the parameters that
// refer to it.
constexpr TraceDescription one_step[] = {
    {"Ns::Op", "(F = A, G = B)", "out_t", "\"Op<F,G> = Id<A>\"", false},
};

// How `one_step` is listed, the same under either style of check.
const std::string one_step_list =
    "\\begin{description}\n"
    "\\item[Failed] \\texttt{Ns:\\allowbreak{}:\\allowbreak{}Op} \\textbf{inputs:} "
    "\\texttt{(F =\\allowbreak{} A,\\allowbreak{} G =\\allowbreak{} B)} "
    "\\textbf{output:} \\texttt{out\\_t}\\\\\n"
    "\\textbf{condition:} \\texttt{\"Op\\allowbreak{}<\\allowbreak{}F,\\allowbreak{}"
    "G\\allowbreak{}>\\allowbreak{} =\\allowbreak{} Id\\allowbreak{}<\\allowbreak{}A"
    "\\allowbreak{}>\\allowbreak{}\"}\n"
    "\\end{description}\n";

class Entry : public testing::TestWithParam<EntryCase> {};

TEST_P(Entry, IsWrittenInItsStyle)
{
    const EntryCase& c = GetParam();
    ScenarioDescription scenario{};
    // A pointer and a count: both lists point at the same check, and a count of zero leaves one of
    // them empty. The check is therefore written once, in the style under test.
    scenario.proofs = {&c.proof, c.ccc ? 0u : 1u};
    scenario.ccc_proofs = {&c.proof, c.ccc ? 1u : 0u};
    const std::string doc = render(scenario);
    // Each slice starts after the last words of the sentence that introduces its list and runs up
    // to the next heading, so it holds the entry with its trailing line ends and nothing else.
    const std::string entry = c.ccc
                                  ? between(doc, "universal properties.\n", "\\section{Conclusion}")
                                  : between(doc, "considered.\n", "\\subsection{CCC verification}");
    EXPECT_EQ(entry, c.expected);
}

// The last flag of a check marks code, and sets both the statement and its substitutions in
// \texttt with break points. Without it the substitutions are a formula, and the statement is a
// formula in the category list but running text in the CCC list. So "x_1" becomes "$x\_1$" in the
// first, and "A sentence_1" becomes "A sentence\_1" in the second. The explanation is copied as it
// is, as "\emph{here}" shows.
INSTANTIATE_TEST_SUITE_P(
    BothStyles, Entry,
    testing::Values(
        EntryCase{"category_formula",
                  {"M(id_A)=x^2", "S::valid", "Holds \\emph{here}.", true, {}, false},
                  false,
                  "\\paragraph{Verified.} $M(id\\_A)=x\\mbox{\\textasciicircum}2$\\\\\n"
                  "\\emph{Template substitutions:} $S::valid$\\\\\n"
                  "Holds \\emph{here}.\n"
                  "\n"},
        EntryCase{
            "category_code_failed",
            {"T<A, B>", "T<A, B>::v", "Fails.", false, {}, true},
            false,
            "\\paragraph{Failed.} \\texttt{T\\allowbreak{}<\\allowbreak{}A,\\allowbreak{} "
            "B\\allowbreak{}>\\allowbreak{}}\\\\\n"
            "\\emph{Template substitutions:} \\texttt{T\\allowbreak{}<\\allowbreak{}A,"
            "\\allowbreak{} B\\allowbreak{}>\\allowbreak{}:\\allowbreak{}:\\allowbreak{}v}\\\\\n"
            "Fails.\n"
            "\n"},
        EntryCase{"category_code_with_failed_step",
                  {"a_b", "c", "E.", true, one_step, true},
                  false,
                  "\\paragraph{Verified.} \\texttt{a\\_b}\\\\\n"
                  "\\emph{Template substitutions:} \\texttt{c}\\\\\n"
                  "E.\n" +
                      one_step_list + "\n"},
        EntryCase{"ccc_sentence",
                  {"Products_exist & more", "W::curry_uncurry", "Ok.", true, {}, false},
                  true,
                  "\\paragraph{Verified.} Products\\_exist \\& more\\\\\n"
                  "\\emph{Template substitutions:} $W::curry\\_uncurry$\\\\\n"
                  "Ok.\n"},
        EntryCase{"category_formula_failed_with_trace",
                  {"x_1", "S::v", "E.", false, one_step, false},
                  false,
                  "\\paragraph{Failed.} $x\\_1$\\\\\n"
                  "\\emph{Template substitutions:} $S::v$\\\\\n"
                  "E.\n" +
                      one_step_list + "\n"},
        EntryCase{"ccc_sentence_with_trace",
                  {"A sentence_1", "W::t", "E.", true, one_step, false},
                  true,
                  "\\paragraph{Verified.} A sentence\\_1\\\\\n"
                  "\\emph{Template substitutions:} $W::t$\\\\\n"
                  "E.\n" +
                      one_step_list},
        EntryCase{"ccc_code_failed_with_trace",
                  {"a_b", "c", "E.", false, one_step, true},
                  true,
                  "\\paragraph{Failed.} \\texttt{a\\_b}\\\\\n"
                  "\\emph{Template substitutions:} \\texttt{c}\\\\\n"
                  "E.\n" +
                      one_step_list}),
    [](const testing::TestParamInfo<EntryCase>& info) { return info.param.name; });

TEST(Document, TraceStepsShowTheirOwnVerdicts)
{
    // The check itself is marked as failed while its first and last steps are verified, so neither
    // verdict can be taken from the other. The middle step differs from its neighbours, which
    // would expose a verdict carried over from the step before.
    const TraceDescription steps[] = {
        {"a", "", "", "", true}, {"b", "", "", "", false}, {"c", "", "", "", true}};
    const ProofDescription proof{"s", "t", "x", false, steps, true};
    ScenarioDescription scenario{};
    scenario.proofs = {&proof, 1};
    const std::string doc = render(scenario);
    EXPECT_NE(doc.find("\\paragraph{Failed.}"), std::string::npos);
    // The text runs from the first step into the second, which pins their order and that nothing
    // comes between them. Empty fields still get their labels and an empty \texttt{}.
    EXPECT_NE(doc.find("\\item[Verified] \\texttt{a} \\textbf{inputs:} \\texttt{} "
                       "\\textbf{output:} \\texttt{}\\\\\n\\textbf{condition:} \\texttt{}\n"
                       "\\item[Failed] \\texttt{b}"),
              std::string::npos);
    EXPECT_NE(doc.find("\\item[Verified] \\texttt{c}"), std::string::npos);
}

// The aggregate verdicts count the checks' own flags only, a failed check counts wherever it stands
// in its list, and an empty list proves nothing.
struct VerdictCase {
    const char* name;
    // One entry for each check in the list, in order; an empty vector means a list with no checks.
    std::vector<bool> category;
    std::vector<bool> ccc;
    // Gives each check in both lists a failed step, whatever the check's own flag says.
    bool failed_step;
    std::string_view expected;
};

void PrintTo(const VerdictCase& c, std::ostream* os)
{
    *os << c.name;
}

class Verdicts : public testing::TestWithParam<VerdictCase> {};

TEST_P(Verdicts, FollowTheChecks)
{
    const VerdictCase& c = GetParam();
    // Declared outside the lambda because the checks it builds refer to this array after the
    // lambda has returned.
    const TraceDescription failed_step[] = {{"s", "", "", "", false}};
    auto checks = [&](const std::vector<bool>& flags) {
        std::vector<ProofDescription> list;
        for (bool verified : flags) {
            list.push_back({"s", "t", "e", verified, {}, true});
            if (c.failed_step) {
                list.back().trace = failed_step;
            }
        }
        return list;
    };
    // Both lists are kept in named variables, so that they are still alive when render reads them
    // through the scenario.
    const auto category = checks(c.category);
    const auto ccc = checks(c.ccc);
    ScenarioDescription scenario{};
    scenario.proofs = category;
    scenario.ccc_proofs = ccc;
    // Both sentences are compared together, so a failure in one list that leaked into the other's
    // verdict would show.
    EXPECT_EQ(between(render(scenario), "\\section{Conclusion}\n", "\\begin{thebibliography}"),
              c.expected);
}

// The position of the failed check matters. A writer that kept only the last flag would call
// {false, true, true} true, one that looked only at the first would pass {true, true, false}, and
// one that looked at both ends would miss {true, false, true}. The empty lists need cases of their
// own, because a plain "all of them hold" is true for no checks at all.
INSTANTIATE_TEST_SUITE_P(
    AllCases, Verdicts,
    testing::Values(
        VerdictCase{"all_verified",
                    {true, true},
                    {true},
                    false,
                    "The category proposition is \\textbf{true}. The CCC proposition is "
                    "\\textbf{true}.\n"},
        VerdictCase{"failed_steps_do_not_count",
                    {true},
                    {true},
                    true,
                    "The category proposition is \\textbf{true}. The CCC proposition is "
                    "\\textbf{true}.\n"},
        VerdictCase{"first_category_check_failed",
                    {false, true, true},
                    {true},
                    false,
                    "The category proposition is \\textbf{false}. The CCC proposition is "
                    "\\textbf{true}.\n"},
        VerdictCase{"middle_category_check_failed",
                    {true, false, true},
                    {true},
                    false,
                    "The category proposition is \\textbf{false}. The CCC proposition is "
                    "\\textbf{true}.\n"},
        VerdictCase{"last_category_check_failed",
                    {true, true, false},
                    {true},
                    false,
                    "The category proposition is \\textbf{false}. The CCC proposition is "
                    "\\textbf{true}.\n"},
        VerdictCase{"first_ccc_check_failed",
                    {true},
                    {false, true},
                    false,
                    "The category proposition is \\textbf{true}. The CCC proposition is "
                    "\\textbf{false}.\n"},
        VerdictCase{"middle_ccc_check_failed",
                    {true},
                    {true, false, true},
                    false,
                    "The category proposition is \\textbf{true}. The CCC proposition is "
                    "\\textbf{false}.\n"},
        VerdictCase{"last_ccc_check_failed",
                    {true},
                    {true, true, false},
                    false,
                    "The category proposition is \\textbf{true}. The CCC proposition is "
                    "\\textbf{false}.\n"},
        VerdictCase{"no_category_checks",
                    {},
                    {true},
                    false,
                    "The category proposition is \\textbf{false}. The CCC proposition is "
                    "\\textbf{true}.\n"},
        VerdictCase{"no_ccc_checks",
                    {true},
                    {},
                    false,
                    "The category proposition is \\textbf{true}. The CCC proposition is "
                    "\\textbf{false}.\n"}),
    [](const testing::TestParamInfo<VerdictCase>& info) { return info.param.name; });

TEST(Document, BibliographyEscapesTitlesOnly)
{
    const BibitemDescription entries[] = {
        {"key_1", "Motivation: Velnor_Logic.", "https://x.example.org/a_b%20c.pdf"},
        {"k2", "No address.", ""},
    };
    ScenarioDescription scenario{};
    scenario.bibliography = entries;
    EXPECT_EQ(between(render(scenario), "\\begin{thebibliography}{9}\n", "\\end{thebibliography}"),
              "\\bibitem{key_1} Motivation:\\allowbreak{} Velnor\\_Logic. "
              "\\url{https://x.example.org/a_b%20c.pdf}\n"
              "\\bibitem{k2} No address.\n");
}

// Flushing is the caller's business: a writer that flushed would cost a system call per
// document at least, and would hand a pipe its report in pieces the caller did not ask for.
TEST(Document, WriterNeverFlushesTheStream)
{
    struct CountingSink : std::streambuf {
        // Raised by sync, which is where flush() and std::endl end up.
        int syncs = 0;
        // The comma expression counts the call and then returns 0, which tells the stream that the
        // flush succeeded.
        int sync() override { return ++syncs, 0; }
        // The sink sets up no put area, so the characters written arrive here and are dropped.
        // Returning the character reports success; returning end-of-file would put the stream in a
        // failed state.
        int_type overflow(int_type c) override { return c; }
    } sink;
    std::ostream os(&sink);
    // The scenario has a trace, a check in both lists and a bibliography entry with an address, so
    // the optional parts of the writer run too and a flush in one of them would be counted.
    const TraceDescription step[] = {{"a::b", "", "", "", true}};
    const ProofDescription proof{"s_1", "t", "x", true, step, true};
    const BibitemDescription entry{"k", "T.", "https://x.example.org"};
    ScenarioDescription scenario{};
    scenario.proofs = {&proof, 1};
    scenario.ccc_proofs = {&proof, 1};
    scenario.bibliography = {&entry, 1};
    print_latex(os, scenario);
    write_latex_text(os, "a_b");
    write_latex_math(os, "a_b");
    EXPECT_EQ(sink.syncs, 0);
    // A stream that had failed early would also show no flushes, so this makes sure that the
    // output was accepted.
    EXPECT_TRUE(os.good());
}

// The writer goes straight to the stream's buffer; a stream without one gets nothing, and no crash,
// and keeps the state it was made with: bad, and neither failed nor at its end.
TEST(Document, StreamWithoutABufferIsLeftAlone)
{
    // Constructing a stream on a null buffer sets badbit, which is the state the last line expects
    // to find again.
    std::ostream nowhere(nullptr);
    const TraceDescription step[] = {{"a::b", "", "", "", true}};
    const ProofDescription proof{"s_1", "t", "x", true, step, true};
    ScenarioDescription scenario{};
    scenario.proofs = {&proof, 1};
    print_latex(nowhere, scenario);
    write_latex_text(nowhere, "a_b");
    write_latex_math(nowhere, "a_b");
    // The whole state is compared, not just bad(), so a failbit or eofbit added by one of the
    // three calls would fail the test.
    EXPECT_EQ(nowhere.rdstate(), std::ios_base::badbit);
}

} // namespace
