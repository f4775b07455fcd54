#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# category/library.hpp includes every public header of category/ (each header in the folder
# itself, detail/ being the library's own) and nothing else; and the installed headers are
# closed under their includes, so that an installed header never includes one left out.
# Usage: includes_test.sh SOURCE_DIR INSTALLED_HEADER...
#   INSTALLED_HEADER: a header of the installed list, relative to category/
set -u
source_dir=$1
shift
installed=("$@")
source "$(dirname "$0")/../check_helpers.sh"

category=$source_dir/category
whole=$category/library.hpp
[ -f "$whole" ] || { fail "there is no $whole"; finish; }

# The quoted includes of a header, one a line.
includes_of() { sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$1"; }

included=$(includes_of "$whole")
for header in "$category"/*.hpp; do
    name=${header##*/}
    [ "$name" = library.hpp ] && continue
    grep -qxF "$name" <<<"$included" || fail "library.hpp does not include $name"
done
while read -r name; do
    [ -n "$name" ] || continue
    case "$name" in
    */*) fail "library.hpp includes $name, which is no public header of category/" ;;
    *) [ -f "$category/$name" ] || fail "library.hpp includes $name, which does not exist" ;;
    esac
done <<<"$included"
[ -z "$(sed -n '/^[[:space:]]*#[[:space:]]*include[[:space:]]*</p' "$whole")" ] ||
    fail "library.hpp includes a header with <>, which is not of category/"

in_list() {
    local header
    for header in "${installed[@]}"; do [ "$header" = "$1" ] && return 0; done
    return 1
}
for header in "$category"/*.hpp; do
    in_list "${header##*/}" || fail "${header##*/} is not among the installed headers"
done
for header in "${installed[@]}"; do
    folder=$(dirname "$header")
    while read -r name; do
        [ -n "$name" ] || continue
        resolved=$(realpath -m --relative-to="$category" "$category/$folder/$name")
        in_list "$resolved" || fail "$header includes $resolved, which is not installed"
    done < <(includes_of "$category/$header")
done
finish "library.hpp includes every public header, and the installed headers all they include"
