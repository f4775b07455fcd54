#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The report target's script (cmake/make_report.cmake) writes report.tex byte for byte as the
# program writes it, and typesets a PDF whose Title and Author are the report's own and whose
# bytes depend on report.tex alone: typeset in two folders (one with a space in its name), once
# with latexmk and once with pdflatex alone, the PDFs are the same, dated from the report's date
# at midnight UTC; with SOURCE_DATE_EPOCH the date is that one.
# Usage: report_target_test.sh SOURCE_DIR WORK_DIR PROGRAM
set -u
source_dir=$1
work=$2
program=$3
source "$(dirname "$0")/../check_helpers.sh"
packages="Debian: $(tr '\n' ' ' <"$source_dir/tex-packages.txt")"
have pdflatex "${packages% }" || finish
have latexmk "${packages% }" || finish
have pdfinfo "Debian: poppler-utils" || finish

rm -rf "$work" && mkdir -p "$work"
# One report.tex for every typesetting, whatever the day: a program that writes a copy of it.
"$program" >"$work/written.tex" || { echo "FAIL: $program exited with $?"; exit 1; }
printf '#!/bin/sh\nexec cat "%s"\n' "$work/written.tex" >"$work/program"
chmod +x "$work/program"

# typeset FOLDER SETTING...: runs the report target's script into FOLDER.
typeset() {
    local folder=$1
    shift
    mkdir -p "$folder"
    if ! cmake -DPROGRAM="$work/program" -DOUTPUT_DIR="$folder" \
        -DTEX_PACKAGES="$source_dir/tex-packages.txt" "$@" \
        -P "$source_dir/cmake/make_report.cmake" \
        >"$folder.log" 2>&1; then
        fail "the report script failed in $folder:"
        cat "$folder.log"
        return 1
    fi
    cmp -s "$folder/report.tex" "$work/written.tex" ||
        fail "$folder/report.tex is not what the program wrote"
    [ -s "$folder/report.pdf" ] || fail "no $folder/report.pdf"
}
info() { pdfinfo -isodates "$1" | sed -n "s/^$2: *//p"; }

first="$work/first"
second="$work/the second folder"
unset SOURCE_DATE_EPOCH FORCE_SOURCE_DATE
typeset "$first" -DTYPESETTER=latexmk || finish
typeset "$second" -DTYPESETTER=pdflatex || finish
cmp -s "$first/report.pdf" "$second/report.pdf" ||
    fail "two typesettings differ: $(cmp "$first/report.pdf" "$second/report.pdf")"

title=$(sed -n 's/.*\\title{\([^}]*\)}.*/\1/p' "$work/written.tex")
author=$(sed -n 's/.*\\author{\([^}]*\)}.*/\1/p' "$work/written.tex")
[ -n "$title" ] && [ -n "$author" ] || fail "no \\title or \\author in the program's report"
[ "$(info "$first/report.pdf" Title)" = "$title" ] ||
    fail "the PDF's Title is '$(info "$first/report.pdf" Title)', not '$title'"
[ "$(info "$first/report.pdf" Author)" = "$author" ] ||
    fail "the PDF's Author is '$(info "$first/report.pdf" Author)', not '$author'"
day=$(sed -n 's/.*\\date{\([0-9]*\)\. \([0-9]*\)\. \([0-9]*\)\.}.*/\1-\2-\3/p' "$work/written.tex")
for field in CreationDate ModDate; do
    [ "$(info "$first/report.pdf" $field)" = "${day}T00:00:00Z" ] ||
        fail "the PDF's $field is '$(info "$first/report.pdf" $field)', not the report's day $day"
done

# No ID in the trailer, which pdfTeX would make from the time and the file's name.
! grep -aq '/ID *\[' "$first/report.pdf" || fail "the PDF has an ID"

# The day of the report's date, in January, at the end of a leap February and in December.
for day in 2000-01-01 2028-02-29 1999-12-31; do
    stamp=$(date -d "$day" '+%Y. %m. %d.')
    sed "s/\\date{[^}]*}/\\date{$stamp}/" "$work/written.tex" >"$work/$day.tex"
    printf '#!/bin/sh\nexec cat "%s"\n' "$work/$day.tex" >"$work/program"
    mkdir -p "$work/$day"
    cmake -DPROGRAM="$work/program" -DOUTPUT_DIR="$work/$day" -DTYPESETTER=pdflatex \
        -DTEX_PACKAGES="$source_dir/tex-packages.txt" -P "$source_dir/cmake/make_report.cmake" \
        >"$work/$day.log" 2>&1 || fail "the report script failed for $day: $(cat "$work/$day.log")"
    [ "$(info "$work/$day/report.pdf" CreationDate)" = "${day}T00:00:00Z" ] ||
        fail "a report of $day gives a PDF dated $(info "$work/$day/report.pdf" CreationDate)"
done
printf '#!/bin/sh\nexec cat "%s"\n' "$work/written.tex" >"$work/program"

# SOURCE_DATE_EPOCH, where given, dates the PDF instead.
SOURCE_DATE_EPOCH=1797552000 typeset "$work/dated" || finish
given=$(date -u -d @1797552000 +%Y-%m-%dT%H:%M:%SZ)
[ "$(info "$work/dated/report.pdf" CreationDate)" = "$given" ] ||
    fail "with SOURCE_DATE_EPOCH the PDF is dated $(info "$work/dated/report.pdf" CreationDate)"
finish "report.pdf: '$title' by $author, dated $day, the same bytes in both folders"
