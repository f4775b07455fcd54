#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A source that must not compile, and the compiler's reason, which must name the fault.
# Usage: compile_error_test.sh COMPILER INCLUDE_DIR SOURCE EXPECTED_MESSAGE
set -u
compiler=$1
include=$2
source=$3
expected=$4
if output=$("$compiler" -std=c++20 -fsyntax-only -I"$include" "$source" 2>&1); then
    echo "FAIL: $source compiled"
    exit 1
fi
if ! grep -qF -- "$expected" <<<"$output"; then
    echo "FAIL: the compiler did not say '$expected'; it said:"
    echo "$output" | head -30
    exit 1
fi
echo "$source: refused, with '$expected'"
