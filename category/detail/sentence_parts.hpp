// SPDX-License-Identifier: MIT
#pragma once

// What the sentences of the data verdicts share: the ends and sizes of a category given as a
// CategoryTable, a CategoryData or a MonoidTable, and its members said by name, a position out of
// range said as "no object" or "no morphism" rather than followed. The sentences name
// Tarvelic::no_object in full: in detail, no_object is also an enumerator (closed_walks.hpp).

#include "../category_data.hpp"
#include "../category_table.hpp"
#include "../sentence_names.hpp"

#include <cstddef>
#include <string>

namespace Tarvelic::detail {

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

// What the sentences can say: a CategoryTable, CategoryData or MonoidTable.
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
    std::string object(std::size_t x) const
    {
        return has_object(x) ? std::string(names.object_name(x)) : std::string("no object");
    }
    std::string morphism(std::size_t f) const
    {
        return has_morphism(f) ? std::string(names.morphism_name(f)) : std::string("no morphism");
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
