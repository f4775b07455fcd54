// SPDX-License-Identifier: MIT
// The Hasse diagram of a category given by its order: what --dot draws for it.
#include "category_check/check_output.hpp"

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace CategoryCheck {
namespace {

void write_quoted(std::ostream& out, std::string_view name)
{
    out << '"';
    for (const char c : name) {
        if (c == '"' || c == '\\')
            out << '\\';
        out << c;
    }
    out << '"';
}

// The first member of each object's class of isomorphic objects. The classes are the strongly
// connected parts of the pairs' graph, each joined by its own pairs (those whose reverse holds
// too), so a union of those pairs finds them.
std::vector<std::size_t> first_members(const PreorderForm& form)
{
    const std::size_t n = form.order.object_count();
    std::vector<std::size_t> parent(n);
    std::iota(parent.begin(), parent.end(), std::size_t{0});
    const auto root = [&](std::size_t x) {
        while (parent[x] != x) {
            parent[x] = parent[parent[x]];
            x = parent[x];
        }
        return x;
    };
    for (const auto& [x, y] : form.pairs) {
        if (form.order.below(y, x)) {
            const std::size_t a = root(x);
            const std::size_t b = root(y);
            // The lower number stays the root, so the root is the class's first member.
            parent[std::max(a, b)] = std::min(a, b);
        }
    }
    std::vector<std::size_t> first(n);
    for (std::size_t x = 0; x < n; ++x)
        first[x] = root(x);
    return first;
}

} // namespace

void write_hasse_dot(std::ostream& out, const CategoryFile& file)
{
    const PreorderForm& form = *file.preorder;
    const Tarvelic::Preorder& order = form.order;
    const std::size_t n = order.object_count();
    const std::vector<std::size_t> first = first_members(form);
    // A cover of a class lies among the pairs given: on a path of pairs from x to y, the first
    // pair that leaves x's class reaches some c with x < c <= y, so y covers x only where every
    // such c is isomorphic to y. The pairs that leave each class, by the class's first member.
    std::vector<std::pair<std::size_t, std::size_t>> leaving;
    for (const auto& [x, y] : form.pairs)
        if (first[x] != first[y])
            leaving.push_back({first[x], y});
    std::sort(leaving.begin(), leaving.end());
    leaving.erase(std::unique(leaving.begin(), leaving.end()), leaving.end());
    std::vector<std::pair<std::size_t, std::size_t>> covers;
    for (std::size_t i = 0; i < leaving.size();) {
        std::size_t end = i;
        while (end < leaving.size() && leaving[end].first == leaving[i].first)
            ++end;
        for (std::size_t j = i; j < end; ++j) {
            const std::size_t y = leaving[j].second;
            bool covered = true;
            for (std::size_t k = i; k < end && covered; ++k) {
                const std::size_t c = leaving[k].second;
                covered = !(order.below(c, y) && !order.below(y, c));
            }
            if (covered)
                covers.push_back({leaving[i].first, first[y]});
        }
        i = end;
    }
    std::sort(covers.begin(), covers.end());
    covers.erase(std::unique(covers.begin(), covers.end()), covers.end());

    bool isomorphic = false;
    for (std::size_t x = 0; x < n && !isomorphic; ++x)
        isomorphic = first[x] != x;
    out << "digraph category {\n"
           "    // The objects, and the covering pairs of the order (its Hasse diagram): x -> y "
           "where x < y with nothing between.\n";
    if (isomorphic)
        out << "    // Each class of isomorphic objects a cycle of its members; a cover between "
               "two classes from the first member of each.\n";
    for (std::size_t x = 0; x < n; ++x) {
        out << "    ";
        write_quoted(out, file.object_names[x]);
        out << ";\n";
    }
    // Each edge labelled with its morphism's name as a functor file gives it, x<=y.
    const auto arrow = [&](std::size_t x, std::size_t y) {
        out << "    ";
        write_quoted(out, file.object_names[x]);
        out << " -> ";
        write_quoted(out, file.object_names[y]);
        out << " [label=";
        write_quoted(out,
                     std::string(file.object_names[x]) + "<=" + std::string(file.object_names[y]));
        out << "];\n";
    };
    // The members of each class of two or more, in order, each to the next and the last to the
    // first.
    if (isomorphic) {
        std::vector<std::size_t> last(n, n);
        for (std::size_t x = 0; x < n; ++x) {
            if (first[x] == x)
                continue;
            arrow(last[first[x]] == n ? first[x] : last[first[x]], x);
            last[first[x]] = x;
        }
        for (std::size_t x = 0; x < n; ++x)
            if (last[x] != n)
                arrow(last[x], x);
    }
    for (const auto& [x, y] : covers)
        arrow(x, y);
    out << "}\n";
}

} // namespace CategoryCheck
