// SPDX-License-Identifier: MIT
#pragma once

// A presentation completed in a constant expression, to category data that check_category of
// category/category_data.hpp accepts:
//
//     constexpr Tarvelic::Presentation square()
//     {
//         return {4, {{0, 1}, {1, 3}, {0, 2}, {2, 3}}, {{{{0, 1}, 0}, {{2, 3}, 0}}}};
//     }
//     constexpr auto data = Tarvelic::presented_data<square>();
//     static_assert(data.source.size() == 9 && Tarvelic::check_category(data).valid);
//
// The presentation comes from a constexpr function returning a Presentation, or from a
// PresentationData value (arrays, for a presentation kept as constexpr data) by its address:
// presented_data<&s3>(). The engine is the one of present() at run time; each of
// presented_counts and presented_data completes once. Morphism m of the data is morphism m of
// present(), names left empty.

#include "category_data.hpp"
#include "detail/rewriting_composites.hpp"
#include "presentation.hpp"

#include <array>
#include <cstddef>
#include <type_traits>

namespace Tarvelic {

// A path of at most Length generators: the first `length` of `generators`; `object` is read only
// where it is empty.
template <std::size_t Length> struct PathData {
    std::array<std::size_t, Length> generators{};
    std::size_t length = 0;
    std::size_t object = 0;
};
template <std::size_t Length> struct PathEquationData {
    PathData<Length> left;
    PathData<Length> right;
};
template <std::size_t Objects, std::size_t Generators, std::size_t Equations, std::size_t Length>
struct PresentationData {
    std::array<Generator, Generators> generators{};
    std::array<PathEquationData<Length>, Equations> equations{};
};

template <std::size_t Objects, std::size_t Generators, std::size_t Equations, std::size_t Length>
constexpr Presentation
as_presentation(const PresentationData<Objects, Generators, Equations, Length>& data)
{
    Presentation p{Objects, {data.generators.begin(), data.generators.end()}, {}};
    auto path = [](const PathData<Length>& d) {
        const std::size_t length = d.length < Length ? d.length : Length;
        return Path{{d.generators.begin(), d.generators.begin() + length}, d.object};
    };
    for (const PathEquationData<Length>& e : data.equations) {
        p.equations.push_back({path(e.left), path(e.right)});
    }
    return p;
}

namespace detail {
template <auto Make> constexpr Presentation presentation_of()
{
    using Type = decltype(Make);
    if constexpr (std::is_pointer_v<Type> && std::is_function_v<std::remove_pointer_t<Type>>) {
        return Make();
    } else {
        return as_presentation(*Make);
    }
}
} // namespace detail

// What completion found in a constant expression, at the default limits but for time.
struct PresentedCounts {
    PresentationStatus status = PresentationStatus::complete;
    PresentationLimit limit = PresentationLimit::none;
    std::size_t objects = 0;
    std::size_t rules = 0;
    std::size_t morphisms = 0;
};

template <auto Make> constexpr PresentedCounts presented_counts()
{
    const Presentation p = detail::presentation_of<Make>();
    const PresentedCategory c = present(p, {.seconds = 0});
    return {c.status, c.limit, p.objects, c.system.rules.size(), c.source.size()};
}

template <auto Make> constexpr auto presented_data()
{
    constexpr PresentedCounts counts = presented_counts<Make>();
    static_assert(counts.status == PresentationStatus::complete,
                  "the presentation is infinite, or its completion stopped at a limit");
    CategoryData<counts.objects, counts.morphisms> data;
    const PresentedCategory c = present(detail::presentation_of<Make>(), {.seconds = 0});
    for (std::size_t m = 0; m < counts.morphisms; ++m) {
        data.source[m] = c.source[m];
        data.target[m] = c.target[m];
    }
    for (std::size_t x = 0; x < counts.objects; ++x) {
        data.identity[x] = c.identity[x];
    }
    // Every composable pair is given; the others are not read.
    detail::for_each_composite(
        c, [&](std::size_t f, std::size_t g, std::size_t h) { data.composite[f][g] = h; });
    return data;
}

} // namespace Tarvelic
