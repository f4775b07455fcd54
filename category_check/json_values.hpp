// SPDX-License-Identifier: MIT
// Reading the values of a JSON text with simdjson's on-demand parser, with messages that say where
// the text is wrong and what was expected there: what the category and the functor readers share.
#pragma once

#include "category/category_verdict.hpp"
#include "category_check/fault.hpp"
#include "category_check/json_string.hpp"
#include "category_check/json_syntax.hpp"
#include "category_check/name_list.hpp"
#include "category_check/name_numbers.hpp"

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace CategoryCheck {

namespace detail {

namespace ondemand = simdjson::ondemand;
using ondemand::json_type;

inline std::string with_article(std::string_view kind)
{
    return (std::string_view("aeiou").find(kind.substr(0, 1)) == std::string_view::npos ? "a "
                                                                                        : "an ") +
           std::string(kind);
}

// Names of one kind (objects, morphisms or elements) and their numbers.
struct Names {
    std::string_view kind;
    NameList* list;
    NameNumbers numbers{};
};

// How far a read has come is told each time it passes another so many bytes of the text, seldom
// enough that one comparison is all an element pays for it, often enough for a line redrawn a
// few times a second.
constexpr std::size_t bytes_per_report = std::size_t{1} << 18;
// The stage of the progress a read reports, whose counts are byte offsets of the text.
constexpr std::string_view read_stage = "bytes read";

// The count of a list that is not read yet.
constexpr std::size_t any_count = static_cast<std::size_t>(-1);

struct JsonValues {
    simdjson::padded_string_view text;
    std::string_view file;         // its name in messages
    Tarvelic::Progress progress{}; // told how far the read has come, where it has a report

    // Tells the progress that the read has come to the byte offset `at`.
    [[gnu::cold]] [[gnu::noinline]] void report_read(std::size_t at) const
    {
        if (progress.report)
            progress.report(progress.context, read_stage, at, text.size());
    }

    // Of a value, or of a document whose whole value is a scalar.
    template <class Value> std::size_t offset_of(Value& value) const
    {
        const char* at = nullptr;
        if (value.current_location().get(at) != simdjson::SUCCESS)
            return text.size();
        return static_cast<std::size_t>(at - text.data());
    }

    template <class T> T take(simdjson::simdjson_result<T>&& result, std::size_t offset) const
    {
        T value;
        if (const auto error = std::move(result).get(value)) [[unlikely]]
            broken(error, offset);
        return value;
    }

    // A value that the file gets wrong, at a byte offset of the text.
    [[noreturn]] [[gnu::cold]] void fail(std::size_t offset, std::string what) const
    {
        const TextPosition position = position_of(text, offset);
        throw Fault{std::string(file), position.line, position.column, std::move(what)};
    }

    // What simdjson could not read, near `offset`: the syntax scanner says where and why.
    [[noreturn]] [[gnu::cold]] void broken(simdjson::error_code error, std::size_t offset) const
    {
        if (error == simdjson::MEMALLOC)
            throw out_of_memory(file);
        if (auto fault = find_syntax_fault(text, file, simdjson::DEFAULT_MAX_DEPTH))
            throw std::move(*fault);
        fail(offset, std::string("not JSON (") + simdjson::error_message(error) + ")");
    }

    static Fault out_of_memory(std::string_view file)
    {
        return {std::string(file), 0, 0, "does not fit in the memory available"};
    }

    template <class Value> json_type type_of(Value& value) const
    {
        return take(value.type(), offset_of(value));
    }

    std::string_view raw_token(ondemand::value& value) const { return value.raw_json_token(); }
    std::string_view raw_token(ondemand::document& document) const
    {
        return take(document.raw_json_token(), offset_of(document));
    }

    // What a value is, for a message: "an array", "the number 1.5".
    template <class Value> std::string found(Value& value) const
    {
        const std::size_t at = offset_of(value);
        const auto token = [&] {
            std::string_view raw = raw_token(value);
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

    template <class Value>
    [[noreturn]] void wrong_type(Value& value, std::string_view expected) const
    {
        wrong_type(value, offset_of(value), expected);
    }

    // Placed at `at`, where the value began before it was read.
    template <class Value>
    [[noreturn]] void wrong_type(Value& value, std::size_t at, std::string_view expected) const
    {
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
            broken(error, offset_of(array));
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
            fail(at, "the " + std::string(names.kind) + " " + json_string(name) +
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
            fail(at, "unknown " + std::string(names.kind) + " " + json_string(name) +
                         "; expected " + expected_reference(names));
        return number;
    }

    // An index of one of `count` things of a kind, refusing a negative, fractional or too large
    // one; placed where the value's iterator stands. An integer may be written as JSON Schema's
    // "integer" reads one: -0 and 0.0 are the index 0, 1e0 the index 1.
    std::size_t index_below(ondemand::value& value, std::size_t count, std::string_view kind) const
    {
        const std::size_t at = offset_of(value);
        std::uint64_t index = 0;
        switch (take(value.get_number_type(), at)) {
        case ondemand::number_type::signed_integer: {
            const std::int64_t signed_index = take(value.get_int64(), at);
            if (signed_index < 0) [[unlikely]]
                negative(value, at, count, kind);
            index = static_cast<std::uint64_t>(signed_index);
            break;
        }
        case ondemand::number_type::floating_point_number: {
            const double number = take(value.get_double(), at);
            if (number != std::floor(number)) [[unlikely]]
                wrong_type(value, at, expected_reference(kind, count));
            if (number < 0) [[unlikely]]
                negative(value, at, count, kind);
            // 2^64, the least double that no uint64 holds.
            if (number >= 18446744073709551616.0) [[unlikely]]
                fail(at, found(value) + ", too large; expected an integer of at most 64 bits");
            index = static_cast<std::uint64_t>(number);
            break;
        }
        default:
            index = take(value.get_uint64(), at);
        }
        if (index >= count) [[unlikely]]
            out_of_range(at, index, count, kind);
        return static_cast<std::size_t>(index);
    }

    [[noreturn]] void negative(ondemand::value& value, std::size_t at, std::size_t count,
                               std::string_view kind) const
    {
        fail(at, found(value).replace(0, 3, "the negative") + "; expected " +
                     expected_reference(kind, count));
    }

    // A text whose whole value is a scalar, where `expected` is an object: refused as the text
    // is wrong, if it is, else for what it is.
    [[noreturn]] [[gnu::cold]] void scalar_document(ondemand::document& document,
                                                    std::string_view expected) const
    {
        if (auto fault = find_syntax_fault(text, file, simdjson::DEFAULT_MAX_DEPTH))
            throw std::move(*fault);
        wrong_type(document, expected);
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
                     "the member " + json_string(key) + " given twice; expected it once");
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
        fail(offset_of(value), "unknown member " + json_string(key) + "; expected only " + known);
    }
};

// What reading the text of `file` with `read` gives, or the fault that stopped it.
template <class Result, class Read>
std::variant<Result, Fault> read_json(std::string_view file, Read read)
{
    try {
        return read();
    } catch (Fault& fault) {
        return std::move(fault);
    } catch (const std::bad_alloc&) {
        return JsonValues::out_of_memory(file);
    }
}

} // namespace detail
} // namespace CategoryCheck
