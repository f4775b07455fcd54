#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The category library installed on its own (QUANTUM_REPORT_CATEGORY_ONLY): the source tree is
# configured, built and installed into a prefix of its own with nothing compiled (no program, no
# writer, no tests), the prefix holds the category headers and the package files and nothing
# else, and a project takes the library in with find_package and builds against it; asked for
# the writer, the package says it has the category library alone.
# Usage: category_only_test.sh LAYOUT SOURCE_DIR WORK_DIR -- CMAKE_SETTING...
#   LAYOUT: the build's install folders and files (install_layout-CONFIG.sh)
set -u
source "$1"
source_dir=$2
work=$3
shift 4
source "$(dirname "$0")/../check_helpers.sh"

rm -rf "$work" && mkdir -p "$work"
build="$work/build"
prefix="$work/prefix"
if ! cmake -S "$source_dir" -B "$build" "$@" -DQUANTUM_REPORT_CATEGORY_ONLY=ON \
    -DCMAKE_INSTALL_PREFIX="$prefix" >"$work/configure.log" 2>&1; then
    cat "$work/configure.log"
    fail "the category library alone does not configure"
    finish
fi
cmake --build "$build" >"$work/build.log" 2>&1 || fail "the category library alone does not build"
# Nothing is compiled, and there are no tests.
grep -q -E 'Building CXX|Linking' "$work/build.log" && fail "something was compiled: $(grep -m1 -E 'Building CXX|Linking' "$work/build.log")"
[ ! -e "$build/CTestTestfile.cmake" ] || ! grep -q add_test "$build/CTestTestfile.cmake" ||
    fail "tests are made"
cmake --install "$build" >"$work/install.log" 2>&1 || fail "the category library alone does not install"

# What the prefix holds: the headers of the category library, the package's three CMake files
# and its pkg-config file.
expected="$work/expected"
{
    for header in $category_headers; do
        echo "$includedir/tarvelic/category/$header"
    done
    echo "$libdir/cmake/quantum_report/quantum_reportConfig.cmake"
    echo "$libdir/cmake/quantum_report/quantum_reportConfigVersion.cmake"
    echo "$libdir/cmake/quantum_report/quantum_reportTargets.cmake"
    echo "$libdir/pkgconfig/tarvelic-category.pc"
} | sort >"$expected"
(cd "$prefix" && find . -type f | sed 's|^\./||' | sort) >"$work/installed"
diff "$expected" "$work/installed" >"$work/difference" ||
    fail "the prefix holds other files than the category library's: $(cat "$work/difference")"

# A project that checks a poset with the installed library.
project="$work/consumer"
mkdir -p "$project"
cat >"$project/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(category_only_consumer LANGUAGES CXX)
find_package(quantum_report 1.0 CONFIG REQUIRED COMPONENTS category)
add_executable(chain main.cpp)
target_link_libraries(chain PRIVATE Tarvelic::category)
CMAKE
cat >"$project/main.cpp" <<'CPP'
#include <tarvelic/category/library.hpp>

#include <cstddef>
#include <iostream>

constexpr auto chain =
    Tarvelic::preorder_from<24>([](std::size_t x, std::size_t y) { return x <= y; });
static_assert(Tarvelic::search_cartesian_closed(chain).valid);

int main()
{
    std::cout << Tarvelic::closed_sentence(Tarvelic::search_cartesian_closed(chain), chain) << '\n';
}
CPP
if cmake -S "$project" -B "$project/build" "$@" -DCMAKE_PREFIX_PATH="$prefix;$prefix/$libdir/cmake" \
    >"$project.log" 2>&1 && cmake --build "$project/build" >>"$project.log" 2>&1; then
    said=$("$project/build/chain")
    [ "$said" = "the category is cartesian closed" ] || fail "the consumer says: $said"
else
    cat "$project.log"
    fail "a project does not build against the category library alone"
fi

# Asked for the writer, the package names the one component it has.
mkdir -p "$work/writer"
cat >"$work/writer/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(writer_consumer LANGUAGES CXX)
find_package(quantum_report 1.0 CONFIG REQUIRED COMPONENTS reporting)
CMAKE
if cmake -S "$work/writer" -B "$work/writer/build" "$@" -DCMAKE_PREFIX_PATH="$prefix;$prefix/$libdir/cmake" \
    >"$work/writer.log" 2>&1; then
    fail "the package gives a writer it does not have"
elif ! tr -s ' \n' ' ' <"$work/writer.log" |
    grep -q "has no component reporting: its components are category (the targets Tarvelic::category)"; then
    cat "$work/writer.log"
    fail "the package does not say which component it has"
fi
finish "the category library installs alone, with nothing compiled"
