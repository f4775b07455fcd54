#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes every expected document of the tests from the programs that write them, the date in each
# title block as DATE: the golden report of quantum_report, and what each example's program
# writes (its consumer.sh lists the documents and their arguments).
# Usage: regenerate_documents.sh [--check] ROOT QUANTUM_REPORT CONSUMER_PROGRAM LATTICE_PROGRAM
# Writes them under ROOT, the source tree for the target `expected_documents`; with --check, into
# ROOT, a folder of the test's own, and fails on each one that the source tree does not hold
# byte for byte.
set -u
check=false
if [ "$1" = --check ]; then
    check=true
    shift
fi
root=$1
tests=$(cd "$(dirname "$0")" && pwd)
source "$tests/check_helpers.sh"

write() { # PATH-UNDER-ROOT PROGRAM [ARGUMENTS...]
    local path=$1 status
    shift
    mkdir -p "$(dirname "$root/$path")"
    "$@" >"$root/$path.new"
    status=$?
    [ "$status" -eq 0 ] || fail "$* exited with $status"
    undated <"$root/$path.new" >"$root/$path" && rm "$root/$path.new"
    if $check && ! cmp -s "$root/$path" "$tests/../$path"; then
        fail "$path is not what its program writes now; run the target expected_documents:"
        diff "$tests/../$path" "$root/$path" | head -20
    fi
}

write tests/golden/quantum_report.tex "$2"
for example in "report_writer $3" "lattice_report $4"; do
    read -r folder program_file <<<"$example"
    documents=()
    source "$tests/../examples/$folder/consumer.sh"
    for document in "${documents[@]}"; do
        read -r file arguments <<<"$document"
        # shellcheck disable=SC2086
        write "examples/$folder/$file" "$program_file" $arguments
    done
done
finish "every expected document is what its program writes"
