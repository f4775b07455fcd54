// SPDX-License-Identifier: MIT
// What category_check writes about a checked category: the report for people, JSON for scripts,
// and a Graphviz graph for a picture.
#pragma once

#include "category_check/category_file.hpp"

#include <chrono>
#include <ostream>

namespace CategoryCheck {

struct CheckTimes {
    std::chrono::duration<double> read;
    std::chrono::duration<double> check;
};

// One line for each law with its verdict, the counterexample after a failed one, and the
// figures last.
void write_text(std::ostream& out, const CategoryFile& file, const Tarvelic::TableVerdict& verdict,
                const CheckTimes& times);

void write_json(std::ostream& out, const CategoryFile& file, const Tarvelic::TableVerdict& verdict,
                const CheckTimes& times);

// The objects, and the morphisms other than the identities as arrows.
void write_dot(std::ostream& out, const CategoryFile& file);

} // namespace CategoryCheck
