// SPDX-License-Identifier: MIT
// A category as a presentation file gives it: objects, generating morphisms with their ends, and
// equations between paths of generators (docs/category-file.md), with the names the file gives
// them; and how a path is written where the program names one.
#pragma once

#include "category/presentation.hpp"
#include "category_check/name_list.hpp"

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace CategoryCheck {

// What the completion of a presentation found (the morphisms counted, where it did not end), and
// how long it took.
struct CompletionFigures {
    Tarvelic::PresentationFigures counts{};
    std::chrono::duration<double> completion{};
    std::chrono::duration<double> enumeration{};
};

struct PresentationFile {
    Tarvelic::Presentation presentation;
    NameList generator_names;
    // Once completed: the category presented, or why it is not (infinite, or undecided).
    Tarvelic::PresentedCategory presented{};
    CompletionFigures figures{};
    // Where the presentation begins in its file, for what is said of the category as a whole.
    std::size_t line = 0;
    std::size_t column = 0;
};

// A path's generators are joined by this, in "then" order: "f;g" is f then g, the diagrammatic
// order of composition that category theory writes so.
constexpr std::string_view path_separator = ";";
// The empty path of an object A, its identity, is written "1_A".
constexpr std::string_view identity_prefix = "1_";

// The path as the program writes it: "f;g;h", or "1_A" for the empty path of A.
inline std::string path_text(const Tarvelic::Path& path, const NameList& objects,
                             const NameList& generators)
{
    if (path.generators.empty())
        return std::string(identity_prefix) + std::string(objects[path.object]);
    std::string text;
    for (const std::size_t g : path.generators) {
        if (!text.empty())
            text += path_separator;
        text += generators[g];
    }
    return text;
}

// The ends of a path whose generators meet: its source and its target.
inline std::size_t path_source(const Tarvelic::Presentation& presentation,
                               const Tarvelic::Path& path)
{
    return path.generators.empty() ? path.object
                                   : presentation.generators[path.generators.front()].source;
}

inline std::size_t path_target(const Tarvelic::Presentation& presentation,
                               const Tarvelic::Path& path)
{
    return path.generators.empty() ? path.object
                                   : presentation.generators[path.generators.back()].target;
}

} // namespace CategoryCheck
