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

#include <cstddef>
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

// How far completion and enumeration may go before the answer is `undecided`: the rules the
// system holds at once, the morphisms enumerated, and (at run time only) the seconds of both
// together, 0 for no limit of time.
struct CompletionLimits {
    std::size_t rules = 100'000;
    std::size_t morphisms = 10'000'000;
    double seconds = 60;
};

enum class PresentationStatus { complete, infinite, undecided };
enum class PresentationLimit { none, rules, morphisms, time };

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
// last[m]; an identity has parent no_morphism. follow[m * generators + g] is m then generator g
// (no_morphism where the ends do not meet). Where status is not `complete` the morphisms are
// empty; `loop` is the infinite answer's path, and `counted` the morphisms found by then.
struct PresentedCategory {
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
    std::vector<std::size_t> follow;
    std::vector<HomSet> hom_sets;
};

} // namespace Tarvelic
