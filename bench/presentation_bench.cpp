// SPDX-License-Identifier: MIT
// Completion and enumeration of a presentation, timed in-process and start-up excluded: the
// least of REPEATS runs of each, with the rules, the morphisms and the bytes the presented
// category keeps a morphism. bench/presentation.sh runs it beside GAP.
// Usage: presentation_bench FAMILY N [REPEATS]   (FAMILY: coxeter or jones)

#include "category/presentation.hpp"
#include "tests/laws/presentation_families.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: presentation_bench coxeter|jones N [REPEATS]\n");
        return 2;
    }
    const std::string_view family = argv[1];
    const std::size_t n = std::strtoul(argv[2], nullptr, 10);
    const int repeats = argc > 3 ? std::atoi(argv[3]) : 3;
    const Tarvelic::Presentation p =
        family == "jones" ? Tarvelic::families::jones(n) : Tarvelic::families::coxeter(n);
    using Clock = std::chrono::steady_clock;
    double completion = 1e30;
    double enumeration = 1e30;
    Tarvelic::PresentedCategory c;
    for (int r = 0; r < std::max(repeats, 1); ++r) {
        const auto t0 = Clock::now();
        Tarvelic::RewritingSystem s = Tarvelic::complete_presentation(p);
        const auto t1 = Clock::now();
        c = Tarvelic::enumerate_presentation(std::move(s));
        const auto t2 = Clock::now();
        completion = std::min(completion, std::chrono::duration<double>(t1 - t0).count());
        enumeration = std::min(enumeration, std::chrono::duration<double>(t2 - t1).count());
    }
    const std::size_t m = c.source.size();
    // What the category keeps for each morphism: its ends, parent, last generator, where its
    // composites start and its composite with each generator out of its target.
    auto held = [](const auto& v) { return v.capacity() * sizeof(v[0]); };
    const std::size_t bytes = held(c.source) + held(c.target) + held(c.parent) + held(c.last) +
                              held(c.follow_begin) + held(c.follow);
    std::printf("%s %zu: %zu rules, %zu morphisms, completion %.3f ms, enumeration %.3f ms, "
                "%.0f bytes a morphism\n",
                argv[1], n, c.system.rules.size(), m, completion * 1e3, enumeration * 1e3,
                m == 0 ? 0.0 : static_cast<double>(bytes) / static_cast<double>(m));
    return c.status == Tarvelic::PresentationStatus::complete ? 0 : 1;
}
