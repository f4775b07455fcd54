// SPDX-License-Identifier: MIT
// Reading the values of a JSON text with simdjson's on-demand parser, with messages that say where
// the text is wrong and what was expected there: what the category and the functor readers share.
#pragma once

#include "category_check/json_syntax.hpp"
#include "category_check/name_list.hpp"
#include "category_check/name_numbers.hpp"

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace CategoryCheck {

// Where a file is wrong, "LINE:COLUMN", and what was expected there.
struct InputFault {
    std::string where;
    std::string what;
};

namespace detail {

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
inline std::string in_quotes(std::string_view text)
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

inline std::string with_article(std::string_view kind)
{
    return (kind.substr(0, 8) == "morphism" ? "a " : "an ") + std::string(kind);
}

// Names of one kind (objects, morphisms or elements) and their numbers.
struct Names {
    std::string_view kind;
    NameList* list;
    NameNumbers numbers{};
};

// The count of a list that is not read yet.
constexpr std::size_t any_count = static_cast<std::size_t>(-1);

struct JsonValues {
    const simdjson::padded_string& text;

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

    // An array or object, at once where it is one, inline; the type is asked, out of line, only
    // to say what it is not.
    [[gnu::always_inline]] ondemand::array as_array(ondemand::value& value,
                                                    std::string_view expected) const
    {
        ondemand::array array;
        if (value.get_array().get(array) == simdjson::SUCCESS) [[likely]]
            return array;
        return other_array(value, expected);
    }

    [[gnu::noinline]] ondemand::array other_array(ondemand::value& value,
                                                  std::string_view expected) const
    {
        if (type_of(value) != json_type::array)
            wrong_type(value, expected);
        return take(value.get_array(), offset_of(value));
    }

    ondemand::object as_object(ondemand::value& value, std::string_view expected) const
    {
        ondemand::object object;
        if (value.get_object().get(object) == simdjson::SUCCESS) [[likely]]
            return object;
        return other_object(value, expected);
    }

    [[gnu::noinline]] ondemand::object other_object(ondemand::value& value,
                                                    std::string_view expected) const
    {
        if (type_of(value) != json_type::object)
            wrong_type(value, expected);
        return take(value.get_object(), offset_of(value));
    }

    // The next element of an array, placed where the array's iterator stands if it is broken.
    ondemand::value next_of(simdjson::simdjson_result<ondemand::value>&& result,
                            ondemand::value& array) const
    {
        ondemand::value value;
        if (const auto error = std::move(result).get(value)) [[unlikely]]
            throw Broken{error, offset_of(array)};
        return value;
    }

    std::string_view as_string(ondemand::value& value, std::string_view expected) const
    {
        if (type_of(value) != json_type::string)
            wrong_type(value, expected);
        return take(value.get_string(), offset_of(value));
    }

    std::string_view as_name(ondemand::value& value, std::string_view what) const
    {
        return name_of(value, [&] { return std::string(what); });
    }

    // A name, refused if empty or with a control character; `what` makes the message's
    // expectation, only where there is a message.
    template <class What> std::string_view name_of(ondemand::value& value, What what) const
    {
        const std::size_t at = offset_of(value);
        if (type_of(value) != json_type::string) [[unlikely]]
            wrong_type(value, what());
        const std::string_view name = take(value.get_string(), offset_of(value));
        if (name.empty()) [[unlikely]]
            fail(at, "an empty name; expected " + what());
        if (std::any_of(name.begin(), name.end(), [](char c) {
                return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
            })) [[unlikely]]
            fail(at, "a name with a control character; expected " + what() + " without one");
        return name;
    }

    void add_name(Names& names, ondemand::value& value) const
    {
        const std::size_t at = offset_of(value);
        const std::string_view name =
            name_of(value, [&] { return "the name of " + with_article(names.kind); });
        const std::size_t number = names.list->size();
        if (add_number(names.numbers, *names.list, name, number) != number) [[unlikely]]
            fail(at, "the " + std::string(names.kind) + " " + in_quotes(name) +
                         " is named twice; expected names that differ");
        names.list->push_back(name);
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
        const std::size_t number = number_of(names.numbers, *names.list, name);
        if (number == no_name)
            fail(at, "unknown " + std::string(names.kind) + " " + in_quotes(name) + "; expected " +
                         expected_reference(names));
        return number;
    }

    // An index of one of `count` things of a kind, refusing a negative, fractional or too large
    // one; placed where the value's iterator stands.
    std::size_t index_below(ondemand::value& value, std::size_t count, std::string_view kind) const
    {
        const std::size_t at = offset_of(value);
        const auto number = take(value.get_number_type(), at);
        if (number == ondemand::number_type::floating_point_number) [[unlikely]]
            wrong_type(value, expected_reference(kind, count));
        if (number == ondemand::number_type::signed_integer && take(value.get_int64(), at) < 0)
            [[unlikely]]
            fail(at, found(value).replace(0, 3, "the negative") + "; expected " +
                         expected_reference(kind, count));
        const std::uint64_t index = take(value.get_uint64(), at);
        if (index >= count) [[unlikely]]
            out_of_range(at, index, count, kind);
        return static_cast<std::size_t>(index);
    }

    // A reference to an object or morphism: its name, or its 0-based index in its list. The
    // common case, an index in range, is one read of the number and no message, inline.
    std::size_t reference(ondemand::value& value, const Names& names) const
    {
        std::uint64_t index = 0;
        if (value.get_uint64().get(index) == simdjson::SUCCESS && index < names.list->size())
            [[likely]]
            return static_cast<std::size_t>(index);
        return other_reference(value, names);
    }

    // A reference that is not an index in range: a name, or a number refused.
    [[gnu::noinline]] std::size_t other_reference(ondemand::value& value, const Names& names) const
    {
        std::uint64_t index = 0;
        if (value.get_uint64().get(index) == simdjson::SUCCESS)
            // Read, so placed by the start of its token, where the value began.
            out_of_range(static_cast<std::size_t>(value.raw_json_token().data() - text.data()),
                         index, names.list->size(), names.kind);
        // Not read: a name, or a number that is no index.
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

    [[noreturn]] [[gnu::cold]] void out_of_range(std::size_t at, std::uint64_t index,
                                                 std::size_t count, std::string_view kind) const
    {
        fail(at, "the index " + std::to_string(index) + ", out of range; expected " +
                     expected_reference(kind, count));
    }

    // Each member of an object once, by its place among `names`: looked for first where the
    // member before it stands, for members are mostly given in that order.
    template <std::size_t N, class Read>
    void each_member(ondemand::object object, std::size_t at,
                     const std::array<std::string_view, N>& names, Read read) const
    {
        std::array<bool, N> seen{};
        std::size_t next = 0;
        for (auto field_result : object) {
            auto field = take(std::move(field_result), at);
            const std::string_view key = take(field.unescaped_key(), at);
            ondemand::value value = field.value();
            std::size_t k = next;
            if (k == N || names[k] != key) {
                k = static_cast<std::size_t>(std::find(names.begin(), names.end(), key) -
                                             names.begin());
                if (k == N) [[unlikely]]
                    unknown_member(value, key, names);
            }
            if (seen[k]) [[unlikely]]
                fail(offset_of(value),
                     "the member " + in_quotes(key) + " given twice; expected it once");
            seen[k] = true;
            next = k + 1;
            read(k, value);
        }
    }

    template <std::size_t N>
    [[noreturn]] void unknown_member(ondemand::value& value, std::string_view key,
                                     const std::array<std::string_view, N>& names) const
    {
        std::string known;
        for (const auto name : names)
            known += (known.empty() ? "" : ", ") + std::string(name);
        fail(offset_of(value), "unknown member " + in_quotes(key) + "; expected only " + known);
    }
};

// What reading the whole text with `read` gives, or the fault that stopped it: a value the
// text gets wrong, or JSON that simdjson could not read (placed by the syntax scanner).
template <class Result, class Read>
std::variant<Result, InputFault> read_json(const simdjson::padded_string& text, Read read)
{
    const auto at_position = [&](std::size_t offset, std::string what) {
        const TextPosition position = position_of(text, offset);
        return InputFault{std::to_string(position.line) + ":" + std::to_string(position.column),
                          std::move(what)};
    };
    try {
        return read();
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

} // namespace detail
} // namespace CategoryCheck
