#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A source that must not compile, and the compiler's reason, which must name the fault: every
# expected message must stand in the output, and with --errors N the compiler must report exactly
# N errors, so that the reason is not lost in a flood.
# Usage: compile_error_test.sh [--errors N] COMPILER INCLUDE_DIR SOURCE EXPECTED_MESSAGE...
set -u
errors=
if [ "${1-}" = --errors ]; then
    errors=$2
    shift 2
fi
compiler=$1
include=$2
source=$3
shift 3
if output=$("$compiler" -std=c++20 -fsyntax-only -I"$include" "$source" 2>&1); then
    echo "FAIL: $source compiled"
    exit 1
fi
for expected in "$@"; do
    if ! grep -qF -- "$expected" <<<"$output"; then
        echo "FAIL: the compiler did not say '$expected'; it said:"
        echo "$output" | head -30
        exit 1
    fi
done
# GCC and clang both begin each error with "error: " after the place it stands.
count=$(grep -cE '(^|: )(fatal )?error: ' <<<"$output")
if [ -n "$errors" ] && [ "$count" != "$errors" ]; then
    echo "FAIL: the compiler reported $count errors, not $errors; it said:"
    echo "$output" | head -60
    exit 1
fi
echo "$source: refused, with $count error(s), saying: $*"
