// SPDX-License-Identifier: MIT
// The compile-time cost of what each morphism is (morphism_properties of a CategoryData): the
// skeletal finite sets of 0 to 3 elements, all 60 maps, and the 27 maps on three points as a
// monoid, each summarized in a constant expression. With -DLAWS_ONLY only their category laws
// are decided, for bench/compile_cost.sh to subtract.

#include "category/category_data.hpp"
#include "category/morphism_properties_data.hpp"

#include <array>
#include <cstddef>

namespace {

// The maps between the sets of the given sizes (at most 3 elements), source-major, then by
// target, then by the map read as a number in base of the target's size.
template <std::size_t Objects, std::size_t Morphisms>
constexpr Tarvelic::CategoryData<Objects, Morphisms>
maps(const std::array<std::size_t, Objects>& size)
{
    Tarvelic::CategoryData<Objects, Morphisms> data{};
    std::array<std::array<std::size_t, 3>, Morphisms> values{};
    std::array<std::array<std::size_t, Objects>, Objects> first{};
    std::size_t count = 0;
    for (std::size_t a = 0; a < Objects; ++a) {
        for (std::size_t b = 0; b < Objects; ++b) {
            first[a][b] = count;
            std::size_t total = 1;
            for (std::size_t i = 0; i < size[a]; ++i) {
                total *= size[b];
            }
            for (std::size_t code = 0; code < total; ++code) {
                std::size_t rest = code;
                for (std::size_t i = 0; i < size[a]; ++i) {
                    values[count][i] = rest % size[b];
                    rest /= size[b];
                }
                data.source[count] = a;
                data.target[count] = b;
                ++count;
            }
        }
    }
    // The map from a to b with values v, by its number in base size[b].
    const auto find = [&](std::size_t a, std::size_t b, const std::array<std::size_t, 3>& v) {
        std::size_t code = 0;
        for (std::size_t i = size[a]; i-- > 0;) {
            code = code * size[b] + v[i];
        }
        return first[a][b] + code;
    };
    for (std::size_t a = 0; a < Objects; ++a) {
        data.identity[a] = find(a, a, {0, 1, 2});
    }
    for (std::size_t f = 0; f < Morphisms; ++f) {
        for (std::size_t g = 0; g < Morphisms; ++g) {
            data.composite[f][g] = Tarvelic::no_morphism;
            if (data.target[f] == data.source[g]) {
                std::array<std::size_t, 3> v{};
                for (std::size_t i = 0; i < size[data.source[f]]; ++i) {
                    v[i] = values[g][values[f][i]];
                }
                data.composite[f][g] = find(data.source[f], data.target[g], v);
            }
        }
    }
    return data;
}

constexpr auto sets = maps<4, 60>({0, 1, 2, 3});
constexpr auto three_points = maps<1, 27>({3});

#ifdef LAWS_ONLY
static_assert(Tarvelic::check_category(sets).valid);
static_assert(Tarvelic::check_category(three_points).valid);
#else
// Monic: the 24 injections; isomorphisms: the 10 bijections; of the maps on three points, the 6
// permutations are all five at once.
constexpr auto of_sets = Tarvelic::morphism_properties(sets);
static_assert(of_sets.counts[0] == 24 && of_sets.counts[4] == 10);
constexpr auto of_points = Tarvelic::morphism_properties(three_points);
static_assert(of_points.counts[0] == 6 && of_points.counts[4] == 6);
#endif

} // namespace
