// SPDX-License-Identifier: MIT
#pragma once

// The comparison's models from the generated families, compiled on their own
// (tests/laws/comparison_families.cpp): appended to MODELS in the order of their rows.

#include "tests/laws/comparison.hpp"

#include <vector>

void add_family_models(std::vector<LawComparison::Model>& models);
