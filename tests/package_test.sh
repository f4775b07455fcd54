#!/usr/bin/env bash
# Makes the Debian packages with cpack, under a umask that would close every folder to all but
# its owner, and checks them: what each package holds and with which modes, that no path of the
# build folder went into either, that both are stripped, that the program taken out runs and
# writes the golden document, that it depends on the packages of the libraries it loads and on
# nothing else, and the metadata.
# Usage: package_test.sh LAYOUT BUILD_DIR WORK_DIR GOLDEN TEX_PACKAGES
#   LAYOUT: the build's install folders and files (install_layout-CONFIG.sh)
set -u
source "$1"
build=$2
work=$3
golden=$4
tex_packages=$5
source "$(dirname "$0")/check_helpers.sh"
have dpkg-deb "Debian: dpkg" || finish
have dpkg-shlibdeps "Debian: dpkg-dev" || finish
have readelf "Debian: binutils" || finish

rm -rf "$work" && mkdir -p "$work"
if ! (cd "$build" && umask 077 && cpack -G DEB -B "$work") >"$work/cpack.log" 2>&1; then
    echo "FAIL: cpack failed:"
    cat "$work/cpack.log"
    exit 1
fi

program=$(find "$work" -maxdepth 1 -name 'quantum-report_*.deb')
development=$(find "$work" -maxdepth 1 -name 'libtarvelic-reporting-dev_*.deb')
if [ -z "$program" ] || [ -z "$development" ]; then
    echo "FAIL: not both packages in $work:"
    ls "$work"
    exit 1
fi

# What each package holds, files only, and that every entry has root's and the usual mode.
contents() { dpkg-deb --contents "$1" | awk '{ print $NF }' | grep -v '/$' | sort; }
expected_program=("./usr/$bindir/quantum_report" "./usr/$mandir/man1/quantum_report.1.gz"
    "./usr/$docdir/quantum-report/changelog.gz" "./usr/$docdir/quantum-report/copyright")
listed=$(contents "$program")
[ "$listed" = "$(printf '%s\n' "${expected_program[@]}" | sort)" ] ||
    fail "quantum-report holds: $listed"
dev_listed=$(contents "$development")
dev_expected=("./usr/$libdir/$library" "./usr/$libdir/pkgconfig/tarvelic-reporting.pc"
    "./usr/$libdir/cmake/quantum_report/quantum_reportConfig.cmake"
    "./usr/$docdir/libtarvelic-reporting-dev/copyright"
    "./usr/$docdir/libtarvelic-reporting-dev/changelog.gz")
for header in $headers; do
    dev_expected+=("./usr/$includedir/tarvelic/reporting/$header")
done
for file in "${dev_expected[@]}"; do
    grep -qxF "$file" <<<"$dev_listed" || fail "libtarvelic-reporting-dev lacks $file"
done
for deb in "$program" "$development"; do
    while read -r mode owner path; do
        case "$mode $owner $path" in
        "drwxr-xr-x root/root "* | "-rw-r--r-- root/root "*) ;;
        "-rwxr-xr-x root/root ./usr/$bindir/quantum_report") ;;
        *) fail "$(basename "$deb"): $mode $owner $path" ;;
        esac
    done < <(dpkg-deb --contents "$deb" | awk '{ print $1, $2, $NF }')
done

root=$work/root
for deb in "$program" "$development"; do
    dpkg-deb -x "$deb" "$root"
done
absolute_build=$(cd "$build" && pwd)
if grep -rlF "$absolute_build" "$root" >"$work/leaks"; then
    fail "the build folder's path is written in: $(cat "$work/leaks")"
fi

# The copyright files are machine-readable and hold the licence of LICENSE.
licence_file=$(dirname "$0")/../LICENSE
holder=$(sed -n 's/^Copyright (c) //p' "$licence_file")
format="Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
for package in quantum-report libtarvelic-reporting-dev; do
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
news=$(dirname "$0")/../NEWS.md
items() { # the items of a list whose items start with MARKER, each on one line
    awk -v marker="$1" '
        index($0, marker) == 1 { if (item != "") print item; item = substr($0, length(marker) + 1); next }
        /^ +[^ ]/ && item != "" { sub(/^ +/, ""); item = item " " $0; next }
        { if (item != "") print item; item = "" }
        END { if (item != "") print item }'
}
news_items=$(awk '/^## / { n++; next } n == 1' "$news" | items "- ")
[ -n "$news_items" ] || fail "no items in the newest entry of NEWS.md"
for package in quantum-report libtarvelic-reporting-dev; do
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

# Stripped as Debian ships them: the program to what runs, the library to what links.
installed=$root/usr/$bindir/quantum_report
sections() { # FILE PATTERN: the names of FILE's sections that match, on one line
    readelf -SW "$1" | grep -oE "$2" | sort -u | tr '\n' ' '
}
kept=$(sections "$installed" '\.(symtab|debug_[a-z]+|comment)\b')
[ -z "$kept" ] || fail "the packaged program is not stripped: $kept"
kept=$(sections "$root/usr/$libdir/$library" '\.(debug_[a-z]+|comment|note)( |$)')
[ -z "$kept" ] || fail "the packaged library keeps: $kept"
expect_document "$golden" "the packaged program's document" "$installed"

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
[ "$(head -1 <<<"$description")" = "LaTeX report writer and category checker of quantum_report, for C++20" ] &&
    [[ "$(sed -n 2p <<<"$description")" == " The static library"* ]] ||
    fail "libtarvelic-reporting-dev's description: $description"
[ "$(field "$development" Section)" = libdevel ] || fail "dev section $(field "$development" Section)"

echo "quantum-report depends on: '$depends'"
finish "packages: $(basename "$program") $(basename "$development")"
