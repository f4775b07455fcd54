#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds a consumer project against this project's libraries, runs it and compares what it writes
# (the consumer's consumer.sh says what it builds and writes). The libraries are found as an
# installed package (find_package), in this project's build tree (build_tree), by pkg-config from
# the installed prefix (pkg_config), or taken from this source tree (add_subdirectory), which then
# builds neither its program nor its tests or benchmarks. The
# consumer is built with this build's settings: generator, compiler, flags and build type.
# Usage: consumer_test.sh MODE LAYOUT CONSUMER_DIR WORK_DIR PREFIX SOURCE_DIR BUILD_DIR
#            -- CMAKE_SETTING...
#   LAYOUT: the build's install folders and files (install_layout-CONFIG.sh)
set -u
mode=$1
source "$2"
consumer=$3
work=$4
prefix=$5
source=$6
build=$7
shift 8
settings=("$@")
source "$(dirname "$0")/../check_helpers.sh"
source "$consumer/consumer.sh"

rm -rf "$work" && mkdir -p "$work"
case "$mode" in
# CMake looks for the package below a prefix in the library folders that it knows for the
# platform; lib64 on Debian is none of them, and the package's own folder finds it there too.
find_package) settings+=(-DCMAKE_PREFIX_PATH="$prefix;$prefix/$libdir/cmake") ;;
build_tree) settings+=(-Dquantum_report_DIR="$build") ;;
# A consumer that builds tests of its own must still not get this project's.
add_subdirectory) settings+=(-DQUANTUM_REPORT_SOURCE_DIR="$source" -DBUILD_TESTING=ON) ;;
pkg_config) ;;
*) echo "usage: consumer_test.sh find_package|build_tree|add_subdirectory|pkg_config ..."; exit 2 ;;
esac

if [ "$mode" = pkg_config ]; then
    have pkg-config "Debian: pkg-config" || finish
    compiler_from_settings "${settings[@]}"
    export PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig"
    if ! flags=$(pkg-config --cflags --libs "${pkg_config_modules[@]}"); then
        echo "FAIL: pkg-config does not find ${pkg_config_modules[*]} in $prefix/$libdir/pkgconfig"
        exit 1
    fi
    # pkg-config escapes a space in a path with a backslash, as the shell reads it.
    eval "pc_flags=($flags)"
    # A shared writer is loaded from the prefix, which the dynamic loader does not know.
    export LD_LIBRARY_PATH="$prefix/$libdir"
    if ! "$compiler" "${cxxflags[@]}" -std=c++20 "$consumer/main.cpp" "${pc_flags[@]}" \
        "${ldflags[@]}" -o "$work/$program" >"$work.log" 2>&1; then
        echo "FAIL: the consumer did not build with pkg-config's flags: $flags"
        cat "$work.log"
        exit 1
    fi
else
    build_project "the consumer with $mode" "$consumer" "$work" "${settings[@]}"
fi

for document in "${documents[@]}"; do
    read -r expected arguments <<<"$document"
    # shellcheck disable=SC2086
    expect_document "$consumer/$expected" "the consumer's $expected" "$work/$program" $arguments
done
if [ "$mode" = add_subdirectory ]; then
    for folder in tests bench; do
        [ ! -e "$work/quantum_report/$folder" ] || fail "the subproject took in its $folder"
    done
    [ ! -e "$work/quantum_report/quantum_report" ] || fail "the subproject built its program"
fi
finish "$program built with $mode and wrote the expected documents"
