#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Debian packages with cpack, under a umask that would close every folder to all but
# its owner, and checks them: what each package holds and with which modes, that no path of the
# build folder went into any, that the program and library are stripped, that the program taken
# out runs and writes the golden document, that it depends on the packages of the libraries it
# loads and on nothing else, and the metadata. A shared writer comes in a package of its own,
# with a shlibs file and the ldconfig trigger.
# Usage: package_test.sh LAYOUT BUILD_DIR WORK_DIR GOLDEN TEX_PACKAGES
#   LAYOUT: the build's install folders and files (install_layout-CONFIG.sh)
set -u
source "$1"
build=$2
work=$3
golden=$4
tex_packages=$5
source "$(dirname "$0")/../check_helpers.sh"
have dpkg-deb "Debian: dpkg" || finish
have dpkg-shlibdeps "Debian: dpkg-dev" || finish
have readelf "Debian: binutils" || finish

rm -rf "$work" && mkdir -p "$work"
if ! (cd "$build" && umask 077 && cpack -G DEB -B "$work") >"$work/cpack.log" 2>&1; then
    echo "FAIL: cpack failed:"
    cat "$work/cpack.log"
    exit 1
fi

runtime_name=libtarvelic-reporting${version%%.*}
program=$(find "$work" -maxdepth 1 -name 'quantum-report_*.deb')
development=$(find "$work" -maxdepth 1 -name 'libtarvelic-reporting-dev_*.deb')
runtime=$(find "$work" -maxdepth 1 -name "${runtime_name}_*.deb")
checker=$(find "$work" -maxdepth 1 -name 'category-check_*.deb')
debs=("$program" "$development")
if [ "$category_check_built" = 1 ]; then
    debs+=("$checker")
elif [ -n "$checker" ]; then
    fail "category_check is not built, but a package $checker"
fi
if [ -n "$soname_link" ]; then
    debs+=("$runtime")
elif [ -n "$runtime" ]; then
    fail "a static library, but a package $runtime"
fi
made=$(find "$work" -maxdepth 1 -name '*.deb' | wc -l)
if [ -z "$program" ] || [ -z "$development" ] || { [ -n "$soname_link" ] && [ -z "$runtime" ]; } ||
    { [ "$category_check_built" = 1 ] && [ -z "$checker" ]; } ||
    [ "$made" -ne "${#debs[@]}" ]; then
    echo "FAIL: not the ${#debs[@]} packages in $work:"
    ls "$work"
    exit 1
fi

# What each package holds, files and links, and that every entry has root's and the usual mode.
contents() { dpkg-deb --contents "$1" | awk '$1 !~ /^d/ { print $6 }' | sort; }
expected_program=("./usr/$bindir/quantum_report" "./usr/$mandir/man1/quantum_report.1.gz"
    "./usr/$docdir/quantum-report/changelog.gz" "./usr/$docdir/quantum-report/copyright")
listed=$(contents "$program")
[ "$listed" = "$(printf '%s\n' "${expected_program[@]}" | sort)" ] ||
    fail "quantum-report holds: $listed"
if [ "$category_check_built" = 1 ]; then
    expected_checker=("./usr/$bindir/category_check" "./usr/$mandir/man1/category_check.1.gz"
        "./usr/$datadir/category-check/category-file.schema.json"
        "./usr/$datadir/category-check/category-check-output.schema.json"
        "./usr/$docdir/category-check/changelog.gz" "./usr/$docdir/category-check/copyright")
    listed=$(contents "$checker")
    [ "$listed" = "$(printf '%s\n' "${expected_checker[@]}" | sort)" ] ||
        fail "category-check holds: $listed"
fi
dev_listed=$(contents "$development")
dev_expected=("./usr/$libdir/pkgconfig/tarvelic-reporting.pc"
    "./usr/$libdir/cmake/quantum_report/quantum_reportConfig.cmake"
    "./usr/$docdir/libtarvelic-reporting-dev/copyright"
    "./usr/$docdir/libtarvelic-reporting-dev/changelog.gz")
declare -A links
if [ -n "$soname_link" ]; then
    # The link without a version is for building; the library and its SONAME are for running.
    dev_expected+=("./usr/$libdir/$linker_link")
    links[./usr/$libdir/$linker_link]=$soname_link
    links[./usr/$libdir/$soname_link]=$library
    grep -qxF "./usr/$libdir/$library" <<<"$dev_listed" &&
        fail "libtarvelic-reporting-dev holds the shared library itself"
    runtime_expected=("./usr/$libdir/$library" "./usr/$libdir/$soname_link"
        "./usr/$docdir/$runtime_name/changelog.gz" "./usr/$docdir/$runtime_name/copyright")
    runtime_listed=$(contents "$runtime")
    [ "$runtime_listed" = "$(printf '%s\n' "${runtime_expected[@]}" | sort)" ] ||
        fail "$runtime_name holds: $runtime_listed"
else
    dev_expected+=("./usr/$libdir/$library")
fi
for header in $headers; do
    dev_expected+=("./usr/$includedir/tarvelic/reporting/$header")
done
for file in "${dev_expected[@]}"; do
    grep -qxF "$file" <<<"$dev_listed" || fail "libtarvelic-reporting-dev lacks $file"
done
for deb in "${debs[@]}"; do
    while read -r mode owner path arrow target; do
        case "$mode $owner $path" in
        "drwxr-xr-x root/root "* | "-rw-r--r-- root/root "*) ;;
        "-rwxr-xr-x root/root ./usr/$bindir/quantum_report") ;;
        "-rwxr-xr-x root/root ./usr/$bindir/category_check") ;;
        "lrwxrwxrwx root/root "*)
            [ -n "${links[$path]:-}" ] && [ "$arrow $target" = "-> ${links[$path]}" ] ||
                fail "$(basename "$deb"): a link $path $arrow $target"
            ;;
        *) fail "$(basename "$deb"): $mode $owner $path" ;;
        esac
    done < <(dpkg-deb --contents "$deb" | awk '{ print $1, $2, $6, $7, $8 }')
done

root=$work/root
for deb in "${debs[@]}"; do
    dpkg-deb -x "$deb" "$root"
done
absolute_build=$(cd "$build" && pwd)
if grep -rlF "$absolute_build" "$root" >"$work/leaks"; then
    fail "the build folder's path is written in: $(cat "$work/leaks")"
fi

# The copyright files are machine-readable and hold the licence of LICENSE.
licence_file=$(dirname "$0")/../../LICENSE
holder=$(sed -n 's/^Copyright (c) //p' "$licence_file")
format="Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
packages=(quantum-report libtarvelic-reporting-dev)
[ -z "$soname_link" ] || packages+=("$runtime_name")
[ "$category_check_built" = 1 ] && packages+=(category-check)
for package in "${packages[@]}"; do
    copyright=$root/usr/$docdir/$package/copyright
    [ "$(head -1 "$copyright")" = "$format" ] ||
        fail "$package's copyright: not in the machine-readable format"
    grep -qxF "Copyright: $holder" "$copyright" || fail "$package's copyright: not by '$holder'"
    licence=$(sed -n '/^License: Expat$/,$p' "$copyright" | tail -n +2 |
        sed -e 's/^ //' -e 's/^\.$//')
    [ "$licence" = "$(sed -n '/^Permission/,$p' "$licence_file")" ] ||
        fail "$package's copyright: the licence text is not that of LICENSE"
done
# The changelogs: compressed as Debian asks (gzip -9n: no name, no time, the best compression),
# one entry, this version's, dated on its day, whose items are those of the newest entry of
# NEWS.md, each within 80 columns (as lintian asks of all but the trailer line).
news=$(dirname "$0")/../../NEWS.md
items() { # the items of a list whose items start with MARKER, each on one line
    awk -v marker="$1" '
        index($0, marker) == 1 {
            if (item != "") print item
            item = substr($0, length(marker) + 1)
            next
        }
        /^ +[^ ]/ && item != "" { sub(/^ +/, ""); item = item " " $0; next }
        { if (item != "") print item; item = "" }
        END { if (item != "") print item }'
}
# An "## Unreleased" entry at the top is no release: the newest is the first entry after it.
news_items=$(awk '/^## Unreleased$/ { next } /^## / { n++; next } n == 1' "$news" | items "- ")
[ -n "$news_items" ] || fail "no items in the newest entry of NEWS.md"
for package in "${packages[@]}"; do
    changelog=$root/usr/$docdir/$package/changelog.gz
    header=$(od -An -tx1 -N9 "$changelog" | tr -d ' \n')
    [ "$header" = 1f8b08000000000002 ] || fail "$package's changelog: gzip header $header"
    zcat "$changelog" >"$work/$package.changelog"
    entries=$(grep -c '^ -- ' "$work/$package.changelog")
    [ "$entries" -eq 1 ] || fail "$package's changelog: $entries entries, not 1"
    long=$(awk '!/^ -- / && length($0) > 80' "$work/$package.changelog")
    [ -z "$long" ] || fail "$package's changelog: lines over 80 columns: $long"
    [ "$(items "  * " <"$work/$package.changelog")" = "$news_items" ] ||
        fail "$package's changelog holds other items than NEWS.md's newest entry:" \
            "$(diff <(items "  * " <"$work/$package.changelog") <(echo "$news_items"))"
    if have dpkg-parsechangelog "Debian: dpkg-dev"; then
        day=$(date -u -R -d "$release_date")
        for field in "Source quantum-report" "Version $version" "Date $day"; do
            name=${field%% *} expected_value=${field#* }
            value=$(dpkg-parsechangelog -l "$work/$package.changelog" -S "$name")
            [ "$value" = "$expected_value" ] ||
                fail "$package's changelog: $name '$value', not '$expected_value'"
        done
    fi
done

# Stripped as Debian ships them: the program and a shared library to what runs, a static one to
# what links.
installed=$root/usr/$bindir/quantum_report
sections() { # FILE PATTERN: the names of FILE's sections that match, on one line
    readelf -SW "$1" | grep -oE "$2" | sort -u | tr '\n' ' '
}
kept=$(sections "$installed" '\.(symtab|debug_[a-z]+|comment)\b')
[ -z "$kept" ] || fail "the packaged program is not stripped: $kept"
if [ -n "$soname_link" ]; then
    kept=$(sections "$root/usr/$libdir/$library" '\.(symtab|debug_[a-z]+|comment|note)( |$)')
else
    kept=$(sections "$root/usr/$libdir/$library" '\.(debug_[a-z]+|comment|note)( |$)')
fi
[ -z "$kept" ] || fail "the packaged library keeps: $kept"
# The packaged program runs with the packaged library, from where the packages were taken out.
LD_LIBRARY_PATH="$root/usr/$libdir" expect_document "$golden" "the packaged program's document" \
    "$installed"

field() { dpkg-deb --field "$1" "$2"; }
# Depends names the package of each library that the program loads, and nothing when it loads
# none: a static program depends on no package.
depends=$(field "$program" Depends)
needed=$(readelf -d "$installed" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
if [ -z "$needed" ]; then
    [ -z "$depends" ] || fail "the static program depends on: $depends"
fi
depended=" $(tr ',|' '\n\n' <<<"$depends" | awk '{ print $1 }' | tr '\n' ' ') "
for library in $needed; do
    if [ "$library" = "$soname_link" ]; then
        [ "$program_loads_writer" = 1 ] || fail "the program loads $library, but should not"
        [[ "$depends" == *"$runtime_name (>= $version)"* ]] ||
            fail "the program loads $library but depends on: $depends"
        continue
    fi
    owners=$(dpkg -S "*/$library" 2>/dev/null | sed 's/[:,].*//' | sort -u | tr '\n' ' ')
    found=false
    for owner in $owners; do
        [[ "$depended" == *" $owner "* ]] && found=true
    done
    $found || fail "the program loads $library (of ${owners:-no package}) but depends on: $depends"
done

suggested=$(sed -n '/./p' "$tex_packages" | paste -sd, | sed 's/,/, /g')
[ "$(field "$program" Suggests)" = "$suggested" ] ||
    fail "quantum-report suggests '$(field "$program" Suggests)', not '$suggested'"
[ "$(field "$program" Multi-Arch)" = foreign ] ||
    fail "quantum-report: Multi-Arch '$(field "$program" Multi-Arch)', not foreign"
[ "$(field "$development" Multi-Arch)" = same ] ||
    fail "libtarvelic-reporting-dev: Multi-Arch '$(field "$development" Multi-Arch)', not same"
[ "$(field "$program" Package)" = quantum-report ] ||
    fail "package name $(field "$program" Package)"
[ -n "$(field "$program" Maintainer)" ] || fail "no maintainer"
# Each package's description: its own summary line, then the long text.
description=$(field "$program" Description)
[ "$(head -1 <<<"$description")" = "LaTeX report that quantum measurement is a functor" ] &&
    [[ "$(sed -n 2p <<<"$description")" == " quantum_report writes one LaTeX document"* ]] ||
    fail "quantum-report's description: $description"
description=$(field "$development" Description)
kind="The static library"
[ -z "$soname_link" ] || kind="The shared library's link"
[ "$(head -1 <<<"$description")" = "LaTeX report writer and category checker of quantum_report, for C++20" ] &&
    [[ "$(sed -n 2p <<<"$description")" == " $kind"* ]] ||
    fail "libtarvelic-reporting-dev's description: $description"
[ "$(field "$development" Section)" = libdevel ] || fail "dev section $(field "$development" Section)"
if [ "$program_loads_writer" = 1 ]; then
    grep -qxF "$soname_link" <<<"$needed" || fail "the program does not load $soname_link: $needed"
fi

if [ -n "$soname_link" ]; then
    [[ "$(field "$development" Depends)" == *"$runtime_name (= $version)"* ]] ||
        fail "libtarvelic-reporting-dev depends on: $(field "$development" Depends)"
    for setting in "Multi-Arch same" "Section libs" "Package $runtime_name"; do
        name=${setting%% *} expected_value=${setting#* }
        [ "$(field "$runtime" "$name")" = "$expected_value" ] ||
            fail "$runtime_name: $name '$(field "$runtime" "$name")', not '$expected_value'"
    done
    # The library depends on the runtime packages it loads, by dpkg-shlibdeps.
    runtime_depends=$(field "$runtime" Depends)
    for package in libc6 libstdc++6; do
        [[ "$runtime_depends" == *"$package (>= "* ]] ||
            fail "$runtime_name depends on '$runtime_depends', not on $package"
    done
    # dpkg-shlibdeps finds this package for the SONAME, and ldconfig runs by its trigger, not
    # from maintainer scripts.
    control=$work/runtime-control
    dpkg-deb -e "$runtime" "$control"
    soname_name=${soname_link%.so.*}
    expected_shlibs="$soname_name ${soname_link##*.so.} $runtime_name (>= $version)"
    [ "$(cat "$control/shlibs" 2>&1)" = "$expected_shlibs" ] ||
        fail "$runtime_name's shlibs: '$(cat "$control/shlibs" 2>&1)', not '$expected_shlibs'"
    [ "$(cat "$control/triggers" 2>&1)" = "activate-noawait ldconfig" ] ||
        fail "$runtime_name's triggers: $(cat "$control/triggers" 2>&1)"
    for script in preinst postinst prerm postrm; do
        [ ! -e "$control/$script" ] || fail "$runtime_name has a $script: $(cat "$control/$script")"
    done
    description=$(field "$runtime" Description)
    [ "$(head -1 <<<"$description")" = "LaTeX report writer of quantum_report, shared library" ] ||
        fail "$runtime_name's description: $description"
fi

# category_check: stripped, it runs from the package, and depends on simdjson's package.
if [ "$category_check_built" = 1 ]; then
    kept=$(sections "$root/usr/$bindir/category_check" '\.(symtab|debug_[a-z]+|comment)\b')
    [ -z "$kept" ] || fail "the packaged category_check is not stripped: $kept"
    verdicts=$(echo '{"multiplication": [[0, 1], [1, 0]]}' | "$root/usr/$bindir/category_check" -)
    [ "$?" -eq 0 ] && [ "$(head -n 1 <<<"$verdicts")" = "identities have their ends: holds" ] ||
        fail "the packaged category_check says: $verdicts"
    [[ "$(field "$checker" Depends)" == *libsimdjson* ]] ||
        fail "category-check depends on: $(field "$checker" Depends)"
    for setting in "Multi-Arch foreign" "Section math" "Suggests graphviz"; do
        name=${setting%% *} expected_value=${setting#* }
        [ "$(field "$checker" "$name")" = "$expected_value" ] ||
            fail "category-check: $name '$(field "$checker" "$name")', not '$expected_value'"
    done
fi

echo "quantum-report depends on: '$depends'"
finish "packages: $(basename -a "${debs[@]}" | tr '\n' ' ')"
