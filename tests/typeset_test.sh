#!/usr/bin/env bash
# Typesets a document from COMMAND with pdfLaTeX, twice as a user would, and fails on any TeX
# error, on undefined references and on a missing PDF. With --read-back it also turns the PDF into
# text and checks that every line printed by "COMMAND --expected" comes back, white space aside.
# Without TeX it is skipped (exit 77), except in CI, where that is a failure.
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

missing=()
for tool in pdflatex pdftotext; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ "${#missing[@]}" -gt 0 ]; then
    packages=$(tr '\n' ' ' <"$(dirname "$0")/../tex-packages.txt")
    echo "not typeset: ${missing[*]} not found (Debian: ${packages}poppler-utils)"
    [ "${CI:-}" = true ] && exit 1
    exit 77
fi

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
    pdftotext -enc UTF-8 "$name.pdf" "$name.txt" || exit 1
    # TeX sets ' and ` as curly quotes; pdftotext gives those back.
    text=$(sed -e "s/’/'/g" -e 's/‘/`/g' "$name.txt" | tr -d '[:space:]')
    failures=0
    while IFS= read -r line; do
        probe=$(printf '%s' "$line" | tr -d '[:space:]')
        if [[ "$text" != *"$probe"* ]]; then
            echo "FAIL: not read back from the PDF: $line"
            failures=$((failures + 1))
        fi
    done < <("$@" --expected)
    [ "$failures" -eq 0 ] || exit 1
fi
echo "$name: typeset$($read_back && echo ' and read back')"
