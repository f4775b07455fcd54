// SPDX-License-Identifier: MIT
// The two escapers. Each byte is looked up on its own in an index built from its map; a run of
// bytes that need no replacement goes to the stream in one write.

#include "detail/stream_output.hpp"
#include "latex_report.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

namespace Tarvelic::Reporting {
namespace {

struct Replacement {
    char byte;
    std::string_view text;
};

constexpr Replacement text_map[] = {
    {'#', "\\#"},
    {'$', "\\$"},
    {'%', "\\%"},
    {'&', "\\&"},
    {',', ",\\allowbreak{}"},
    {':', ":\\allowbreak{}"},
    {'<', "\\allowbreak{}<\\allowbreak{}"},
    {'=', "=\\allowbreak{}"},
    {'>', "\\allowbreak{}>\\allowbreak{}"},
    {'\\', "\\textbackslash{}"},
    {'^', "\\textasciicircum{}"},
    {'_', "\\_"},
    {'{', "\\{"},
    {'}', "\\}"},
    {'~', "\\textasciitilde{}"},
};

// "\^{}" is an accent, which LaTeX refuses in math mode; this is a literal caret in any mode.
// clang-format off
constexpr Replacement math_map[] = {
    {'#', "\\#"},
    {'%', "\\%"},
    {'&', "\\&"},
    {'^', "\\mbox{\\textasciicircum}"},
    {'_', "\\_"},
};
// clang-format on

// For each byte value, 1 + its entry in the map, or 0 for a byte written unchanged. Bytes from
// 0x80 up, the parts of UTF-8 sequences, are never mapped.
using ByteIndex = std::array<std::uint8_t, 256>;

template <std::size_t N> constexpr ByteIndex make_index(const Replacement (&map)[N])
{
    static_assert(N < 255);
    ByteIndex index{};
    for (std::size_t entry = 0; entry < N; ++entry) {
        index[static_cast<unsigned char>(map[entry].byte)] = static_cast<std::uint8_t>(entry + 1);
    }
    return index;
}

constexpr ByteIndex text_index = make_index(text_map);
constexpr ByteIndex math_index = make_index(math_map);

void write_escaped(std::ostream& os, const Replacement* map, const ByteIndex& index,
                   std::string_view text)
{
    std::size_t run_start = 0; // first byte not yet written
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::uint8_t entry = index[static_cast<unsigned char>(text[i])];
        if (entry == 0) {
            continue;
        }
        if (i != run_start) {
            put(os, text.substr(run_start, i - run_start));
        }
        put(os, map[entry - 1].text);
        run_start = i + 1;
    }
    if (run_start != text.size()) {
        put(os, text.substr(run_start));
    }
}

} // namespace

void write_latex_text(std::ostream& os, std::string_view text)
{
    detail::write_guarded(os, [&] { write_escaped(os, text_map, text_index, text); });
}

void write_latex_math(std::ostream& os, std::string_view text)
{
    detail::write_guarded(os, [&] { write_escaped(os, math_map, math_index, text); });
}

} // namespace Tarvelic::Reporting
