// SPDX-License-Identifier: MIT
#include "category_check/read_category.hpp"

#include "category_check/huge_pages.hpp"
#include "category_check/json_syntax.hpp"

#include <algorithm>
#include <array>
#include <new>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace CategoryCheck {
namespace {

namespace ondemand = simdjson::ondemand;
using ondemand::json_type;

// A value that the file gets wrong, at a byte offset of the text.
struct Fault {
    std::size_t offset;
    std::string what;
};
// What simdjson could not read; the syntax scanner says where and why.
struct Broken {
    simdjson::error_code error;
    std::size_t offset;
};

// A name from the file in a message, escaped as in JSON: an unknown name or member may hold
// control characters (by escapes), which must not reach a terminal as they are.
std::string in_quotes(std::string_view text)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            quoted += "\\u00";
            quoted += digits[byte >> 4];
            quoted += digits[byte & 15];
        } else {
            quoted += c;
        }
    }
    quoted += '"';
    return quoted;
}

std::string with_article(std::string_view kind)
{
    return (kind == "morphism" ? "a " : "an ") + std::string(kind);
}

// Names of one kind (objects, morphisms or elements) and their numbers.
struct Names {
    std::string_view kind;
    std::vector<std::string>* list;
    std::unordered_map<std::string_view, std::size_t> numbers{};
};

// A name in a table whose elements' names come later in the file, looked up at the end.
struct PendingName {
    std::size_t pair;
    std::string_view name;
    std::size_t offset;
};

// The count of a list that is not read yet.
constexpr std::size_t any_count = static_cast<std::size_t>(-1);

// A reference read before the list it refers to: an index, or a name looked up at the end.
struct LateReference {
    std::size_t index;
    std::string_view name; // empty: the index stands
    std::size_t offset;
};

// The members of the top level, of both forms.
enum Member : std::size_t {
    schema,
    description,
    objects,
    morphisms,
    identities,
    composites,
    multiplication,
    object,
    elements,
    identity,
    member_count
};
constexpr std::array<std::string_view, member_count> member_names{
    "$schema",    "description",    "objects", "morphisms", "identities",
    "composites", "multiplication", "object",  "elements",  "identity"};
constexpr std::string_view category_members =
    "a category: members objects, morphisms, identities and composites, or multiplication";

struct Reader {
    const simdjson::padded_string& text;
    const ReadLimits& limits;
    CategoryFile file{};
    Names object_names{"object", &file.object_names};
    Names morphism_names{"morphism", &file.morphism_names};
    Names element_names{"element", &file.morphism_names};
    bool numbered = false;
    std::vector<PendingName> pending{};
    std::string_view object_name{};
    std::optional<LateReference> identity_reference{};

    std::size_t offset_of(ondemand::value& value) const
    {
        const char* at = nullptr;
        if (value.current_location().get(at) != simdjson::SUCCESS)
            return text.size();
        return static_cast<std::size_t>(at - text.data());
    }

    template <class T> T take(simdjson::simdjson_result<T>&& result, std::size_t offset) const
    {
        T value;
        if (const auto error = std::move(result).get(value))
            throw Broken{error, offset};
        return value;
    }

    [[noreturn]] void fail(std::size_t offset, std::string what) const
    {
        throw Fault{offset, std::move(what)};
    }

    json_type type_of(ondemand::value& value) const { return take(value.type(), offset_of(value)); }

    // What a value is, for a message: "an array", "the number 1.5".
    std::string found(ondemand::value& value) const
    {
        const std::size_t at = offset_of(value);
        const auto token = [&] {
            std::string_view raw = value.raw_json_token();
            while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\t' || raw.back() == '\n' ||
                                    raw.back() == '\r'))
                raw.remove_suffix(1);
            // A long string or number is cut short, at a character's start, to keep the
            // message one readable line.
            constexpr std::size_t longest = 60;
            if (raw.size() <= longest)
                return std::string(raw);
            std::size_t cut = longest - 3;
            while (cut > 0 && (static_cast<unsigned char>(raw[cut]) & 0xC0) == 0x80)
                --cut;
            return std::string(raw.substr(0, cut)) + "...";
        };
        switch (type_of(value)) {
        case json_type::array:
            return "an array";
        case json_type::object:
            return "an object";
        case json_type::number:
            return "the number " + token();
        case json_type::string:
            return "the string " + token();
        case json_type::boolean:
            return take(value.get_bool(), at) ? "true" : "false";
        case json_type::null:
            return "null";
        }
        return "a value";
    }

    [[noreturn]] void wrong_type(ondemand::value& value, std::string_view expected) const
    {
        const std::size_t at = offset_of(value);
        fail(at, "expected " + std::string(expected) + ", found " + found(value));
    }

    ondemand::array as_array(ondemand::value& value, std::string_view expected) const
    {
        if (type_of(value) != json_type::array)
            wrong_type(value, expected);
        return take(value.get_array(), offset_of(value));
    }

    ondemand::object as_object(ondemand::value& value, std::string_view expected) const
    {
        if (type_of(value) != json_type::object)
            wrong_type(value, expected);
        return take(value.get_object(), offset_of(value));
    }

    std::string_view as_string(ondemand::value& value, std::string_view expected) const
    {
        if (type_of(value) != json_type::string)
            wrong_type(value, expected);
        return take(value.get_string(), offset_of(value));
    }

    std::string_view as_name(ondemand::value& value, std::string_view what) const
    {
        const std::size_t at = offset_of(value);
        const std::string_view name = as_string(value, what);
        if (name.empty())
            fail(at, "an empty name; expected " + std::string(what));
        if (std::any_of(name.begin(), name.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
            fail(at,
                 "a name with a control character; expected " + std::string(what) + " without one");
        return name;
    }

    void add_name(Names& names, ondemand::value& value) const
    {
        const std::size_t at = offset_of(value);
        const std::string_view name = as_name(value, "the name of " + with_article(names.kind));
        const auto [place, added] = names.numbers.try_emplace(name, names.list->size());
        if (!added)
            fail(at, "the " + std::string(names.kind) + " " + in_quotes(name) +
                         " is named twice; expected names that differ");
        names.list->emplace_back(name);
    }

    // What a reference to one of `count` things of a kind is; any count where it is not known yet.
    static std::string expected_reference(std::string_view kind, std::size_t count)
    {
        std::string expected = "the name of " + with_article(kind) + " or its index";
        if (count != any_count)
            expected += " below " + std::to_string(count);
        return expected;
    }

    static std::string expected_reference(const Names& names)
    {
        return expected_reference(names.kind, names.list->size());
    }

    std::size_t look_up(const Names& names, std::string_view name, std::size_t at) const
    {
        const auto number = names.numbers.find(name);
        if (number == names.numbers.end())
            fail(at, "unknown " + std::string(names.kind) + " " + in_quotes(name) + "; expected " +
                         expected_reference(names));
        return number->second;
    }

    // An index of one of `count` things of a kind, refusing a negative, fractional or too large
    // one.
    std::size_t index_below(ondemand::value& value, std::size_t count, std::string_view kind) const
    {
        const std::size_t at = offset_of(value);
        const std::string expected = expected_reference(kind, count);
        const auto number = take(value.get_number_type(), at);
        if (number == ondemand::number_type::floating_point_number)
            wrong_type(value, expected);
        if (number == ondemand::number_type::signed_integer && take(value.get_int64(), at) < 0)
            fail(at, found(value).replace(0, 3, "the negative") + "; expected " + expected);
        const std::uint64_t index = take(value.get_uint64(), at);
        if (index >= count)
            fail(at, "the index " + std::to_string(index) + ", out of range; expected " + expected);
        return static_cast<std::size_t>(index);
    }

    // A reference to an object or morphism: its name, or its 0-based index in its list.
    std::size_t reference(ondemand::value& value, const Names& names) const
    {
        switch (type_of(value)) {
        case json_type::string: {
            const std::size_t at = offset_of(value);
            return look_up(names, take(value.get_string(), at), at);
        }
        case json_type::number:
            return index_below(value, names.list->size(), names.kind);
        default:
            wrong_type(value, expected_reference(names));
        }
    }

    // Each member of an object once, by its place among `names`.
    template <std::size_t N, class Read>
    void each_member(ondemand::object object, std::size_t at,
                     const std::array<std::string_view, N>& names, Read read) const
    {
        std::array<bool, N> seen{};
        for (auto field_result : object) {
            auto field = take(std::move(field_result), at);
            const std::string_view key = take(field.unescaped_key(), at);
            ondemand::value value = field.value();
            const std::size_t value_at = offset_of(value);
            const auto place = std::find(names.begin(), names.end(), key);
            if (place == names.end()) {
                std::string known;
                for (const auto name : names)
                    known += (known.empty() ? "" : ", ") + std::string(name);
                fail(value_at, "unknown member " + in_quotes(key) + "; expected only " + known);
            }
            const auto k = static_cast<std::size_t>(place - names.begin());
            if (seen[k])
                fail(value_at, "the member " + in_quotes(key) + " given twice; expected it once");
            seen[k] = true;
            read(k, value);
        }
    }

    void read_morphisms(ondemand::value& value)
    {
        static constexpr std::array<std::string_view, 3> names{"name", "source", "target"};
        for (auto element : as_array(value, "an array of morphisms")) {
            ondemand::value morphism = take(std::move(element), offset_of(value));
            const std::size_t at = offset_of(morphism);
            std::array<std::size_t, 2> ends{Tarvelic::no_morphism, Tarvelic::no_morphism};
            bool named = false;
            each_member(as_object(morphism, "a morphism: an object with name, source and target"),
                        at, names, [&](std::size_t k, ondemand::value& member) {
                            if (k == 0) {
                                add_name(morphism_names, member);
                                named = true;
                            } else {
                                ends[k - 1] = reference(member, object_names);
                            }
                        });
            for (std::size_t k = 0; k < 3; ++k)
                if (k == 0 ? !named : ends[k - 1] == Tarvelic::no_morphism)
                    fail(at, "no member " + in_quotes(names[k]) +
                                 "; expected a morphism's name, source and target");
            file.table.source.push_back(ends[0]);
            file.table.target.push_back(ends[1]);
        }
    }

    void read_identities(ondemand::value& value)
    {
        file.table.identity.assign(file.table.object_count, Tarvelic::no_morphism);
        const std::size_t at = offset_of(value);
        for (auto field_result :
             as_object(value, "an object that names the identity of each object")) {
            auto field = take(std::move(field_result), at);
            const std::string_view key = take(field.unescaped_key(), at);
            ondemand::value morphism = field.value();
            const std::size_t member_at = offset_of(morphism);
            const auto object = object_names.numbers.find(key);
            if (object == object_names.numbers.end())
                fail(member_at, "the identity of an unknown object " + in_quotes(key) +
                                    "; expected the names of objects");
            auto& slot = file.table.identity[object->second];
            if (slot != Tarvelic::no_morphism)
                fail(member_at, "the identity of " + in_quotes(key) +
                                    " given twice; expected one for each object");
            slot = reference(morphism, morphism_names);
        }
    }

    // Counted before they are numbered, so that a table too large is refused before it is made.
    void number_pairs(std::size_t at)
    {
        if (numbered)
            return;
        numbered = true;
        auto& table = file.table;
        std::vector<std::size_t> starting(table.object_count), ending(table.object_count);
        for (std::size_t f = 0; f < table.source.size(); ++f) {
            ++starting[table.source[f]];
            ++ending[table.target[f]];
        }
        std::size_t pairs = 0;
        for (std::size_t x = 0; x < table.object_count; ++x) {
            if (ending[x] != 0 && starting[x] > (limits.max_pairs - pairs) / ending[x])
                fail(at, "more composable pairs than the " + std::to_string(limits.max_pairs) +
                             " that fit in memory here; expected a smaller category");
            pairs += ending[x] * starting[x];
        }
        allocate_composites();
    }

    void allocate_composites()
    {
        auto& table = file.table;
        file.pairs = Tarvelic::number_pairs(table);
        const std::size_t pairs = Tarvelic::pair_count(file.pairs);
        table.composite.reserve(pairs);
        ask_for_huge_pages(table.composite.data(), pairs * sizeof(std::size_t));
        table.composite.assign(pairs, Tarvelic::no_morphism);
    }

    std::string morphism_text(std::size_t f) const { return in_quotes(file.morphism_names[f]); }

    void read_composites(ondemand::value& value)
    {
        number_pairs(offset_of(value));
        for (auto element : as_array(value, "an array of composites [f, g, f then g]")) {
            ondemand::value composite = take(std::move(element), offset_of(value));
            const std::size_t at = offset_of(composite);
            std::array<std::size_t, 3> named{};
            std::size_t k = 0;
            for (auto entry : as_array(composite, "a composite [f, g, f then g]")) {
                ondemand::value morphism = take(std::move(entry), at);
                if (k == 3)
                    fail(offset_of(morphism), "a fourth entry; expected three, [f, g, f then g]");
                named[k++] = reference(morphism, morphism_names);
            }
            if (k != 3)
                fail(at, std::to_string(k) + " entries; expected three, [f, g, f then g]");
            place_composite(named[0], named[1], named[2], at);
        }
    }

    // Places h as f then g, refusing a pair that does not compose and a second composite.
    void place_composite(std::size_t f, std::size_t g, std::size_t h, std::size_t at)
    {
        const std::size_t pair = Tarvelic::pair_of(file.pairs, f, g);
        if (pair == Tarvelic::no_morphism)
            fail(at, morphism_text(f) + " ends at " +
                         in_quotes(file.object_names[file.table.target[f]]) + " and " +
                         morphism_text(g) + " starts at " +
                         in_quotes(file.object_names[file.table.source[g]]) +
                         "; expected a pair that composes");
        auto& slot = file.table.composite[pair];
        if (slot != Tarvelic::no_morphism && slot != h)
            fail(at, morphism_text(f) + " then " + morphism_text(g) + " is given as " +
                         morphism_text(h) + " and before as " + morphism_text(slot) +
                         "; expected one composite");
        slot = h;
    }

    // Composable pairs with an identity, not given in the file, compose to the other member.
    void complete_identity_composites()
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

    // The rows of a multiplication table: the first row's length is the number of elements.
    void read_rows(ondemand::value& value)
    {
        const std::size_t table_at = offset_of(value);
        std::size_t f = 0;
        std::size_t n = 0;
        for (auto row_result : as_array(value, "an array of rows")) {
            ondemand::value row = take(std::move(row_result), table_at);
            const std::size_t row_at = offset_of(row);
            ondemand::array entries = as_array(row, "a row: an array of elements");
            if (f == 0) {
                n = take(entries.count_elements(), row_at);
                if (n == 0)
                    fail(row_at, "an empty row; expected one entry for each element");
                start_table(n, row_at);
            } else if (f == n) {
                fail(row_at, "row " + std::to_string(n + 1) +
                                 " of a table whose rows have length " + std::to_string(n) +
                                 "; expected as many rows as elements");
            }
            // With one object, the pairs (f, g) of a row are numbered in the order of g.
            const std::size_t row_start = Tarvelic::pair_of(file.pairs, f, 0);
            std::size_t g = 0;
            for (auto entry_result : entries) {
                ondemand::value entry = take(std::move(entry_result), row_at);
                if (g == n)
                    fail(row_at, "a row longer than " + std::to_string(n) + "; expected length " +
                                     std::to_string(n) + ", one for each element");
                const std::size_t pair = row_start + g;
                std::uint64_t index = 0;
                // The common case, an index in range, at once.
                if (entry.get_uint64().get(index) == simdjson::SUCCESS && index < n)
                    file.table.composite[pair] = static_cast<std::size_t>(index);
                else
                    read_entry(entry, pair, n);
                ++g;
            }
            if (g != n)
                fail(row_at, "a row of length " + std::to_string(g) + "; expected length " +
                                 std::to_string(n) + ", one for each element");
            ++f;
        }
        if (f == 0)
            fail(table_at, "no rows; expected one row for each element, the identity among them");
        if (f != n)
            fail(table_at, std::to_string(f) + " rows of length " + std::to_string(n) +
                               "; expected as many rows as elements");
    }

    void start_table(std::size_t n, std::size_t at)
    {
        if (n > limits.max_pairs / n)
            fail(at, "a row of length " + std::to_string(n) + ": more composable pairs than the " +
                         std::to_string(limits.max_pairs) +
                         " that fit in memory here; expected a smaller table");
        auto& table = file.table;
        table.object_count = 1;
        table.source.assign(n, 0);
        table.target.assign(n, 0);
        table.identity.assign(1, 0);
        allocate_composites();
    }

    // An entry that is not an index in range: a name, now or once the names are read.
    void read_entry(ondemand::value& entry, std::size_t pair, std::size_t n)
    {
        const std::size_t at = offset_of(entry);
        switch (type_of(entry)) {
        case json_type::string: {
            const std::string_view name = take(entry.get_string(), at);
            if (file.morphism_names.empty())
                pending.push_back({pair, name, at});
            else
                file.table.composite[pair] = look_up(element_names, name, at);
            return;
        }
        case json_type::number:
            file.table.composite[pair] = index_below(entry, n, "element");
            return;
        default:
            wrong_type(entry, expected_reference("element", n));
        }
    }

    LateReference late_reference(ondemand::value& value, const Names& names) const
    {
        const std::size_t at = offset_of(value);
        switch (type_of(value)) {
        case json_type::string:
            return {0, as_name(value, expected_reference(names.kind, any_count)), at};
        case json_type::number:
            return {index_below(value, any_count, names.kind), {}, at};
        default:
            wrong_type(value, expected_reference(names.kind, any_count));
        }
    }

    std::size_t resolve(const LateReference& reference, const Names& names) const
    {
        if (!reference.name.empty())
            return look_up(names, reference.name, reference.offset);
        if (reference.index >= names.list->size())
            fail(reference.offset, "the index " + std::to_string(reference.index) +
                                       ", out of range; expected " + expected_reference(names));
        return reference.index;
    }

    void read_member(std::size_t k, ondemand::value& value)
    {
        switch (k) {
        case schema:
            as_string(value, "the schema's address as a string");
            break;
        case description:
            as_string(value, "a description as a string");
            break;
        case objects:
            for (auto element : as_array(value, "an array of names")) {
                ondemand::value name = take(std::move(element), offset_of(value));
                add_name(object_names, name);
            }
            file.table.object_count = file.object_names.size();
            break;
        case morphisms:
            read_morphisms(value);
            break;
        case identities:
            read_identities(value);
            break;
        case composites:
            read_composites(value);
            break;
        case multiplication:
            read_rows(value);
            break;
        case object:
            object_name = as_name(value, "the object's name");
            break;
        case elements:
            for (auto element : as_array(value, "an array of names")) {
                ondemand::value name = take(std::move(element), offset_of(value));
                add_name(element_names, name);
            }
            break;
        case identity:
            identity_reference = late_reference(value, element_names);
            break;
        }
    }

    // The members of the top level, each read once what it refers to is read: one that comes
    // before those it needs waits, and is found again at the end.
    void read_top(ondemand::document& document, ondemand::value& root)
    {
        const std::size_t root_at = offset_of(root);
        ondemand::object top = as_object(root, category_members);
        std::array<std::optional<std::size_t>, member_count> seen{};
        std::array<bool, member_count> waiting{};
        const auto read = [&](std::size_t k) { return seen[k] && !waiting[k]; };
        each_member(top, root_at, member_names, [&](std::size_t k, ondemand::value& value) {
            seen[k] = offset_of(value);
            const bool ready = k == morphisms                       ? read(objects)
                               : k == identities || k == composites ? read(morphisms)
                                                                    : true;
            if (ready)
                read_member(k, value);
            else
                waiting[k] = true;
        });
        const char* rest = nullptr;
        if (document.current_location().get(rest) == simdjson::SUCCESS)
            throw Broken{simdjson::TRAILING_CONTENT, static_cast<std::size_t>(rest - text.data())};

        if (seen[multiplication]) {
            for (const std::size_t k : {objects, morphisms, identities, composites})
                if (seen[k])
                    fail(*seen[k], "the member " + in_quotes(member_names[k]) +
                                       " beside multiplication; expected either a multiplication "
                                       "table or objects and morphisms");
            finish_table(seen[elements]);
            return;
        }
        for (const std::size_t k : {object, elements, identity})
            if (seen[k])
                fail(*seen[k], "the member " + in_quotes(member_names[k]) +
                                   " without multiplication; expected it only with a "
                                   "multiplication table");
        for (const std::size_t k : {objects, morphisms, identities})
            if (!seen[k])
                fail(root_at, "no member " + in_quotes(member_names[k]) + "; expected " +
                                  std::string(category_members));
        for (const std::size_t k : {morphisms, identities, composites}) {
            if (!waiting[k])
                continue;
            ondemand::value value = take(top.find_field_unordered(member_names[k]), *seen[k]);
            read_member(k, value);
        }
        number_pairs(root_at);
        for (std::size_t x = 0; x < file.table.object_count; ++x)
            if (file.table.identity[x] == Tarvelic::no_morphism)
                fail(*seen[identities], "no identity for the object " +
                                            in_quotes(file.object_names[x]) +
                                            "; expected one for each object");
        complete_identity_composites();
    }

    void finish_table(std::optional<std::size_t> elements_at)
    {
        const std::size_t n = file.table.source.size();
        if (elements_at && file.morphism_names.size() != n)
            fail(*elements_at, std::to_string(file.morphism_names.size()) + " names for " +
                                   std::to_string(n) + " rows; expected one name for each row");
        if (!elements_at) {
            // Without names, the elements are called by their indices.
            file.morphism_names.reserve(n);
            for (std::size_t i = 0; i < n; ++i)
                file.morphism_names.push_back(std::to_string(i));
            for (std::size_t i = 0; i < n; ++i)
                element_names.numbers.emplace(file.morphism_names[i], i);
        }
        for (const PendingName& name : pending)
            file.table.composite[name.pair] = look_up(element_names, name.name, name.offset);
        if (identity_reference)
            file.table.identity[0] = resolve(*identity_reference, element_names);
        file.object_names.assign(1, std::string(object_name.empty() ? "*" : object_name));
    }
};

} // namespace

std::variant<CategoryFile, InputFault> read_category(const simdjson::padded_string& text,
                                                     const ReadLimits& limits)
{
    const auto at_position = [&](std::size_t offset, std::string what) {
        const TextPosition position = position_of(text, offset);
        return InputFault{std::to_string(position.line) + ":" + std::to_string(position.column),
                          std::move(what)};
    };
    try {
        Reader reader{text, limits};
        ondemand::parser parser;
        ondemand::document document = reader.take(parser.iterate(text), 0);
        ondemand::value root = reader.take(document.get_value(), 0);
        reader.read_top(document, root);
        return std::move(reader.file);
    } catch (const Fault& fault) {
        return at_position(fault.offset, fault.what);
    } catch (const Broken& broken) {
        if (broken.error == simdjson::MEMALLOC)
            return InputFault{"1:1", "does not fit in the memory available"};
        if (const auto fault = find_syntax_fault(text, simdjson::DEFAULT_MAX_DEPTH))
            return InputFault{std::to_string(fault->line) + ":" + std::to_string(fault->column),
                              fault->what};
        return at_position(broken.offset,
                           std::string("not JSON (") + simdjson::error_message(broken.error) + ")");
    } catch (const std::bad_alloc&) {
        return InputFault{"1:1", "does not fit in the memory available"};
    }
}

} // namespace CategoryCheck
