#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# category_check against the floor program, in one run: for each case, the least wall time of
# RUNS (default 5) runs of the whole process, category_check and the floor alternately, and
# their ratio; with CALLGRIND=1, also the instructions of each (counted by callgrind, the same
# from run to run) and their ratio.
# The floor's folder holds floor.cpp and gen.cpp; both are built here, into WORK_DIR, with the
# flags of the program's RelWithDebInfo build (FLAGS overrides them), and gen writes the cases.
# Usage: floor_ratio.sh FLOOR_DIR PROGRAM [WORK_DIR] [CASE...]
#        a CASE is "lists chain 200", "lists codiscrete 60", "table maps 5", ... (gen's words)
set -euo pipefail
[ $# -ge 2 ] || {
    echo "usage: floor_ratio.sh FLOOR_DIR PROGRAM [WORK_DIR] [CASE...]" >&2
    exit 2
}
floor_dir=$1
program=$(realpath "$2")
work=${3:-${TMPDIR:-/tmp}/category_check_floor}
shift $(($# < 3 ? $# : 3))
runs=${RUNS:-5}
flags=${FLAGS:--O2 -g -DNDEBUG -DSIMDJSON_THREADS_ENABLED=1}
cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=("lists chain 200" "lists chain 400" "lists codiscrete 100"
    "lists divisors 73513440" "table maps 5")
mkdir -p "$work"
for tool in floor gen; do
    if [ ! -x "$work/$tool" ] || [ "$floor_dir/$tool.cpp" -nt "$work/$tool" ]; then
        # shellcheck disable=SC2086 # the flags are words
        g++ $flags -std=c++20 "$floor_dir/$tool.cpp" -o "$work/$tool" -lsimdjson
    fi
done

# The least of the wall times of `runs` runs of each command, alternately, in seconds.
least_times() {
    local best_program="" best_floor="" t
    local TIMEFORMAT=%R
    for _ in $(seq "$runs"); do
        t=$({ time "$program" "$file" >/dev/null 2>&1 || true; } 2>&1)
        if [ -z "$best_program" ] || awk -v a="$t" -v b="$best_program" 'BEGIN { exit !(a < b) }'; then
            best_program=$t
        fi
        t=$({ time "$work/floor" "$mode" "$file" >/dev/null 2>&1 || true; } 2>&1)
        if [ -z "$best_floor" ] || awk -v a="$t" -v b="$best_floor" 'BEGIN { exit !(a < b) }'; then
            best_floor=$t
        fi
    done
    echo "$best_program $best_floor"
}

instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
        sed -n 's/.*refs: *//p' | tr -d ,
}

printf '%-24s %9s %9s %7s' case "program s" "floor s" ratio
[ "${CALLGRIND:-0}" = 1 ] && printf ' %14s %14s %7s' "program Ir" "floor Ir" ratio
printf '\n'
for case in "${cases[@]}"; do
    read -r mode family n _ <<<"$case"
    file=$work/$mode-$family-$n.json
    [ -s "$file" ] || "$work/gen" "$mode" "$family" "$n" >"$file" 2>/dev/null
    read -r program_s floor_s < <(least_times)
    printf '%-24s %9s %9s %7.2f' "$case" "$program_s" "$floor_s" \
        "$(awk -v a="$program_s" -v b="$floor_s" 'BEGIN { print (b > 0 ? a / b : 0) }')"
    if [ "${CALLGRIND:-0}" = 1 ]; then
        program_ir=$(instructions "$program" "$file")
        floor_ir=$(instructions "$work/floor" "$mode" "$file")
        printf ' %14s %14s %7.2f' "$program_ir" "$floor_ir" \
            "$(awk -v a="$program_ir" -v b="$floor_ir" 'BEGIN { print a / b }')"
    fi
    printf '\n'
done
