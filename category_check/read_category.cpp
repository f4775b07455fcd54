// SPDX-License-Identifier: MIT
#include "category_check/read_category.hpp"

#include "category_check/json_syntax.hpp"

#include <algorithm>
#include <array>
#include <new>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace CategoryCheck {
namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

// A place in the document, kept on the stack as the reader descends and written out only for a
// message.
struct Path {
    const Path* parent = nullptr;
    std::string_view key; // empty for an array's element
    std::size_t index = 0;

    Path field(std::string_view name) const { return {this, name, 0}; }
    Path element_at(std::size_t i) const { return {this, {}, i}; }
};

std::string path_text(const Path& path)
{
    if (!path.parent)
        return "$";
    std::string text = path_text(*path.parent);
    if (path.key.empty())
        text += "[" + std::to_string(path.index) + "]";
    else
        text += "." + std::string(path.key);
    return text;
}

[[noreturn]] void fail(const Path& path, std::string what)
{
    throw InputFault{path_text(path), std::move(what)};
}

std::string in_quotes(std::string_view text)
{
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.append(1, '"').append(text).append(1, '"');
    return quoted;
}

std::string type_name(element value)
{
    switch (value.type()) {
    case element_type::ARRAY:
        return "an array";
    case element_type::OBJECT:
        return "an object";
    case element_type::INT64:
    case element_type::UINT64:
        return "the number " + simdjson::minify(value);
    case element_type::DOUBLE:
        return "the number " + simdjson::minify(value);
    case element_type::STRING:
        return "the string " + simdjson::minify(value);
    case element_type::BOOL:
        return value.get_bool().value_unsafe() ? "true" : "false";
    case element_type::NULL_VALUE:
        return "null";
    }
    return "a value";
}

[[noreturn]] void wrong_type(const Path& path, element value, std::string_view expected)
{
    fail(path, "expected " + std::string(expected) + ", found " + type_name(value));
}

simdjson::dom::array expect_array(element value, const Path& path, std::string_view expected)
{
    simdjson::dom::array array;
    if (value.get_array().get(array))
        wrong_type(path, value, expected);
    return array;
}

// The members of an object, each by its place in `names`; a member of another name, or one
// given twice, is refused. `required` are those that must be there.
template <std::size_t N>
std::array<std::optional<element>, N> members(element value, const Path& path,
                                              std::string_view expected,
                                              const std::array<std::string_view, N>& names)
{
    simdjson::dom::object object;
    if (value.get_object().get(object))
        wrong_type(path, value, expected);
    std::array<std::optional<element>, N> found{};
    for (const auto field : object) {
        const auto place = std::find(names.begin(), names.end(), field.key);
        if (place == names.end()) {
            std::string known;
            for (const auto name : names)
                known += (known.empty() ? "" : ", ") + std::string(name);
            fail(path, "unknown member " + in_quotes(field.key) + "; expected only " + known);
        }
        auto& slot = found[static_cast<std::size_t>(place - names.begin())];
        if (slot)
            fail(path.field(*place), "given twice; expected each member once");
        slot = field.value;
    }
    return found;
}

element require(const std::optional<element>& member, const Path& path, std::string_view name,
                std::string_view what)
{
    if (!member)
        fail(path, "no member " + in_quotes(name) + "; expected " + std::string(what));
    return *member;
}

std::string_view name_of(element value, const Path& path, std::string_view what)
{
    std::string_view name;
    if (value.get_string().get(name))
        wrong_type(path, value, what);
    if (name.empty())
        fail(path, "an empty name; expected " + std::string(what));
    if (std::any_of(name.begin(), name.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
        fail(path,
             "a name with a control character; expected " + std::string(what) + " without one");
    return name;
}

// Names of one kind (objects, morphisms) and their numbers.
struct Names {
    std::string_view kind; // "object", "morphism"
    std::vector<std::string>* list;
    std::unordered_map<std::string_view, std::size_t> numbers{};
};

std::string with_article(std::string_view kind)
{
    return (kind == "morphism" ? "a " : "an ") + std::string(kind);
}

void add_name(Names& names, element value, const Path& path)
{
    const std::string_view name = name_of(value, path, "the name of " + with_article(names.kind));
    const auto [place, added] = names.numbers.try_emplace(name, names.list->size());
    if (!added)
        fail(path, "the " + std::string(names.kind) + " " + in_quotes(name) +
                       " is named twice; expected names that differ");
    names.list->emplace_back(name);
}

// A reference to an object or morphism: its name, or its 0-based index in its list.
std::size_t reference(element value, const Path& path, const Names& names)
{
    const std::string expected = "the name of " + with_article(names.kind) +
                                 " or its index below " + std::to_string(names.list->size());
    switch (value.type()) {
    case element_type::STRING: {
        std::string_view name;
        name = value.get_string().value_unsafe();
        const auto number = names.numbers.find(name);
        if (number == names.numbers.end())
            fail(path, "unknown " + std::string(names.kind) + " " + in_quotes(name) +
                           "; expected " + expected);
        return number->second;
    }
    case element_type::INT64:
        if (value.get_int64().value_unsafe() < 0)
            fail(path, "the negative number " + simdjson::minify(value) + "; expected " + expected);
        [[fallthrough]];
    case element_type::UINT64: {
        std::uint64_t index = 0;
        if (value.get_uint64().get(index) || index >= names.list->size())
            fail(path,
                 "the index " + simdjson::minify(value) + ", out of range; expected " + expected);
        return static_cast<std::size_t>(index);
    }
    default:
        wrong_type(path, value, expected);
    }
}

std::string morphism_text(const CategoryFile& file, std::size_t f)
{
    return in_quotes(file.morphism_names[f]);
}

// Composable pairs with an identity, not given in the file, compose to the other member.
void complete_identity_composites(CategoryFile& file)
{
    const auto& table = file.table;
    for (std::size_t f = 0; f < table.source.size(); ++f) {
        const std::size_t after = table.identity[table.target[f]];
        const std::size_t before = table.identity[table.source[f]];
        for (const auto& [first, second] : {std::pair{f, after}, std::pair{before, f}}) {
            const std::size_t pair = Tarvelic::pair_of(file.pairs, first, second);
            if (pair != Tarvelic::no_morphism &&
                file.table.composite[pair] == Tarvelic::no_morphism)
                file.table.composite[pair] = f;
        }
    }
}

void number_pairs_within(CategoryFile& file, const ReadLimits& limits, const Path& where)
{
    // Counted before numbering, so that a table too large is refused before it is made.
    std::vector<std::size_t> starting(file.table.object_count), ending(file.table.object_count);
    for (std::size_t f = 0; f < file.table.source.size(); ++f) {
        ++starting[file.table.source[f]];
        ++ending[file.table.target[f]];
    }
    std::size_t pairs = 0;
    for (std::size_t x = 0; x < file.table.object_count; ++x) {
        if (ending[x] != 0 && starting[x] > (limits.max_pairs - pairs) / ending[x])
            fail(where, "more composable pairs than the " + std::to_string(limits.max_pairs) +
                            " that fit in memory here; expected a smaller category");
        pairs += ending[x] * starting[x];
    }
    file.pairs = Tarvelic::number_pairs(file.table);
    file.table.composite.assign(Tarvelic::pair_count(file.pairs), Tarvelic::no_morphism);
}

// Places the composite `h` of the pair (f, g), refusing a pair that does not compose and a second,
// different composite.
void place_composite(CategoryFile& file, std::size_t f, std::size_t g, std::size_t h,
                     const Path& path)
{
    const std::size_t pair = Tarvelic::pair_of(file.pairs, f, g);
    if (pair == Tarvelic::no_morphism)
        fail(path, morphism_text(file, f) + " ends at " +
                       in_quotes(file.object_names[file.table.target[f]]) + " and " +
                       morphism_text(file, g) + " starts at " +
                       in_quotes(file.object_names[file.table.source[g]]) +
                       "; expected a pair that composes");
    auto& slot = file.table.composite[pair];
    if (slot != Tarvelic::no_morphism && slot != h)
        fail(path, morphism_text(file, f) + " then " + morphism_text(file, g) + " is given as " +
                       morphism_text(file, h) + " and before as " + morphism_text(file, slot) +
                       "; expected one composite");
    slot = h;
}

constexpr std::string_view category_members =
    "a category: members objects, morphisms, identities and composites, or multiplication";

CategoryFile read_listed(const std::array<std::optional<element>, 6>& top, const Path& root,
                         const ReadLimits& limits)
{
    CategoryFile file;
    Names objects{"object", &file.object_names};
    Names morphisms{"morphism", &file.morphism_names};

    const Path objects_path = root.field("objects");
    const auto object_list = expect_array(require(top[2], root, "objects", category_members),
                                          objects_path, "an array of names");
    std::size_t i = 0;
    for (const element object : object_list)
        add_name(objects, object, objects_path.element_at(i++));
    file.table.object_count = file.object_names.size();

    const Path morphisms_path = root.field("morphisms");
    const auto morphism_list = expect_array(require(top[3], root, "morphisms", category_members),
                                            morphisms_path, "an array of morphisms");
    file.table.source.reserve(morphism_list.size());
    file.table.target.reserve(morphism_list.size());
    i = 0;
    for (const element morphism : morphism_list) {
        const Path path = morphisms_path.element_at(i++);
        static constexpr std::array<std::string_view, 3> names{"name", "source", "target"};
        const auto fields =
            members(morphism, path, "a morphism: an object with name, source and target", names);
        const auto need = [&](std::size_t k) {
            return require(fields[k], path, names[k], "a morphism's name, source and target");
        };
        const std::size_t source = reference(need(1), path.field("source"), objects);
        const std::size_t target = reference(need(2), path.field("target"), objects);
        add_name(morphisms, need(0), path.field("name"));
        file.table.source.push_back(source);
        file.table.target.push_back(target);
    }

    const Path identities_path = root.field("identities");
    simdjson::dom::object identity_map;
    const element identities = require(top[4], root, "identities", category_members);
    if (identities.get_object().get(identity_map))
        wrong_type(identities_path, identities, "an object that names the identity of each object");
    file.table.identity.assign(file.table.object_count, Tarvelic::no_morphism);
    for (const auto field : identity_map) {
        const auto object = objects.numbers.find(field.key);
        if (object == objects.numbers.end())
            fail(identities_path,
                 "unknown object " + in_quotes(field.key) + "; expected the names of objects");
        const Path path = identities_path.field(file.object_names[object->second]);
        if (file.table.identity[object->second] != Tarvelic::no_morphism)
            fail(path, "given twice; expected one identity for each object");
        file.table.identity[object->second] = reference(field.value, path, morphisms);
    }
    for (std::size_t x = 0; x < file.table.object_count; ++x)
        if (file.table.identity[x] == Tarvelic::no_morphism)
            fail(identities_path, "no identity for the object " + in_quotes(file.object_names[x]) +
                                      "; expected one for each object");

    number_pairs_within(file, limits, morphisms_path);
    if (top[5]) {
        const Path composites_path = root.field("composites");
        i = 0;
        for (const element composite :
             expect_array(*top[5], composites_path, "an array of composites [f, g, f then g]")) {
            const Path path = composites_path.element_at(i++);
            const auto triple = expect_array(composite, path, "a composite [f, g, f then g]");
            if (triple.size() != 3)
                fail(path,
                     std::to_string(triple.size()) + " entries; expected three, [f, g, f then g]");
            std::array<std::size_t, 3> named{};
            std::size_t k = 0;
            for (const element entry : triple) {
                named[k] = reference(entry, path.element_at(k), morphisms);
                ++k;
            }
            place_composite(file, named[0], named[1], named[2], path);
        }
    }
    complete_identity_composites(file);
    return file;
}

CategoryFile read_multiplication(const std::array<std::optional<element>, 6>& top,
                                 const std::array<std::optional<element>, 4>& table_members,
                                 const Path& root, const ReadLimits& limits)
{
    CategoryFile file;
    Names elements{"element", &file.morphism_names};
    const Path table_path = root.field("multiplication");
    const auto rows = expect_array(*top[1], table_path, "an array of rows");
    const std::size_t n = rows.size();
    if (n == 0)
        fail(table_path, "no rows; expected one row for each element, the identity among them");

    if (const auto& object = table_members[0]) {
        file.object_names.emplace_back(name_of(*object, root.field("object"), "the object's name"));
    } else {
        file.object_names.emplace_back("*");
    }
    if (const auto& names = table_members[1]) {
        const Path names_path = root.field("elements");
        const auto list = expect_array(*names, names_path, "an array of names");
        if (list.size() != n)
            fail(names_path, std::to_string(list.size()) + " names for " + std::to_string(n) +
                                 " rows; expected one name for each row");
        std::size_t i = 0;
        for (const element name : list)
            add_name(elements, name, names_path.element_at(i++));
    } else {
        file.morphism_names.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            file.morphism_names.push_back(std::to_string(i));
        // Named by their indices, elements are referred to by index only.
        elements.numbers.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            elements.numbers.emplace(file.morphism_names[i], i);
    }

    file.table.object_count = 1;
    file.table.source.assign(n, 0);
    file.table.target.assign(n, 0);
    file.table.identity.assign(
        1, table_members[2] ? reference(*table_members[2], root.field("identity"), elements) : 0);
    if (n > limits.max_pairs / n)
        fail(table_path, std::to_string(n) + " rows: more composable pairs than the " +
                             std::to_string(limits.max_pairs) +
                             " that fit in memory here; expected a smaller table");
    file.pairs = Tarvelic::number_pairs(file.table);
    file.table.composite.assign(Tarvelic::pair_count(file.pairs), Tarvelic::no_morphism);

    std::size_t f = 0;
    for (const element row : rows) {
        const Path row_path = table_path.element_at(f);
        const auto entries = expect_array(row, row_path, "a row: an array of elements");
        if (entries.size() != n)
            fail(row_path, "a row of length " + std::to_string(entries.size()) +
                               "; expected length " + std::to_string(n) + ", one for each element");
        std::size_t g = 0;
        for (const element entry : entries) {
            std::uint64_t index = 0;
            // The common case, an index in range, without a detour through names.
            const std::size_t h = entry.get_uint64().get(index) == simdjson::SUCCESS && index < n
                                      ? static_cast<std::size_t>(index)
                                      : reference(entry, row_path.element_at(g), elements);
            file.table.composite[Tarvelic::pair_of(file.pairs, f, g)] = h;
            ++g;
        }
        ++f;
    }
    return file;
}

std::string parse_error_text(simdjson::error_code error)
{
    return std::string("not JSON (") + simdjson::error_message(error) + ")";
}

} // namespace

std::variant<CategoryFile, InputFault> read_category(const simdjson::padded_string& text,
                                                     const ReadLimits& limits)
{
    constexpr std::size_t max_depth = simdjson::DEFAULT_MAX_DEPTH;
    try {
        simdjson::dom::parser parser;
        element document;
        if (const auto error = parser.parse(text).get(document)) {
            if (error == simdjson::MEMALLOC)
                return InputFault{"$", "does not fit in the memory available"};
            if (const auto fault = find_syntax_fault(text, max_depth))
                return InputFault{std::to_string(fault->line) + ":" + std::to_string(fault->column),
                                  fault->what};
            return InputFault{"1:1", parse_error_text(error)};
        }
        const Path root;
        static constexpr std::array<std::string_view, 6> top_names{
            "$schema", "multiplication", "objects", "morphisms", "identities", "composites"};
        static constexpr std::array<std::string_view, 4> table_names{"object", "elements",
                                                                     "identity", "description"};
        // The top level's members: those of both forms, then those of a table alone.
        static constexpr std::array<std::string_view, 10> all_names{
            "$schema",    "multiplication", "objects",  "morphisms", "identities",
            "composites", "object",         "elements", "identity",  "description"};
        const auto all = members(document, root, category_members, all_names);
        std::array<std::optional<element>, 6> top{};
        std::array<std::optional<element>, 4> table{};
        std::copy_n(all.begin(), 6, top.begin());
        std::copy_n(all.begin() + 6, 4, table.begin());
        if (top[0] && !top[0]->is_string())
            wrong_type(root.field("$schema"), *top[0], "the schema's address as a string");
        if (table[3] && !table[3]->is_string())
            wrong_type(root.field("description"), *table[3], "a description as a string");
        if (top[1]) {
            for (std::size_t k = 2; k < 6; ++k)
                if (top[k])
                    fail(root.field(top_names[k]),
                         "given with multiplication; expected either a multiplication table or "
                         "objects and morphisms");
            return read_multiplication(top, table, root, limits);
        }
        for (std::size_t k = 0; k < 3; ++k)
            if (table[k])
                fail(root.field(table_names[k]),
                     "given without multiplication; expected it only with a multiplication table");
        return read_listed(top, root, limits);
    } catch (InputFault& fault) {
        return std::move(fault);
    } catch (const std::bad_alloc&) {
        return InputFault{"$", "does not fit in the memory available"};
    }
}

} // namespace CategoryCheck
