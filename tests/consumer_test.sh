#!/usr/bin/env bash
# Builds the consumer project against the writer, found as an installed package (find_package)
# or taken from this source tree (add_subdirectory), runs it and compares what it writes.
# As a subproject, this project builds none of its own tests or benchmarks.
# Usage: consumer_test.sh find_package|add_subdirectory CONSUMER_DIR WORK_DIR PREFIX SOURCE_DIR CXX
set -u
mode=$1
consumer=$2
work=$3
prefix=$4
source=$5
compiler=$6

case "$mode" in
find_package) settings=(-DCMAKE_PREFIX_PATH="$prefix") ;;
# A consumer that builds tests of its own must still not get this project's.
add_subdirectory) settings=(-DQUANTUM_REPORT_SOURCE_DIR="$source" -DBUILD_TESTING=ON) ;;
*) echo "usage: consumer_test.sh find_package|add_subdirectory ..."; exit 2 ;;
esac

rm -rf "$work"
if ! cmake -S "$consumer" -B "$work" -DCMAKE_CXX_COMPILER="$compiler" "${settings[@]}" \
    >"$work.log" 2>&1 || ! cmake --build "$work" -j2 >>"$work.log" 2>&1; then
    echo "FAIL: the consumer did not configure and build with $mode:"
    cat "$work.log"
    exit 1
fi

source "$(dirname "$0")/check_helpers.sh"
expect_document "$consumer/expected.tex" "the consumer's document" "$work/my_report"
if [ "$mode" = add_subdirectory ]; then
    for folder in tests bench; do
        [ ! -e "$work/quantum_report/$folder" ] || fail "the subproject took in its $folder"
    done
fi
[ "$failures" -eq 0 ] || exit 1
echo "consumer built with $mode and wrote the expected document"
