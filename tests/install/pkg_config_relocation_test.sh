#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The pkg-config files find their prefix from where they lie, whatever the library folder: for
# each of lib, lib64 and a multiarch folder, this project's libraries are configured, built and
# installed into a prefix, the prefix is moved elsewhere, and there plain pkg-config and
# `pkg-config --define-prefix` give flags that build the consumer, which then runs and writes its
# document; the category library's flags find its headers. Nothing may point into the old prefix.
# Usage: pkg_config_relocation_test.sh SOURCE_DIR WORK_DIR CONSUMER_DIR MULTIARCH
#            -- CMAKE_SETTING...
#   MULTIARCH: the platform's multiarch name (as CMAKE_LIBRARY_ARCHITECTURE), or empty for a
#              made-up one of the same depth
set -u
source_dir=$1
work=$2
consumer=$3
multiarch=${4:-$(uname -m)-linux-gnu}
shift 5
settings=("$@")
source "$(dirname "$0")/../check_helpers.sh"
have pkg-config "Debian: pkg-config" || finish
source "$consumer/consumer.sh"

compiler_from_settings "${settings[@]}"

rm -rf "$work" && mkdir -p "$work"
for libdir in lib lib64 "lib/$multiarch"; do
    name=${libdir//\//-}
    build="$work/$name build"
    prefix="$work/$name prefix"
    moved="$work/$name moved prefix"
    log="$work/$name.log"
    if ! { cmake -S "$source_dir" -B "$build" "${settings[@]}" -DCMAKE_INSTALL_LIBDIR="$libdir" \
        -DBUILD_TESTING=OFF &&
        cmake --build "$build" --target tarvelic_reporting quantum_report_debian_docs -j2 &&
        cmake --install "$build" --prefix "$prefix" --component quantum_report_runtime &&
        cmake --install "$build" --prefix "$prefix" --component quantum_report_development
    } >"$log" 2>&1; then
        echo "FAIL: the libraries with the library folder $libdir did not build and install:"
        cat "$log"
        exit 1
    fi
    mv "$prefix" "$moved"
    export PKG_CONFIG_PATH="$moved/$libdir/pkgconfig"
    for option in "" --define-prefix; do
        what="$libdir, ${option:-plain pkg-config}"
        if ! flags=$(pkg-config $option --cflags --libs "${pkg_config_modules[@]}" 2>&1) ||
            ! category_flags=$(pkg-config $option --cflags tarvelic-category 2>&1); then
            fail "$what: pkg-config failed: $flags $category_flags"
            continue
        fi
        [[ "$flags $category_flags" != *"${prefix// /\\ }"* ]] ||
            fail "$what: the flags name the old prefix: $flags $category_flags"
        eval "pc_flags=($flags)"
        eval "pc_category_flags=($category_flags)"
        program_file="$work/$name$option $program"
        if ! "$compiler" "${cxxflags[@]}" -std=c++20 "$consumer/main.cpp" "${pc_flags[@]}" \
            "${ldflags[@]}" -o "$program_file" >"$log" 2>&1; then
            fail "$what: the consumer did not build with the flags $flags:"
            cat "$log"
            continue
        fi
        for document in "${documents[@]}"; do
            read -r expected arguments <<<"$document"
            # shellcheck disable=SC2086
            LD_LIBRARY_PATH="$moved/$libdir" expect_document "$consumer/$expected" \
                "$what: the consumer's $expected" "$program_file" $arguments
        done
        echo '#include <tarvelic/category/category.hpp>' |
            "$compiler" -std=c++20 -fsyntax-only -x c++ - "${pc_category_flags[@]}" >"$log" 2>&1 ||
            fail "$what: the category headers are not found with $category_flags: $(cat "$log")"
    done
    echo "$libdir: $(sed -n 's/^prefix=//p' "$moved/$libdir/pkgconfig/tarvelic-reporting.pc")"
done
finish "the moved prefixes' pkg-config flags build and run the consumer"
