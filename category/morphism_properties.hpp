// SPDX-License-Identifier: MIT
#pragma once

// What each morphism of a finite category is: monic, epic, a split mono, a split epi, an
// isomorphism, with the morphisms that show it. The same verdict at run time
// (morphism_properties of a CategoryTable, category/morphism_properties_table.hpp) and in a
// constant expression (of a CategoryData or MonoidTable, category/morphism_properties_data.hpp),
// from one engine (category/detail/morphism_summaries.hpp). For f: A -> B:
//   monic        g then f = h then f implies g = h, for all g, h: X -> A
//   epic         f then g = f then h implies g = h, for all g, h: B -> Y
//   split mono   some r: B -> A has f then r = 1A (a retraction of f)
//   split epi    some s: B -> A has s then f = 1B (a section of f)
//   isomorphism  some g: B -> A has f then g = 1A and g then f = 1B (its inverse)
// A split mono is monic and a split epi epic; f is an isomorphism exactly when it is both a split
// mono and a split epi, and then its retraction and section are its inverse.

#include "category_verdict.hpp"

#include <array>
#include <cstddef>
#include <vector>

namespace Tarvelic {

// The properties, in the order a summary gives them.
enum class MorphismProperty { monic, epic, split_mono, split_epi, isomorphism };
inline constexpr std::size_t morphism_property_count = 5;

// Of one morphism f: A -> B, each property with what shows it (no_morphism where unused):
//   monic        else first != second: X -> A with first then f = second then f = composite
//   epic         else first != second: B -> Y with f then first = f then second = composite
//   split mono   retraction: r: B -> A with f then r = 1A
//   split epi    section: s: B -> A with s then f = 1B
//   isomorphism  inverse: g with both; the retraction and the section are then g
// Of several, the first named is the first found: morphisms into A in the category's order,
// morphisms out of B and hom(B, A) in the order of the out-list of B (by target, then number);
// a pair that is not cancelled is the first morphism whose composite repeats one before it, as
// `second`, with that one as `first`.
struct MorphismSummary {
    std::array<bool, morphism_property_count> holds{};
    std::size_t monic_first = no_morphism;
    std::size_t monic_second = no_morphism;
    std::size_t monic_composite = no_morphism;
    std::size_t epic_first = no_morphism;
    std::size_t epic_second = no_morphism;
    std::size_t epic_composite = no_morphism;
    std::size_t retraction = no_morphism;
    std::size_t section = no_morphism;
    std::size_t inverse = no_morphism;

    constexpr bool has(MorphismProperty property) const
    {
        return holds[static_cast<std::size_t>(property)];
    }
};

inline constexpr std::size_t morphisms_at_run_time = static_cast<std::size_t>(-1);

namespace detail {
template <std::size_t Morphisms> struct SummariesOf {
    using type = std::array<MorphismSummary, Morphisms>;
};
template <> struct SummariesOf<morphisms_at_run_time> {
    using type = std::vector<MorphismSummary>;
};
} // namespace detail

// The verdict on every morphism; MorphismsVerdict<> at run time, MorphismsVerdict<Morphisms> in
// a constant expression.
//   valid       the category laws hold, so every summary is decided; false until then
//   category    the category laws, decided first: no morphism is asked about unless all hold
//   morphisms   the summary of each morphism, in the category's order (at run time empty where
//               the laws fail)
//   counts      how many morphisms have each property, in the order of MorphismProperty
template <std::size_t Morphisms = morphisms_at_run_time> struct MorphismsVerdict {
    bool valid = false;
    CategoryVerdict category;
    typename detail::SummariesOf<Morphisms>::type morphisms{};
    std::array<std::size_t, morphism_property_count> counts{};
};

} // namespace Tarvelic
