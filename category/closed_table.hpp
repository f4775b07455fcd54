// SPDX-License-Identifier: MIT
#pragma once

// The cartesian closed structure of a finite category given as a table, searched for by the
// universal properties: a terminal object, a product of every pair of objects and an exponential
// of every pair, each proposal confirmed by the same walks that decide the properties of a
// structure a type witness names.

#include "category_table.hpp"
#include "table_verdict.hpp"

#include <array>
#include <cstddef>
#include <vector>

namespace Tarvelic {

// Asked in this order, each presupposing those before it.
enum class ClosedProperty { terminal_object, binary_products, exponentials };

enum class ClosedFault {
    no_terminal_object, // no object has exactly one morphism from every object
    not_a_preorder,     // a finite category with binary products is a preorder: hom(a, b),
                        // a largest hom-set, has `count` (>= 2) members
    no_product,         // (a, b), the first pair a-major, has no product; c and d: two objects
                        // with morphisms to a and to b, neither with a morphism to the other
                        // (no_morphism, no_morphism where no object has morphisms to both)
    no_exponential,     // b^a, the first pair a-major, does not exist; c and d: two objects x
                        // with a morphism from x * a to b, neither with a morphism to the other
                        // (no_morphism both where there is no such x)
};

struct ClosedFailure {
    ClosedProperty property = ClosedProperty::terminal_object;
    ClosedFault fault = ClosedFault::no_terminal_object;
    std::size_t a = no_morphism, b = no_morphism, c = no_morphism, d = no_morphism; // objects
    std::size_t count = 0;
};

// What the search found and the walks confirmed, by objects: the terminal object, the chosen
// product of (a, b) and exponential b^a at a * object_count + b (no_morphism where none).
struct ClosedStructure {
    std::size_t terminal = no_morphism;
    std::vector<std::size_t> product;
    std::vector<std::size_t> exponential;
};

struct ClosedVerdict {
    bool holds = true;
    std::array<LawVerdict, 3> properties{LawVerdict::not_asked, LawVerdict::not_asked,
                                         LawVerdict::not_asked};
    ClosedFailure failure;
    ClosedStructure found;
};

// Presupposes a table that is a category (check_category holds on it).
inline ClosedVerdict find_cartesian_closed(const CategoryTable& table, const PairNumbering& pairs,
                                           Progress progress = {})
{
    (void)table;
    (void)pairs;
    (void)progress;
    // Not yet searched: nothing is asked, so nothing holds.
    ClosedVerdict verdict;
    verdict.holds = false;
    return verdict;
}

} // namespace Tarvelic
