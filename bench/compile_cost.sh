#!/usr/bin/env bash
# Compile-time cost of the category checks. For each generated category (bench/generate.sh) and
# each compiler, compiles the checks with the category library (typed) and the same laws on plain
# numbers (plain, the reference), and prints the time and peak memory of each and the ratio of
# typed to plain time; then how the typed time grows against the number of composable triples.
# Usage: bench/compile_cost.sh [COMPILER...]   (default: g++ clang++; needs /usr/bin/time)
set -euo pipefail
bench=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$bench")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
compilers=("$@")
[ "${#compilers[@]}" -gt 0 ] || compilers=(g++ clang++)
if [ ! -x /usr/bin/time ]; then
    echo "compile_cost.sh: needs /usr/bin/time (Debian: time)" >&2
    exit 2
fi

cases=("codiscrete 2" "codiscrete 4" "codiscrete 6" "codiscrete 8" "codiscrete 10"
    "codiscrete 12" "codiscrete 14" "codiscrete 16"
    "cyclic 8 4" "cyclic 16 8" "cyclic 32 16" "cyclic 64 32" "cyclic 128 64"
    "chain 4" "chain 8" "chain 16" "boolean 2" "boolean 3" "boolean 4" "pentagon" "diamond")

# Seconds and peak megabytes of compiling SOURCE with COMPILER; a refused source stops the run,
# since its verdicts are not the ones the family must get.
measure() { # COMPILER SOURCE
    if ! /usr/bin/time -f '%e %M' -o "$work/time" "$1" -std=c++20 -c -o /dev/null \
        -I"$root" "$2" 2>"$work/errors"; then
        echo "compile_cost.sh: $1 refused $2:" >&2
        head -20 "$work/errors" >&2
        exit 1
    fi
    local seconds kilobytes
    read -r seconds kilobytes <"$work/time"
    echo "$seconds $((kilobytes / 1024))"
}

# The cost of the headers alone, subtracted where growth is measured.
printf '#include "bench/category_families.hpp"\n#include "bench/plain_laws.hpp"\n' >"$work/base.cpp"
printf '#include "category/cartesian_closed.hpp"\n#include "category/functor.hpp"\n' >>"$work/base.cpp"
printf 'int main() {}\n' >>"$work/base.cpp"

header="| family | morphisms | triples |"
rule="|---|---|---|"
for compiler in "${compilers[@]}"; do
    header+=" $compiler s | MB | plain s | MB | ratio |"
    rule+="---|---|---|---|---|"
done
echo "$header"
echo "$rule"
declare -A typed_seconds base_seconds triples_of
for compiler in "${compilers[@]}"; do
    read -r base_seconds[$compiler] _ < <(measure "$compiler" "$work/base.cpp")
done
for sample in "${cases[@]}"; do
    # shellcheck disable=SC2086
    read -r morphisms triples < <(bash "$bench/generate.sh" counts $sample)
    # shellcheck disable=SC2086
    bash "$bench/generate.sh" typed $sample >"$work/typed.cpp"
    # shellcheck disable=SC2086
    bash "$bench/generate.sh" plain $sample >"$work/plain.cpp"
    triples_of[$sample]=$triples
    row="| $sample | $morphisms | $triples |"
    for compiler in "${compilers[@]}"; do
        read -r typed typed_mb < <(measure "$compiler" "$work/typed.cpp")
        read -r plain plain_mb < <(measure "$compiler" "$work/plain.cpp")
        ratio=$(awk -v t="$typed" -v p="$plain" 'BEGIN { printf "%.1f", t / p }')
        row+=" $typed | $typed_mb | $plain | $plain_mb | $ratio |"
        typed_seconds["$sample $compiler"]=$typed
    done
    echo "$row"
done

# Growth from one size to the next: the exponent e in (typed time less the headers' time) ~
# triples^e. At most 1 is no worse than the number of composable triples.
echo
echo "Growth against composable triples, typed time less the headers' (${compilers[*]}):"
for family in codiscrete cyclic; do
    previous=""
    for sample in "${cases[@]}"; do
        [ "${sample%% *}" = "$family" ] || continue
        triples=${triples_of[$sample]}
        if [ -n "$previous" ]; then
            line="  $previous_sample -> $sample:"
            for compiler in "${compilers[@]}"; do
                line+=$(awk -v t1="${typed_seconds["$previous_sample $compiler"]}" \
                    -v t2="${typed_seconds["$sample $compiler"]}" -v b="${base_seconds[$compiler]}" \
                    -v n1="$previous" -v n2="$triples" -v c="$compiler" \
                    'BEGIN { a = t1 - b; z = t2 - b; if (a < 0.05) a = 0.05; if (z < 0.05) z = 0.05;
                             printf " %s %.2f", c, log(z / a) / log(n2 / n1) }')
            done
            echo "$line"
        fi
        previous=$triples
        previous_sample=$sample
    done
done
