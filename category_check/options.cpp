// SPDX-License-Identifier: MIT
#include "category_check/options.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace CategoryCheck {

namespace {

// The help's options: each name in two columns of indent, its text from the sixteenth column
// (below the name where the name reaches it), lines of at most 80 columns.
void append_option(std::string& text, const OptionDefinition& option)
{
    constexpr std::size_t indent = 15;
    constexpr std::size_t width = 80;
    std::string line = "  " + std::string(option.spelling);
    if (!option.argument.empty()) {
        line += '=';
        line += option.argument;
    }
    // At least one blank must part the name from its text. A line of 14 characters still fits,
    // with its text from column 16; one of 15 is written out alone, and the text starts on the
    // next line.
    if (line.size() + 1 > indent) {
        text += line + '\n';
        line.clear();
    }
    // Pads the name, or the line just emptied, with blanks up to the column of the text.
    line.resize(indent, ' ');
    bool first = true;
    for (std::string_view rest = option.help; !rest.empty();) {
        // After the last word find gives npos, which min turns into the length of what is left.
        const std::size_t end = std::min(rest.find(' '), rest.size());
        const std::string_view word = rest.substr(0, end);
        // Drops the word and the blank after it. The last word has no blank, and remove_prefix may
        // not go past the end, so the count is held to the length.
        rest.remove_prefix(std::min(end + 1, rest.size()));
        // The 1 is the blank before the word, and a line of exactly 80 characters is kept. The
        // first word of a line is placed whatever its length, so an overlong word does not leave
        // an empty line before it.
        if (!first && line.size() + 1 + word.size() > width) {
            text += line + '\n';
            line.assign(indent, ' ');
            first = true;
        }
        line += first ? "" : " ";
        line += word;
        first = false;
    }
    // The loop writes a line only when the next word does not fit, so the last one is still to be
    // written.
    text += line + '\n';
}

// A count of at most 64 bits, or a number of seconds, 0 or more.
template <class Number> bool parse_number(std::string_view text, Number& number)
{
    // from_chars skips no blanks and takes no plus sign, and it reports a value too large for the
    // type as an error. Requiring it to stop at the end refuses "12x", and an empty text is an
    // error as well.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The test of the sign refuses "-0", which as a double would pass as 0 or more. NaN fails the
    // comparisons, but "inf" passes, so a caller that wants a finite number has to test for it.
    return error == std::errc() && end == text.data() + text.size() && !text.starts_with('-') &&
           number >= 0 && number == number;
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
    // The list comes from the same table that parse_options searches, so an option added there
    // shows in the help too.
    for (const OptionDefinition& option : option_definitions)
        append_option(text, option);
    text += R"(
Exit status: 0 if every law and property asked holds, 1 if one fails, 2 for bad
usage or a file that cannot be read as a category. With --same: 0 for the same
morphism, 1 for different ones, 2 for a bad path. A presentation's answer may be
3, undecided (its completion reached a limit before it ended), or 4, infinite.

CATEGORY_CHECK_PROGRESS_DELAY: the seconds a check runs before a progress line
shows on a terminal, a number, 0 or more (1 by default).

The file format is described in category_check(1).
)";
    return text;
}

// Goes over the arguments once, setting options and collecting operands, and only then tests how
// they combine. An unknown option ends the parse at once, while a missing or malformed value is
// mostly kept in `wrong` until the end. The combinations are tested in order and the first that
// fails is reported, so moving a test changes which message a user sees.
std::variant<Options, ShowHelp, ShowVersion, UsageFault>
parse_options(const std::vector<std::string>& arguments)
{
    Options options;
    bool json = false;
    bool dot = false;
    std::vector<std::string> operands;
    bool only_operands = false;
    std::optional<UsageFault> wrong; // the first fault of an option's argument
    for (const std::string& argument : arguments) {
        // Only the first "--" is taken as the end of options; a second one is an operand.
        if (!only_operands && argument == "--") {
            only_operands = true;
            continue;
        }
        // A lone "-" is an operand, standing for standard input, and must be caught here, before
        // the tests that treat a leading dash as an option.
        if (only_operands || argument == "-" || !argument.starts_with('-')) {
            operands.push_back(argument);
            continue;
        }
        // There are no short options. The argument has at least two characters by now, so "-xy" is
        // reported by its first letter, 'x'.
        if (!argument.starts_with("--"))
            return UsageFault{"invalid option -- '" + argument.substr(1, 1) + "'"};
        // Cut at the first '=', so a value may hold others: "--same=a=b" gives "--same" and "a=b".
        // Without '=', find gives npos and the whole argument is the spelling.
        const std::string_view spelling = std::string_view(argument).substr(0, argument.find('='));
        const auto option =
            std::ranges::find(option_definitions, spelling, &OptionDefinition::spelling);
        if (option == option_definitions.end())
            return UsageFault{"unrecognized option '" + argument + "'"};
        // The sizes differ only where there is an '=', so "--same=" counts as given, with an empty
        // value.
        const bool given = spelling.size() != argument.size();
        if (given && option->argument.empty())
            return UsageFault{"option '" + std::string(spelling) + "' doesn't allow an argument"};
        // Said once the options are read, so that --help or --version after it still answers.
        if (!given && !option->argument.empty() && !option->argument_optional) {
            if (!wrong)
                wrong = UsageFault{"option '" + std::string(spelling) + "' requires an argument, " +
                                   std::string(spelling) + "=" + std::string(option->argument)};
            continue;
        }
        // A view into the argument itself, which outlives this turn of the loop. It is empty both
        // for an option without '=' and for one with nothing after it.
        const std::string_view value =
            given ? std::string_view(argument).substr(spelling.size() + 1) : std::string_view();
        // Gives an empty optional where the value is a count, so its result can be assigned
        // straight to `wrong`.
        const auto count = [&](std::size_t& to) {
            return parse_number(value, to)
                       ? std::optional<UsageFault>()
                       : UsageFault{"the value '" + std::string(value) + "' of " +
                                    std::string(spelling) + "; expected a count, 0 or more"};
        };
        switch (option->name) {
        case OptionName::write_category:
            options.write_category = true;
            break;
        case OptionName::same:
            // Every use is kept, in order; whether there are exactly two is tested after the loop,
            // when all have been seen.
            options.same.emplace_back(value);
            break;
        case OptionName::max_rules:
            // Once a fault is kept, later counts are not even parsed, so that the first fault is
            // the one reported.
            if (!wrong)
                wrong = count(options.max_rules);
            break;
        case OptionName::max_morphisms:
            if (!wrong)
                wrong = count(options.max_morphisms);
            break;
        case OptionName::max_seconds:
            // The value is parsed even after an earlier fault, but it replaces none. Infinity has
            // to be refused here, since parse_number lets it through.
            if ((!parse_number(value, options.max_seconds) || std::isinf(options.max_seconds)) &&
                !wrong)
                wrong = UsageFault{"the value '" + std::string(value) +
                                   "' of --max-seconds; expected a number of seconds, 0 or more"};
            break;
        case OptionName::help:
            // Answers at once, whatever follows and whatever fault `wrong` holds. An unknown
            // option before it has already ended the parse.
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
        case OptionName::adjunction:
            options.adjunction = true;
            break;
        case OptionName::right_adjoint:
            options.right_adjoint = true;
            // Without '=' the start would be one past the end of the argument, where substr
            // throws; min holds it to the end, which gives an empty folder. "--right-adjoint=out"
            // is cut at 16 and gives "out".
            options.adjoint_folder =
                argument.substr(std::min(argument.size(), spelling.size() + 1));
            // An empty folder is fine where none was asked for, so only the presence of '=' tells
            // a plain --right-adjoint from one whose folder was left out.
            if (spelling.size() != argument.size() && options.adjoint_folder.empty())
                return UsageFault{"option '--right-adjoint=' without a folder; expected "
                                  "--right-adjoint or --right-adjoint=DIR"};
            break;
        case OptionName::natural:
            options.natural = true;
            break;
        case OptionName::compose:
            options.compose = true;
            break;
        case OptionName::limits:
            options.limits = true;
            break;
        }
    }
    // Reported before the operands are counted, so a bad value is named even where the file is
    // missing as well.
    if (wrong)
        return *wrong;
    if (operands.empty())
        return UsageFault{"missing file operand"};
    // The composite is of two functor files, in the order they are followed.
    if (options.compose && operands.size() == 1)
        return UsageFault{"missing second functor file after '" + operands[0] + "' with --compose"};
    const std::size_t files = options.compose ? 2 : 1;
    // operands[files] is the first operand too many: the second without --compose, the third with
    // it.
    if (operands.size() > files)
        return UsageFault{"extra operand '" + operands[files] + "'"};
    options.file = operands.front();
    if (options.compose)
        options.second_file = operands[1];
    // Must come before the form is chosen, for the choice below would take json and drop dot
    // without a word.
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
    // A natural transformation file and a composite are questions of their own.
    if (options.natural && (options.functor || options.cartesian_closed || dot || options.compose))
        return UsageFault{"--natural reads a natural transformation file, alone or with --json"};
    // Together with --natural, --compose was already refused above; --adjunction, --right-adjoint
    // and --limits are refused further down.
    if (options.compose && (options.functor || options.cartesian_closed || dot || json))
        return UsageFault{"--compose writes a functor file, with no other option"};
    if (options.cartesian_closed && options.form == OutputForm::dot)
        return UsageFault{"--dot draws a category, not its cartesian closed structure; expected "
                          "--dot or --cartesian-closed"};
    // A presentation's questions stand alone: each writes its own answer.
    if (!options.same.empty() && options.same.size() != 2)
        return UsageFault{std::string(options.same.size() == 1 ? "--same given once"
                                                               : "--same given more than twice") +
                          "; expected it twice, with the two paths to compare"};
    if (options.write_category && !options.same.empty())
        return UsageFault{"--write-category and --same exclude each other"};
    // At most one of the two is set by now, as both together were refused just above.
    for (const auto& [asked, spelling] : {std::pair{options.write_category, "--write-category"},
                                          std::pair{!options.same.empty(), "--same"}}) {
        if (!asked)
            continue;
        // Names the first option in this order that is also set, or an empty string where there is
        // none. With --same twice, --limits and --json, the message speaks of --limits.
        const std::string_view other = options.functor                    ? "--functor"
                                       : options.natural                  ? "--natural"
                                       : options.compose                  ? "--compose"
                                       : options.adjunction               ? "--adjunction"
                                       : options.right_adjoint            ? "--right-adjoint"
                                       : options.limits                   ? "--limits"
                                       : options.cartesian_closed         ? "--cartesian-closed"
                                       : options.form == OutputForm::json ? "--json"
                                       : options.form == OutputForm::dot  ? "--dot"
                                                                          : "";
        if (!other.empty()) {
            std::string what = spelling;
            what += " answers alone, without ";
            what += other;
            return UsageFault{std::move(what)};
        }
    }
    // Each of these reads FILE as a file of its own kind.
    if (int{options.functor} + int{options.natural} + int{options.compose} +
            int{options.adjunction} + int{options.right_adjoint} >
        1)
        return UsageFault{"--functor, --natural, --compose, --adjunction and --right-adjoint read "
                          "different files; expected one of them"};
    // --json is not refused, so the answer to either question can still be had in that form.
    if ((options.adjunction || options.right_adjoint) &&
        (options.form == OutputForm::dot || options.cartesian_closed))
        return UsageFault{"--dot and --cartesian-closed ask of a category; expected them without "
                          "--adjunction or --right-adjoint"};
    // Limits are asked of one category, or of a functor's diagram, as their own report; the
    // structure of a cartesian closed category is another report.
    if (options.limits && options.form == OutputForm::dot)
        return UsageFault{"--dot draws a category, not its limits; expected --dot or --limits"};
    if (options.limits && options.cartesian_closed)
        return UsageFault{"--limits and --cartesian-closed exclude each other"};
    // --functor is missing from this list on purpose of the message below: with --limits it asks
    // for the limits of a diagram.
    if (options.limits &&
        (options.natural || options.compose || options.adjunction || options.right_adjoint))
        return UsageFault{"--limits asks of a category or, with --functor, of a diagram; expected "
                          "it without --natural, --compose, --adjunction or --right-adjoint"};
    return options;
}

std::variant<std::chrono::duration<double>, UsageFault> progress_delay(const char* setting)
{
    // A null pointer means that the variable is not set, and gives the default of one second. A
    // variable set to an empty text is not the same: it fails the parse below.
    if (setting == nullptr)
        return std::chrono::seconds(1);
    const std::string_view text = setting;
    double seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // NaN needs a test of its own, since it is not less than 0 and would pass the last one. Text
    // after the number, as in "2s", is refused because the parse stops before the end.
    if (error != std::errc() || end != text.data() + text.size() || std::isnan(seconds) ||
        seconds < 0)
        return UsageFault{"the value '" + std::string(text) +
                          "' of CATEGORY_CHECK_PROGRESS_DELAY; expected a number of seconds, 0 "
                          "or more"};
    return std::chrono::duration<double>(seconds);
}

} // namespace CategoryCheck
