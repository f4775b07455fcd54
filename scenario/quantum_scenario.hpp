// SPDX-License-Identifier: MIT
#pragma once

// The one report the program knows: quantum measurement as a functor, and the quantum category
// with its witness as a cartesian closed category, with every verdict computed from the built-in
// model.

#include "quantum/quantum_model.hpp"
#include "reporting/descriptions.hpp"
#include "scenario/quantum_tables.hpp"

constexpr Tarvelic::Reporting::ScenarioDescription quantum_scenario()
{
    return Scenario::quantum_scenario_of<Quantum::BuiltInModel>();
}
