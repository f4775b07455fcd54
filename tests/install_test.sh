#!/usr/bin/env bash
# Installs the build into a fresh prefix, under a umask that would open folders to the group:
# exactly the files the install is said to put there are there, with the usual modes; the
# installed program writes the golden document; man finds its page under that prefix; and the
# doc files are as Debian asks.
# Usage: install_test.sh LAYOUT BUILD_DIR PREFIX GOLDEN
#   LAYOUT: the build's install folders and files (install_layout-CONFIG.sh)
set -u
source "$1"
build=$2
prefix=$3
golden=$4
source "$(dirname "$0")/check_helpers.sh"

rm -rf "$prefix"
if ! (umask 002 && cmake --install "$build" --prefix "$prefix") >"$prefix.log" 2>&1; then
    echo "FAIL: cmake --install failed:"
    cat "$prefix.log"
    exit 1
fi

config_dir=$libdir/cmake/quantum_report
expected=("$bindir/quantum_report" "$mandir/man1/quantum_report.1.gz" "$libdir/$library"
    "$config_dir/quantum_reportConfig.cmake" "$config_dir/quantum_reportConfigVersion.cmake"
    "$config_dir/quantum_reportTargets.cmake" "$libdir/pkgconfig/tarvelic-reporting.pc"
    "$libdir/pkgconfig/tarvelic-category.pc")
for header in $headers; do
    expected+=("$includedir/tarvelic/reporting/$header")
done
for header in $category_headers; do
    expected+=("$includedir/tarvelic/category/$header")
done
for package in quantum-report libtarvelic-reporting-dev; do
    expected+=("$docdir/$package/copyright" "$docdir/$package/changelog.gz")
done
declare -A listed
for file in "${expected[@]}"; do
    listed[$file]=1
    [ -f "$prefix/$file" ] || fail "not installed: $file"
done
# Nothing else, but the imported target's file for this build type.
while IFS= read -r file; do
    [ -n "${listed[$file]:-}" ] || [[ "$file" == "$config_dir"/quantum_reportTargets-*.cmake ]] ||
        fail "installed besides: $file"
done < <(cd "$prefix" && find . -type f -printf '%P\n')
while IFS= read -r entry; do
    case "$entry" in
    "drwxr-xr-x "* | "-rw-r--r-- "* | "-rwxr-xr-x $bindir/quantum_report") ;;
    *) fail "mode: $entry" ;;
    esac
done < <(cd "$prefix" && find . -mindepth 1 -printf '%M %P\n')

# Each imported target brings C++20 and its headers to a consumer, and none of this project's
# warnings or other options.
targets="$prefix/$config_dir/quantum_reportTargets.cmake"
interface=$(grep -o 'INTERFACE_[A-Z_]* "[^"]*"' "$targets" | sort)
expected_interface='INTERFACE_COMPILE_FEATURES "cxx_std_20"
INTERFACE_COMPILE_FEATURES "cxx_std_20"
INTERFACE_INCLUDE_DIRECTORIES "${_IMPORT_PREFIX}/'$includedir'"
INTERFACE_INCLUDE_DIRECTORIES "${_IMPORT_PREFIX}/'$includedir'"'
[ "$interface" = "$expected_interface" ] || fail "the imported target carries: $interface"
# pkg-config's file names the prefix, a space in it escaped.
for pc in tarvelic-reporting tarvelic-category; do
    pc_prefix=$(sed -n 's/^prefix=//p' "$prefix/$libdir/pkgconfig/$pc.pc")
    [ "$pc_prefix" = "${prefix// /\\ }" ] || fail "$pc.pc names the prefix '$pc_prefix'"
done

expect_document "$golden" "the installed program's document" "$prefix/$bindir/quantum_report"

if have man "Debian: man-db" && have col "Debian: bsdextrautils"; then
    found=$(man -M "$prefix/$mandir" -w quantum_report 2>&1)
    [ "$found" = "$prefix/$mandir/man1/quantum_report.1.gz" ] || fail "man -M finds '$found'"
    page=$(man -M "$prefix/$mandir" quantum_report 2>&1 | col -bx | tr -s ' \n' ' ')
    for part in "NAME quantum_report - write a LaTeX report that quantum measurement is" \
        "FILES None: the program reads no files" "quantum_report $version $release_date"; do
        [[ "$page" == *"$part"* ]] || fail "man does not show '$part': $page"
    done
fi

# Compressed as Debian asks (gzip -9n): no name, no time, and the best compression.
for file in "$mandir/man1/quantum_report.1.gz" "$docdir/quantum-report/changelog.gz"; do
    header=$(od -An -tx1 -N9 "$prefix/$file" | tr -d ' \n')
    [ "$header" = 1f8b08000000000002 ] || fail "$file: gzip header $header, not that of gzip -9n"
done
# The copyright file is machine-readable and holds the licence of LICENSE.
copyright=$prefix/$docdir/quantum-report/copyright
format="Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
[ "$(head -1 "$copyright")" = "$format" ] || fail "copyright: not in the machine-readable format"
licence_file=$(dirname "$0")/../LICENSE
holder=$(sed -n 's/^Copyright (c) //p' "$licence_file")
grep -qxF "Copyright: $holder" "$copyright" || fail "copyright: not by '$holder'"
licence=$(sed -n '/^License: Expat$/,$p' "$copyright" | tail -n +2 | sed -e 's/^ //' -e 's/^\.$//')
[ "$licence" = "$(sed -n '/^Permission/,$p' "$licence_file")" ] ||
    fail "copyright: the licence text is not that of LICENSE"
# The changelog's entry is this version's, dated on its day.
if have dpkg-parsechangelog "Debian: dpkg-dev"; then
    zcat "$prefix/$docdir/quantum-report/changelog.gz" >"$prefix.changelog"
    day=$(date -u -R -d "$release_date")
    for field in "Source quantum-report" "Version $version" "Date $day"; do
        name=${field%% *} expected_value=${field#* }
        value=$(dpkg-parsechangelog -l "$prefix.changelog" -S "$name")
        [ "$value" = "$expected_value" ] || fail "changelog: $name '$value', not '$expected_value'"
    done
fi

finish "installed into $prefix"
