// SPDX-License-Identifier: MIT
#pragma once

// Associativity of a closed list, where every composite is listed with the right ends: the
// generators of law_table.hpp, and the triples whose middle is one of them, walked in blocks.

#include "blocks.hpp"
#include "composites.hpp"
#include "end_table.hpp"
#include "functor_table.hpp"
#include "law_table.hpp"
#include "type_index.hpp"

#include <cstddef>

namespace Tarvelic::detail {

struct Triple {
    std::size_t f = none;
    std::size_t g = none;
    std::size_t h = none;
};

// The generators of a closed list whose identities are neutral: with the identities they give
// every morphism as a composite of them, and no identity is one. Apart from Composites, so that
// they are chosen only for a list that is closed.
template <class Morphisms> struct Generators {
    using Tables = Composites<Morphisms>;
    static constexpr std::size_t m = Tables::m;
    static constexpr const LawTable& table = Tables::law_table;

    struct Plan {
        Array<bool, m> chosen;
        std::size_t count;
    };
    static constexpr Plan plan = [] {
        Plan p{};
        // An object is an end of some morphism: there are at most 2m.
        std::size_t words[scratch_words(m, 2 * m)]{};
        bool flags[scratch_flags(m, 2 * m)]{};
        const LawScratch s = law_scratch(words, flags, m, table.object_count);
        p.count = plan_generators(table, p.chosen.at, s.plan);
        return p;
    }();
    // The generators with the identities, for a functor's composition law: it is asked of the
    // pairs (f, g) with g among them, and also of functors that do not preserve identities.
    static constexpr Array<bool, m> generator = [] {
        Array<bool, m> walked{};
        with_identities(table, plan.chosen.at, walked.at);
        return walked;
    }();
};

// The triples (f, g, h) with g a generator, walked in blocks of f, where some object is not thin.
template <class Morphisms> struct AssociativityWalk {
    using Tables = Composites<Morphisms>;
    static constexpr std::size_t m = Tables::m;
    static constexpr std::size_t objects = Tables::ends.object_count;
    static constexpr const LawTable& table = Tables::law_table;
    static constexpr const Array<bool, m>& generator = Generators<Morphisms>::plan.chosen;
    static constexpr std::size_t generators = Generators<Morphisms>::plan.count;

    static constexpr Array<bool, 2 * m> thin = [] {
        Array<bool, 2 * m> at{};
        for (std::size_t x = 0; x < objects; ++x) {
            at.at[x] = thin_from(table, x);
        }
        return at;
    }();
    static constexpr Array<std::size_t, 2 * m + 1> middles_begin = [] {
        Array<std::size_t, 2 * m + 1> begin{};
        std::size_t middles[m + 1]{};
        list_walked_middles(table, generator.at, begin.at, middles);
        return begin;
    }();
    static constexpr Array<std::size_t, generators> middles = [] {
        Array<std::size_t, generators> at{};
        std::size_t begin[2 * m + 2]{};
        list_walked_middles(table, generator.at, begin, at.at);
        return at;
    }();
    static constexpr WalkedMiddles walked{middles_begin.at, middles.at, thin.at};

    struct Law {
        static constexpr std::size_t count = m;
        static constexpr std::size_t cost(std::size_t f) { return triples_of(table, walked, f); }
        static constexpr Unassociative walk(std::size_t first, std::size_t last)
        {
            std::size_t triples = 0;
            return first_unassociative(table, walked, first, last, triples);
        }
    };
    static constexpr std::size_t block_count = Blocks<Law>::count;
    static constexpr Unassociative found = BlockWalk<Law>::found;
};

// The first triple that does not associate, in the order of law_table.hpp, or a triple of none.
template <class Morphisms> constexpr Triple unassociative()
{
    using Tables = Composites<Morphisms>;
    constexpr bool all_thin = [] {
        for (std::size_t x = 0; x < Tables::ends.object_count; ++x) {
            if (!thin_from(Tables::law_table, x)) {
                return false;
            }
        }
        return true;
    }();
    if constexpr (all_thin) {
        return Triple{};
    } else {
        constexpr Unassociative found = AssociativityWalk<Morphisms>::found;
        return Triple{found.f, found.g, found.h};
    }
}

} // namespace Tarvelic::detail
