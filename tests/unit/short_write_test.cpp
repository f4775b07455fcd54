// SPDX-License-Identifier: MIT
// The writer keeps the contract of unformatted output: a buffer that takes fewer bytes than it is
// handed, or throws, marks the stream bad, however the writer got there; the writer then stops,
// and a stream that is not good gets nothing at all.

#include "reporting/latex_report.hpp"
#include "tests/unit/document_text.hpp"

#include <gtest/gtest.h>

#include <cerrno>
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
        setp(area.data(), area.data() + area.size());
    }
    std::string held() const { return {pbase(), pptr()}; }
};

// Counts the calls into it and fails the `faulty`-th (0: none), by refusing its bytes with errno
// set as a full device sets it, or by throwing. It takes every other call in full, so that a
// writer that went on after the fault would still reach the end of its text.
struct FaultySink : std::streambuf {
    enum class Fault { refuse, throw_error };
    struct Error {};

    std::size_t faulty;
    Fault fault;
    std::size_t calls = 0;
    std::vector<std::string> pieces;

    explicit FaultySink(std::size_t n = 0, Fault f = Fault::refuse) : faulty(n), fault(f) {}

    std::string held() const
    {
        std::string all;
        for (const std::string& piece : pieces) {
            all += piece;
        }
        return all;
    }

    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        if (++calls == faulty) {
            if (fault == Fault::throw_error) {
                throw Error{};
            }
            errno = ENOSPC;
            return 0;
        }
        pieces.emplace_back(s, static_cast<std::size_t>(n));
        return n;
    }
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof())) {
            return traits_type::not_eof(c);
        }
        const char byte = traits_type::to_char_type(c);
        return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
    }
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

TEST(ShortWrite, ThrowsWhereTheStreamAsksForExceptions)
{
    for (void (*write)(std::ostream&) : {print_small, text_escape, math_escape}) {
        FixedSink sink(1);
        std::ostream os(&sink);
        os.exceptions(std::ios_base::badbit);
        EXPECT_THROW(write(os), std::ios_base::failure);
    }
}

// The pieces each writer hands its stream when nothing fails.
std::vector<std::string> pieces_of(void (*write)(std::ostream&))
{
    FaultySink sink;
    std::ostream os(&sink);
    write(os);
    return sink.pieces;
}

// What the buffer holds when the `n`-th call into it fails and is the last.
std::string pieces_before(const std::vector<std::string>& pieces, std::size_t n)
{
    std::string held;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        held += pieces[i];
    }
    return held;
}

// The first failure is the last call into the buffer: what it holds is the pieces before the
// refused one, errno is what the refusal left, and the stream is bad.
struct RefusalCase {
    const char* name;
    void (*write)(std::ostream&);
    std::size_t (*refused)(const std::vector<std::string>& pieces);
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class RefusedPiece : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedPiece, IsTheLastCallIntoTheBuffer)
{
    const std::vector<std::string> pieces = pieces_of(GetParam().write);
    const std::size_t refused = GetParam().refused(pieces);
    ASSERT_GE(refused, 1u);
    ASSERT_LE(refused, pieces.size());
    FaultySink sink(refused);
    std::ostream os(&sink);
    errno = 0;
    GetParam().write(os);
    EXPECT_EQ(errno, ENOSPC);
    EXPECT_TRUE(os.bad());
    EXPECT_EQ(sink.calls, refused);
    EXPECT_EQ(undated(sink.held()), undated(pieces_before(pieces, refused)));
}

std::size_t first(const std::vector<std::string>&)
{
    return 1;
}
std::size_t second(const std::vector<std::string>&)
{
    return 2;
}
std::size_t middle(const std::vector<std::string>& pieces)
{
    return pieces.size() / 2;
}
std::size_t last(const std::vector<std::string>& pieces)
{
    return pieces.size();
}

INSTANTIATE_TEST_SUITE_P(Positions, RefusedPiece,
                         testing::Values(RefusalCase{"document_first_piece", print_small, first},
                                         RefusalCase{"document_second_piece", print_small, second},
                                         RefusalCase{"document_middle_piece", print_small, middle},
                                         RefusalCase{"document_last_piece", print_small, last},
                                         RefusalCase{"text_first_piece", text_escape, first},
                                         RefusalCase{"text_middle_piece", text_escape, middle},
                                         RefusalCase{"math_last_piece", math_escape, last}),
                         [](const testing::TestParamInfo<RefusalCase>& info) {
                             return std::string(info.param.name);
                         });

// A buffer that throws marks the stream bad and is the last one called; its exception, never
// ios_base::failure, goes on only where the stream's exceptions include badbit.
struct ThrowCase {
    const char* name;
    std::ios_base::iostate exceptions;
    bool passed_on;
};

void PrintTo(const ThrowCase& c, std::ostream* os)
{
    *os << c.name;
}

class ThrowingBuffer : public testing::TestWithParam<ThrowCase> {};

TEST_P(ThrowingBuffer, LeavesTheStreamBad)
{
    for (void (*write)(std::ostream&) : {print_small, text_escape, math_escape}) {
        const std::vector<std::string> pieces = pieces_of(write);
        for (std::size_t (*at)(const std::vector<std::string>&) : {first, middle, last}) {
            const std::size_t faulty = at(pieces);
            SCOPED_TRACE(testing::Message()
                         << "the buffer throws at call " << faulty << " of " << pieces.size());
            FaultySink sink(faulty, FaultySink::Fault::throw_error);
            std::ostream os(&sink);
            os.exceptions(GetParam().exceptions);
            if (GetParam().passed_on) {
                EXPECT_THROW(write(os), FaultySink::Error);
            } else {
                EXPECT_NO_THROW(write(os));
            }
            EXPECT_TRUE(os.bad());
            EXPECT_EQ(sink.calls, faulty);
            EXPECT_EQ(undated(sink.held()), undated(pieces_before(pieces, faulty)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    ExceptionMasks, ThrowingBuffer,
    testing::Values(
        ThrowCase{"none", std::ios_base::goodbit, false},
        ThrowCase{"failbit", std::ios_base::failbit, false},
        ThrowCase{"eofbit_and_failbit", std::ios_base::eofbit | std::ios_base::failbit, false},
        ThrowCase{"badbit", std::ios_base::badbit, true},
        ThrowCase{"every_bit",
                  std::ios_base::badbit | std::ios_base::failbit | std::ios_base::eofbit, true}),
    [](const testing::TestParamInfo<ThrowCase>& info) { return std::string(info.param.name); });

// A stream that is not good gets nothing, as ostream::write gives it nothing, and keeps its state.
class StreamNotGood : public testing::TestWithParam<std::ios_base::iostate> {};

TEST_P(StreamNotGood, GetsNothing)
{
    for (void (*write)(std::ostream&) : {print_small, text_escape, math_escape}) {
        FaultySink sink;
        std::ostream os(&sink);
        os.setstate(GetParam());
        write(os);
        EXPECT_EQ(sink.calls, 0u);
        EXPECT_EQ(os.rdstate(), GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(States, StreamNotGood,
                         testing::Values(std::ios_base::eofbit, std::ios_base::failbit,
                                         std::ios_base::badbit),
                         [](const testing::TestParamInfo<std::ios_base::iostate>& info) {
                             return info.param == std::ios_base::eofbit    ? "eofbit"
                                    : info.param == std::ios_base::failbit ? "failbit"
                                                                           : "badbit";
                         });

} // namespace
