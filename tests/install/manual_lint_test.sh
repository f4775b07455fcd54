#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The manual page passes mandoc's linter, which reports every warning.
# Usage: manual_lint_test.sh PAGE
set -u
source "$(dirname "$0")/../check_helpers.sh"
have mandoc "Debian: mandoc" || finish
output=$(mandoc -Tlint -Wall "$1" 2>&1)
status=$?
if [ "$status" -ne 0 ] || [ -n "$output" ]; then
    fail "mandoc -Tlint exited with $status:"
    echo "$output"
fi
finish "$1: no lint"
