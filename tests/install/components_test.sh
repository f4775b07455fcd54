#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installed package's components, one per library: asked for both, find_package gives both
# targets; asked for a component it does not have, it fails and says which components there are;
# an optional one it does not have is not found, and the package still is.
# Usage: components_test.sh LAYOUT WORK_DIR PREFIX -- CMAKE_SETTING...
#   LAYOUT: the build's install folders and files (install_layout-CONFIG.sh)
set -u
source "$1"
work=$2
prefix=$3
shift 4
settings=("$@" -DCMAKE_PREFIX_PATH="$prefix;$prefix/$libdir/cmake")
source "$(dirname "$0")/../check_helpers.sh"

# Each case: the arguments after CONFIG, whether find_package succeeds, and what CMake's output
# must say.
cases=(
    "REQUIRED COMPONENTS category reporting|found|targets Tarvelic::category Tarvelic::reporting"
    "REQUIRED COMPONENTS category|found|targets Tarvelic::category Tarvelic::reporting"
    "REQUIRED COMPONENTS nonesuch|refused|has no component nonesuch: its components are reporting and category"
    "REQUIRED COMPONENTS reporting nonesuch other|refused|has no component nonesuch, other: its components"
    "REQUIRED COMPONENTS reporting OPTIONAL_COMPONENTS nonesuch|found|nonesuch found: 0"
)
rm -rf "$work" && mkdir -p "$work"
n=0
for case in "${cases[@]}"; do
    IFS='|' read -r arguments outcome expected <<<"$case"
    project="$work/case $n"
    n=$((n + 1))
    mkdir -p "$project"
    cat >"$project/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(components LANGUAGES CXX)
find_package(quantum_report 1.0 CONFIG $arguments)
if(NOT quantum_report_FOUND)
    return()
endif()
set(targets "")
foreach(target Tarvelic::category Tarvelic::reporting)
    if(TARGET \${target})
        string(APPEND targets " \${target}")
    endif()
endforeach()
message(STATUS "targets\${targets}")
if(DEFINED quantum_report_nonesuch_FOUND)
    if(quantum_report_nonesuch_FOUND)
        message(STATUS "nonesuch found: 1")
    else()
        message(STATUS "nonesuch found: 0")
    endif()
endif()
CMAKE
    if cmake -S "$project" -B "$project/build" "${settings[@]}" >"$project.log" 2>&1; then
        result=found
    else
        result=refused
    fi
    # CMake folds a long message over lines.
    said=$(tr -s ' \n' ' ' <"$project.log")
    if [ "$result" != "$outcome" ]; then
        fail "find_package(quantum_report CONFIG $arguments) was $result, not $outcome"
        head -30 "$project.log"
    elif ! grep -qF -- "$expected" <<<"$said"; then
        fail "find_package(quantum_report CONFIG $arguments) did not say '$expected':"
        head -30 "$project.log"
    fi
done
finish "find_package takes the components reporting and category, and names them for any other"
