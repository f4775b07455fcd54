// SPDX-License-Identifier: MIT
#pragma once

// The verdict on a category given as data, the same at run time (check_category of a
// CategoryTable) and in a constant expression (check_category of a CategoryData or MonoidTable):
// which laws were asked and how each came out, the first counterexample, and what was walked.

#include <array>
#include <cstddef>
#include <string_view>

namespace Tarvelic {

// A position that names no morphism, or no object.
inline constexpr std::size_t no_morphism = static_cast<std::size_t>(-1);
inline constexpr std::size_t no_object = static_cast<std::size_t>(-1);

// Called now and then, at most once every 65536 steps or so, with what is walked and how far.
struct Progress {
    void (*report)(void* context, std::string_view stage, std::size_t done,
                   std::size_t total) = nullptr;
    void* context = nullptr;
};

// The laws, each asked only where those before it hold: first ends_are_objects (every source and
// target is below the number of objects; its verdict is `ends`, for the table walks nothing
// before it holds), then the four of `laws` in this order.
enum class CategoryLaw {
    identities_have_their_ends,
    identities_are_neutral,
    closed_under_composition,
    composition_is_associative,
    ends_are_objects
};
// not_asked until the walk of the law has run.
enum class LawVerdict { holds, fails, not_asked };

// The first counterexample, as positions: the law, the object and the morphisms it names (f, g,
// h; no_object and no_morphism where unused) and both sides of the equation that fails:
//   ends_are_objects             f the morphism, object its first end that is no object (the
//                                source before the target), left and right its source and target
//                                as given
//   identities_have_their_ends   object, f the identity given for it (no_morphism: none given)
//   identities_are_neutral       id then f (g the identity) or f then id (f, g = id): left the
//                                composite given, right the morphism it should be
//   closed_under_composition     f then g: left the composite given (no_morphism: none), whose
//                                ends the table gives, against source(f) -> target(g)
//   composition_is_associative   left = (f then g) then h, right = f then (g then h)
struct CategoryFailure {
    CategoryLaw law = CategoryLaw::identities_have_their_ends;
    std::size_t object = no_object;
    std::size_t f = no_morphism;
    std::size_t g = no_morphism;
    std::size_t h = no_morphism;
    std::size_t left = no_morphism;
    std::size_t right = no_morphism;
};

struct CategoryFigures {
    std::size_t objects = 0;
    std::size_t morphisms = 0;
    std::size_t pairs = 0;
    std::size_t generators = 0;
    std::size_t triples_walked = 0;
    // Every hom-set has at most one member, so associativity follows from closure and no
    // generators are needed (generators is 0); false where associativity is not asked.
    bool thin = false;
};

// valid: every law holds, false until all are decided. failure is meaningful where a law fails.
// ends: the verdict of ends_are_objects, asked before the laws of `laws`; a CategoryTable's
// builder refuses an end that is no object, so only data written by hand fails it.
struct CategoryVerdict {
    bool valid = false;
    std::array<LawVerdict, 4> laws{LawVerdict::not_asked, LawVerdict::not_asked,
                                   LawVerdict::not_asked, LawVerdict::not_asked};
    CategoryFailure failure;
    CategoryFigures figures;
    LawVerdict ends = LawVerdict::not_asked;
};

// The verdict of `law` in `verdict`.
constexpr LawVerdict law_verdict(const CategoryVerdict& verdict, CategoryLaw law)
{
    return law == CategoryLaw::ends_are_objects ? verdict.ends
                                                : verdict.laws[static_cast<std::size_t>(law)];
}

} // namespace Tarvelic
