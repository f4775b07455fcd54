#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Which presentations complete in a constant expression under each compiler's default limits:
# the Coxeter presentations of S_n and the Jones monoids J_n, each compiled with -fsyntax-only
# three ways: presented_counts alone (completion and enumeration), presented_data (a second
# completion, and the composite table), and presented_data then check_category. Prints, per
# compiler and case, "ok" with the seconds and peak memory of the compiler, or "limit".
# Usage: presentation_reach.sh [COMPILER...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
compilers=("$@")
[ ${#compilers[@]} -gt 0 ] || compilers=(g++ clang++)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/reach.cpp" <<'EOF2'
#include "category/presentation_data.hpp"
#include "tests/laws/presentation_families.hpp"

constexpr Tarvelic::Presentation make() { return Tarvelic::families::FAMILY(POINTS); }
#if STEP == 0
static_assert(Tarvelic::presented_counts<make>().morphisms == SIZE);
#else
constexpr auto data = Tarvelic::presented_data<make>();
static_assert(data.source.size() == SIZE);
#if STEP == 2
static_assert(Tarvelic::check_category(data).valid);
#endif
#endif
EOF2
steps=(counts data checked)
for compiler in "${compilers[@]}"; do
    for c in "coxeter 4 24" "coxeter 5 120" "coxeter 6 720" "jones 4 14" "jones 5 42" \
        "jones 6 132" "simplex 2 31"; do
        set -- $c
        line="$compiler $1 $2 ($3):"
        for step in 0 1 2; do
            if /usr/bin/time -f "%e s %M KB" -o "$work/time" "$compiler" -std=c++20 -fsyntax-only \
                -I"$root" -DFAMILY="$1" -DPOINTS="$2" -DSIZE="$3" -DSTEP=$step \
                "$work/reach.cpp" >/dev/null 2>&1; then
                line+=" ${steps[$step]} ok ($(tail -n 1 "$work/time"))"
            else
                line+=" ${steps[$step]} limit"
                break
            fi
        done
        echo "$line"
    done
done
