// SPDX-License-Identifier: MIT
#pragma once

// The names by which the sentences of a data verdict call the objects and morphisms of a
// category (category_sentences.hpp, functor_sentences.hpp, closed_sentences.hpp): anything that
// gives the name of object x and of morphism f,
//
//     struct MyNames {
//         std::string_view object_name(std::size_t x) const;
//         std::string_view morphism_name(std::size_t f) const;
//     };
//
// or NameLists over two lists of names. The sentences ask only for positions of the category;
// one a verdict gives out of range is said as "no object" or "no morphism", and so is one the
// names say they do not name (`names_object(x)`, `names_morphism(f)`, where they have them, as
// NameLists does for a list shorter than the category). A name is quoted where the sentence would
// otherwise read two ways (detail/sentence_parts.hpp). A CategoryData or a
// MonoidTable names itself (DataNames): its morphisms by `names`, or by number where it gives
// none, and its objects by number.

#include "category_data.hpp"

#include <concepts>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace Tarvelic {

template <class Names>
concept CategoryNames = requires(const Names& names, std::size_t i)
{
    {
        names.object_name(i)
        } -> std::convertible_to<std::string_view>;
    {
        names.morphism_name(i)
        } -> std::convertible_to<std::string_view>;
};

// Names held elsewhere, one list for the objects and one for the morphisms, in the category's
// order: NameLists<std::string>{object_names, morphism_names}.
template <class Name = std::string_view> struct NameLists {
    std::span<const Name> objects;
    std::span<const Name> morphisms;

    bool names_object(std::size_t x) const { return x < objects.size(); }
    bool names_morphism(std::size_t f) const { return f < morphisms.size(); }
    std::string_view object_name(std::size_t x) const
    {
        return x < objects.size() ? std::string_view(objects[x]) : std::string_view("no object");
    }
    std::string_view morphism_name(std::size_t f) const
    {
        return f < morphisms.size() ? std::string_view(morphisms[f])
                                    : std::string_view("no morphism");
    }
};

// The names a CategoryData gives itself.
template <std::size_t Morphisms> struct DataNames {
    std::span<const std::string_view, Morphisms> morphisms;

    std::string object_name(std::size_t x) const { return std::to_string(x); }
    std::string morphism_name(std::size_t f) const
    {
        if (f < Morphisms && !morphisms[f].empty()) {
            return std::string(morphisms[f]);
        }
        return std::to_string(f);
    }
};

template <std::size_t Objects, std::size_t Morphisms>
DataNames<Morphisms> names_of(const CategoryData<Objects, Morphisms>& data)
{
    return {data.names};
}

template <std::size_t N> DataNames<N> names_of(const MonoidTable<N>& table)
{
    return {table.names};
}

} // namespace Tarvelic
