#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# category_check's options are defined once, in the program, which makes its help from them; the
# manual page, the README and docs/category-file.md are written by hand, and held here to the
# help: the manual page's OPTIONS list the help's options with the same argument (none, or the
# help's ARG of --name=ARG), each option the program accepts, every option named anywhere in the
# manual page, and in code in the README and the file format's page, is one of them, and each of
# them but --help and --version is named in all three.
# Usage: options_documented_test.sh PROGRAM SOURCE_DIR
set -u
program=$1
source=$2
source "$source/tests/check_helpers.sh"
manual=$source/man/category_check.1.in

help=$("$program" --help) || fail "--help: exit status $?"
# The help's options: the first word of each line that starts with two spaces and two dashes.
# Its lines fit a terminal of 80 columns.
long_lines=$(awk 'length($0) > 80' <<<"$help")
[ -z "$long_lines" ] || fail "lines of --help longer than 80 columns: $long_lines"
help_options=$(sed -n 's/^  \(--[a-z][^ ]*\).*/\1/p' <<<"$help" | sort)
[ -n "$help_options" ] || fail "--help lists no options"

# The manual page's: the line after each .TP of its OPTIONS, without its roff, "\-" as "-".
unroff() { sed -e 's/\\-/-/g' -e 's/^\.[A-Z]* //' -e 's/"//g'; }
manual_options=$(awk '/^\.SH / { inside = ($2 == "OPTIONS") } inside && previous == ".TP" { print } { previous = $0 }' "$manual" | unroff | sort)
if [ "$manual_options" != "$help_options" ]; then
    fail "the manual page's OPTIONS are not the help's:"
    diff <(echo "$help_options") <(echo "$manual_options")
fi

for option in $help_options; do
    # Accepted: --help after it shows the help, where the option is known (--version shows
    # the version first).
    out=$("$program" "${option%%=*}" --help 2>&1)
    status=$?
    [ "$status" -eq 0 ] && [[ "$out" == "Usage: category_check"* || "$option" = --version ]] ||
        fail "$option, listed in the help, is refused: $out"
done

# Every option a document names is the help's. In the manual page every word "--name"; in the
# README and the format's page each in code that starts with it or with "category_check ".
named_options() { # DOCUMENT
    case "$1" in
    *.in) sed 's/\\-/-/g' "$1" | grep -o -- '--[a-z][a-z-]*' ;;
    *) grep -o '`\(--\|category_check \)[^`]*`' "$1" | grep -o -- '--[a-z][a-z-]*' ;;
    esac | sort -u
}
for document in "$manual" "$source/README.md" "$source/docs/category-file.md"; do
    named=$(named_options "$document")
    for option in $named; do
        grep -qx -- "$option\(=.*\)\?" <<<"$help_options" ||
            fail "${document#"$source"/} names $option, which is no option of the help"
    done
    for option in $help_options; do
        case "$option" in --help | --version) continue ;; esac
        grep -qx -- "${option%%=*}" <<<"$named" ||
            fail "${document#"$source"/} does not name $option"
    done
done

finish "the help, the manual page, the README and docs/category-file.md name the same options"
