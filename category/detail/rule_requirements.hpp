// SPDX-License-Identifier: MIT
#pragma once

// The one compile error for a composition rule that gives no type for some pairs whose ends meet,
// asked of a Category before its laws: the laws then read NoComposite for such a pair, quietly.
//   a rule that gives no type for any pair of an object's morphisms (a `compose` misspelt or
//   missing): one error naming the object, the first such in the list of objects
//   otherwise one error naming the first pair without a type, f-major in list order and g in the
//   order of the out-list of f's target, and how many others there are
// Each row of pairs, f then every g out of f's target, is asked of the rule in one substitution,
// the one that the composites of composites.hpp ask again; only a row that fails is asked pair
// by pair.

#include "../morphism.hpp"
#include "../type_list.hpp"
#include "category_laws.hpp"
#include "composites.hpp"
#include "end_table.hpp"
#include "member_requirements.hpp"
#include "type_index.hpp"

#include <cstddef>
#include <utility>

namespace Tarvelic::detail {

// Stands in the error for a rule that leaves pairs besides the one named without a type.
template <std::size_t Count> struct AndOtherPairsWithout {
};

template <class O> constexpr bool rule_gives_a_composite_for_some_pair_of = false;
template <class F, class G, class Others> constexpr bool rule_gives_composites = false;

// True, after one error naming O, whose rule gives no type for any pair.
template <class O>
constexpr bool object_rule_stated = [] {
    static_assert(rule_gives_a_composite_for_some_pair_of<O>,
                  "the composition rule of this object, `composition::compose<F, G>`, gives no "
                  "type for any pair of its morphisms whose ends meet: is `compose` spelt so, "
                  "and a template of two types F, G?");
    return true;
}();

// True, after one error naming F, G, the pair without a type, alone or the first of several.
template <class F, class G>
constexpr bool pair_rule_stated = [] {
    static_assert(rule_gives_a_composite<F, G>,
                  "the composition rule, `compose<F, G>` of the source of F, gives no type for "
                  "this pair F, G whose ends meet");
    return true;
}();
template <class F, class G, class Others>
constexpr bool pairs_rule_stated = [] {
    static_assert(rule_gives_composites<F, G, Others>,
                  "the composition rule, `compose<F, G>` of the source of F, gives no type for "
                  "this pair F, G whose ends meet, the first of several: AndOtherPairsWithout "
                  "counts the others");
    return true;
}();

template <class Objects, class Morphisms> struct RuleCoverage {
    using C = Composites<Morphisms>;
    static constexpr std::size_t m = Morphisms::size;
    static constexpr std::size_t n = Objects::size;

    // Of one row: the pairs without a type, the place of the first in the out-list, and the
    // object the row starts at, by its place in Objects.
    struct Row {
        std::size_t missing = 0;
        std::size_t first = none;
        std::size_t object = none;
        std::size_t pairs = 0;
    };
    template <class F, class... Gs> static constexpr Row row(TypeList<Gs...>)
    {
        Row r{0, none, position<Objects, typename F::source>, sizeof...(Gs)};
#if defined(__clang__)
        constexpr bool all_given = !std::is_same_v<RowComposites<F, TypeList<Gs...>>, NoComposites>;
#else
        constexpr bool all_given = requires
        {
            typename TypeList<RuleGives<F, Gs>...>;
        };
#endif
        if constexpr (!all_given) {
            const bool given[] = {rule_gives_a_composite<F, Gs>..., true};
            for (std::size_t k = 0; k < sizeof...(Gs); ++k) {
                if (!given[k]) {
                    r.first = r.missing == 0 ? k : r.first;
                    ++r.missing;
                }
            }
        }
        return r;
    }
    template <std::size_t... Fs> static constexpr Array<Row, m> rows(std::index_sequence<Fs...>)
    {
        return {{row<At<Morphisms, Fs>>(typename C::template OutOf<C::ends.target[Fs]>{})...}};
    }
    static constexpr Array<Row, m> of = rows(std::make_index_sequence<m>{});

    struct Summary {
        std::size_t missing = 0;
        std::size_t f = none;
        std::size_t g = none;
        std::size_t object = none;
    };
    static constexpr Summary summary = [] {
        Summary s;
        for (std::size_t f = 0; f < m; ++f) {
            if (of.at[f].missing != 0 && s.f == none) {
                s.f = f;
                s.g = C::ends.out[C::ends.out_begin[C::ends.target[f]] + of.at[f].first];
            }
            s.missing += of.at[f].missing;
        }
        for (std::size_t x = 0; x < n && s.missing != 0 && s.object == none; ++x) {
            std::size_t pairs = 0;
            std::size_t missing = 0;
            for (std::size_t f = 0; f < m; ++f) {
                if (of.at[f].object == x) {
                    pairs += of.at[f].pairs;
                    missing += of.at[f].missing;
                }
            }
            s.object = pairs != 0 && missing == pairs ? x : none;
        }
        return s;
    }();
};

// True, after one error where the rule leaves pairs without a type (above).
template <class Objects, class Morphisms>
constexpr bool require_rules_give_composites = [] {
    using R = RuleCoverage<Objects, Morphisms>;
    constexpr auto s = R::summary;
    if constexpr (s.missing == 0) {
        return true;
    } else if constexpr (s.object != none) {
        return object_rule_stated<At<Objects, s.object>>;
    } else if constexpr (s.missing == 1) {
        return pair_rule_stated<At<Morphisms, s.f>, At<Morphisms, s.g>>;
    } else {
        return pairs_rule_stated<At<Morphisms, s.f>, At<Morphisms, s.g>,
                                 AndOtherPairsWithout<s.missing - 1>>;
    }
}();

// The same, asked only where every member names what it must and every end is an object: else
// the rule cannot be asked, and the laws name what is wrong.
template <class Objects, class Arrows, class Morphisms>
constexpr bool require_rules_of_named_members = [] {
    if constexpr (every_object_names_its_composition<Objects> &&
                  every_morphism_names_its_ends<Arrows>) {
        if constexpr (EndsAreObjects<Objects, Morphisms>::outside == none) {
            return require_rules_give_composites<Objects, Morphisms>;
        } else {
            return true;
        }
    } else {
        return true;
    }
}();

} // namespace Tarvelic::detail
