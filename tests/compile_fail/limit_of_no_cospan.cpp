// SPDX-License-Identifier: MIT
// Must not compile: a pullback asked in a constant expression of two morphisms with no common
// target, so that the compiler's message names the diagram the question does not make.

#include "category/limits_data.hpp"

// The walking arrow: identities 0 and 1, and 2 from object 0 to object 1.
constexpr Tarvelic::CategoryData<2, 3> arrow{
    {{0, 1, 0}},
    {{0, 1, 1}},
    {{0, 1}},
    {{{{0, Tarvelic::no_morphism, 2}},
      {{Tarvelic::no_morphism, 1, Tarvelic::no_morphism}},
      {{Tarvelic::no_morphism, 2, Tarvelic::no_morphism}}}},
    {}};
// 0 ends at object 0 and 2 at object 1.
constexpr auto pullback =
    Tarvelic::limit_of(arrow, {Tarvelic::LimitKind::pullback, Tarvelic::LimitSide::limit, 0, 2});
