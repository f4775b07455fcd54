// A stream whose buffer takes fewer bytes than the writer hands it is marked bad, however the
// writer got there, and the writer still goes on to the end of its text.

#include "reporting/latex_report.hpp"
#include "tests/document_text.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <ios>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

using namespace Tarvelic::Reporting;
using namespace Tarvelic::Reporting::Testing;

// Holds at most `capacity` bytes and refuses the rest, as a full device does.
struct FixedSink : std::streambuf {
    std::vector<char> area;

    explicit FixedSink(std::size_t capacity) : area(capacity)
    {
        // The pointers need area to exist, so they are set in the body. Neither xsputn nor
        // overflow is overridden, so the base class copies what fits and then reports a short
        // count; a capacity of 0 refuses the first byte.
        setp(area.data(), area.data() + area.size());
    }
    std::string held() const { return {pbase(), pptr()}; }
};

// Refuses the `refused`-th write only, then takes everything again.
struct HiccupSink : std::streambuf {
    std::size_t refused;
    std::size_t calls = 0;
    std::string held;

    explicit HiccupSink(std::size_t n) : refused(n) {}

    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        // Counting starts at 1. Returning 0 of n bytes is what makes the write short, and the
        // refused piece is dropped whole.
        if (++calls == refused) {
            return 0;
        }
        held.append(s, static_cast<std::size_t>(n));
        return n;
    }
    // No put area is set, so single characters come here. They are accepted, but neither counted
    // in calls nor added to held.
    int_type overflow(int_type c) override { return c; }
};

constexpr TraceDescription step[] = {{"Quantum::Zero", "(F = A)", "out", "\"a<b>\"", true}};
constexpr ProofDescription checks[] = {{"M(id_A)", "S::valid", "Holds.", true, step, true}};

ScenarioDescription small_scenario()
{
    ScenarioDescription scenario{};
    scenario.title = "Short writes";
    scenario.proofs = checks;
    return scenario;
}

const std::string whole = render(small_scenario());

// Where the escaped trace name stands in the whole document: a sink that fills up here fills up
// inside one escape's replacement.
std::size_t inside_an_escape()
{
    // The room ends after \allow, so the sink takes the colon and six bytes of \allowbreak{} and
    // must refuse the rest.
    return whole.find("Quantum:\\allowbreak{}") + std::string_view("Quantum:\\allow").size();
}

struct SinkCase {
    const char* name;
    std::function<void(std::ostream&)> write;
    std::size_t capacity;
};

void PrintTo(const SinkCase& c, std::ostream* os)
{
    *os << c.name << " into " << c.capacity << " bytes";
}

class FullSink : public testing::TestWithParam<SinkCase> {};

TEST_P(FullSink, LeavesTheStreamBad)
{
    FixedSink sink(GetParam().capacity);
    std::ostream os(&sink);
    GetParam().write(os);
    EXPECT_FALSE(os.good());
    EXPECT_TRUE(os.bad());
    // The part of a piece that still fits must be delivered, up to the last byte. This needs each
    // capacity to be below the length of its text.
    EXPECT_EQ(sink.held().size(), GetParam().capacity);
}

void print_small(std::ostream& os)
{
    print_latex(os, small_scenario());
}
void text_escape(std::ostream& os)
{
    write_latex_text(os, "a_b::c");
}
void math_escape(std::ostream& os)
{
    write_latex_math(os, "x^2_i");
}

// In a_b::c the underscore takes 2 bytes and each colon 14 with its \allowbreak{}, so 1 + 2 + 1 +
// 28 = 32 leaves no room for just the c.
INSTANTIATE_TEST_SUITE_P(
    FixedSizes, FullSink,
    testing::Values(SinkCase{"document_full_from_the_start", print_small, 0},
                    SinkCase{"document_full_after_a_few_bytes", print_small, 7},
                    SinkCase{"document_full_inside_an_escape", print_small, inside_an_escape()},
                    SinkCase{"document_one_byte_short", print_small, whole.size() - 1},
                    SinkCase{"text_full_from_the_start", text_escape, 0},
                    SinkCase{"text_full_inside_a_plain_run", text_escape, 1},
                    SinkCase{"text_full_inside_an_escape", text_escape, 2},
                    SinkCase{"text_full_before_the_last_run", text_escape, 32},
                    SinkCase{"math_full_from_the_start", math_escape, 0},
                    SinkCase{"math_full_inside_an_escape", math_escape, 3}),
    [](const testing::TestParamInfo<SinkCase>& info) { return std::string(info.param.name); });

TEST(ShortWrite, RoomySinkStaysGoodAndHoldsTheWholeDocument)
{
    FixedSink sink(whole.size());
    std::ostream os(&sink);
    print_small(os);
    EXPECT_TRUE(os.good());
    EXPECT_EQ(undated(sink.held()), undated(whole));
}

TEST(ShortWrite, WriterGoesOnToTheEndAfterARefusedPiece)
{
    HiccupSink sink(3);
    std::ostream os(&sink);
    print_small(os);
    EXPECT_TRUE(os.bad());
    EXPECT_LT(sink.held.size(), whole.size());
    // An insertion into a stream already bad does nothing, so this ending arrives only if the
    // writer does not stop at the bad state after the third piece is refused.
    EXPECT_TRUE(sink.held.ends_with("\\end{document}\n"));
}

TEST(ShortWrite, ThrowsWhereTheStreamAsksForExceptions)
{
    for (void (*write)(std::ostream&) : {print_small, text_escape, math_escape}) {
        // One byte is less than any of the three texts needs, so each writer must fail. The
        // exception mask is set while the stream is still good; from then on setting badbit
        // throws.
        FixedSink sink(1);
        std::ostream os(&sink);
        os.exceptions(std::ios_base::badbit);
        EXPECT_THROW(write(os), std::ios_base::failure);
    }
}

} // namespace
