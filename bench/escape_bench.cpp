// SPDX-License-Identifier: MIT
// The escapers on long texts, each beside the limit: the same stream receiving the escaped bytes
// in one write.

#include "bench/discard_stream.hpp"
#include "reporting/latex_report.hpp"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <string_view>

namespace {

using Writer = void (*)(std::ostream&, std::string_view);

// At 65536 characters a text is exactly as long as DiscardBuffer's area, so a pass whose output is
// any longer must wrap the buffer at least once.
constexpr std::size_t text_size = 64 * 1024;

// The unit must not be empty, or the loop would never end. The last copy is cut wherever the size
// falls: the 44-character fox sentence is appended 1490 times, giving 65560 characters, and resize
// drops the last 24.
std::string repeat_to_size(std::string_view unit)
{
    std::string text;
    while (text.size() < text_size) {
        text += unit;
    }
    text.resize(text_size);
    return text;
}

const std::string plain = repeat_to_size("the quick brown fox jumps over the lazy dog ");
const std::string identifiers =
    repeat_to_size("\"BinaryComposeImpl<F,G>::type = Identity<Quantum::Zero>\" ");
const std::string text_specials = repeat_to_size("#$%&,:<=>\\^_{}~");
const std::string math_specials = repeat_to_size("#%&^_");

std::string escaped(Writer write, const std::string& text)
{
    std::ostringstream out;
    write(out, text);
    return out.str();
}

// The text comes by pointer, so registering a benchmark copies no string; the strings are defined
// above the registrations and outlive every run.
void escape(benchmark::State& state, Writer write, const std::string* text)
{
    DiscardStream sink;
    for (auto _ : state) {
        write(sink.os, *text);
        // Nothing reads the sink's buffer, so this makes the compiler treat its stores as observed
        // and keep them.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text->size()));
}

void limit(benchmark::State& state, Writer write, const std::string* text)
{
    // Escaped once before the loop, so that the timed part is only the copy into the stream.
    const std::string done = escaped(write, *text);
    DiscardStream sink;
    for (auto _ : state) {
        sink.os.write(done.data(), static_cast<std::streamsize>(done.size()));
        benchmark::ClobberMemory();
    }
    // Counts the bytes of the unescaped text, not of done, so that this rate and escape's are per
    // the same input byte and can be divided directly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text->size()));
}

using Tarvelic::Reporting::write_latex_math;
using Tarvelic::Reporting::write_latex_text;

// Each escape is followed by its limit with the same case name, writer and text; a limit given
// another writer would copy different bytes and bound nothing.
BENCHMARK_CAPTURE(escape, text_plain, write_latex_text, &plain);
BENCHMARK_CAPTURE(limit, text_plain, write_latex_text, &plain);
BENCHMARK_CAPTURE(escape, text_identifiers, write_latex_text, &identifiers);
BENCHMARK_CAPTURE(limit, text_identifiers, write_latex_text, &identifiers);
BENCHMARK_CAPTURE(escape, text_specials, write_latex_text, &text_specials);
BENCHMARK_CAPTURE(limit, text_specials, write_latex_text, &text_specials);
BENCHMARK_CAPTURE(escape, math_plain, write_latex_math, &plain);
BENCHMARK_CAPTURE(limit, math_plain, write_latex_math, &plain);
BENCHMARK_CAPTURE(escape, math_identifiers, write_latex_math, &identifiers);
BENCHMARK_CAPTURE(limit, math_identifiers, write_latex_math, &identifiers);
BENCHMARK_CAPTURE(escape, math_specials, write_latex_math, &math_specials);
BENCHMARK_CAPTURE(limit, math_specials, write_latex_math, &math_specials);

} // namespace
