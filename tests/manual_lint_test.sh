#!/usr/bin/env bash
# The manual page passes mandoc's linter, which reports every warning. Without mandoc it is
# skipped (exit 77), except in CI, where that is a failure.
# Usage: manual_lint_test.sh PAGE
set -u
if ! command -v mandoc >/dev/null; then
    echo "not linted: mandoc not found (Debian: mandoc)"
    [ "${CI:-}" = true ] && exit 1
    exit 77
fi
output=$(mandoc -Tlint -Wall "$1" 2>&1)
status=$?
if [ "$status" -ne 0 ] || [ -n "$output" ]; then
    echo "FAIL: mandoc -Tlint exited with $status:"
    echo "$output"
    exit 1
fi
echo "$1: no lint"
