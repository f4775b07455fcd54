#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures the program against its references in one run and prints the ratios:
#   instructions  quantum_report against a static program that writes the same bytes in one
#                 write (valgrind --tool=callgrind: counts, not seconds, so they repeat);
#   wall time     quantum_report against cat of its own output, medians over alternating rounds
#                 of hyperfine runs;
#   memory        peak resident size of a process writing the report 1x and 1000x;
#   writer        the Google Benchmark figures of bench/reporting_bench as ratios to their limits.
# Usage: bench/compare.sh [BUILD_DIR]   (default: build; configure it with
#        -DQUANTUM_REPORT_BENCHMARKS=ON, which needs Google Benchmark, and build it first)
# Needs valgrind, hyperfine and /usr/bin/time (Debian: valgrind hyperfine time).
set -euo pipefail
build=${1:-build}
program=$build/quantum_report
bench=$build/bench/reporting_bench
scaled=$build/bench/scaled_report
for tool in valgrind hyperfine /usr/bin/time "$program"; do
    command -v "$tool" >/dev/null || { echo "compare.sh: $tool not found" >&2; exit 1; }
done
for tool in "$bench" "$scaled"; do
    [ -x "$tool" ] || {
        echo "compare.sh: $tool not found; configure $build with -DQUANTUM_REPORT_BENCHMARKS=ON" >&2
        exit 1
    }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$program" >"$work/report.tex"
{
    echo '#include <unistd.h>'
    echo 'static const unsigned char report[] = {'
    od -An -v -tu1 "$work/report.tex" | sed -E 's/^ +//; s/ +/,/g; s/$/,/'
    echo '};'
    echo 'int main() { return write(1, report, sizeof report) == sizeof report ? 0 : 1; }'
} >"$work/one_write.cpp"
"${CXX:-c++}" -O2 -static "$work/one_write.cpp" -o "$work/one_write"
cmp -s <("$work/one_write") "$work/report.tex" || { echo "one_write differs" >&2; exit 1; }

instructions() { # COMMAND: the instruction count, or a failure with valgrind's own words
    local log count
    log=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null) || {
        echo "compare.sh: valgrind $* failed:" >&2
        echo "$log" >&2
        return 1
    }
    count=$(sed -n 's/.*Collected : *//p' <<<"$log")
    [ -n "$count" ] || { echo "compare.sh: no count from valgrind $*:" >&2; echo "$log" >&2; return 1; }
    echo "$count"
}
program_ir=$(instructions "$program")
limit_ir=$(instructions "$work/one_write")

# hyperfine runs one command's runs, then the other's; alternating rounds keep drift out.
# Without a shell, hyperfine splits each command into words itself, honouring quotes; the paths
# are quoted for it, so that a folder with a space in its name stays one word. Each command is
# named, so that the CSV rows are found by name whatever the paths hold.
rounds=5
for round in $(seq "$rounds"); do
    hyperfine -N --style none --warmup 20 --runs 300 --export-csv "$work/round$round.csv" \
        -n program "'$program'" -n cat "cat '$work/report.tex'" >/dev/null
done
median_of() { # command name -> median of the rounds' medians, in microseconds
    cat "$work"/round*.csv | awk -F, -v name="$1" '$1 == name { print $4 * 1e6 }' |
        sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
program_us=$(median_of program)
cat_us=$(median_of cat)
[ -n "$program_us" ] && [ -n "$cat_us" ] || { echo "compare.sh: no hyperfine figures" >&2; exit 1; }

peak_kb() { /usr/bin/time -f %M -o "$work/peak" "$scaled" "$1" >/dev/null && cat "$work/peak"; }
peak_1=$(peak_kb 1)
peak_1000=$(peak_kb 1000)

printf '%-34s %12s %12s %8s\n' "whole process" "program" "reference" "ratio"
awk -v p="$program_ir" -v r="$limit_ir" \
    'BEGIN { printf "%-34s %12d %12d %8.2f\n", "instructions vs one write", p, r, p / r }'
awk -v p="$program_us" -v r="$cat_us" \
    'BEGIN { printf "%-34s %10.0fus %10.0fus %8.2f\n", "median wall time vs cat", p, r, p / r }'
awk -v a="$peak_1" -v b="$peak_1000" \
    'BEGIN { printf "%-34s %10dKB %10dKB %+7dKB\n", "peak memory 1000x vs 1x", b, a, b - a }'
echo

# The writer: each benchmark beside its limit, medians of repeated runs.
"$bench" --benchmark_repetitions=9 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv >"$work/bench.csv"
awk -F, '
    $1 ~ /_median"$/ { name = $1; gsub(/"|_median/, "", name); time[name] = $3; rate[name] = $6 }
    END {
        printf "%-34s %12s %12s %8s\n", "writer (median)", "ns", "limit ns", "ratio"
        split("text_plain text_identifiers text_specials math_plain math_identifiers math_specials",
              cases, " ")
        for (i = 1; i <= 6; ++i) {
            name = "escape/" cases[i]; limit = "limit/" cases[i]
            printf "%-34s %12.0f %12.0f %8.1f\n", name, time[name], time[limit], time[name] / time[limit]
        }
        printf "%-34s %12.0f %12.0f %8.1f\n", "report", time["report"], time["report_limit"],
            time["report"] / time["report_limit"]
        for (scale = 1; scale <= 1000; scale *= 10) {
            name = "scaled_report/" scale
            printf "%-34s %9.3f ns per output byte\n", name, 1e9 / rate[name]
        }
    }' "$work/bench.csv"
