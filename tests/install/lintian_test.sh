#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Lintian, Debian's package checker, finds nothing to report on any package: no error, no
# warning, and none hidden by an override. Packages of a layout other than Debian's are not
# linted, for lintian rightly wants Debian's.
# Usage: lintian_test.sh PACKAGE_DIR COUNT yes|"no: REASON"
#   COUNT: how many packages the build makes
set -u
packages=$1
count=$2
debian_layout=$3
source "$(dirname "$0")/../check_helpers.sh"
if [ "$debian_layout" != yes ]; then
    echo "SKIPPED: not linted, not Debian's layout ($debian_layout)"
    exit 77
fi
have lintian "Debian: lintian" || finish

mapfile -t debs < <(find "$packages" -maxdepth 1 -name '*.deb' | sort)
if [ "${#debs[@]}" -ne "$count" ]; then
    echo "FAIL: not $count packages in $packages: ${debs[*]}"
    exit 1
fi
# Lintian says on standard error that it runs as root; its findings go to standard output.
report=$(lintian --no-override --fail-on error,warning "${debs[@]}")
status=$?
if [ "$status" -ne 0 ] || [ -n "$report" ]; then
    fail "lintian exited with $status:"
    echo "$report"
fi
finish "lintian: nothing to report on $(basename -a "${debs[@]}" | tr '\n' ' ')"
