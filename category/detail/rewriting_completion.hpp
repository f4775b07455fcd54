// SPDX-License-Identifier: MIT
#pragma once

// Knuth-Bendix completion of a system of rules on words of generators under the shortlex order,
// the same at compile time and at run time. Rules keep their ends, so on paths of a category the
// words are paths and every critical pair is an equation of paths with common ends.
//
// Each equation is reduced on both sides and, where they differ, oriented into a rule, greater
// side to the left; a new rule takes out every rule whose left side contains its own (that rule
// goes back as an equation) and reduces every right side. The critical pairs of rule i with each
// rule j <= i that is still in the system are resolved in turn, i in the order the rules came, so
// the system found by then is complete for every pair taken; at the end, no pair is left.

#include "../presentation_limits.hpp"
#include "rewriting_words.hpp"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Tarvelic::detail {

struct WordRule {
    Word left;
    Word right;
    bool active = true;
};

struct Completion {
    std::vector<WordRule> rules;
    std::size_t active = 0;
    PresentationLimit limit = PresentationLimit::none;
    SuffixIndex index;
};

// `stop(done, total)` is asked between critical pairs: the limit it names ends the completion
// (PresentationLimit::none goes on); done is the rules whose pairs are resolved, total the rules.
template <class Stop>
constexpr Completion complete_words(std::size_t generators,
                                    std::vector<std::pair<Word, Word>> pending,
                                    std::size_t rule_limit, Stop&& stop)
{
    Completion c{{}, 0, PresentationLimit::none, SuffixIndex(generators)};
    Word scratch;
    // The rules whose critical pairs are resolved, and the rules made, for stop().
    std::size_t resolved = 0;
    std::size_t made = 0;
    auto settle = [&]() {
        while (!pending.empty() && c.limit == PresentationLimit::none) {
            Word left = std::move(pending.back().first);
            Word right = std::move(pending.back().second);
            pending.pop_back();
            reduce(left, c.index, c.rules, scratch);
            reduce(right, c.index, c.rules, scratch);
            if (left == right) {
                continue;
            }
            if (shortlex_less(left, right)) {
                std::swap(left, right);
            }
            const auto r = static_cast<std::uint32_t>(c.rules.size());
            for (std::size_t q = 0; q < c.rules.size(); ++q) {
                WordRule& rule = c.rules[q];
                if (!rule.active) {
                    continue;
                }
                if (has_factor(rule.left, left)) {
                    rule.active = false;
                    --c.active;
                    c.index.erase(rule.left);
                    pending.emplace_back(std::move(rule.left), std::move(rule.right));
                    rule.left.clear();
                    rule.right.clear();
                }
            }
            c.index.insert(left, r);
            c.rules.push_back({std::move(left), std::move(right), true});
            ++c.active;
            const Word& added = c.rules[r].left;
            for (std::size_t q = 0; q < r; ++q) {
                WordRule& rule = c.rules[q];
                if (rule.active && has_factor(rule.right, added)) {
                    reduce(rule.right, c.index, c.rules, scratch);
                }
            }
            if (c.active > rule_limit) {
                c.limit = PresentationLimit::rules;
            } else if (++made % 64 == 0) {
                // One pair's equations may add many rules: time is asked here too.
                c.limit = stop(resolved, c.rules.size());
            }
        }
    };
    settle();
    // The critical pairs of two left sides u and v that overlap in k generators: u's last k are
    // v's first k, and u then v's rest rewrites two ways.
    std::size_t tried = 0;
    auto overlaps = [&](std::size_t a, std::size_t b) {
        // Read in place, by number: settle() may move the rules, and takes out a rule only by
        // making it inactive.
        const std::size_t lu = c.rules[a].left.size();
        const std::size_t lv = c.rules[b].left.size();
        const std::size_t most = (lu < lv ? lu : lv);
        for (std::size_t k = 1; k < most && c.limit == PresentationLimit::none; ++k) {
            const Word& u = c.rules[a].left;
            const Word& v = c.rules[b].left;
            bool meet = true;
            for (std::size_t t = 0; t < k && meet; ++t) {
                meet = u[lu - k + t] == v[t];
            }
            if (!meet) {
                continue;
            }
            Word one = c.rules[a].right;
            one.insert(one.end(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
            Word two(u.begin(), u.end() - static_cast<std::ptrdiff_t>(k));
            two.insert(two.end(), c.rules[b].right.begin(), c.rules[b].right.end());
            // Reducing a long word costs about its length times the depth of the rules (a^n = 1
            // overlaps itself n - 1 times, each a word of 2n reduced): time is asked at each
            // such overlap, and at every 64th of short ones.
            const bool long_words = one.size() + two.size() > 256;
            pending.emplace_back(std::move(one), std::move(two));
            settle();
            if (c.limit == PresentationLimit::none && (long_words || ++tried % 64 == 0)) {
                c.limit = stop(resolved, c.rules.size());
            }
            if (!c.rules[a].active || !c.rules[b].active) {
                return;
            }
        }
    };
    std::size_t asked = 0;
    for (std::size_t i = 0; i < c.rules.size() && c.limit == PresentationLimit::none; ++i) {
        resolved = i;
        for (std::size_t j = 0; j <= i && c.rules[i].active; ++j) {
            if (!c.rules[j].active) {
                continue;
            }
            overlaps(i, j);
            if (j != i && c.rules[i].active && c.rules[j].active) {
                overlaps(j, i);
            }
            if (c.limit != PresentationLimit::none) {
                break;
            }
            if (++asked % 64 == 0) {
                c.limit = stop(i, c.rules.size());
                if (c.limit != PresentationLimit::none) {
                    break;
                }
            }
        }
    }
    return c;
}

} // namespace Tarvelic::detail
