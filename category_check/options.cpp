// SPDX-License-Identifier: MIT
#include "category_check/options.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace CategoryCheck {

namespace {

// The help's options: each name in two columns of indent, its text from the sixteenth column
// (below the name where the name reaches it), lines of at most 80 columns.
void append_option(std::string& text, const OptionDefinition& option)
{
    constexpr std::size_t indent = 15;
    constexpr std::size_t width = 80;
    std::string line = "  " + std::string(option.spelling);
    if (line.size() + 1 > indent) {
        text += line + '\n';
        line.clear();
    }
    line.resize(indent, ' ');
    bool first = true;
    for (std::string_view rest = option.help; !rest.empty();) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        const std::string_view word = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (!first && line.size() + 1 + word.size() > width) {
            text += line + '\n';
            line.assign(indent, ' ');
            first = true;
        }
        line += first ? "" : " ";
        line += word;
        first = false;
    }
    text += line + '\n';
}

} // namespace

std::string help_text()
{
    std::string text = R"(Usage: category_check [OPTION]... FILE
Check that the finite category in the JSON file FILE (- for standard input) is a
category: identities have their ends and are neutral, composition is closed and
associative. Prints each law with its verdict, the first counterexample of a
failed law, and the figures of the check. Options may stand before or after
FILE; -- ends them, for a FILE whose name begins with -.

)";
    for (const OptionDefinition& option : option_definitions)
        append_option(text, option);
    text += R"(
Exit status: 0 if every law and property asked holds, 1 if one fails, 2 for bad
usage or a file that cannot be read as a category.

CATEGORY_CHECK_PROGRESS_DELAY: the seconds a check runs before a progress line
shows on a terminal, a number, 0 or more (1 by default).

The file format is described in category_check(1).
)";
    return text;
}

std::variant<Options, ShowHelp, ShowVersion, UsageFault>
parse_options(const std::vector<std::string>& arguments)
{
    Options options;
    bool json = false;
    bool dot = false;
    std::vector<std::string> operands;
    bool only_operands = false;
    for (const std::string& argument : arguments) {
        if (!only_operands && argument == "--") {
            only_operands = true;
            continue;
        }
        if (only_operands || argument == "-" || !argument.starts_with('-')) {
            operands.push_back(argument);
            continue;
        }
        if (!argument.starts_with("--"))
            return UsageFault{"invalid option -- '" + argument.substr(1, 1) + "'"};
        const std::string_view spelling = std::string_view(argument).substr(0, argument.find('='));
        const auto option =
            std::ranges::find(option_definitions, spelling, &OptionDefinition::spelling);
        if (option == option_definitions.end())
            return UsageFault{"unrecognized option '" + argument + "'"};
        if (spelling.size() != argument.size())
            return UsageFault{"option '" + std::string(spelling) + "' doesn't allow an argument"};
        switch (option->name) {
        case OptionName::help:
            return ShowHelp{};
        case OptionName::version:
            return ShowVersion{};
        case OptionName::functor:
            options.functor = true;
            break;
        case OptionName::cartesian_closed:
            options.cartesian_closed = true;
            break;
        case OptionName::json:
            json = true;
            break;
        case OptionName::dot:
            dot = true;
            break;
        case OptionName::limits:
            options.limits = true;
            break;
        }
    }
    if (operands.empty())
        return UsageFault{"missing file operand"};
    if (operands.size() > 1)
        return UsageFault{"extra operand '" + operands[1] + "'"};
    options.file = operands.front();
    if (json && dot)
        return UsageFault{"--json and --dot exclude each other"};
    options.form = json ? OutputForm::json : dot ? OutputForm::dot : OutputForm::text;
    // A functor joins two graphs, which one picture of objects and arrows would not show apart.
    if (options.functor && options.form == OutputForm::dot)
        return UsageFault{"--dot draws a category, not a functor; expected --dot or --functor"};
    // The structure is the category's: a functor has none to search, and a picture of the
    // category shows no universal property.
    if (options.cartesian_closed && options.functor)
        return UsageFault{"--cartesian-closed searches a category, not a functor; expected "
                          "--cartesian-closed or --functor"};
    if (options.cartesian_closed && options.form == OutputForm::dot)
        return UsageFault{"--dot draws a category, not its cartesian closed structure; expected "
                          "--dot or --cartesian-closed"};
    // Limits are asked of one category, or of a functor's diagram, as their own report; the
    // structure of a cartesian closed category is another report.
    if (options.limits && options.form == OutputForm::dot)
        return UsageFault{"--dot draws a category, not its limits; expected --dot or --limits"};
    if (options.limits && options.cartesian_closed)
        return UsageFault{"--limits and --cartesian-closed exclude each other"};
    return options;
}

std::variant<std::chrono::duration<double>, UsageFault> progress_delay(const char* setting)
{
    if (setting == nullptr)
        return std::chrono::seconds(1);
    const std::string_view text = setting;
    double seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || end != text.data() + text.size() || std::isnan(seconds) ||
        seconds < 0)
        return UsageFault{"the value '" + std::string(text) +
                          "' of CATEGORY_CHECK_PROGRESS_DELAY; expected a number of seconds, 0 "
                          "or more"};
    return std::chrono::duration<double>(seconds);
}

} // namespace CategoryCheck
