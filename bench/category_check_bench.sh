#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# category_check on large tables, in one run: the maps on five points (3,125 morphisms, 9.8
# million pairs) and Z/1000 (10^6 pairs), each as a multiplication table of indices. For each,
# the best of five runs of the whole process, the read and the check as the program reports them,
# the peak memory against the table's own size (a word for each pair), and, where python3 is
# installed, the time its json module takes only to parse the same file.
# Usage: category_check_bench.sh PROGRAM [WORK_DIR]   (the files are made once in WORK_DIR)
set -euo pipefail
program=$1
work=${2:-${TMPDIR:-/tmp}/category_check_bench}
here=$(dirname "$0")
mkdir -p "$work"
command -v /usr/bin/time >/dev/null || {
    echo "category_check_bench.sh: needs /usr/bin/time (Debian: time)" >&2
    exit 2
}

printf '%-10s %10s %9s %9s %9s %9s %12s %10s\n' table pairs "MB file" "best s" "read s" \
    "check s" "peak/table" "json.load"
for case in "maps 5 0.5" "cyclic 1000 0.04"; do
    read -r family n goal <<<"$case"
    file=$work/$family-$n.json
    [ -s "$file" ] || "$here/category_file.sh" "$family" "$n" >"$file"
    best="" read_s="" check_s="" peak=0 pairs=0
    for _ in 1 2 3 4 5; do
        /usr/bin/time -f '%e %M' -o "$work/time" "$program" --json "$file" >"$work/out"
        read -r wall kib <"$work/time"
        if [ -z "$best" ] || awk -v a="$wall" -v b="$best" 'BEGIN { exit !(a < b) }'; then
            best=$wall
            read_s=$(grep -o '"read_seconds": [0-9.e+-]*' "$work/out" | cut -d' ' -f2)
            check_s=$(grep -o '"check_seconds": [0-9.e+-]*' "$work/out" | cut -d' ' -f2)
        fi
        ((kib > peak)) && peak=$kib
        pairs=$(grep -o '"composable_pairs": [0-9]*' "$work/out" | cut -d' ' -f2)
    done
    parse="-"
    if command -v python3 >/dev/null; then
        parse=$(python3 -c 'import json, sys, time
start = time.perf_counter()
json.load(open(sys.argv[1]))
print("%.3f s" % (time.perf_counter() - start))' "$file")
    fi
    size=$(stat -c %s "$file")
    printf '%-10s %10d %9.1f %9s %9.3f %9.3f %12.2f %10s  (goal: read and check in %s s)\n' \
        "$family-$n" "$pairs" "$(awk -v s="$size" 'BEGIN { print s / 1e6 }')" "$best" \
        "$read_s" "$check_s" "$(awk -v k="$peak" -v p="$pairs" 'BEGIN { print k * 1024 / (8 * p) }')" \
        "$parse" "$goal"
done
