// SPDX-License-Identifier: MIT
// Reading a category file in the form of an order: the member `order`, pairs [x, y] of objects
// that the reflexive-transitive closure makes the preorder x <= y (docs/category-file.md).
#pragma once

#include "category_check/category_file.hpp"
#include "category_check/json_values.hpp"
#include "category_check/memory_policy.hpp"

#include <cstddef>

namespace CategoryCheck::detail {

// The pairs of `value`, the member `order`, after the objects: refused, at the member, where
// the rows of the closure on the objects would not fit, and pair by pair where one is no pair
// of objects.
std::vector<std::pair<std::size_t, std::size_t>> read_order(const JsonValues& values,
                                                            ondemand::value& value,
                                                            const Names& objects,
                                                            const ReadLimits& limits);

// The preorder that `pairs` generate on the file's objects, closed once the file is read.
PreorderForm close_order(std::size_t objects,
                         std::vector<std::pair<std::size_t, std::size_t>> pairs);

// The preorder of a file as a table with a morphism "x<=y" for each pair, where a functor file
// names one: refused at `at` where its composable pairs would not fit, or its morphisms' names
// would take more than `name_bytes`.
void order_as_table(const JsonValues& values, std::size_t at, CategoryFile& file,
                    const ReadLimits& limits, std::size_t name_bytes);

} // namespace CategoryCheck::detail
