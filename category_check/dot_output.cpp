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

void write_dot(std::ostream& out, const CategoryFile& file)
{
    out << "digraph category {\n"
           "    // The objects, and every morphism but the identities.\n";
    for (const auto& object : file.object_names)
        out << "    " << DotString{object} << ";\n";
    const auto& table = file.table;
    std::vector<bool> identity(table.source.size());
    for (const std::size_t f : table.identity)
        identity[f] = true;
    for (std::size_t f = 0; f < table.source.size(); ++f) {
        if (identity[f])
            continue;
        out << "    " << DotString{file.object_names[table.source[f]]} << " -> "
            << DotString{file.object_names[table.target[f]]}
            << " [label=" << DotString{file.morphism_names[f]} << "];\n";
    }
    out << "}\n";
}

} // namespace CategoryCheck
