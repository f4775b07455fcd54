// SPDX-License-Identifier: MIT
#pragma once

// The one report the program knows: quantum measurement as a functor, and the quantum category
// with its witness as a cartesian closed category, with every verdict computed from the built-in
// model. The tables are constexpr at the outer level, so they are local to the file that includes
// this one and are laid out entirely at compile time.

#include "quantum/quantum_model.hpp"
#include "reporting/check_rows.hpp"
#include "reporting/descriptions.hpp"

#include <type_traits>

#include "scenario/quantum_tables.hpp"
