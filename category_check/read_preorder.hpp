// SPDX-License-Identifier: MIT
// Reading a category file in the form of an order: the member `order`, pairs [x, y] of objects
// that the reflexive-transitive closure makes the preorder x <= y (docs/category-file.md).
#pragma once

#include "category_check/category_file.hpp"
#include "category_check/json_values.hpp"
#include "category_check/memory_policy.hpp"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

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

// What refuses a file, by throwing: said in the words given.
using Refusal = std::function<void(const std::string&)>;

// The preorder of a file as a table with a morphism "x<=y" for each pair, for a check that asks
// of a table: refused where its composable pairs would not fit in what `holder` names ("a
// functor's table"), where its morphisms' names would take more than `name_bytes`, or where two
// of them would have one name.
void order_to_table(CategoryFile& file, const ReadLimits& limits, std::size_t name_bytes,
                    std::string_view holder, const Refusal& refuse);

// Likewise where a functor file names one: refused at `at`.
void order_as_table(const JsonValues& values, std::size_t at, CategoryFile& file,
                    const ReadLimits& limits, std::size_t name_bytes);

} // namespace CategoryCheck::detail
