#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes every expected output of category_check's corpus from the program, as
# category_check_test.sh compares them (its times and choice of generators left out by the same
# steady): each good file's report, each closed file's search and each functor file's report; and
# the JSON and graphs of those that have a copy of them already.
# Usage: regenerate_outputs.sh [--check] ROOT PROGRAM
# Writes them under ROOT/tests/category_check, the source tree for the target
# `expected_documents`; with --check, ROOT is a folder of the test's own, and each one that the
# source tree does not hold byte for byte is a failure.
set -u
check=false
if [ "$1" = --check ]; then
    check=true
    shift
fi
corpus=$(cd "$(dirname "$0")" && pwd)
root=$1/tests/category_check
# The program by an absolute path, for it runs from a folder of its own.
program=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
source "$corpus/../check_helpers.sh"
# A check starts from an empty folder, so that nothing of an earlier run is compared.
if $check; then rm -rf "$root"; fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

written=0
write() { # PATH-UNDER-CORPUS FILTER ARGUMENT...: the program's output, through FILTER
    local path=$1 filter=$2 status out
    shift 2
    mkdir -p "$(dirname "$root/$path")"
    "$program" "$@" >"$work/out" 2>"$work/err"
    status=$?
    # A law that fails is an exit status of 1, and the report is its expected output all the same.
    [ "$status" -le 1 ] && [ ! -s "$work/err" ] ||
        fail "category_check $* exited with $status: $(head -c 300 "$work/err")"
    # As the test reads it: the output's last line ends in one newline.
    out=$(<"$work/out")
    "$filter" <<<"$out" >"$root/$path"
    written=$((written + 1))
    if $check && ! cmp -s "$root/$path" "$corpus/$path"; then
        fail "tests/category_check/$path is not what category_check writes now; run the target expected_documents:"
        diff "$corpus/$path" "$root/$path" | head -20
    fi
}

for folder in good closed functor natural; do
    option=()
    [ "$folder" = closed ] && option=(--cartesian-closed)
    [ "$folder" = functor ] && option=(--functor)
    [ "$folder" = natural ] && option=(--natural)
    for file in "$corpus/$folder"/*.json; do
        name=$(basename "$file" .json)
        write "$folder/$name.expected" steady "${option[@]}" "$file"
    done
done
for file in "$corpus"/json/*.json.expected; do
    write "json/$(basename "$file")" steady --json "$corpus/good/$(basename "$file" .expected)"
done
for file in "$corpus"/closed/json/*.json.expected; do
    write "closed/json/$(basename "$file")" steady --json --cartesian-closed \
        "$corpus/closed/$(basename "$file" .expected)"
done
for file in "$corpus"/functor/json/*.expected; do
    write "functor/json/$(basename "$file")" steady --json --functor \
        "$corpus/functor/$(basename "$file" .expected).json"
done
# Adjunction files, checked with --adjunction, and functor files searched with --right-adjoint
# (their category files are in categories/ below them).
for folder in adjunction adjoint; do
    option=--adjunction
    [ "$folder" = adjoint ] && option=--right-adjoint
    for file in "$corpus/$folder"/*.json; do
        write "$folder/$(basename "$file" .json).expected" steady "$option" "$file"
    done
    for file in "$corpus/$folder"/json/*.expected; do
        write "$folder/json/$(basename "$file")" steady --json "$option" \
            "$corpus/$folder/$(basename "$file" .expected).json"
    done
done
for file in "$corpus"/natural/json/*.expected; do
    write "natural/json/$(basename "$file")" steady --json --natural \
        "$corpus/natural/$(basename "$file" .expected).json"
done
# The composite is written from the folder of its functor files, which it names.
cd "$corpus/natural/categories" || exit 1
write natural/compose.expected cat --compose f_as_u.json collapse.json
cd "$work" || exit 1
# --limits on its corpus, on the examples of examples/limits and, with --functor, on diagrams,
# each expected output here.
for file in "$corpus"/limits/*.json; do
    write "limits/$(basename "$file" .json).expected" steady --limits "$file"
done
for file in "$corpus"/../../examples/limits/*.json; do
    write "limits/examples/$(basename "$file" .json).expected" steady --limits "$file"
done
for file in "$corpus"/limits/diagrams/*.json; do
    write "limits/diagrams/$(basename "$file" .json).expected" steady --limits --functor "$file"
done
for file in "$corpus"/limits/diagrams/json/*.json.expected; do
    write "limits/diagrams/json/$(basename "$file")" steady --limits --functor --json \
        "$corpus/limits/diagrams/$(basename "$file" .expected)"
done
for file in "$corpus"/limits/json/*.json.expected; do
    write "limits/json/$(basename "$file")" steady --limits --json \
        "$corpus/limits/$(basename "$file" .expected)"
done
for file in "$corpus"/limits/examples/json/*.json.expected; do
    write "limits/examples/json/$(basename "$file")" steady --limits --json \
        "$corpus/../../examples/limits/$(basename "$file" .expected)"
done
for file in "$corpus"/dot/*.dot; do
    write "dot/$(basename "$file")" cat --dot "$corpus/good/$(basename "$file" .dot).json"
done
finish "category_check: all $written expected outputs are what the program writes"
