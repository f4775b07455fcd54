// SPDX-License-Identifier: MIT
// category_check's command line: its options, each defined once in `option_definitions`, from
// which the parser and the help are made; the manual page and the README are held to the help by
// a test (tests/category_check/options_documented_test.sh).
#pragma once

#include "category/presentation_limits.hpp"

#include <array>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace CategoryCheck {

enum class OutputForm { text, json, dot };

struct Options {
    std::string file;
    OutputForm form = OutputForm::text;
    bool functor = false;          // the file is a functor file
    bool cartesian_closed = false; // search for a cartesian closed structure too
    bool natural = false;          // the file is a natural transformation file
    bool compose = false;          // write the composite of the functor files file, second_file
    std::string second_file;
    // A presentation's: write it as a category file; decide whether two paths are one morphism;
    // the limits of its completion, by default the library's (the help says them).
    bool write_category = false;
    std::vector<std::string> same{};
    std::size_t max_rules = Tarvelic::CompletionLimits{}.rules;
    std::size_t max_morphisms = Tarvelic::CompletionLimits{}.morphisms;
    double max_seconds = Tarvelic::CompletionLimits{}.seconds;
    bool adjunction = false;    // the file is an adjunction file
    bool right_adjoint = false; // search the functor file for a right adjoint
    std::string adjoint_folder; // where the search writes what it finds; empty for nowhere
    bool limits = false;        // ask for limits, colimits and what each morphism is
};

enum class OptionName {
    functor,
    cartesian_closed,
    natural,
    compose,
    adjunction,
    right_adjoint,
    limits,
    json,
    dot,
    write_category,
    same,
    max_rules,
    max_morphisms,
    max_seconds,
    help,
    version
};

// Each option is a flag, or takes an argument after '=' where `argument` names one, wherever it
// stands among the operands; an argument may be optional (--right-adjoint=DIR).
struct OptionDefinition {
    OptionName name;
    std::string_view spelling;   // as given, with its two dashes
    std::string_view help;       // one paragraph, wrapped by the help
    std::string_view argument{}; // the name of the argument it takes, or empty
    bool argument_optional = false;
};

inline constexpr std::array option_definitions{
    OptionDefinition{OptionName::functor, "--functor",
                     "read FILE as a functor file: check its source and target, then that objects "
                     "and morphisms map inside the target, and identities and composition are "
                     "preserved"},
    OptionDefinition{OptionName::cartesian_closed, "--cartesian-closed",
                     "where the laws hold, search for a terminal object, a product of every pair "
                     "of objects and an exponential of every pair, by their universal properties "
                     "(not with --functor or --dot)"},
    OptionDefinition{OptionName::natural, "--natural",
                     "read FILE as a natural transformation file: check its two functors, then "
                     "that each component runs between the images of its object and that each "
                     "square commutes; where it is natural, say whether it is a natural "
                     "isomorphism"},
    OptionDefinition{OptionName::compose, "--compose",
                     "read FILE and a second operand SECOND as functor files, F and G, and write "
                     "the functor file of their composite, F then G (X to G(F(X))), its source "
                     "and target inline"},
    OptionDefinition{OptionName::limits, "--limits",
                     "where the laws hold, look for a terminal and an initial object, binary "
                     "products and coproducts, equalizers and coequalizers, pullbacks and pushouts "
                     "by their universal properties, with a proof for each one missing; say "
                     "whether there are finite limits and colimits, and what each morphism is: "
                     "monic, epic, a split mono or epi, an isomorphism; with --functor, the "
                     "limit and colimit of the functor as a diagram in its target (not with --dot "
                     "or --cartesian-closed)"},
    OptionDefinition{OptionName::json, "--json", "write the verdicts and counterexamples as JSON"},
    OptionDefinition{OptionName::dot, "--dot",
                     "write the category as a Graphviz graph: its objects, and morphisms that "
                     "generate the others by composition (every morphism but the identities where "
                     "composition is not closed; not with --functor)"},
    OptionDefinition{OptionName::write_category, "--write-category",
                     "where FILE is a presentation, write the category it presents as a category "
                     "file, by lists, or as a table for one object, each morphism named by its "
                     "normal form (generators joined by ';', 1_A for the identity of A)"},
    OptionDefinition{OptionName::same, "--same",
                     "given twice, with two paths of the presentation FILE (generators joined by "
                     "';', 1_A for the identity of A): print their normal forms and whether they "
                     "are the same morphism",
                     "PATH"},
    OptionDefinition{OptionName::max_rules, "--max-rules",
                     "the most rules a presentation's completion may hold (100000 by default)",
                     "N"},
    OptionDefinition{OptionName::max_morphisms, "--max-morphisms",
                     "the most morphisms a presentation's completion may enumerate (10000000 by "
                     "default)",
                     "N"},
    OptionDefinition{OptionName::max_seconds, "--max-seconds",
                     "the most seconds a presentation's completion and enumeration may take "
                     "together, 0 for no limit (60 by default)",
                     "S"},
    OptionDefinition{OptionName::adjunction, "--adjunction",
                     "read FILE as an adjunction file: check its categories, that F and G are "
                     "functors, that the unit and the counit are natural, then the triangle "
                     "identities"},
    OptionDefinition{OptionName::right_adjoint, "--right-adjoint",
                     "read FILE as a functor file and search for a right adjoint by universal "
                     "arrows; given =DIR (optional), write the right adjoint found to "
                     "DIR/right-adjoint.json, its unit and counit to DIR/unit.json and "
                     "DIR/counit.json, and the adjunction to DIR/adjunction.json, files that "
                     "--functor, --natural and --adjunction read",
                     "DIR", true},
    OptionDefinition{OptionName::help, "--help", "display this help and exit"},
    OptionDefinition{OptionName::version, "--version", "output version information and exit"},
};

struct ShowHelp {};
struct ShowVersion {};
struct UsageFault {
    std::string what;
};

// Options and operands in any order; `--` ends the options, and `-` alone is standard input.
std::variant<Options, ShowHelp, ShowVersion, UsageFault>
parse_options(const std::vector<std::string>& arguments);

// The text of --help, its options from `option_definitions`.
std::string help_text();

// CATEGORY_CHECK_PROGRESS_DELAY's value (null where it is unset): the seconds before the progress
// line shows.
std::variant<std::chrono::duration<double>, UsageFault> progress_delay(const char* setting);

} // namespace CategoryCheck
