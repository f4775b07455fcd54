// SPDX-License-Identifier: MIT
#pragma once

// What the sentences of the data verdicts share: the ends and sizes of a category given as a
// CategoryTable, a CategoryData or a MonoidTable, and its members said by name, a position out of
// range said as "no object" or "no morphism" rather than followed. The sentences name
// Tarvelic::no_object in full: in detail, no_object is also an enumerator (closed_walks.hpp).
//
// A name is said as it is, unless the sentence around it could then be read two ways: a name
// that holds a space ("f then g is h, but ..." of a morphism "a then b"), that is "then" or
// empty, that starts with a double quote (which would look like a quoted name) or that holds a
// control character (which a file's name never does, but a name given to the library may). Such
// a name is said as a JSON string: in double quotes, with '"' and '\\' escaped by a backslash and
// a control character as \u00XX. It is the quoting a reader of the JSON file or output knows
// already, and a name so quoted can be copied back into a category file as it is.

#include "../category_data.hpp"
#include "../category_table.hpp"
#include "../preorder.hpp"
#include "../sentence_names.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace Tarvelic::detail {

// Whether `name` must be quoted in a sentence (above). A name without a space has "then" for a
// word only where it is "then": "athena" or "then2" is said as it is.
constexpr bool needs_quotes(std::string_view name)
{
    if (name.empty() || name.front() == '"' || name == "then")
        return true;
    for (const char c : name) {
        if (c == ' ' || static_cast<unsigned char>(c) < 0x20 || c == '\x7f')
            return true;
    }
    return false;
}

// `name` as a sentence says it: as it is, or quoted (above).
inline std::string said_name(std::string_view name)
{
    if (!needs_quotes(name))
        return std::string(name);
    constexpr char hex[] = "0123456789abcdef";
    std::string said = "\"";
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            said += '\\';
            said += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            said += "\\u00";
            said += hex[byte >> 4];
            said += hex[byte & 0xf];
        } else {
            said += c;
        }
    }
    said += '"';
    return said;
}

inline std::size_t objects_in(const CategoryTable& table)
{
    return table.object_count();
}
inline std::size_t morphisms_in(const CategoryTable& table)
{
    return table.morphism_count();
}
inline std::size_t source_in(const CategoryTable& table, std::size_t f)
{
    return table.source(f);
}
inline std::size_t target_in(const CategoryTable& table, std::size_t f)
{
    return table.target(f);
}
inline std::size_t objects_in(const Preorder& order)
{
    return order.object_count();
}
inline std::size_t morphisms_in(const Preorder& order)
{
    return order.morphism_count();
}
inline std::size_t source_in(const Preorder& order, std::size_t f)
{
    return order.source(f);
}
inline std::size_t target_in(const Preorder& order, std::size_t f)
{
    return order.target(f);
}

template <std::size_t Objects, std::size_t Morphisms>
std::size_t objects_in(const CategoryData<Objects, Morphisms>&)
{
    return Objects;
}
template <std::size_t Objects, std::size_t Morphisms>
std::size_t morphisms_in(const CategoryData<Objects, Morphisms>&)
{
    return Morphisms;
}
template <std::size_t Objects, std::size_t Morphisms>
std::size_t source_in(const CategoryData<Objects, Morphisms>& data, std::size_t f)
{
    return data.source[f];
}
template <std::size_t Objects, std::size_t Morphisms>
std::size_t target_in(const CategoryData<Objects, Morphisms>& data, std::size_t f)
{
    return data.target[f];
}

template <std::size_t N> std::size_t objects_in(const MonoidTable<N>&)
{
    return 1;
}
template <std::size_t N> std::size_t morphisms_in(const MonoidTable<N>&)
{
    return N;
}
template <std::size_t N> std::size_t source_in(const MonoidTable<N>&, std::size_t)
{
    return 0;
}
template <std::size_t N> std::size_t target_in(const MonoidTable<N>&, std::size_t)
{
    return 0;
}

// What the sentences can say: a CategoryTable, Preorder, CategoryData or MonoidTable.
template <class Value>
concept SpokenCategory = requires(const Value& value, std::size_t f)
{
    objects_in(value);
    morphisms_in(value);
    source_in(value, f);
    target_in(value, f);
};

// A CategoryData or MonoidTable, which gives its own names.
template <class Data>
concept SelfNamed = SpokenCategory<Data> && requires(const Data& data)
{
    {
        names_of(data)
        } -> CategoryNames;
};

// A category given as data, with its names: what a sentence says of it.
template <class Value, class Names> struct Speaker {
    const Value& value;
    const Names& names;

    bool has_object(std::size_t x) const { return x < objects_in(value); }
    bool has_morphism(std::size_t f) const { return f < morphisms_in(value); }
    // Names that say which positions they name (sentence_names.hpp) are not asked for others.
    bool named_object(std::size_t x) const
    {
        if constexpr (requires { names.names_object(x); })
            return has_object(x) && names.names_object(x);
        else
            return has_object(x);
    }
    bool named_morphism(std::size_t f) const
    {
        if constexpr (requires { names.names_morphism(f); })
            return has_morphism(f) && names.names_morphism(f);
        else
            return has_morphism(f);
    }
    std::string object(std::size_t x) const
    {
        return named_object(x) ? said_name(names.object_name(x)) : std::string("no object");
    }
    std::string morphism(std::size_t f) const
    {
        return named_morphism(f) ? said_name(names.morphism_name(f)) : std::string("no morphism");
    }
    std::size_t source(std::size_t f) const
    {
        return has_morphism(f) ? source_in(value, f) : Tarvelic::no_object;
    }
    std::size_t target(std::size_t f) const
    {
        return has_morphism(f) ? target_in(value, f) : Tarvelic::no_object;
    }
    // "from A to B"
    std::string ends(std::size_t from, std::size_t to) const
    {
        return "from " + object(from) + " to " + object(to);
    }
    std::string runs(std::size_t f) const { return ends(source(f), target(f)); }
    // "f then g"
    std::string then(std::size_t f, std::size_t g) const
    {
        return morphism(f) + " then " + morphism(g);
    }
};

template <class Value, class Names> Speaker(const Value&, const Names&) -> Speaker<Value, Names>;

} // namespace Tarvelic::detail
