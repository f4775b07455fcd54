// SPDX-License-Identifier: MIT
#pragma once

// The cartesian closed structure of a category given as data, and what its search finds: the same
// verdict at run time (search_cartesian_closed of a CategoryTable, category/closed_table.hpp) and
// in a constant expression (of a CategoryData or MonoidTable, category/closed_data.hpp): a
// terminal object, a product of every pair of objects and an exponential of every pair, found by
// their universal properties (category/detail/closed_search.hpp says how).

#include "category_verdict.hpp"
#include "detail/object_pairs.hpp"

#include <array>
#include <cstddef>

namespace Tarvelic {

// Asked in this order, each presupposing those before it. The type front end
// (cartesian_closed.hpp) asks five properties of a structure a witness names: terminal, products,
// evaluation, exponentials, curry and uncurry. The search names no structure but finds one, and
// what it finds is a preorder's (a finite category with binary products is one), where the last
// three are one question: b^a is the greatest x with a morphism x * a -> b, its evaluation the one
// morphism b^a * a -> b, and curry and uncurry the one map each way between two hom-sets that
// hold one member or none, inverse wherever the exponential is. So `exponentials` holds exactly
// where the type front end's evaluation, exponentials and curry and uncurry would all hold of the
// structure found (closed_confirmation.hpp asks them of it in the tests); where it fails, the
// exponential b^a it names is the first the type front end would find unmet.
enum class ClosedProperty { terminal_object, binary_products, exponentials };

enum class ClosedFault {
    no_terminal_object, // no object has exactly one morphism from every object
    not_a_preorder,     // a finite category with binary products is a preorder: hom(a, b),
                        // a largest hom-set, has `count` (>= 2) members
    no_product,         // (a, b), the first pair a-major, has no product; c and d: two objects
                        // with morphisms to a and to b, neither with a morphism to the other
                        // (no_object, no_object where no object has morphisms to both)
    no_exponential,     // b^a, the first pair a-major, does not exist; c and d: two objects x
                        // with a morphism from x * a to b, neither with a morphism to the other
                        // (no_object both where there is no such x)
    not_confirmed,      // the walk of the property rejects what the search found for (a, b):
                        // d, the product or the exponential, fails its universal property at
                        // object c (no_object for an evaluation that does not go from d * a
                        // to b). Not given by the search itself: the walks' confirmation of a
                        // structure found (detail/closed_confirmation.hpp) says it, and the
                        // tests ask that of every structure the search finds.
};
struct ClosedFailure {
    ClosedProperty property = ClosedProperty::terminal_object;
    ClosedFault fault = ClosedFault::no_terminal_object;
    std::size_t a = no_object, b = no_object, c = no_object, d = no_object; // objects
    std::size_t count = 0;
};

// The verdict of the search; ClosedVerdict<> at run time, ClosedVerdict<Objects> in a constant
// expression, where the number of objects sizes it.
//   valid        the category laws hold and so does every property; false until all are decided
//   category     the category laws, decided first: nothing of the structure is asked unless all
//                hold
//   properties   each not_asked until its walk has run
//   terminal     the terminal object found, no_object where none
//   product, exponential   the product of (a, b) and the exponential b^a at a * n + b for n
//                objects, pairs a-major; in a constant expression no_object where none was
//                found; at run time each ends at the first pair that fails (empty where its part
//                is not asked), and holds every pair where its part holds
template <std::size_t Objects = detail::objects_at_run_time> struct ClosedVerdict {
    bool valid = false;
    CategoryVerdict category;
    std::array<LawVerdict, 3> properties{LawVerdict::not_asked, LawVerdict::not_asked,
                                         LawVerdict::not_asked};
    ClosedFailure failure;
    std::size_t terminal = no_object;
    detail::ObjectPairs<Objects> product = detail::ObjectPairsOf<Objects>::none();
    detail::ObjectPairs<Objects> exponential = detail::ObjectPairsOf<Objects>::none();
};

namespace detail {

template <class Pairs> constexpr std::size_t found_in(const Pairs& pairs)
{
    std::size_t found = 0;
    for (const std::size_t object : pairs) {
        found += object != no_object ? 1 : 0;
    }
    return found;
}

} // namespace detail

// How many pairs of objects have the product, or the exponential, that the search found.
template <std::size_t Objects>
constexpr std::size_t products_found(const ClosedVerdict<Objects>& verdict)
{
    return detail::found_in(verdict.product);
}
template <std::size_t Objects>
constexpr std::size_t exponentials_found(const ClosedVerdict<Objects>& verdict)
{
    return detail::found_in(verdict.exponential);
}

} // namespace Tarvelic
