#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a fresh prefix, under a umask that would open folders to the group:
# exactly the files the install is said to put there are there, with the usual modes; the
# installed program writes the golden document; and man finds its page under that prefix. Then
# installs it as dh does, with the build tool's install target and DESTDIR: the same files land
# below DESTDIR and the configured prefix, and none in share/doc, whose copyright and changelog
# files a distribution writes itself.
# Usage: install_test.sh LAYOUT BUILD_DIR PREFIX GOLDEN
#   LAYOUT: the build's install folders and files (install_layout-CONFIG.sh)
set -u
source "$1"
build=$2
prefix=$3
golden=$4
source "$(dirname "$0")/../check_helpers.sh"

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
if [ "$category_check_built" = 1 ]; then
    expected+=("$bindir/category_check" "$mandir/man1/category_check.1.gz"
        "$datadir/category-check/category-file.schema.json"
        "$datadir/category-check/category-check-output.schema.json")
fi
for header in $headers; do
    expected+=("$includedir/tarvelic/reporting/$header")
done
for header in $category_headers; do
    expected+=("$includedir/tarvelic/category/$header")
done
declare -A listed
for file in "${expected[@]}"; do
    listed[$file]=1
    [ -f "$prefix/$file" ] || fail "not installed: $file"
done
# A shared library's two links: the SONAME, which programs load, and the name they link with.
declare -A links
if [ -n "$soname_link" ]; then
    links[$libdir/$soname_link]=$library
    links[$libdir/$linker_link]=$soname_link
fi
for link in "${!links[@]}"; do
    target=$(readlink "$prefix/$link")
    [ "$target" = "${links[$link]}" ] || fail "$link links to '$target', not to ${links[$link]}"
done
# Nothing else, but the imported target's file for this build type.
while IFS= read -r file; do
    [ -n "${listed[$file]:-}" ] || [ -n "${links[$file]:-}" ] ||
        [[ "$file" == "$config_dir"/quantum_reportTargets-*.cmake ]] ||
        fail "installed besides: $file"
done < <(cd "$prefix" && find . \( -type f -o -type l \) -printf '%P\n')
while IFS= read -r entry; do
    case "$entry" in
    "drwxr-xr-x "* | "-rw-r--r-- "* | "-rwxr-xr-x $bindir/quantum_report") ;;
    "-rwxr-xr-x $bindir/category_check") [ "$category_check_built" = 1 ] || fail "mode: $entry" ;;
    "lrwxrwxrwx "*) [ -n "${links[${entry#* }]:-}" ] || fail "a link besides: $entry" ;;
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
# pkg-config's files give the folders of this prefix (a space in them escaped, as pkg-config
# does); see pkg_config_relocation_test.sh for a moved one.
if have pkg-config "Debian: pkg-config"; then
    for pc in tarvelic-reporting tarvelic-category; do
        for variable in "prefix ." "libdir $libdir" "includedir $includedir"; do
            name=${variable%% *} folder=${variable#* }
            value=$(PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig" pkg-config --variable="$name" "$pc")
            value=${value//\\ / }
            [ "$(realpath -m "$value")" = "$(realpath -m "$prefix/$folder")" ] ||
                fail "$pc.pc: $name is '$value', not $prefix/$folder"
        done
    done
fi

# The installed program runs with the installed library: a prefix that the dynamic loader does not
# know is named to it, and the build folder's run path is gone.
export LD_LIBRARY_PATH="$prefix/$libdir"
expect_document "$golden" "the installed program's document" "$prefix/$bindir/quantum_report"
if have readelf "Debian: binutils"; then
    dynamic=$(readelf -d "$prefix/$bindir/quantum_report")
    ! grep -qE '\((RPATH|RUNPATH)\)' <<<"$dynamic" || fail "the installed program keeps a run path"
    if [ "$program_loads_writer" = 1 ]; then
        grep -qF "[$soname_link]" <<<"$dynamic" ||
            fail "the installed program does not load $soname_link"
        loaded=$(ldd "$prefix/$bindir/quantum_report" | grep -F "$soname_link")
        [[ "$loaded" == *"=> $prefix/$libdir/$soname_link "* ]] ||
            fail "the installed program loads the writer from: $loaded"
    fi
fi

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
header=$(od -An -tx1 -N9 "$prefix/$mandir/man1/quantum_report.1.gz" | tr -d ' \n')
[ "$header" = 1f8b08000000000002 ] ||
    fail "the manual page: gzip header $header, not that of gzip -9n"

# As dh installs: `make install DESTDIR=...` (or the other generators' install target).
destdir="$prefix.destdir"
rm -rf "$destdir"
if ! DESTDIR="$destdir" cmake --build "$build" --target install >"$destdir.log" 2>&1; then
    echo "FAIL: the install target with DESTDIR failed:"
    cat "$destdir.log"
    exit 1
fi
installed_prefix=$destdir/${configured_prefix#/}
while IFS= read -r file; do
    [[ "$file" == "${configured_prefix#/}/"* ]] || fail "installed outside the prefix: $file"
done < <(cd "$destdir" && find . \( -type f -o -type l \) -printf '%P\n')
in_docdir=$(cd "$destdir" && find . -path "*/$docdir/*" -printf '%P\n')
[ -z "$in_docdir" ] || fail "installed into $docdir, which the distribution writes: $in_docdir"
files() { (cd "$1" && find . \( -type f -o -type l \) | sort); }
same=$(diff <(files "$prefix") <(files "$installed_prefix"))
[ -z "$same" ] || fail "the DESTDIR install holds other files than the prefix install: $same"
# Within the prefix, the pkg-config files name neither prefix.
if [[ "$libdir" != /* && "$includedir" != /* ]]; then
    for pc in tarvelic-reporting tarvelic-category; do
        cmp -s "$prefix/$libdir/pkgconfig/$pc.pc" "$installed_prefix/$libdir/pkgconfig/$pc.pc" ||
            fail "$pc.pc differs between the two installs"
    done
fi

finish "installed into $prefix"
