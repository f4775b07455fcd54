// SPDX-License-Identifier: MIT
// Every file that includes the built-in scenario gets its own tables, and the scenario it builds
// views those, not another file's copy. This file and the model test both check it, so a
// scenario function shared across files fails in one of them.

#include "scenario/quantum_scenario.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ScenarioLinkage, ViewsThisFilesTables)
{
    const auto scenario = quantum_scenario();
    EXPECT_EQ(scenario.sets.data(), quantum_sets);
    EXPECT_EQ(scenario.proofs.data(), quantum_proofs);
    EXPECT_EQ(scenario.ccc_proofs.data(), quantum_ccc_proofs);
    EXPECT_EQ(scenario.bibliography.data(), quantum_bibliography);
}

} // namespace
