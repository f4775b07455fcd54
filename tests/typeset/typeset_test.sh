#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Typesets a document from COMMAND with pdfLaTeX, twice as a user would, and fails on any TeX
# error, on undefined references and on a missing PDF. With --read-back it also turns the PDF into
# text and checks that every line printed by "COMMAND --expected" comes back, white space aside;
# "COMMAND --expected" must succeed and print at least one line.
# Usage: typeset_test.sh [--read-back] NAME WORKDIR COMMAND...
set -u
read_back=false
if [ "$1" = --read-back ]; then
    read_back=true
    shift
fi
name=$1
work=$2
shift 2

source "$(dirname "$0")/../check_helpers.sh"
packages="Debian: $(tr '\n' ' ' <"$(dirname "$0")/../../tex-packages.txt")"
have pdflatex "${packages% }" || finish
have pdftotext "Debian: poppler-utils" || finish

rm -rf "$work" && mkdir -p "$work" || exit 1
cd "$work" || exit 1
"$@" >"$name.tex" || { echo "FAIL: $* exited with $?"; exit 1; }

for run in 1 2; do
    if ! pdflatex -interaction=nonstopmode -halt-on-error "$name.tex" >"run$run.out" 2>&1; then
        echo "FAIL: pdflatex run $run failed; the end of its log:"
        tail -30 "$name.log"
        exit 1
    fi
done
[ -s "$name.pdf" ] || { echo "FAIL: no $name.pdf"; exit 1; }
if grep -E -n "undefined references|Reference .* undefined|Citation .* undefined" "$name.log"; then
    echo "FAIL: undefined references in $name.log"
    exit 1
fi

if $read_back; then
    pdftotext -enc UTF-8 "$name.pdf" "$name.txt" || { echo "FAIL: pdftotext failed"; exit 1; }
    # TeX sets ' and ` as curly quotes; pdftotext gives those back.
    text=$(sed -e "s/’/'/g" -e 's/‘/`/g' "$name.txt" | tr -d '[:space:]')
    "$@" --expected >"$name.expected" || fail "$* --expected exited with $?"
    grep -q '[^[:space:]]' "$name.expected" || fail "$* --expected printed nothing to read back"
    while IFS= read -r line; do
        probe=$(printf '%s' "$line" | tr -d '[:space:]')
        [[ "$text" == *"$probe"* ]] || fail "not read back from the PDF: $line"
    done <"$name.expected"
fi
finish "$name: typeset$($read_back && echo ' and read back')"
