// SPDX-License-Identifier: MIT
#include "category_check/law_sentences.hpp"

namespace CategoryCheck {
namespace {

// Puts laws, verdicts and the first counterexample into English for the report. failure_sentence
// wraps the file in a Namer, which turns morphism and object numbers into the file's names without
// a range check, then lets the failed law choose the sentence and so which numbers of the failure
// are read. The Namer only refers to the file, so it must not outlive it.
struct Namer {
    const CategoryFile& file;

    std::string morphism(std::size_t f) const { return file.morphism_names[f]; }
    std::string object(std::size_t x) const { return file.object_names[x]; }
    std::string ends(std::size_t from, std::size_t to) const
    {
        return "from " + object(from) + " to " + object(to);
    }
    std::string runs(std::size_t f) const
    {
        return ends(file.table.source(f), file.table.target(f));
    }
};

} // namespace

std::string_view law_statement(Tarvelic::CategoryLaw law)
{
    switch (law) {
    case Tarvelic::CategoryLaw::identities_have_their_ends:
        return "identities have their ends";
    case Tarvelic::CategoryLaw::identities_are_neutral:
        return "identities are neutral";
    case Tarvelic::CategoryLaw::closed_under_composition:
        return "closed under composition";
    case Tarvelic::CategoryLaw::composition_is_associative:
        return "composition is associative";
    }
    // Reached only by a value that is none of the enumerators; the switch has no default, so a
    // compiler can warn when a new law lacks its case.
    return "a law";
}

std::string_view verdict_word(Tarvelic::LawVerdict verdict)
{
    switch (verdict) {
    case Tarvelic::LawVerdict::holds:
        return "holds";
    case Tarvelic::LawVerdict::fails:
        return "fails";
    case Tarvelic::LawVerdict::not_asked:
        return "not asked";
    }
    return "unknown";
}

std::string failure_sentence(const CategoryFile& file, const Tarvelic::CategoryFailure& failure)
{
    const Namer name{file};
    const auto& table = file.table;
    const std::size_t f = failure.f;
    const std::size_t g = failure.g;
    // Composites are worded in the order they are applied, the first argument before the second.
    const auto then = [&](std::size_t a, std::size_t b) {
        return name.morphism(a) + " then " + name.morphism(b);
    };
    switch (failure.law) {
    case Tarvelic::CategoryLaw::identities_have_their_ends:
        return "the identity " + name.morphism(f) + " of " + name.object(failure.object) +
               " runs " + name.runs(f) + ", not " + name.ends(failure.object, failure.object);
    case Tarvelic::CategoryLaw::identities_are_neutral:
        // no_morphism marks a composite that is absent, so it must be tested before left is used
        // to look up a name.
        if (failure.left == Tarvelic::no_morphism)
            return then(f, g) + " is not given, but must be " + name.morphism(failure.right);
        return then(f, g) + " is " + name.morphism(failure.left) + ", but must be " +
               name.morphism(failure.right) + ", for an identity is neutral";
    case Tarvelic::CategoryLaw::closed_under_composition:
        if (failure.left == Tarvelic::no_morphism)
            return then(f, g) + " is not given, though " + name.morphism(f) + " runs " +
                   name.runs(f) + " and " + name.morphism(g) + " " + name.runs(g);
        // With f from A to B and g from B to C, a composite that runs from A to B ends here: "not
        // from A to C".
        return then(f, g) + " is given as " + name.morphism(failure.left) + ", which runs " +
               name.runs(failure.left) + ", not " + name.ends(table.source(f), table.target(g));
    case Tarvelic::CategoryLaw::composition_is_associative:
        // left is the result bracketed to the left, right the one bracketed to the right.
        return std::string(1, '(') + then(f, g) + ") then " + name.morphism(failure.h) + " is " +
               name.morphism(failure.left) + ", but " + name.morphism(f) + " then (" +
               then(g, failure.h) + ") is " + name.morphism(failure.right);
    }
    return "a law fails";
}

} // namespace CategoryCheck
