// SPDX-License-Identifier: MIT
#include "category_check/options.hpp"

#include <optional>
#include <string_view>

namespace CategoryCheck {

// Reads the arguments once, left to right, into an Options, and returns at the first fault or at
// --help or --version, whatever follows. Files come in as plain arguments or through --functor,
// and both pass through take_file, which holds them to one. Which options exclude each other is
// mostly decided after the loop, so that their order does not matter.
std::variant<Options, ShowHelp, ShowVersion, UsageFault>
parse_options(const std::vector<std::string>& arguments)
{
    Options options;
    bool have_file = false;
    bool have_form = false;
    bool only_files = false;
    // Gives back a fault for the caller to return, or nullopt once the file is taken.
    const auto take_file = [&](const std::string& file) -> std::optional<UsageFault> {
        if (have_file)
            return UsageFault{"more than one file: '" + options.file + "' and '" + file + "'"};
        options.file = file;
        have_file = true;
        return std::nullopt;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" has size 1 and so counts as a file, as does an empty argument.
        const bool option = !only_files && argument.size() > 1 && argument[0] == '-';
        if (option && argument == "--") {
            only_files = true;
        } else if (option && argument == "--help") {
            return ShowHelp{};
        } else if (option && argument == "--version") {
            return ShowVersion{};
        } else if (option && (argument == "--json" || argument == "--dot")) {
            const OutputForm form = argument == "--json" ? OutputForm::json : OutputForm::dot;
            // The same form given twice is accepted; a different second one is refused.
            if (have_form && form != options.form)
                return UsageFault{"--json and --dot exclude each other"};
            options.form = form;
            have_form = true;
        } else if (option && argument == "--cartesian-closed") {
            options.cartesian_closed = true;
        } else if (option && (argument == "--functor" || argument.starts_with("--functor="))) {
            if (options.functor)
                return UsageFault{"--functor given twice"};
            options.functor = true;
            // What follows the option's name: "--functor=a.json" leaves "=a.json", whose first
            // character is then dropped, while a bare "--functor" leaves nothing and takes the
            // next argument.
            std::string file = argument.substr(std::string_view("--functor").size());
            if (!file.empty()) {
                file.erase(0, 1);
            } else if (i + 1 < arguments.size()) {
                // Taken whatever it looks like, so "--functor -" names standard input; the
                // increment keeps the loop from reading it again.
                file = arguments[++i];
            } else {
                return UsageFault{"--functor without its FILE"};
            }
            if (auto fault = take_file(file))
                return *fault;
        } else if (option) {
            return UsageFault{"unknown option '" + argument + "'"};
        } else if (auto fault = take_file(argument)) {
            return *fault;
        }
    }
    if (!have_file)
        return UsageFault{"no file given; expected FILE, or - for standard input"};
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
    return options;
}

} // namespace CategoryCheck
