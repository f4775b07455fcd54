// SPDX-License-Identifier: MIT
// The cost of each kind of limit and colimit: search_limits against the tests' brute-force
// reference (tests/laws/reference_limits.hpp, every tuple of legs tried and every mediator
// counted, until the limit is found or the first proof that it is missing), property by property,
// on the models of the limits tests and on larger preorders, where the engine takes meets on
// bitsets.
//
//     limits_cost [MODEL]     one line a model and property: diagrams, cones the engine
//                             enumerated, the reference's cones, and both times in microseconds
//                             (the best of three runs; the reference is run only where it
//                             finishes within a few seconds)

#include "category/limits.hpp"
#include "category/limits_sentences.hpp"
#include "category/limits_table.hpp"
#include "tests/laws/limit_models.hpp"
#include "tests/laws/reference_limits.hpp"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Model {
    std::string_view name;
    std::function<Tarvelic::CategoryTable()> make;
    bool reference; // whether the reference is run too
};

// The subsets of a set of k elements, ordered by inclusion.
Tarvelic::CategoryTable subsets(std::size_t k)
{
    return LimitModels::preorder(std::size_t{1} << k,
                                 [](std::size_t x, std::size_t y) { return (x & ~y) == 0; });
}

const std::vector<Model>& models()
{
    static const std::vector<Model> all{
        {"finite_sets_3", [] { return LimitModels::finite_sets().table; }, true},
        {"simplex_2", [] { return LimitModels::simplex().table; }, true},
        {"z5",
         [] {
             return LimitModels::monoid(5,
                                        [](std::size_t a, std::size_t b) { return (a + b) % 5; });
         },
         true},
        {"subsets_4", [] { return subsets(4); }, true},
        {"chain_64",
         [] {
             return LimitModels::preorder(64, [](std::size_t x, std::size_t y) { return x <= y; });
         },
         true},
        {"subsets_7", [] { return subsets(7); }, false},
        {"chain_256",
         [] {
             return LimitModels::preorder(256, [](std::size_t x, std::size_t y) { return x <= y; });
         },
         false},
    };
    return all;
}

template <class Run> double best_microseconds(Run run)
{
    double best = 0;
    for (int round = 0; round < 3; ++round) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - start;
        best = round == 0 ? took.count() : std::min(best, took.count());
    }
    return best;
}

void measure(const Model& model)
{
    const Tarvelic::CategoryTable table = model.make();
    for (std::size_t p = 0; p < Tarvelic::limit_property_count; ++p) {
        Tarvelic::LimitProperties one;
        one.asked.fill(false);
        one.asked[p] = true;
        Tarvelic::LimitsVerdict verdict;
        const double engine = best_microseconds(
            [&] { verdict = Tarvelic::search_limits(table, one, std::size_t{1} << 20); });
        const auto& answers = verdict.answers[p];
        std::size_t cones = 0;
        std::size_t found = 0;
        for (const auto& a : answers) {
            cones += a.cones;
            found += a.exists ? 1 : 0;
        }
        std::string reference = "-";
        std::string reference_cones = "-";
        if (model.reference) {
            std::size_t counted = 0;
            std::size_t agreed = 0;
            const double took = best_microseconds([&] {
                counted = 0;
                agreed = 0;
                for (const auto& a : answers) {
                    const ReferenceLimits::Reference r(
                        table, ReferenceLimits::diagram_of(table, a.question), a.question.side);
                    // Decided as the engine decides it: a terminal cone, else whether any cone is
                    // weakly terminal.
                    const bool exists = r.exists();
                    const bool weakly = exists || r.weakly_terminal_count() != 0;
                    agreed += exists == a.exists &&
                                      (exists || weakly == (a.failure.fault ==
                                                            Tarvelic::LimitFault::two_mediators))
                                  ? 1
                                  : 0;
                    counted += r.cones.size();
                }
            });
            if (agreed != answers.size()) {
                std::fprintf(stderr, "limits_cost: the reference disagrees on %zu diagrams\n",
                             answers.size() - agreed);
            }
            reference = std::to_string(static_cast<long long>(took));
            reference_cones = std::to_string(counted);
        }
        std::printf(
            "%-14s %-18s %6s %8zu %8zu %10zu %10s %12.0f %12s\n", std::string(model.name).c_str(),
            std::string(Tarvelic::property_name(static_cast<Tarvelic::LimitProperty>(p))).c_str(),
            verdict.preorder ? "meets" : "cones", answers.size(), found, cones,
            reference_cones.c_str(), engine, reference.c_str());
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::printf("%-14s %-18s %6s %8s %8s %10s %10s %12s %12s\n", "model", "property", "route",
                "diagrams", "found", "cones", "ref_cones", "engine_us", "reference_us");
    for (const Model& model : models()) {
        if (argc < 2 || model.name == std::string_view(argv[1])) {
            measure(model);
        }
    }
    return 0;
}
