// SPDX-License-Identifier: MIT
#pragma once

// How far the completion of a presentation (category/presentation.hpp) may go, and how it ended.

#include <cstddef>

namespace Tarvelic {

// How far completion and enumeration may go before the answer is `undecided`: the rules the
// system holds at once, the morphisms enumerated, and (at run time only) the seconds of both
// together, 0 for no limit of time.
struct CompletionLimits {
    std::size_t rules = 100'000;
    std::size_t morphisms = 10'000'000;
    double seconds = 60;
};

// complete: a finite complete system and its morphisms; infinite: the normal forms have a loop;
// undecided: a limit was reached first.
enum class PresentationStatus { complete, infinite, undecided };
enum class PresentationLimit { none, rules, morphisms, time };

} // namespace Tarvelic
