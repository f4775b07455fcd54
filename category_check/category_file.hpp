// SPDX-License-Identifier: MIT
// A category as read from a file: the table that the law engine checks, and the names by which
// the file calls its objects and morphisms.
#pragma once

#include "category/category_table.hpp"
#include "category/sentence_names.hpp"
#include "category_check/name_list.hpp"
#include "category_check/preorder_file.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

namespace CategoryCheck {

struct PresentationFile;

struct CategoryFile {
    Tarvelic::CategoryTable table;
    NameList object_names;
    NameList morphism_names;
    // Where the file is a presentation: its generators and equations, the table and the
    // morphisms' names empty until it is completed (category_check/present_category.hpp).
    std::shared_ptr<PresentationFile> presentation{};
    // A file by its order: the preorder in place of the table, which is empty, and no morphism
    // names.
    std::optional<PreorderForm> preorder;
};

// The file's names, as the library's sentences take them (Tarvelic::CategoryNames).
struct FileNames {
    const NameList& objects;
    const NameList& morphisms;

    std::string_view object_name(std::size_t x) const
    {
        return x < objects.size() ? objects[x] : std::string_view("no object");
    }
    std::string_view morphism_name(std::size_t f) const
    {
        return f < morphisms.size() ? morphisms[f] : std::string_view("no morphism");
    }
};

inline FileNames names_of(const CategoryFile& file)
{
    return {file.object_names, file.morphism_names};
}

// `say` of the category the file holds, for the library's sentences and checks: its preorder
// where the file gives an order, else its table.
template <class Say> decltype(auto) with_category(const CategoryFile& file, Say say)
{
    return file.preorder ? say(file.preorder->order) : say(file.table);
}

} // namespace CategoryCheck
