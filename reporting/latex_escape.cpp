// The two escapers. Each byte is looked up on its own in a table built from its map; a run of
// bytes that need no replacement goes to the stream in one write.

#include "reporting/latex_report.hpp"
#include "reporting/stream_output.hpp"

#include <array>
#include <cstddef>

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
constexpr Replacement math_map[] = {
    {'#', "\\#"},
    {'%', "\\%"},
    {'&', "\\&"},
    {'^', "\\mbox{\\textasciicircum}"},
    {'_', "\\_"},
};

// Indexed by byte; an empty view means "unchanged". Only ASCII is ever mapped, so bytes from
// 0x80 up, the parts of UTF-8 sequences, are left alone.
using EscapeTable = std::array<std::string_view, 128>;

template <std::size_t N> constexpr EscapeTable make_table(const Replacement (&map)[N])
{
    EscapeTable table{};
    for (const Replacement& entry : map) {
        table[static_cast<unsigned char>(entry.byte)] = entry.text;
    }
    return table;
}

constexpr EscapeTable text_table = make_table(text_map);
constexpr EscapeTable math_table = make_table(math_map);

void write_escaped(std::ostream& os, const EscapeTable& table, std::string_view text)
{
    std::size_t run_start = 0; // first byte not yet written
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= table.size() || table[byte].empty()) {
            continue;
        }
        put(os, text.substr(run_start, i - run_start));
        put(os, table[byte]);
        run_start = i + 1;
    }
    put(os, text.substr(run_start));
}

} // namespace

void write_latex_text(std::ostream& os, std::string_view text)
{
    write_escaped(os, text_table, text);
}

void write_latex_math(std::ostream& os, std::string_view text)
{
    write_escaped(os, math_table, text);
}

} // namespace Tarvelic::Reporting
