#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian packages twice from scratch, in folders of different names (one with a space),
# with the same SOURCE_DATE_EPOCH and umask: the packages are the same bytes. Where they differ,
# what differs is shown.
# Usage: reproducible_test.sh SOURCE_DIR WORK_DIR COUNT -- CMAKE_SETTING...
#   COUNT: how many packages the build makes
set -u
source_dir=$1
work=$2
count=$3
shift 4
source "$(dirname "$0")/../check_helpers.sh"
have dpkg-deb "Debian: dpkg" || finish
have dpkg-shlibdeps "Debian: dpkg-dev" || finish

export SOURCE_DATE_EPOCH=1797552000
rm -rf "$work" && mkdir -p "$work"
folders=("$work/first" "$work/the second build")
for build in "${folders[@]}"; do
    if ! (cmake -S "$source_dir" -B "$build" "$@" -DBUILD_TESTING=OFF &&
        cmake --build "$build" -j2 &&
        cd "$build" && cpack -G DEB -B "$build/packages") >"$build.log" 2>&1; then
        echo "FAIL: the build in $build failed:"
        tail -40 "$build.log"
        exit 1
    fi
done

compared=0
for deb in "${folders[0]}"/packages/*.deb; do
    name=$(basename "$deb")
    other="${folders[1]}/packages/$name"
    compared=$((compared + 1))
    if [ ! -f "$other" ]; then
        fail "$name: not made in ${folders[1]}"
    elif ! cmp -s "$deb" "$other"; then
        fail "$name differs between the two builds"
        for i in 0 1; do
            dpkg-deb -R "${folders[$i]}/packages/$name" "$work/unpacked$i"
        done
        diff -r "$work/unpacked0" "$work/unpacked1" | head -20
        diff <(dpkg-deb --contents "$deb") <(dpkg-deb --contents "$other") | head -20
        rm -rf "$work/unpacked0" "$work/unpacked1"
    fi
done
[ "$compared" -eq "$count" ] || fail "$compared packages made in ${folders[0]}, not $count"
sums=$(cd "${folders[0]}/packages" && sha256sum -- *.deb | tr '\n' ' ')
finish "the two builds gave the same packages: $sums"
