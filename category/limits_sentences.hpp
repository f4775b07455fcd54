// SPDX-License-Identifier: MIT
#pragma once

// The answers of the limits engine in words with the category's names (sentence_names.hpp):
//
//     const Tarvelic::LimitAnswer<> product = Tarvelic::limit_of(table, question);
//     std::cout << Tarvelic::limit_sentence(product, table, names) << '\n';
//     // the product of A and B is P, with legs p to A and q to B
//     // the product of A and B does not exist: no cone receives a mediating morphism from both
//     //   the cone at C (legs c to A, d to B) and the cone at D (legs e to A, f to B)
//
// As in category_sentences.hpp, a sentence starts in lower case and has no full stop.

#include "category_sentences.hpp"
#include "detail/sentence_parts.hpp"
#include "limits.hpp"
#include "sentence_names.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace Tarvelic {

// What the property states: "has pullbacks".
constexpr std::string_view property_statement(LimitProperty property)
{
    switch (property) {
    case LimitProperty::terminal_object:
        return "has a terminal object";
    case LimitProperty::binary_products:
        return "has binary products";
    case LimitProperty::equalizers:
        return "has equalizers";
    case LimitProperty::pullbacks:
        return "has pullbacks";
    case LimitProperty::initial_object:
        return "has an initial object";
    case LimitProperty::binary_coproducts:
        return "has binary coproducts";
    case LimitProperty::coequalizers:
        return "has coequalizers";
    case LimitProperty::pushouts:
        return "has pushouts";
    }
    return "a property";
}

// The property's name, for scripts: "binary_coproducts".
constexpr std::string_view property_name(LimitProperty property)
{
    switch (property) {
    case LimitProperty::terminal_object:
        return "terminal_object";
    case LimitProperty::binary_products:
        return "binary_products";
    case LimitProperty::equalizers:
        return "equalizers";
    case LimitProperty::pullbacks:
        return "pullbacks";
    case LimitProperty::initial_object:
        return "initial_object";
    case LimitProperty::binary_coproducts:
        return "binary_coproducts";
    case LimitProperty::coequalizers:
        return "coequalizers";
    case LimitProperty::pushouts:
        return "pushouts";
    }
    return "unknown";
}

// The fault's name, for scripts: "no_common_cone".
constexpr std::string_view fault_name(LimitFault fault)
{
    switch (fault) {
    case LimitFault::no_cone:
        return "no_cone";
    case LimitFault::no_common_cone:
        return "no_common_cone";
    case LimitFault::two_mediators:
        return "two_mediators";
    }
    return "unknown";
}

// What the question asks for, in words: "pullback", "coequalizer", "initial object".
constexpr std::string_view limit_name(const LimitQuestion& question)
{
    const bool co = question.side == LimitSide::colimit;
    switch (question.kind) {
    case LimitKind::terminal_object:
        return co ? "initial object" : "terminal object";
    case LimitKind::binary_product:
        return co ? "coproduct" : "product";
    case LimitKind::equalizer:
        return co ? "coequalizer" : "equalizer";
    case LimitKind::pullback:
        return co ? "pushout" : "pullback";
    case LimitKind::diagram:
        break;
    }
    return co ? "colimit" : "limit";
}

namespace detail {

template <class Value, class Names> struct LimitSpeaker {
    const Speaker<Value, Names>& name;
    bool colimit;

    // "the pullback of f and g", "the terminal object", "the limit of the diagram"
    std::string subject(const LimitQuestion& q) const
    {
        const std::string kind(limit_name(q));
        switch (q.kind) {
        case LimitKind::terminal_object:
            return "the " + kind;
        case LimitKind::binary_product:
            return "the " + kind + " of " + name.object(q.first) + " and " + name.object(q.second);
        case LimitKind::equalizer:
        case LimitKind::pullback:
            return "the " + kind + " of " + name.morphism(q.first) + " and " +
                   name.morphism(q.second);
        case LimitKind::diagram:
            break;
        }
        return "the " + kind + " of the diagram";
    }
    // "p to A and q to B"; for a cocone "p from A and q from B"
    template <class Legs> std::string legs(const Legs& legs) const
    {
        std::string said;
        std::size_t count = 0;
        for (const std::size_t leg : legs) {
            count += leg != no_morphism ? 1 : 0;
        }
        std::size_t at = 0;
        for (const std::size_t leg : legs) {
            if (leg == no_morphism) {
                continue;
            }
            if (at != 0) {
                said += at + 1 == count ? " and " : ", ";
            }
            said += name.morphism(leg) + (colimit ? " from " + name.object(name.source(leg))
                                                  : " to " + name.object(name.target(leg)));
            ++at;
        }
        return said;
    }
    template <std::size_t Legs> bool has_legs(const Cone<Legs>& cone) const
    {
        for (const std::size_t leg : cone.legs) {
            if (leg != no_morphism) {
                return true;
            }
        }
        return false;
    }
    // "the cone at C (legs c to A, d to B)", or "C" for the empty diagram
    template <std::size_t Legs> std::string cone(const Cone<Legs>& c) const
    {
        if (!has_legs(c)) {
            return name.object(c.apex);
        }
        return std::string(colimit ? "the cocone at " : "the cone at ") + name.object(c.apex) +
               " (legs " + legs(c.legs) + ")";
    }

    template <std::size_t Legs> std::string sentence(const LimitAnswer<Legs>& a) const
    {
        const std::string what = subject(a.question);
        if (a.exists) {
            return what + " is " + name.object(a.limit.apex) +
                   (has_legs(a.limit) ? ", with legs " + legs(a.limit.legs) : std::string());
        }
        const std::string missing = what + " does not exist: ";
        const LimitFailure<Legs>& f = a.failure;
        const bool empty = a.question.kind == LimitKind::terminal_object;
        switch (f.fault) {
        case LimitFault::no_cone:
            if (empty) {
                return missing + "the category has no object";
            }
            return missing + "there is no " + (colimit ? "cocone" : "cone") +
                   ": no object has a morphism " + (colimit ? "from" : "to") +
                   " each object of the diagram that commutes with it";
        case LimitFault::no_common_cone: {
            const std::string kind = colimit ? "cocone" : "cone";
            if (empty) {
                return missing + "no object has a morphism " + (colimit ? "to" : "from") +
                       " both " + name.object(f.first.apex) + " and " + name.object(f.second.apex);
            }
            return missing + "no " + kind +
                   (colimit ? " has a mediating morphism to both "
                            : " receives a mediating "
                              "morphism from both ") +
                   cone(f.first) + " and " + cone(f.second);
        }
        case LimitFault::two_mediators: {
            std::string said = missing;
            std::size_t kept = 0;
            for (const TwoMediators<Legs>& p : f.mediators) {
                if (p.first == no_morphism) {
                    continue;
                }
                said += kept++ == 0 ? "" : "; ";
                const std::string onto = cone(p.onto);
                const std::string from = cone(p.from);
                const std::string two = name.morphism(p.first) + " and " + name.morphism(p.second);
                if (empty) {
                    said += colimit ? onto + " has a morphism to every object, but two to " + from +
                                          ", " + two
                                    : "every object has a morphism to " + onto + ", but " + from +
                                          " has two, " + two;
                } else if (colimit) {
                    said += onto + " has a mediating morphism to every cocone, but two to " + from +
                            ", " + two;
                } else {
                    said += "every cone has a mediating morphism to " + onto + ", but " + from +
                            " has two, " + two;
                }
            }
            if (f.weakly_terminal > kept) {
                said += "; and " + std::to_string(f.weakly_terminal - kept) + " more";
            }
            return said;
        }
        }
        return missing + "for a reason not known";
    }
};

} // namespace detail

// One answer as a sentence. `value`, a CategoryTable, CategoryData or MonoidTable, is the
// category asked and `names` its names; a CategoryData or MonoidTable may name itself.
template <std::size_t Legs, detail::SpokenCategory Value, CategoryNames Names>
std::string limit_sentence(const LimitAnswer<Legs>& answer, const Value& value, const Names& names)
{
    const detail::Speaker name{value, names};
    return detail::LimitSpeaker<Value, Names>{name, answer.question.side == LimitSide::colimit}
        .sentence(answer);
}
template <std::size_t Legs, detail::SelfNamed Data>
std::string limit_sentence(const LimitAnswer<Legs>& answer, const Data& data)
{
    return limit_sentence(answer, data, names_of(data));
}

// The verdict in one sentence: where the category laws fail, the first failure after "not a
// category: "; else the first answer without a limit, of the first property that fails; "every
// limit and colimit asked exists" where all hold, and "the properties are not decided" before.
template <detail::SpokenCategory Value, CategoryNames Names>
std::string limits_sentence(const LimitsVerdict& verdict, const Value& value, const Names& names)
{
    const detail::Speaker name{value, names};
    if (!verdict.category.valid) {
        return "not a category: " + detail::category_sentence(name, verdict.category);
    }
    if (verdict.valid) {
        return "every limit and colimit asked exists";
    }
    for (std::size_t p = 0; p < limit_property_count; ++p) {
        for (const LimitAnswer<>& answer : verdict.answers[p]) {
            if (!answer.exists) {
                return limit_sentence(answer, value, names);
            }
        }
    }
    return "the properties are not decided";
}

} // namespace Tarvelic
