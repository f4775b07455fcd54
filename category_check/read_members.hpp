// SPDX-License-Identifier: MIT
// What the readers of functor, natural transformation and adjunction files share: a category or
// a functor given by the path of its file or inline, and a map keyed by names.
#pragma once

#include "category_check/category_file.hpp"
#include "category_check/input_text.hpp"
#include "category_check/json_values.hpp"
#include "category_check/read_functor.hpp"

#include <simdjson.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace CategoryCheck::detail {

// The names of `list`, of the kind said in messages, with their numbers for looking them up.
Names names_of(std::string_view kind, NameList& list);

// The text of the file `name` that the file being read names, relative to its folder, and the
// path it was opened by. `what` says in messages what it holds ("the source", "the first
// functor"), `kind` what may stand inline in its place where no file is opened ("category").
// "-" is a file here, not standard input, which holds the file being read if anything.
std::pair<std::string, InputText> read_beside(const JsonValues& values, const FunctorPlace& place,
                                              std::string_view name, std::size_t at,
                                              const std::string& what, std::string_view kind);

// A category that a file gives as `end` ("source"): the path of a category file or a category
// inline, its faults placed in that file; one in the order form is held as a table, and a
// presentation is completed, its table too large placed where the file gives it. One that is
// infinite or undecided is thrown as NotFinite.
CategoryFile read_category_member(const JsonValues& values, ondemand::value& value,
                                  std::string_view end, const FunctorPlace& place);

// For each member of the object `value` keyed by a name of `from`, the number `read` makes of its
// value, at the name's number; those not given stay Tarvelic::no_morphism. A key that is no name
// of `from`, or one given twice, is refused with what `unknown` or `twice` says of it; a value
// that is no object with `expected`.
template <class Unknown, class Twice, class Read>
std::vector<std::size_t> read_by_name(const JsonValues& values, ondemand::value& value,
                                      const Names& from, std::string_view expected, Unknown unknown,
                                      Twice twice, Read read)
{
    const std::size_t at = values.offset_of(value);
    std::vector<std::size_t> image(from.list->size(), Tarvelic::no_morphism);
    for (auto field_result : values.as_object(value, expected)) {
        auto field = values.take(std::move(field_result), at);
        const std::string_view key = values.take(field.unescaped_key(), at);
        ondemand::value member = field.value();
        const std::size_t member_at = values.offset_of(member);
        const std::size_t number = number_of(from.numbers, *from.list, key);
        if (number == no_name)
            values.fail(member_at, unknown(key));
        auto& slot = image[number];
        if (slot != Tarvelic::no_morphism)
            values.fail(member_at, twice(key));
        slot = read(member);
    }
    return image;
}

// The whole `text` of a file, read by a Reader: a JsonValues made with `place`, whose read_top
// reads the document's root into its `file`. `members` says what the file must hold, where its
// text is a scalar.
template <class Reader>
auto read_document(simdjson::padded_string_view text, const FunctorPlace& place,
                   std::string_view members)
{
    using File = decltype(Reader::file);
    return read_json<File>(place.file, [&]() -> File {
        Reader reader{{text, place.file, place.progress}, place};
        ondemand::parser parser;
        ondemand::document document = reader.take(parser.iterate(text), 0);
        if (reader.take(document.is_scalar(), 0)) [[unlikely]]
            reader.scalar_document(document, members);
        ondemand::value root = reader.take(document.get_value(), 0);
        reader.read_top(document, root);
        return std::move(reader.file);
    });
}

} // namespace CategoryCheck::detail
