// SPDX-License-Identifier: MIT
// A category as read from a file: the table that the law engine checks, and the names by which
// the file calls its objects and morphisms.
#pragma once

#include "category/category_table.hpp"
#include "category/sentence_names.hpp"

#include <string>
#include <vector>

namespace CategoryCheck {

struct CategoryFile {
    Tarvelic::CategoryTable table;
    std::vector<std::string> object_names;
    std::vector<std::string> morphism_names;
};

// The file's names, as the library's sentences take them.
inline Tarvelic::NameLists<std::string> names_of(const CategoryFile& file)
{
    return {file.object_names, file.morphism_names};
}

} // namespace CategoryCheck
