# SPDX-License-Identifier: MIT
# Sourced by the shell tests: counting failures, deciding about a missing tool, and comparing a
# written document with the copy it must match, the parts that change from run to run left out.

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# have WHAT SOURCE [TEST...]: whether WHAT is there, by TEST (by default: a command of that name).
# Where it is missing, the checks that need it are left out and the test ends as skipped
# (finish), except in CI, which installs all of them, where it is a failure. SOURCE says where
# it comes from.
skipped=0
have() {
    local what=$1 source=$2
    shift 2
    [ "$#" -gt 0 ] || set -- command -v "$what"
    "$@" >/dev/null 2>&1 && return 0
    if [ "${CI:-}" = true ]; then
        fail "$what not found ($source)"
    else
        echo "SKIPPED: $what not found ($source); the checks that need it are left out"
        skipped=$((skipped + 1))
    fi
    return 1
}

# finish [MESSAGE]: ends the test: failed when a check failed, skipped (77) when one was left
# out, else passed with MESSAGE.
finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures failed"
        exit 1
    fi
    [ "$skipped" -eq 0 ] || exit 77
    [ "$#" -eq 0 ] || echo "$1"
    exit 0
}

# build_project WHAT SOURCE_DIR BUILD_DIR CMAKE_SETTING...: configures and builds a CMake project
# into a fresh BUILD_DIR, or ends the test with CMake's output.
build_project() {
    local what=$1 source_dir=$2 build=$3
    shift 3
    rm -rf "$build"
    if ! cmake -S "$source_dir" -B "$build" "$@" >"$build.log" 2>&1 ||
        ! cmake --build "$build" -j2 >>"$build.log" 2>&1; then
        echo "FAIL: $what did not configure and build:"
        cat "$build.log"
        exit 1
    fi
}

# steady: category_check's output without what changes from run to run (its times) or with the
# engine's choice of generators, as its expected outputs hold it.
steady() {
    sed -E 's/, generators [0-9]+, triples walked [0-9]+//g
        s/[,;] read in [0-9.]+ ms, checked in [0-9.]+ ms(, searched in [0-9.]+ ms)?$//
        s/, completed in [0-9.]+ ms, enumerated in [0-9.]+ ms$//
        s/"generators": [0-9]+, "thin": (true|false), "triples_walked": [0-9]+/"generators": G, "thin": \1, "triples_walked": T/g
        s/"read_seconds": [0-9.e+-]+, "check_seconds": [0-9.e+-]+/"read_seconds": R, "check_seconds": C/
        s/"search_seconds": [0-9.e+-]+/"search_seconds": S/
        s/"completion_seconds": [0-9.e+-]+, "enumeration_seconds": [0-9.e+-]+/"completion_seconds": P, "enumeration_seconds": E/'
}

# The date is the only part of a document that changes from run to run.
undated() { sed -E 's/\\date\{[0-9]{4}\. [0-9]{2}\. [0-9]{2}\.\}/\\date{DATE}/'; }

# expect_document EXPECTED WHAT COMMAND...: COMMAND succeeds and writes EXPECTED, date aside.
expect_document() {
    local expected=$1 what=$2 written status differences
    shift 2
    written=$(mktemp)
    "$@" >"$written"
    status=$?
    [ "$status" -eq 0 ] || fail "$what: exit status $status"
    if ! differences=$(diff -u "$expected" <(undated <"$written")); then
        fail "$what differs from $expected"
        head -40 <<<"$differences"
    fi
    rm -f "$written"
}

# compiler_from_settings SETTING...: the compiler and its flags among CMake settings, as a makefile
# would take them from the environment, in compiler, cxxflags and ldflags.
compiler_from_settings() {
    compiler=c++ cxxflags=() ldflags=()
    local setting
    for setting in "$@"; do
        case "$setting" in
        -DCMAKE_CXX_COMPILER=*) compiler=${setting#*=} ;;
        -DCMAKE_CXX_FLAGS=*) read -ra cxxflags <<<"${setting#*=}" ;;
        -DCMAKE_EXE_LINKER_FLAGS=*) read -ra ldflags <<<"${setting#*=}" ;;
        esac
    done
}
