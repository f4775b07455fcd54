#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# category_check end to end: the good files' reports, JSON and graphs against their expected
# copies, every bad file of bad_files.tsv and the inputs made here (a folder, a missing, empty,
# unreadable or huge file, a table too large for memory) with their one message, the options,
# the progress line on a terminal and nowhere else, and a failed write.
# Usage: category_check_test.sh PROGRAM VERSION [SANITIZED]
#   SANITIZED: 1 where the program is built with AddressSanitizer, which cannot start within a
#   capped address space
set -u
# The program by an absolute path, for the test changes folders.
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
version=$2
sanitized=${3:-0}
corpus=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'chmod -R u+rwx "$work"; rm -rf "$work"' EXIT
source "$corpus/../check_helpers.sh"

# The parts of a report that change from run to run, or with the engine's choice of generators.
steady() {
    sed -E 's/, generators [0-9]+, triples walked [0-9]+//g
        s/[,;] read in [0-9.]+ ms, checked in [0-9.]+ ms(, searched in [0-9.]+ ms)?$//
        s/"generators": [0-9]+, "triples_walked": [0-9]+/"generators": G, "triples_walked": T/g
        s/"read_seconds": [0-9.e+-]+, "check_seconds": [0-9.e+-]+/"read_seconds": R, "check_seconds": C/
        s/"search_seconds": [0-9.e+-]+/"search_seconds": S/'
}

# run ARGUMENT...: the program's exit status, standard output and error in $status, $out, $err.
run() {
    "$program" "$@" >"$work/out" 2>"$work/err"
    status=$?
    out=$(<"$work/out")
    err=$(<"$work/err")
}

# The good files: each report as expected, exit status 1 exactly where a law fails, nothing on
# standard error; and the same from standard input.
for file in "$corpus"/good/*.json; do
    name=$(basename "$file" .json)
    expected_status=0
    grep -q ': fails' "$corpus/good/$name.expected" && expected_status=1
    run "$file"
    [ "$status" -eq "$expected_status" ] || fail "$name: exit status $status, not $expected_status"
    [ -z "$err" ] || fail "$name: wrote to standard error: $err"
    if ! differences=$(diff -u "$corpus/good/$name.expected" <(steady <<<"$out")); then
        fail "$name: the report differs from $name.expected"
        echo "$differences"
    fi
    run - <"$file"
    [ "$(steady <<<"$out")" = "$(cat "$corpus/good/$name.expected")" ] && [ "$status" -eq "$expected_status" ] ||
        fail "$name from standard input: exit status $status, report: $out"
done
# The last line has its figures and times.
run "$corpus/good/poset_divisors_6.json"
grep -Eqx 'objects 4, morphisms 9, composable pairs 16, generators [0-9]+, triples walked [0-9]+, read in [0-9]+\.[0-9] ms, checked in [0-9]+\.[0-9] ms' <<<"$out" ||
    fail "the figures line: $(tail -n 1 <<<"$out")"

for file in "$corpus"/json/*.expected; do
    name=$(basename "$file" .json.expected)
    run --json "$corpus/good/$name.json"
    if ! differences=$(diff -u "$file" <(steady <<<"$out")); then
        fail "--json $name differs from $(basename "$file")"
        echo "$differences"
    fi
done
for file in "$corpus"/dot/*.dot; do
    name=$(basename "$file" .dot)
    run --dot "$corpus/good/$name.json"
    [ "$status" -eq 0 ] || fail "--dot $name: exit status $status"
    if ! differences=$(diff -u "$file" <(echo "$out")); then
        fail "--dot $name differs from $(basename "$file")"
        echo "$differences"
    fi
    if have dot "Debian: graphviz"; then
        dot -Tsvg "$work/out" >/dev/null 2>"$work/dot.err" ||
            fail "--dot $name: Graphviz does not read the graph: $(cat "$work/dot.err")"
    fi
done

# The functor files, likewise; the category files they name are found from the functor file's
# folder, not the working one.
cd "$work" || exit 1
for file in "$corpus"/functor/*.json; do
    name=$(basename "$file" .json)
    expected_status=0
    grep -q ': fails' "$corpus/functor/$name.expected" && expected_status=1
    run --functor "$file"
    [ "$status" -eq "$expected_status" ] || fail "functor $name: exit status $status, not $expected_status: $err"
    [ -z "$err" ] || fail "functor $name: wrote to standard error: $err"
    if ! differences=$(diff -u "$corpus/functor/$name.expected" <(steady <<<"$out")); then
        fail "functor $name: the report differs from $name.expected"
        echo "$differences"
    fi
done
run --functor "$corpus/functor/z6_to_z3_holds.json"
grep -Eqx 'source objects 1, morphisms 6, composable pairs 36, generators [0-9]+, triples walked [0-9]+; target objects 1, morphisms 3, composable pairs 9, generators [0-9]+, triples walked [0-9]+; read in [0-9]+\.[0-9] ms, checked in [0-9]+\.[0-9] ms' <<<"$out" ||
    fail "the figures line of a functor: $(tail -n 1 <<<"$out")"
for file in "$corpus"/functor/json/*.expected; do
    name=$(basename "$file" .expected)
    run --json --functor "$corpus/functor/$name.json"
    if ! differences=$(diff -u "$file" <(steady <<<"$out")); then
        fail "--json --functor $name differs from json/$(basename "$file")"
        echo "$differences"
    fi
done
# From standard input, the paths are relative to the working folder.
cd "$corpus/functor" || exit 1
run --functor=- <z6_to_z3_holds.json
[ "$status" -eq 0 ] && [ "$(steady <<<"$out")" = "$(cat z6_to_z3_holds.expected)" ] ||
    fail "a functor from standard input: exit status $status: $err"

# expect_refusal WHAT MESSAGE ARGUMENT...: exit status 2, nothing on standard output, and the one
# line "category_check: MESSAGE" on standard error.
expect_refusal() {
    local what=$1 message=$2
    shift 2
    run "$@"
    [ "$status" -eq 2 ] || fail "$what: exit status $status, not 2"
    [ -z "$out" ] || fail "$what: wrote to standard output: $(head -c 200 <<<"$out")"
    [ "$err" = "category_check: $message" ] ||
        fail "$what: standard error says '$err', not 'category_check: $message'"
}

# The bad files, from their folder so that the messages name them as the table does.
cd "$corpus/bad" || exit 1
listed=0
while IFS=$'\t' read -r file message; do
    case "$file" in '#'* | '') continue ;; esac
    case "$file" in
    functor_*) expect_refusal "$file" "$message" --functor "$file" ;;
    *) expect_refusal "$file" "$message" "$file" ;;
    esac
    listed=$((listed + 1))
done <"$corpus/bad_files.tsv"
present=$(find . -name '*.json' | wc -l)
[ "$listed" -eq "$present" ] || fail "bad_files.tsv lists $listed files, the folder holds $present"
expect_refusal "a bad file on standard input" \
    'standard input:1:29: a row of length 1; expected length 2, one for each element' \
    - <row_of_wrong_length.json

# Inputs that cannot be kept in the corpus.
cd "$work" || exit 1
mkdir folder
expect_refusal "a folder" "folder is a folder; expected a JSON file" folder
expect_refusal "a folder on standard input" "standard input is a folder; expected a JSON file" - <folder
expect_refusal "a missing file" "missing.json could not be opened: No such file or directory" missing.json
expect_refusal "a path through a file" \
    "$corpus/bad/not_json.json/x could not be opened: Not a directory" "$corpus/bad/not_json.json/x"
: >empty.json
expect_refusal "an empty file" "empty.json is empty; expected a category in JSON" empty.json
# A file whose stated size is 0 though it holds text (Linux's /proc): read to its end all the same.
if have /proc/version "Linux's /proc" test -r /proc/version; then
    expect_refusal "a file of no stated size" \
        "/proc/version:1:1: 'L'; expected a value (an object, array, string, number, true, false or null)" \
        /proc/version
fi
# A category file named "-" is a file, not standard input.
printf '{"source": "-", "target": "-", "objects": {}, "morphisms": {}}' >dash.json
expect_refusal "a category file named -" \
    'dash.json:1:12: the source "./-" could not be opened: No such file or directory' \
    --functor dash.json <"$corpus/good/monoid_z3.json"
# A category file that is no regular file is refused without waiting: a FIFO would wait for a
# writer, and a device would be read without end. The file the user names may be a FIFO.
if have mkfifo "Debian: coreutils"; then
    mkfifo fifo.json
    for category in fifo.json /dev/zero; do
        printf '{"source": "%s", "target": "%s", "objects": {}, "morphisms": {}}' "$category" "$category" >special.json
        timeout 10 "$program" --functor special.json >"$work/out" 2>"$work/err"
        status=$? out=$(<"$work/out") err=$(<"$work/err")
        [ "$status" -eq 2 ] && [ -z "$out" ] &&
            [ "$err" = "category_check: special.json:1:12: the source \"$category\" is not a regular file; expected a JSON file" ] ||
            fail "a functor file naming $category: exit status $status, standard error '$err'"
    done
    cat "$corpus/good/monoid_z3.json" >fifo.json &
    timeout 10 "$program" fifo.json >"$work/out" 2>"$work/err"
    status=$?
    wait
    [ "$status" -eq 0 ] && [ "$(steady <"$work/out")" = "$(cat "$corpus/good/monoid_z3.expected")" ] ||
        fail "a FIFO named on the command line: exit status $status, standard error '$(<"$work/err")'"
fi
expect_refusal "empty standard input" "standard input is empty; expected a category in JSON" - </dev/null
printf ' \n\t\n' >blank.json
expect_refusal "a file of white space" "blank.json:3:1: the end of the file; expected a JSON value" blank.json
echo '{"multiplication": [[0]]}' >unreadable.json
chmod 000 unreadable.json
if [ -r unreadable.json ]; then
    echo "NOTE: running as a user who reads every file, so no file is unreadable here"
else
    expect_refusal "an unreadable file" "unreadable.json could not be opened: Permission denied" \
        unreadable.json
fi
# Far larger than memory allows: refused from its size, before it is read.
truncate -s 1T huge.json
run huge.json
[ "$status" -eq 2 ] && [ -z "$out" ] &&
    [[ "$err" == "category_check: huge.json is larger than the "*" that can be read; expected a smaller file" ]] ||
    fail "a file of 1 TiB: exit status $status, standard error '$err'"
# A short file whose table would not fit: a first row of 400001 entries stands for 1.6e11 pairs,
# more than a terabyte of table, refused before any of it is made.
{
    printf '{"multiplication": [['
    yes '0,' | head -n 400000 | tr -d '\n'
    printf '0]]}'
} >rows.json
run rows.json
[ "$status" -eq 2 ] && [ -z "$out" ] &&
    [[ "$err" == "category_check: rows.json:1:21: a row of length 400001: more composable pairs than the "*" that fit in memory here; expected a smaller table" ]] ||
    fail "a table of 400001 elements: exit status $status, standard error '$err'"
# Two objects whose pairs each fit but together do not: refused from their sum before the table
# is made. The address space is capped so that a table made instead fails as well.
limit=$(($(getconf _PHYS_PAGES) * $(getconf PAGESIZE) / 32))
side=$(awk -v limit="$limit" 'BEGIN { printf "%d", sqrt(0.6 * limit) + 1 }')
awk -v m="$side" 'BEGIN {
    printf "{\"objects\": [\"A\", \"B\"], \"identities\": {\"A\": \"A0\", \"B\": \"B0\"}, \"morphisms\": ["
    for (k = 0; k < 2 * m; ++k) {
        x = k < m ? "A" : "B"
        printf "%s{\"name\": \"%s%d\", \"source\": \"%s\", \"target\": \"%s\"}", (k ? "," : ""), x, k % m, x, x
    }
    printf "]}"
}' >two_objects.json
if [ "$sanitized" = 1 ]; then
    echo "NOTE: a sanitized build runs the two objects without the cap on its address space"
    "$program" two_objects.json >"$work/out" 2>"$work/err"
else
    (ulimit -v 4194304 && "$program" two_objects.json >"$work/out" 2>"$work/err")
fi
status=$?
[ "$status" -eq 2 ] && [ ! -s "$work/out" ] &&
    [[ "$(<"$work/err")" == "category_check: two_objects.json:1:1: more composable pairs than the $limit that fit in memory here; expected a smaller category" ]] ||
    fail "two objects of $side morphisms each: exit status $status, standard error '$(<"$work/err")'"

# The options.
run --help
[ "$status" -eq 0 ] && [[ "$out" == "Usage: category_check [OPTION]... FILE"* ]] && [ -z "$err" ] ||
    fail "--help: exit status $status, output '$(head -n 1 <<<"$out")'"
run --version
[ "$status" -eq 0 ] && [ "$(head -n 1 <<<"$out")" = "category_check (quantum_report) $version" ] ||
    fail "--version: exit status $status, first line '$(head -n 1 <<<"$out")'"
try_help="Try 'category_check --help' for more information."
expect_usage() { # WHAT MESSAGE ARGUMENT...
    local what=$1 message=$2
    shift 2
    run "$@"
    [ "$status" -eq 2 ] && [ -z "$out" ] && [ "$err" = "category_check: $message"$'\n'"$try_help" ] ||
        fail "$what: exit status $status, standard error '$err'"
}
expect_usage "no file" "no file given; expected FILE, or - for standard input"
expect_usage "an unknown option" "unknown option '--functors'" --functors "$corpus/good/monoid_z3.json"
expect_usage "--functor without its file" "--functor without its FILE" --functor
expect_usage "--functor given twice" "--functor given twice" --functor a.json --functor b.json
expect_usage "--functor and a file" "more than one file: 'a.json' and 'b.json'" --functor a.json b.json
expect_usage "--dot with --functor" "--dot draws a category, not a functor; expected --dot or --functor" \
    --dot --functor a.json
expect_usage "--cartesian-closed with --functor" \
    "--cartesian-closed searches a category, not a functor; expected --cartesian-closed or --functor" \
    --functor a.json --cartesian-closed
expect_usage "--cartesian-closed with --dot" \
    "--dot draws a category, not its cartesian closed structure; expected --dot or --cartesian-closed" \
    --cartesian-closed --dot a.json
expect_usage "two files" "more than one file: 'a.json' and 'b.json'" a.json b.json
expect_usage "--json with --dot" "--json and --dot exclude each other" --json --dot a.json
run --json --json "$corpus/good/monoid_z3.json"
[ "$status" -eq 0 ] && [ -z "$err" ] || fail "--json given twice: exit status $status, standard error '$err'"
cp "$corpus/good/monoid_z3.json" ./-x.json
run -- -x.json
[ "$status" -eq 0 ] || fail "-- before a file named -x.json: exit status $status: $err"

# The progress line: on a terminal, after the delay, and cleared at the end; never elsewhere.
# script (Debian: bsdutils) gives the program a pseudo-terminal.
# Z/600: 360000 pairs, reported on a few times.
awk 'BEGIN {
    n = 600
    printf "{\"multiplication\": ["
    for (i = 0; i < n; ++i) {
        printf "%s[", (i ? "," : "")
        for (j = 0; j < n; ++j) printf "%s%d", (j ? "," : ""), (i + j) % n
        printf "]"
    }
    printf "]}"
}' >cyclic.json
if have script "Debian: bsdutils"; then
    on_terminal() { # SETTING: standard error on a terminal, standard output in out.txt
        script -qec "env $1 '$program' cyclic.json >out.txt" /dev/null >terminal.txt 2>&1
    }
    on_terminal CATEGORY_CHECK_PROGRESS_DELAY=0
    grep -Eq 'category_check: (closure|associativity): [0-9]+ of [0-9]+ \([0-9]+%\), [0-9.e+]+ a second' terminal.txt ||
        fail "no progress line on a terminal: $(cat -v terminal.txt)"
    grep -q $'\r\033\\[K' terminal.txt || fail "the progress line is not cleared: $(cat -v terminal.txt)"
    grep -q 'progress\|a second' out.txt && fail "the progress line went to standard output"
    # Standard output on the terminal and standard error elsewhere: no line.
    script -qec "env CATEGORY_CHECK_PROGRESS_DELAY=0 '$program' cyclic.json 2>err.txt" /dev/null >terminal.txt 2>&1
    [ -s err.txt ] && fail "a progress line on a standard error that is no terminal: $(cat -v err.txt)"
    on_terminal CATEGORY_CHECK_UNSET=1
    [ -s terminal.txt ] && fail "a progress line for a check of less than a second: $(cat -v terminal.txt)"
fi
CATEGORY_CHECK_PROGRESS_DELAY=0 run cyclic.json
[ "$status" -eq 0 ] && [ -z "$err" ] || fail "a progress line off a terminal: $err"

# Output that cannot be written.
if have /dev/full "the kernel's full device" test -w /dev/full; then
    "$program" "$corpus/good/monoid_z3.json" >/dev/full 2>err.txt
    status=$?
    [ "$status" -eq 2 ] && [ "$(cat err.txt)" = "category_check: cannot write the output: No space left on device" ] ||
        fail "/dev/full: exit status $status, standard error '$(cat err.txt)'"
fi

finish "category_check: all checks passed"
