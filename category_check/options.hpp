// SPDX-License-Identifier: MIT
// category_check's command line: its options, each defined once in `option_definitions`, from
// which the parser and the help are made; the manual page and the README are held to the help by
// a test (tests/category_check/options_documented_test.sh).
#pragma once

#include <array>
#include <chrono>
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
    bool limits = false;           // ask for limits, colimits and what each morphism is
};

enum class OptionName { functor, cartesian_closed, json, dot, help, version, limits };

// No option takes an argument: each is a flag, wherever it stands among the operands.
struct OptionDefinition {
    OptionName name;
    std::string_view spelling; // as given, with its two dashes
    std::string_view help;     // one paragraph, wrapped by the help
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
