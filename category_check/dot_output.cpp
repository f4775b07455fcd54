// SPDX-License-Identifier: MIT
#include "category_check/check_output.hpp"

#include <string_view>
#include <vector>

namespace CategoryCheck {
namespace {

// A DOT string: only the quote and the backslash need escaping.
struct DotString {
    std::string_view text;
};

std::ostream& operator<<(std::ostream& out, DotString name)
{
    out << '"';
    for (const char c : name.text) {
        if (c == '"' || c == '\\')
            out << '\\';
        out << c;
    }
    return out << '"';
}

} // namespace

void write_dot(std::ostream& out, const CategoryFile& file,
               const Tarvelic::CategoryVerdict& verdict)
{
    const auto& table = file.table;
    // Generators are chosen only where composition is closed with neutral identities; short of
    // that, every morphism but the identities is drawn.
    const bool closed =
        verdict.laws[static_cast<std::size_t>(Tarvelic::CategoryLaw::closed_under_composition)] ==
        Tarvelic::LawVerdict::holds;
    std::vector<std::size_t> drawn;
    if (closed) {
        drawn = Tarvelic::generating_morphisms(table);
    } else {
        std::vector<bool> identity(table.morphism_count());
        for (std::size_t x = 0; x < table.object_count(); ++x)
            identity[table.identity(x)] = true;
        for (std::size_t f = 0; f < table.morphism_count(); ++f)
            if (!identity[f])
                drawn.push_back(f);
    }
    out << "digraph category {\n"
        << (closed ? "    // The objects, and morphisms that generate the others by composition.\n"
                   : "    // The objects, and every morphism but the identities, for composition "
                     "is not closed.\n");
    for (std::size_t x = 0; x < file.object_names.size(); ++x)
        out << "    " << DotString{file.object_names[x]} << ";\n";
    for (const std::size_t f : drawn)
        out << "    " << DotString{file.object_names[table.source(f)]} << " -> "
            << DotString{file.object_names[table.target(f)]}
            << " [label=" << DotString{file.morphism_names[f]} << "];\n";
    out << "}\n";
}

} // namespace CategoryCheck
