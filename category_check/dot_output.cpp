// SPDX-License-Identifier: MIT
#include "category/category_sentences.hpp"
#include "category_check/check_output.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace CategoryCheck {
namespace {

// A DOT string: only the quote and the backslash need escaping.
struct DotString {
    std::string_view text;
};

void write_escaped(std::ostream& out, std::string_view text)
{
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out << '\\';
        out << c;
    }
}

std::ostream& operator<<(std::ostream& out, DotString name)
{
    out << '"';
    write_escaped(out, name.text);
    return out << '"';
}

// Text for a `//` comment, which runs to the end of its line: a line break in a name would end
// it and leave the rest of the name to be read as graph, so each control character becomes a
// space. The line starts with spaces and `//`, never with the `#` that Graphviz skips a line for.
struct DotComment {
    std::string_view text;
};

std::ostream& operator<<(std::ostream& out, DotComment comment)
{
    for (const char c : comment.text)
        out << ((static_cast<unsigned char>(c) < 0x20 || c == '\x7f') ? ' ' : c);
    return out;
}

// A morphism of the failure and the parts it plays in it, as they are drawn under its name:
// "f", "g", "h", "f then g", "g then h", "(f then g) then h" and so on.
struct FailurePart {
    std::size_t morphism;
    std::string parts;
};

// The morphisms of the failure, a few at most, kept apart from the table so that a large one
// costs nothing more. A position that is no morphism of the table (none given, or a number out of
// range) names nothing to draw.
std::vector<FailurePart> failure_parts(const Tarvelic::CategoryTable& table,
                                       const Tarvelic::CategoryFailure& failure)
{
    std::vector<FailurePart> parts;
    const std::size_t count = table.morphism_count();
    const auto mark = [&](std::size_t f, std::string_view part) {
        if (f >= count)
            return;
        for (FailurePart& known : parts)
            if (known.morphism == f) {
                known.parts += ", ";
                known.parts += part;
                return;
            }
        parts.push_back({f, std::string(part)});
    };
    using Tarvelic::CategoryLaw;
    switch (failure.law) {
    case CategoryLaw::identities_have_their_ends:
        mark(failure.f, "identity");
        break;
    case CategoryLaw::identities_are_neutral:
    case CategoryLaw::closed_under_composition:
        mark(failure.f, "f");
        mark(failure.g, "g");
        mark(failure.left, "f then g");
        if (failure.law == CategoryLaw::identities_are_neutral)
            mark(failure.right, "must be");
        break;
    case CategoryLaw::composition_is_associative:
        mark(failure.f, "f");
        mark(failure.g, "g");
        mark(failure.h, "h");
        if (failure.f < count && failure.g < count)
            mark(table.composite(failure.f, failure.g), "f then g");
        if (failure.g < count && failure.h < count)
            mark(table.composite(failure.g, failure.h), "g then h");
        mark(failure.left, "(f then g) then h");
        mark(failure.right, "f then (g then h)");
        break;
    }
    return parts;
}

} // namespace

void write_dot(std::ostream& out, const CategoryFile& file,
               const Tarvelic::CategoryVerdict& verdict)
{
    if (file.preorder) {
        write_hasse_dot(out, file);
        return;
    }
    using Tarvelic::LawVerdict;
    const auto& table = file.table;
    const auto law = [&](Tarvelic::CategoryLaw k) {
        return verdict.laws[static_cast<std::size_t>(k)];
    };
    // Generators are chosen only where composition is closed with neutral identities; short of
    // that, every morphism but the identities is drawn.
    const bool closed = law(Tarvelic::CategoryLaw::closed_under_composition) == LawVerdict::holds;
    std::vector<std::size_t> drawn;
    if (closed) {
        drawn = Tarvelic::generating_morphisms(table);
    } else {
        std::vector<bool> identity(table.morphism_count());
        for (std::size_t x = 0; x < table.object_count(); ++x)
            if (table.identity(x) < identity.size())
                identity[table.identity(x)] = true;
        for (std::size_t f = 0; f < table.morphism_count(); ++f)
            if (!identity[f])
                drawn.push_back(f);
    }
    // The failed law, first in the order the laws are asked; the morphisms it concerns are drawn
    // as well, whether generators, identities or composites, so that its counterexample can be
    // seen.
    std::size_t failed = verdict.laws.size();
    for (std::size_t k = 0; k < verdict.laws.size() && failed == verdict.laws.size(); ++k)
        if (verdict.laws[k] == LawVerdict::fails)
            failed = k;
    std::vector<FailurePart> parts;
    if (failed != verdict.laws.size()) {
        parts = failure_parts(table, verdict.failure);
        std::vector<bool> listed(table.morphism_count());
        for (const std::size_t f : drawn)
            listed[f] = true;
        std::vector<std::size_t> more;
        for (const FailurePart& part : parts)
            if (!listed[part.morphism])
                more.push_back(part.morphism);
        std::sort(more.begin(), more.end());
        drawn.insert(drawn.end(), more.begin(), more.end());
    }
    const auto parts_of = [&](std::size_t f) {
        for (const FailurePart& part : parts)
            if (part.morphism == f)
                return std::string_view(part.parts);
        return std::string_view();
    };

    out << "digraph category {\n";
    if (closed)
        out << "    // The objects, and morphisms that generate the others by composition.\n";
    else if (law(Tarvelic::CategoryLaw::closed_under_composition) == LawVerdict::fails)
        out << "    // The objects, and every morphism but the identities, for composition is not "
               "closed.\n";
    else
        out << "    // The objects, and every morphism but the identities, for closure is not "
               "asked.\n";
    if (failed != verdict.laws.size()) {
        const auto k = static_cast<Tarvelic::CategoryLaw>(failed);
        out << "    // " << Tarvelic::law_statement(k) << ": "
            << Tarvelic::verdict_word(LawVerdict::fails) << ": "
            << DotComment{Tarvelic::failure_sentence(verdict.failure, table, names_of(file))}
            << "\n    // In red, the morphisms of the counterexample, each with its part in it.\n";
    }
    for (std::size_t x = 0; x < file.object_names.size(); ++x)
        out << "    " << DotString{file.object_names[x]} << ";\n";
    for (const std::size_t f : drawn) {
        out << "    " << DotString{file.object_names[table.source(f)]} << " -> "
            << DotString{file.object_names[table.target(f)]};
        const std::string_view part = parts_of(f);
        if (part.empty())
            out << " [label=" << DotString{file.morphism_names[f]} << "];\n";
        else {
            // The name, and under it the part, as "\n" breaks a label in DOT.
            out << " [label=\"";
            write_escaped(out, file.morphism_names[f]);
            out << "\\n(";
            write_escaped(out, part);
            out << ")\", color=red, fontcolor=red];\n";
        }
    }
    out << "}\n";
}

} // namespace CategoryCheck
