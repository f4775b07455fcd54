// SPDX-License-Identifier: MIT
#pragma once

// Limits and colimits of finite diagrams in a finite category, and, where one is missing, a proof
// of it that can be checked by hand. The same answer at run time (limits_table.hpp, over a
// CategoryTable) and in a constant expression (limits_data.hpp, over a CategoryData): one engine,
// detail/limit_search.hpp, finds each by its universal property, and a colimit is a limit of the
// opposite category.
//
// A diagram is a functor D from a small shape category J. A cone over it is an apex X and a leg
// X -> D(j) for each object j of J such that leg_i then D(u) = leg_j for every u: i -> j; a
// mediating morphism from a cone (X, c) to a cone (Y, w) is an m: X -> Y with m then w_j = c_j for
// every j. A limit is a cone into which every cone has exactly one mediating morphism. A cocone
// and a colimit are the same in the opposite category: legs D(j) -> X, and a mediating morphism
// from the colimit's apex to the other cocone's.
//
// Everything is positions of the category: objects and morphisms by number, no_object and
// no_morphism where unused.

#include "category_verdict.hpp"
#include "functor_verdict.hpp"

#include <array>
#include <cstddef>
#include <vector>

namespace Tarvelic {

inline constexpr std::size_t legs_at_run_time = static_cast<std::size_t>(-1);

// A limit, or a colimit: a limit of the opposite category.
enum class LimitSide { limit, colimit };

// The diagrams asked of a whole category, and of one diagram; each with its side.
//   terminal_object   the empty diagram
//   binary_product    the objects a, b (first, second), no morphism
//   equalizer         the parallel pair f, g: A -> B (first, second), legs to A and B
//   pullback          the cospan f: A -> C, g: B -> C (first, second), legs to A, B and C
//   diagram           a functor from a shape category, legs to the image of each shape object
// A colimit takes the same diagram in the opposite category: the coproduct of a and b, the
// coequalizer of f, g: A -> B (legs from A and B), the pushout of the span f: C -> A, g: C -> B
// (legs from A, B and C).
enum class LimitKind { terminal_object, binary_product, equalizer, pullback, diagram };

// The question: which kind, which side, and the diagram's positions (objects for a product,
// morphisms for an equalizer or pullback; no_object for the others).
struct LimitQuestion {
    LimitKind kind = LimitKind::terminal_object;
    LimitSide side = LimitSide::limit;
    std::size_t first = no_object;
    std::size_t second = no_object;
};

namespace detail {
template <std::size_t Legs> struct LegsOf {
    using type = std::array<std::size_t, Legs>;
    static constexpr type none()
    {
        type legs{};
        for (std::size_t& leg : legs) {
            leg = no_morphism;
        }
        return legs;
    }
};
template <> struct LegsOf<legs_at_run_time> {
    using type = std::vector<std::size_t>;
    static type none() { return {}; }
};
} // namespace detail

// An apex and a leg for each object of the diagram, in the diagram's order: at run time as many
// as it has, in a constant expression Legs of them, those past the diagram no_morphism.
template <std::size_t Legs = legs_at_run_time> struct Cone {
    std::size_t apex = no_object;
    typename detail::LegsOf<Legs>::type legs = detail::LegsOf<Legs>::none();
};

// Why a limit is missing, asked in this order; in a finite category one of them always holds.
enum class LimitFault {
    no_cone,        // there is no cone over the diagram at all
    no_common_cone, // first and second: two cones such that no cone receives a mediating
                    // morphism from both; each is maximal (every cone that it maps to maps back
                    // to it), so in a poset they are two maximal lower bounds
    two_mediators,  // every cone maps to some cone (a weakly terminal one), but each such cone
                    // receives two different mediating morphisms from some cone: one entry of
                    // `mediators` for each weakly terminal cone
};

// A weakly terminal cone `onto`, and a cone `from` (possibly `onto` itself) with two different
// mediating morphisms `first` and `second` from its apex to that of `onto`. For a colimit: a
// weakly initial cocone `onto` and a cocone `from` with first and second from the apex of `onto`
// to that of `from`.
template <std::size_t Legs = legs_at_run_time> struct TwoMediators {
    Cone<Legs> onto;
    Cone<Legs> from;
    std::size_t first = no_morphism;
    std::size_t second = no_morphism;
};

// In a constant expression, a failure keeps the first proofs_at_compile_time weakly terminal
// cones' proofs; weakly_terminal says how many there are.
inline constexpr std::size_t proofs_at_compile_time = 4;

namespace detail {
template <std::size_t Legs> struct ProofsOf {
    using type = std::array<TwoMediators<Legs>, proofs_at_compile_time>;
};
template <> struct ProofsOf<legs_at_run_time> {
    using type = std::vector<TwoMediators<>>;
};
} // namespace detail

// The proof that a limit is missing: first and second for no_common_cone; mediators for
// two_mediators, with weakly_terminal the number of weakly terminal cones (at run time the size
// of mediators).
template <std::size_t Legs = legs_at_run_time> struct LimitFailure {
    LimitFault fault = LimitFault::no_cone;
    Cone<Legs> first;
    Cone<Legs> second;
    typename detail::ProofsOf<Legs>::type mediators{};
    std::size_t weakly_terminal = 0;
};

// The answer to one question: `exists` with the limit found (its apex and legs), or the proof
// that there is none. cones: how many cones over the diagram the engine enumerated (0 where a
// preorder's meets decided it without enumerating any).
template <std::size_t Legs = legs_at_run_time> struct LimitAnswer {
    LimitQuestion question;
    bool exists = false;
    Cone<Legs> limit;
    LimitFailure<Legs> failure;
    std::size_t cones = 0;
};

// The properties a whole category is asked, each of every diagram of its kind, in this order:
//   terminal_object / initial_object        the empty diagram
//   binary_products / binary_coproducts     every pair of objects a <= b, a-major
//   equalizers / coequalizers               every parallel pair f < g, by f
//   pullbacks / pushouts                    every cospan (span) f <= g with one common end, by f
enum class LimitProperty {
    terminal_object,
    binary_products,
    equalizers,
    pullbacks,
    initial_object,
    binary_coproducts,
    coequalizers,
    pushouts
};
inline constexpr std::size_t limit_property_count = 8;

// Which properties to ask; all by default.
struct LimitProperties {
    std::array<bool, limit_property_count> asked{true, true, true, true, true, true, true, true};
};

// The verdict on a whole category given as a CategoryTable (limits_table.hpp):
//   valid        the category laws hold and every property asked holds
//   category     the category laws, decided first: nothing else is asked unless all hold
//   properties   holds where every diagram of the kind has its limit; not_asked where not asked
//   answers      for each property, one answer for each of its diagrams, in the order above
//   preorder     the table is a preorder, so the limits were decided as meets on bitsets
struct LimitsVerdict {
    bool valid = false;
    CategoryVerdict category;
    std::array<LawVerdict, limit_property_count> properties{
        LawVerdict::not_asked, LawVerdict::not_asked, LawVerdict::not_asked, LawVerdict::not_asked,
        LawVerdict::not_asked, LawVerdict::not_asked, LawVerdict::not_asked, LawVerdict::not_asked};
    std::array<std::vector<LimitAnswer<>>, limit_property_count> answers;
    bool preorder = false;
};

// The verdict on the limit (or colimit) of one diagram, a functor from a shape category given as
// a CategoryTable (limits_table.hpp) or a CategoryData (limits_data.hpp):
//   valid     the diagram is a functor and its limit exists
//   functor   the laws of shape, category and functor, decided first: nothing else is asked
//             unless all hold
//   answer    the limit with a leg for each shape object, or the proof that there is none
template <std::size_t Legs = legs_at_run_time> struct DiagramLimitVerdict {
    bool valid = false;
    FunctorVerdict functor;
    LimitAnswer<Legs> answer;
};

} // namespace Tarvelic
