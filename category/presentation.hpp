// SPDX-License-Identifier: MIT
#pragma once

// A category presented by objects, generating morphisms with their ends, and path equations, and
// the category it presents: the paths of generators modulo the equations, computed by completion
// to a finite complete rewriting system whose normal forms are the morphisms.
//
//     Tarvelic::Presentation square{4, {{0, 1}, {1, 3}, {0, 2}, {2, 3}},
//                                   {{{{0, 1}, 0}, {{2, 3}, 0}}}};
//     auto presented = Tarvelic::present(square);   // 9 morphisms, status complete
//
// Paths are written in "then" order (the first generator first); the empty path of an object is
// its identity. Completion is Knuth-Bendix on paths under the shortlex order: a shorter path is
// smaller, and paths of one length compare generator by generator, by their numbers. Every rule
// keeps its ends, so the normal forms of a hom-set are its morphisms, each hom-set in shortlex
// order. Where the normal forms are infinite the answer is `infinite`, with a loop whose powers
// are pairwise distinct; where a limit stops the work first it is `undecided`, with what was
// found.

#include "category_verdict.hpp"
#include "detail/rewriting_completion.hpp"
#include "detail/rewriting_enumeration.hpp"
#include "presentation_limits.hpp"

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tarvelic {

struct Generator {
    std::size_t source = 0;
    std::size_t target = 0;
};
// A path of generators in "then" order; an empty path is the identity of `object`.
struct Path {
    std::vector<std::size_t> generators;
    std::size_t object = 0;
};
struct PathEquation {
    Path left;
    Path right;
};
struct Presentation {
    std::size_t objects = 0;
    std::vector<Generator> generators;
    std::vector<PathEquation> equations;
};

// The rules of the system, each left -> right with right before left in shortlex, both with the
// same ends; `status` is `complete` where no critical pair is left, else `undecided`, with the
// limit reached and the rules found by then.
struct RewritingSystem {
    std::size_t objects = 0;
    std::vector<Generator> generators;
    std::vector<PathEquation> rules;
    PresentationStatus status = PresentationStatus::complete;
    PresentationLimit limit = PresentationLimit::none;
};

// The morphisms of one hom-set: first..last-1.
struct HomSet {
    std::size_t source = 0;
    std::size_t target = 0;
    std::size_t first = 0;
    std::size_t last = 0;
};

// The category a presentation presents. Its morphisms are numbered hom-set by hom-set (by
// source, then target), in shortlex order of their normal forms within each, so the identity
// comes first in its hom-set. The normal form of morphism m is that of parent[m] then generator
// last[m]; an identity has parent and last no_morphism. m's composites
// with the generators out of its target are follow[follow_begin[m]..follow_begin[m + 1]), in the
// order of the generators, g at generator_rank[g] (then_generator reads them). Where status is not
// `complete` the morphisms are empty; `loop` is the infinite answer's path, and `counted` the
// morphisms found by then (all of them where the limit of morphisms was reached: they were counted
// before they were made).
struct PresentedCategory {
    // The composites with generators, in four bytes; none stands for one that cannot be found,
    // which a complete system never gives.
    using Index = std::uint32_t;
    static constexpr Index none = detail::no_entry;
    RewritingSystem system;
    PresentationStatus status = PresentationStatus::complete;
    PresentationLimit limit = PresentationLimit::none;
    Path loop;
    std::size_t counted = 0;
    std::vector<std::size_t> source;
    std::vector<std::size_t> target;
    std::vector<std::size_t> parent;
    std::vector<std::size_t> last;
    std::vector<std::size_t> identity;
    std::vector<std::size_t> follow_begin;
    std::vector<std::size_t> generator_rank;
    std::vector<Index> follow;
    std::vector<HomSet> hom_sets;
};

// What is wrong with a presentation or a path, where: `item` is the generator or the equation,
// `side` 0 for the left side and 1 for the right, `position` the generator in the path.
enum class PresentationProblem {
    none,
    end_is_no_object,       // a generator's source or target, or an empty path's object
    unknown_generator,      // a path names a generator past the generators
    generators_do_not_meet, // the target of generator `position - 1` is not the source of the next
    sides_have_different_ends, // an equation's two paths do not share both ends
};
struct PresentationFault {
    PresentationProblem problem = PresentationProblem::none;
    std::size_t item = 0;
    std::size_t side = 0;
    std::size_t position = 0;
    constexpr bool valid() const { return problem == PresentationProblem::none; }
};

// The source and target of a path whose generators meet. The object of a path is read only where
// it is empty.
struct PathEnds {
    std::size_t source = 0;
    std::size_t target = 0;
    friend constexpr bool operator==(const PathEnds&, const PathEnds&) = default;
};

constexpr PathEnds path_ends(const std::vector<Generator>& generators, const Path& path)
{
    if (path.generators.empty()) {
        return {path.object, path.object};
    }
    return {generators[path.generators.front()].source, generators[path.generators.back()].target};
}

// Whether `path` is a path of these generators between objects 0..objects-1 (item and side are
// left 0).
constexpr PresentationFault check_path(std::size_t objects,
                                       const std::vector<Generator>& generators, const Path& path)
{
    using enum PresentationProblem;
    if (path.generators.empty() && path.object >= objects) {
        return {end_is_no_object};
    }
    for (std::size_t k = 0; k < path.generators.size(); ++k) {
        if (path.generators[k] >= generators.size()) {
            return {unknown_generator, 0, 0, k};
        }
        if (k > 0 &&
            generators[path.generators[k - 1]].target != generators[path.generators[k]].source) {
            return {generators_do_not_meet, 0, 0, k};
        }
    }
    return {};
}

// The first fault of a presentation: generators in order, then equations in order, the left side
// before the right.
constexpr PresentationFault check_presentation(const Presentation& p)
{
    using enum PresentationProblem;
    for (std::size_t g = 0; g < p.generators.size(); ++g) {
        if (p.generators[g].source >= p.objects || p.generators[g].target >= p.objects) {
            return {end_is_no_object, g};
        }
    }
    for (std::size_t e = 0; e < p.equations.size(); ++e) {
        const PathEquation& eq = p.equations[e];
        for (std::size_t side = 0; side < 2; ++side) {
            PresentationFault fault =
                check_path(p.objects, p.generators, side == 0 ? eq.left : eq.right);
            if (!fault.valid()) {
                fault.item = e;
                fault.side = side;
                return fault;
            }
        }
        if (!(path_ends(p.generators, eq.left) == path_ends(p.generators, eq.right))) {
            return {sides_have_different_ends, e};
        }
    }
    return {};
}

namespace detail {

constexpr Word as_word(const Path& path)
{
    Word w(path.generators.size(), 0);
    for (std::size_t k = 0; k < w.size(); ++k) {
        w[k] = static_cast<std::uint32_t>(path.generators[k]);
    }
    return w;
}

constexpr Path as_path(const Word& word, std::size_t object)
{
    Path p{std::vector<std::size_t>(word.size(), 0), object};
    for (std::size_t k = 0; k < word.size(); ++k) {
        p.generators[k] = word[k];
    }
    return p;
}

// The limit of time and the progress of one run, asked between steps; time is read only at run
// time.
class Watch {
  public:
    constexpr Watch(double seconds, Progress progress) : seconds_(seconds), progress_(progress)
    {
        if (!std::is_constant_evaluated()) {
            start_ = std::chrono::steady_clock::now().time_since_epoch().count();
        }
    }
    constexpr PresentationLimit operator()(std::string_view stage, std::size_t done,
                                           std::size_t total) const
    {
        if (std::is_constant_evaluated()) {
            return PresentationLimit::none;
        }
        if (progress_.report != nullptr) {
            progress_.report(progress_.context, stage, done, total);
        }
        if (seconds_ > 0) {
            const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
            const double elapsed = static_cast<double>(now - start_) *
                                   std::chrono::steady_clock::period::num /
                                   std::chrono::steady_clock::period::den;
            if (elapsed > seconds_) {
                return PresentationLimit::time;
            }
        }
        return PresentationLimit::none;
    }

  private:
    double seconds_;
    Progress progress_;
    std::chrono::steady_clock::rep start_ = 0;
};

constexpr Completion completion_of(const Presentation& p, const CompletionLimits& limits,
                                   const Watch& watch)
{
    if (!check_presentation(p).valid()) {
        throw std::invalid_argument("a presentation with a fault: see check_presentation");
    }
    std::vector<std::pair<Word, Word>> equations;
    for (std::size_t e = p.equations.size(); e-- > 0;) {
        equations.emplace_back(as_word(p.equations[e].left), as_word(p.equations[e].right));
    }
    return complete_words(
        p.generators.size(), std::move(equations), limits.rules,
        [&](std::size_t done, std::size_t total) { return watch("completion", done, total); });
}

constexpr RewritingSystem system_of(const Presentation& p, const Completion& c)
{
    RewritingSystem s{p.objects, p.generators, {}, PresentationStatus::complete, c.limit};
    if (c.limit != PresentationLimit::none) {
        s.status = PresentationStatus::undecided;
    }
    for (const WordRule& rule : c.rules) {
        if (rule.active) {
            const std::size_t x = p.generators[rule.left.front()].source;
            s.rules.push_back({as_path(rule.left, x), as_path(rule.right, x)});
        }
    }
    return s;
}

constexpr Completion completion_of(const RewritingSystem& s)
{
    Completion c{{}, 0, s.limit, SuffixIndex(s.generators.size())};
    for (const PathEquation& rule : s.rules) {
        c.index.insert(as_word(rule.left), static_cast<std::uint32_t>(c.rules.size()));
        c.rules.push_back({as_word(rule.left), as_word(rule.right), true});
        ++c.active;
    }
    return c;
}

constexpr PresentedCategory enumeration_of(RewritingSystem system, const Completion& c,
                                           const CompletionLimits& limits, const Watch& watch)
{
    PresentedCategory out;
    out.system = std::move(system);
    if (out.system.status != PresentationStatus::complete) {
        out.status = PresentationStatus::undecided;
        out.limit = out.system.limit;
        return out;
    }
    std::vector<std::size_t> from;
    std::vector<std::size_t> to;
    for (const Generator& g : out.system.generators) {
        from.push_back(g.source);
        to.push_back(g.target);
    }
    Enumeration e = enumerate_words(
        out.system.objects, from, to, c, limits.morphisms,
        [&](std::size_t done, std::size_t total) { return watch("enumeration", done, total); });
    out.status = e.status;
    out.limit = e.limit;
    out.counted = e.counted;
    if (e.status == PresentationStatus::infinite) {
        out.loop = Path{std::move(e.loop), e.loop_object};
        return out;
    }
    if (e.status != PresentationStatus::complete) {
        return out;
    }
    out.source = std::move(e.source);
    out.target = std::move(e.target);
    out.parent = std::move(e.parent);
    out.last = std::move(e.last);
    out.identity = std::move(e.identity);
    out.follow_begin = std::move(e.follow_begin);
    out.generator_rank = std::move(e.rank);
    out.follow = std::move(e.follow);
    for (std::size_t m = 0; m < out.source.size(); ++m) {
        if (out.hom_sets.empty() || out.hom_sets.back().source != out.source[m] ||
            out.hom_sets.back().target != out.target[m]) {
            out.hom_sets.push_back({out.source[m], out.target[m], m, m});
        }
        ++out.hom_sets.back().last;
    }
    return out;
}

} // namespace detail

// The presentation completed under the shortlex order (generators by their numbers). Throws
// std::invalid_argument for a presentation that check_presentation faults. `progress` is shown
// the stage "completion" now and then, with the rules whose critical pairs are resolved and the
// rules found.
constexpr RewritingSystem complete_presentation(const Presentation& p,
                                                const CompletionLimits& limits = {},
                                                Progress progress = {})
{
    const detail::Watch watch(limits.seconds, progress);
    return detail::system_of(p, detail::completion_of(p, limits, watch));
}

// The morphisms of a completed system: `undecided` where the system is, or where a limit stops
// the enumeration; `infinite` with a loop. `progress` is shown the stage "enumeration".
constexpr PresentedCategory enumerate_presentation(RewritingSystem system,
                                                   const CompletionLimits& limits = {},
                                                   Progress progress = {})
{
    const detail::Watch watch(limits.seconds, progress);
    const detail::Completion c = detail::completion_of(system);
    return detail::enumeration_of(std::move(system), c, limits, watch);
}

// Completion and enumeration in one, the limit of time on both together.
constexpr PresentedCategory present(const Presentation& p, const CompletionLimits& limits = {},
                                    Progress progress = {})
{
    const detail::Watch watch(limits.seconds, progress);
    const detail::Completion c = detail::completion_of(p, limits, watch);
    return detail::enumeration_of(detail::system_of(p, c), c, limits, watch);
}

// The path rewritten by the system's rules: its normal form where the system is complete. Nothing
// for a path that check_path faults.
constexpr std::optional<Path> normal_form(const RewritingSystem& s, const Path& path)
{
    if (!check_path(s.objects, s.generators, path).valid()) {
        return std::nullopt;
    }
    const detail::Completion c = detail::completion_of(s);
    detail::Word word = detail::as_word(path);
    detail::Word scratch;
    detail::reduce(word, c.index, c.rules, scratch);
    return detail::as_path(word, path_ends(s.generators, path).source);
}

// The word problem: whether two paths are the same morphism. Where the system is not complete,
// equal rewritten forms are still the same morphism, and different ones are `undecided`.
enum class WordAnswer { same, different, undecided, bad_path };
struct PathComparison {
    WordAnswer answer = WordAnswer::same;
    Path left;
    Path right;
    PresentationFault fault; // for bad_path: side 0 or 1 and the position
};

constexpr PathComparison compare_paths(const RewritingSystem& s, const Path& a, const Path& b)
{
    for (std::size_t side = 0; side < 2; ++side) {
        PresentationFault fault = check_path(s.objects, s.generators, side == 0 ? a : b);
        if (!fault.valid()) {
            fault.side = side;
            return {WordAnswer::bad_path, {}, {}, fault};
        }
    }
    PathComparison out{WordAnswer::same, *normal_form(s, a), *normal_form(s, b), {}};
    const bool same_ends = path_ends(s.generators, a) == path_ends(s.generators, b);
    if (same_ends && out.left.generators == out.right.generators) {
        out.answer = WordAnswer::same;
    } else if (!same_ends || s.status == PresentationStatus::complete) {
        out.answer = WordAnswer::different;
    } else {
        out.answer = WordAnswer::undecided;
    }
    return out;
}

// m then generator g in an enumerated category; no_morphism where they do not meet.
constexpr std::size_t then_generator(const PresentedCategory& c, std::size_t m, std::size_t g)
{
    if (m >= c.source.size() || g >= c.system.generators.size() ||
        c.system.generators[g].source != c.target[m]) {
        return no_morphism;
    }
    const std::size_t h = c.follow[c.follow_begin[m] + c.generator_rank[g]];
    return h == c.none ? no_morphism : h;
}

// The normal form of morphism m of an enumerated category.
constexpr Path morphism_path(const PresentedCategory& c, std::size_t m)
{
    Path p{{}, c.source[m]};
    for (std::size_t at = m; c.parent[at] != no_morphism; at = c.parent[at]) {
        p.generators.push_back(c.last[at]);
    }
    for (std::size_t i = 0, j = p.generators.size(); i + 1 < j; ++i, --j) {
        std::swap(p.generators[i], p.generators[j - 1]);
    }
    return p;
}

// The morphism a path is, by following its generators from its source's identity; no_morphism
// for a path that check_path faults, or where the category was not enumerated.
constexpr std::size_t morphism_of(const PresentedCategory& c, const Path& path)
{
    if (c.status != PresentationStatus::complete ||
        !check_path(c.system.objects, c.system.generators, path).valid()) {
        return no_morphism;
    }
    std::size_t at = c.identity[path_ends(c.system.generators, path).source];
    for (std::size_t k = 0; k < path.generators.size() && at != c.none; ++k) {
        at = c.follow[c.follow_begin[at] + c.generator_rank[path.generators[k]]];
    }
    return at == c.none ? no_morphism : at;
}

// The figures of a presented category (the times are the caller's to measure).
struct PresentationFigures {
    std::size_t objects = 0;
    std::size_t generators = 0;
    std::size_t equations = 0;
    std::size_t rules = 0;
    std::size_t morphisms = 0;
    std::size_t largest_hom_set = 0;
};

constexpr PresentationFigures presentation_figures(const Presentation& p,
                                                   const PresentedCategory& c)
{
    PresentationFigures f{p.objects,          p.generators.size(),
                          p.equations.size(), c.system.rules.size(),
                          c.source.size(),    0};
    for (const HomSet& h : c.hom_sets) {
        f.largest_hom_set = std::max(f.largest_hom_set, h.last - h.first);
    }
    return f;
}

} // namespace Tarvelic
