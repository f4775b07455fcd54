#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A parent project (tests/install/parent) takes this one in and builds: its own targets named category,
# reporting and manual stand beside this project's, its CPack settings stay its own, and its
# program writes the consumer's document. By add_subdirectory the parent turns the install on,
# and installs this project's files with its own; by FetchContent it does not, and then its
# `all` builds neither this project's program, nor its manual page, tests or benchmarks.
# Usage: parent_test.sh add_subdirectory|fetch_content TESTS_DIR WORK_DIR SOURCE_DIR
#            -- CMAKE_SETTING...
set -u
mode=$1
tests=$2
work=$3
source=$4
shift 5
settings=("$@" -DQUANTUM_REPORT_SOURCE_DIR="$source")
source "$(dirname "$0")/../check_helpers.sh"

case "$mode" in
add_subdirectory) settings+=(-DQUANTUM_REPORT_INSTALL=ON) ;;
fetch_content) settings+=(-DFETCH_QUANTUM_REPORT=ON) ;;
*) echo "usage: parent_test.sh add_subdirectory|fetch_content ..."; exit 2 ;;
esac

build_project "the parent with $mode" "$tests/parent" "$work" "${settings[@]}"

expect_document "$source/examples/report_writer/expected.tex" "the parent's document" "$work/my_report"
for config in CPackConfig CPackSourceConfig; do
    grep -qF 'set(CPACK_PACKAGE_NAME "parent-package")' "$work/$config.cmake" ||
        fail "$config.cmake is not the parent's: $(grep CPACK_PACKAGE_NAME "$work/$config.cmake")"
done
grep -qF 'set(CPACK_SOURCE_IGNORE_FILES "/parent-ignores/")' "$work/CPackSourceConfig.cmake" ||
    fail "the parent's source ignores changed: $(grep IGNORE_FILES "$work/CPackSourceConfig.cmake")"

built=$(find "$work" -type f \( -name quantum_report -o -name quantum_report.1.gz \) -printf '%P\n')
case "$mode" in
add_subdirectory)
    [ -n "$built" ] || fail "the program and manual page to install were not built"
    if ! cmake --install "$work" --prefix "$work/prefix" >>"$work.log" 2>&1; then
        fail "the parent's install failed:"
        cat "$work.log"
    fi
    library='libtarvelic_reporting*.a'
    for setting in "${settings[@]}"; do
        case "${setting,,}" in
        -dbuild_shared_libs=on | -dbuild_shared_libs=1 | -dbuild_shared_libs=true | \
            -dbuild_shared_libs=yes) library='libtarvelic_reporting*.so.*' ;;
        -dbuild_shared_libs=*) library='libtarvelic_reporting*.a' ;;
        esac
    done
    for file in quantum_report "$library" quantum_reportConfig.cmake; do
        [ -n "$(find "$work/prefix" -name "$file")" ] || fail "the parent did not install $file"
    done
    ;;
fetch_content)
    [ -z "$built" ] || fail "the parent's all built: $built"
    for folder in tests bench; do
        [ -z "$(find "$work" -path "*/quantum_report*/$folder" -type d)" ] ||
            fail "the subproject took in its $folder"
    done
    ;;
esac
finish "parent built with $mode: its targets and packaging kept, the document written"
