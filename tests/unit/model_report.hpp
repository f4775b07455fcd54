// SPDX-License-Identifier: MIT
// The report's tables for the model in scope, and what its category checks claim about that model
// as a whole: that both are categories and measurement is a functor between them. Included, like
// the tables, inside the namespace of each model, so it has no include guard.

#include "scenario/quantum_tables.hpp"

constexpr bool whole_category_claim = QuantumCategory::valid && Set01::valid && Measurement::valid;
