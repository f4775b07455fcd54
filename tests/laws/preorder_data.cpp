// SPDX-License-Identifier: MIT
// Preorders written as their relations and monoids made from their multiplication, checked in
// constant expressions at the sizes the guide promises at the compilers' default budgets: a chain
// and the divisors of 1..64, the Boolean algebra on six atoms (64 objects), and a chain of 24
// whose constexpr table of composites did not fit.

#include "category/preorder_data.hpp"

#include <cstddef>

namespace {

using Tarvelic::CategoryLaw;
using Tarvelic::check_category;
using Tarvelic::ClosedFault;
using Tarvelic::preorder_from;
using Tarvelic::search_cartesian_closed;

constexpr auto leq = [](std::size_t x, std::size_t y) { return x <= y; };
constexpr auto divides = [](std::size_t x, std::size_t y) { return (y + 1) % (x + 1) == 0; };
constexpr auto subset = [](std::size_t x, std::size_t y) { return (x & ~y) == 0; };

constexpr auto chain24 = preorder_from<24>(leq);
constexpr Tarvelic::CategoryVerdict chain24_verdict = check_category(chain24);
static_assert(chain24_verdict.valid && chain24_verdict.figures.morphisms == 300 &&
              chain24_verdict.figures.thin && chain24_verdict.figures.pairs == 2600);
constexpr Tarvelic::ClosedVerdict<24> chain24_closed = search_cartesian_closed(chain24);
// The top is terminal, a meet the product and b^a the top where a <= b, else b.
static_assert(chain24_closed.valid && chain24_closed.terminal == 23 &&
              chain24_closed.product[3 * 24 + 7] == 3 &&
              chain24_closed.exponential[3 * 24 + 7] == 23 &&
              chain24_closed.exponential[7 * 24 + 3] == 3);

constexpr auto chain64 = preorder_from<64>(leq);
static_assert(search_cartesian_closed(chain64).valid);

constexpr auto boolean6 = preorder_from<64>(subset);
constexpr Tarvelic::ClosedVerdict<64> boolean6_closed = search_cartesian_closed(boolean6);
// a => b is not-a or b.
static_assert(boolean6_closed.valid && boolean6_closed.terminal == 63 &&
              boolean6_closed.exponential[0b000111 * 64 + 0b001001] == 0b111001 &&
              boolean6_closed.product[0b000111 * 64 + 0b001001] == 0b000001);

// The divisors of 1..64 have no top, so no terminal object.
constexpr auto divisors64 = preorder_from<64>(divides);
static_assert(check_category(divisors64).valid &&
              search_cartesian_closed(divisors64).failure.fault == ClosedFault::no_terminal_object);

// The divisors of 12 (1, 2, 3, 4, 6, 12 as 0 to 5) are a Heyting algebra: the product of 4 and 6
// is their gcd 2, and 6^4, the greatest x with gcd(x, 4) | 6, is 6.
constexpr std::size_t divisor_of_12[] = {1, 2, 3, 4, 6, 12};
constexpr auto divisors12 = preorder_from<6>(
    [](std::size_t x, std::size_t y) { return divisor_of_12[y] % divisor_of_12[x] == 0; });
constexpr Tarvelic::ClosedVerdict<6> divisors12_closed = search_cartesian_closed(divisors12);
static_assert(divisors12_closed.valid && divisors12_closed.terminal == 5 &&
              divisors12_closed.product[3 * 6 + 4] == 1 &&
              divisors12_closed.exponential[3 * 6 + 4] == 4);

// A relation that is not transitive fails closure at the first (x -> y, y -> z) without x -> z,
// morphisms numbered x-major: 0 = id0, 1 = 0 -> 1, 2 = id1, 3 = 1 -> 2, 4 = id2.
constexpr auto path =
    preorder_from<3>([](std::size_t x, std::size_t y) { return x == y || y == x + 1; });
constexpr Tarvelic::CategoryVerdict path_verdict = check_category(path);
static_assert(!path_verdict.valid &&
              path_verdict.failure.law == CategoryLaw::closed_under_composition &&
              path_verdict.failure.f == 1 && path_verdict.failure.g == 3 &&
              path_verdict.failure.left == Tarvelic::no_morphism &&
              !search_cartesian_closed(path).valid);
// One that is not reflexive fails the identities at the first point without x <= x.
constexpr auto strict =
    preorder_from<4>([](std::size_t x, std::size_t y) { return x < y || x == 0; });
static_assert(check_category(strict).failure.law == CategoryLaw::identities_have_their_ends &&
              check_category(strict).failure.object == 1);

// A monoid of 64 elements in a line.
constexpr auto z64 =
    Tarvelic::monoid_from<64>([](std::size_t f, std::size_t g) { return (f + g) % 64; });
static_assert(check_category(z64).valid);

} // namespace

int main() {}
