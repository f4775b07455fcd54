// SPDX-License-Identifier: MIT
#include "category_check/options.hpp"

namespace CategoryCheck {

std::variant<Options, ShowHelp, ShowVersion, UsageFault>
parse_options(const std::vector<std::string>& arguments)
{
    Options options;
    bool have_file = false;
    bool have_form = false;
    bool only_files = false;
    for (const std::string& argument : arguments) {
        const bool option = !only_files && argument.size() > 1 && argument[0] == '-';
        if (option && argument == "--") {
            only_files = true;
        } else if (option && argument == "--help") {
            return ShowHelp{};
        } else if (option && argument == "--version") {
            return ShowVersion{};
        } else if (option && (argument == "--json" || argument == "--dot")) {
            const OutputForm form = argument == "--json" ? OutputForm::json : OutputForm::dot;
            if (have_form && form != options.form)
                return UsageFault{"--json and --dot exclude each other"};
            options.form = form;
            have_form = true;
        } else if (option) {
            return UsageFault{"unknown option '" + argument + "'"};
        } else if (have_file) {
            return UsageFault{"more than one file: '" + options.file + "' and '" + argument + "'"};
        } else {
            options.file = argument;
            have_file = true;
        }
    }
    if (!have_file)
        return UsageFault{"no file given; expected FILE, or - for standard input"};
    return options;
}

} // namespace CategoryCheck
