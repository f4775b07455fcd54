#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program is linked as the build asked: static, with no shared library to load, or dynamic.
# static-unavailable is a static program that could not be linked here (no static C library):
# left out outside CI, a failure in CI, which installs it.
# Usage: link_mode_test.sh PROGRAM static|dynamic|static-unavailable
set -u
program=$1
mode=$2
source "$(dirname "$0")/check_helpers.sh"

if [ "$mode" = static-unavailable ]; then
    have "a static C library" "Debian: libc6-dev" false
    finish
fi
have readelf "Debian: binutils" || finish
needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
case "$mode" in
static) [ -z "$needed" ] || fail "the static program loads: $needed" ;;
dynamic) grep -q '^libc\.so' <<<"$needed" || fail "the dynamic program loads no libc: $needed" ;;
*) fail "unknown link mode '$mode'" ;;
esac
finish "$program: linked $mode"
