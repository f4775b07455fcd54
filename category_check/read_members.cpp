// SPDX-License-Identifier: MIT
#include "category_check/read_members.hpp"

#include "category/presented_sentences.hpp"
#include "category_check/present_category.hpp"
#include "category_check/read_category.hpp"
#include "category_check/read_preorder.hpp"
#include "category_check/read_presentation.hpp"

#include <filesystem>

namespace CategoryCheck::detail {
namespace {

using ondemand::json_type;

// The JSON type picks the route: a string is opened as another file, an object is read in place.
// Either way an order is turned into a table before returning, while a presentation is returned as
// read, for read_category_member to complete.
CategoryFile category_as_given(const JsonValues& values, ondemand::value& value,
                               std::string_view end, const FunctorPlace& place)
{
    const std::size_t at = values.offset_of(value);
    switch (values.type_of(value)) {
    case json_type::string: {
        const std::string_view name = values.as_name(value, "the path of a category file");
        auto [path, text] =
            read_beside(values, place, name, at, "the " + std::string(end), "category");
        auto read = read_category(text, path, place.limits, place.progress);
        // This fault already names the category file and the place in it, so it is thrown on
        // unchanged; values.fail would place it in the file being read instead.
        if (auto* fault = std::get_if<Fault>(&read))
            throw std::move(*fault);
        CategoryFile file = std::move(std::get<CategoryFile>(read));
        if (file.preorder)
            order_as_table(values, at, file, place.limits, place.size_limit);
        return file;
    }
    case json_type::object: {
        // Read where it stands, its faults placed in this file.
        CategoryFile file = read_category_value(values, value, place.limits);
        if (file.preorder)
            order_as_table(values, at, file, place.limits, place.size_limit);
        return file;
    }
    default:
        values.wrong_type(value, "the path of a category file, or a category");
    }
}

} // namespace

// The result keeps a pointer to `list`, and its numbers are looked up together with that list, so
// `list` must outlive it and stay unchanged. A name's number is its index: in {"a", "b"}, "b" has
// number 1.
Names names_of(std::string_view kind, NameList& list)
{
    Names names{kind, &list};
    reserve_names(names.numbers, list.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        add_number(names.numbers, list, list[i], i);
    return names;
}

std::pair<std::string, InputText> read_beside(const JsonValues& values, const FunctorPlace& place,
                                              std::string_view name, std::size_t at,
                                              const std::string& what, std::string_view kind)
{
    // This check comes before the path is built, so no name from the text reaches read_input when
    // paths are refused.
    if (!place.paths)
        values.fail(at, what + " as the path " + json_string(name) + "; expected the " +
                            std::string(kind) + " inline, for no file is opened here");
    // An absolute name replaces the folder; a relative one is joined to it, so "a.json" in "dir"
    // gives "dir/a.json".
    std::string path = (place.folder / std::filesystem::path(std::string(name))).string();
    // With an empty folder the name "-" joins to just "-", which read_input would take for
    // standard input. With a folder it is already "dir/-" and needs no change.
    if (path == standard_input_name)
        path = "./-";
    auto text = read_input(path, place.size_limit, InputKind::regular_file);
    // Only the fault's wording is kept; its place becomes the string that names the file.
    if (const auto* fault = std::get_if<Fault>(&text))
        values.fail(at, what + " " + json_string(path) + " " + fault->what);
    return {std::move(path), std::move(std::get<InputText>(text))};
}

CategoryFile read_category_member(const JsonValues& values, ondemand::value& value,
                                  std::string_view end, const FunctorPlace& place)
{
    const std::size_t at = values.offset_of(value);
    CategoryFile read = category_as_given(values, value, end, place);
    if (!read.presentation)
        return read;
    Tarvelic::PresentationStatus status{};
    try {
        // Completing works on `read` itself, so the names and the presentation used below are
        // those it leaves there.
        status = complete_category(read, place.file, place.completion, place.limits.max_pairs,
                                   place.progress);
    } catch (const Fault& fault) {
        values.fail(at, "the " + std::string(end) + ": " + fault.what);
    }
    if (status != Tarvelic::PresentationStatus::complete) {
        const auto& presented = read.presentation->presented;
        throw NotFinite{status, "the " + std::string(end) + " " +
                                    Tarvelic::presentation_answer(
                                        presented, place.completion,
                                        path_text(presented.loop, read.object_names,
                                                  read.presentation->generator_names))};
    }
    return read;
}

} // namespace CategoryCheck::detail
