# SPDX-License-Identifier: MIT
# Packaging, for the top-level project only: the Debian packages, and a source package.
# quantum-report holds the program and its manual page, and libtarvelic-reporting-dev the
# library (the static archive, or the shared library's link without a version), its headers,
# the CMake package and the pkg-config files, as Debian splits a program from what is needed only
# to build against it. A shared writer goes into a package of its own, libtarvelic-reporting1,
# named for its SONAME as Debian names library packages, so that programs built against one
# major version keep it while another is installed beside it.

set(program_package quantum-report)
set(development_package libtarvelic-reporting-dev)
set(runtime_package libtarvelic-reporting${PROJECT_VERSION_MAJOR})
set(maintainer "Seed f0b1b5b5 maintainers <maintainers@users.noreply.c-seed-f0b1b5b5.example>")

# Each package's doc folder: the copyright, machine-readable (DEP-5) and taken from LICENSE, and
# the changelog, made from the newest entry of NEWS.md. A distribution that packages the project
# writes both itself, so they are installed only for CPack, which installs component by
# component: a plain install, of all components, leaves them out (EXCLUDE_FROM_ALL).
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" copyright_line "${licence}")
set(copyright ${CMAKE_MATCH_1})
string(FIND "${licence}" "Permission is hereby granted" licence_start)
if(NOT copyright OR licence_start EQUAL -1)
    message(FATAL_ERROR "LICENSE: no copyright line or no MIT licence text")
endif()
string(SUBSTRING "${licence}" ${licence_start} -1 licence)
string(STRIP "${licence}" licence)
# The text as DEP-5 continuation lines: a space before each, and a dot on an empty one.
string(REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REPLACE "\n" "\n " licence " ${licence}")
configure_file(cmake/debian/copyright.in doc/copyright @ONLY)

# The changelog's date: midnight UTC of the release day, in RFC 5322 form, with its weekday.
if(NOT QUANTUM_REPORT_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "QUANTUM_REPORT_RELEASE_DATE: ${QUANTUM_REPORT_RELEASE_DATE}, not YYYY-MM-DD")
endif()
set(year ${CMAKE_MATCH_1})
set(day ${CMAKE_MATCH_3})
math(EXPR month "${CMAKE_MATCH_2} - 1")
# Sakamoto's weekday formula, with 0 for Sunday.
set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
list(GET month_offsets ${month} offset)
set(y ${year})
if(month LESS 2)
    math(EXPR y "${year} - 1")
endif()
math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
set(weekdays Sun Mon Tue Wed Thu Fri Sat)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET weekdays ${weekday} weekday)
list(GET months ${month} month)
set(release_date "${weekday}, ${day} ${month} ${year} 00:00:00 +0000")
# The entry's items, each a "*" item wrapped to fit Debian's 80 columns.
set(changes "")
foreach(item IN LISTS QUANTUM_REPORT_RELEASE_NOTES)
    string(REPLACE ";" "\\;" item "${item}")
    string(REGEX REPLACE " +" ";" words "${item}")
    set(line "  *")
    foreach(word IN LISTS words)
        string(LENGTH "${line} ${word}" length)
        if(length GREATER 79 AND NOT line MATCHES "^ +\\*?$")
            string(APPEND changes "${line}\n")
            set(line "   ")
        endif()
        string(APPEND line " ${word}")
    endforeach()
    string(APPEND changes "${line}\n")
endforeach()
configure_file(cmake/debian/changelog.in doc/changelog @ONLY)
compress(${PROJECT_BINARY_DIR}/doc/changelog)
add_custom_target(quantum_report_debian_docs ALL DEPENDS ${PROJECT_BINARY_DIR}/doc/changelog.gz)

set(components quantum_report_program quantum_report_development)
set(packages ${program_package} ${development_package})
if(writer_type STREQUAL SHARED_LIBRARY)
    list(APPEND components quantum_report_runtime)
    list(APPEND packages ${runtime_package})
endif()
# category_check, where it is built, in a package of its own: it needs simdjson, which
# quantum_report does not.
set(category_check_package category-check)
if(CATEGORY_CHECK_BUILT)
    list(APPEND components category_check_program)
    list(APPEND packages ${category_check_package})
endif()
foreach(component package IN ZIP_LISTS components packages)
    install(FILES ${PROJECT_BINARY_DIR}/doc/copyright ${PROJECT_BINARY_DIR}/doc/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component}
        EXCLUDE_FROM_ALL)
endforeach()

set(CPACK_GENERATOR DEB)
# The values go into CPack's settings as they are, regular expressions and all.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME ${program_package})
set(CPACK_PACKAGE_VENDOR "Tarvelic")
set(CPACK_PACKAGE_CONTACT ${maintainer})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${components})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Debian ships programs stripped, and linked against the shared C and C++ runtimes, whose
# packages dpkg-shlibdeps names.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# CMake makes the folders above the files it installs as the umask lets it; they get the usual
# mode before CPack packs them.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/package_folder_modes.cmake)

set(CPACK_DEBIAN_QUANTUM_REPORT_PROGRAM_PACKAGE_NAME ${program_package})
# CPack has no setting for the Multi-Arch field (as of CMake 3.25); it rides on the line of
# Section, which CPack writes as given. The program's output does not depend on the machine.
set(CPACK_DEBIAN_QUANTUM_REPORT_PROGRAM_PACKAGE_SECTION "utils\nMulti-Arch: foreign")
# What typesets the report: the one list that the build, the tests and CI read as well.
file(STRINGS ${PROJECT_SOURCE_DIR}/tex-packages.txt tex_packages)
list(JOIN tex_packages ", " CPACK_DEBIAN_QUANTUM_REPORT_PROGRAM_PACKAGE_SUGGESTS)

set(CPACK_DEBIAN_QUANTUM_REPORT_DEVELOPMENT_PACKAGE_NAME ${development_package})
set(CPACK_DEBIAN_QUANTUM_REPORT_DEVELOPMENT_PACKAGE_DEPENDS "libstdc++-12-dev | libstdc++-dev")
# One per architecture, side by side: everything that differs lies in the multiarch folder.
set(CPACK_DEBIAN_QUANTUM_REPORT_DEVELOPMENT_PACKAGE_SECTION "libdevel\nMulti-Arch: same")
set(library_kind "The static library")

if(writer_type STREQUAL SHARED_LIBRARY)
    set(library_kind "The shared library's link")
    set(CPACK_DEBIAN_QUANTUM_REPORT_RUNTIME_PACKAGE_NAME ${runtime_package})
    set(CPACK_DEBIAN_QUANTUM_REPORT_RUNTIME_PACKAGE_SECTION "libs\nMulti-Arch: same")
    # Where CPack finds a shared library in a package, it calls ldconfig from maintainer scripts
    # of its own, while Debian wants the ldconfig trigger and a shlibs file (lintian:
    # maintscript-calls-ldconfig, no-shlibs). So CPack does not look into this package: its
    # control files and the libraries it depends on come from cmake/cpack_project.cmake, when
    # the packages are made, from the library as built (file(GENERATE) names it).
    set(CPACK_DEBIAN_QUANTUM_REPORT_RUNTIME_PACKAGE_SHLIBDEPS OFF)
    set(CPACK_QUANTUM_REPORT_RUNTIME_COMPONENT QUANTUM_REPORT_RUNTIME)
    set(CPACK_QUANTUM_REPORT_RUNTIME_PACKAGE ${runtime_package})
    set(CPACK_QUANTUM_REPORT_PACKAGE_FOLDER ${PROJECT_BINARY_DIR}/cpack)
    set(CPACK_QUANTUM_REPORT_BUILD_TYPE "${CMAKE_BUILD_TYPE}")
    file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/cpack/writer-$<CONFIG>.cmake CONTENT "\
set(writer_file [[$<TARGET_FILE:tarvelic_reporting>]])
set(writer_soname [[$<TARGET_SONAME_FILE_NAME:tarvelic_reporting>]])
")
    # The link and the headers are for exactly this build of the library; a program that loads
    # it depends on its package, which dpkg-shlibdeps cannot name before the package exists.
    string(APPEND CPACK_DEBIAN_QUANTUM_REPORT_DEVELOPMENT_PACKAGE_DEPENDS
        ", ${runtime_package} (= ${PROJECT_VERSION})")
    if(program_writer STREQUAL tarvelic_reporting)
        set(CPACK_DEBIAN_QUANTUM_REPORT_PROGRAM_PACKAGE_DEPENDS
            "${runtime_package} (>= ${PROJECT_VERSION})")
        # dpkg-shlibdeps must find the library that the program loads, here in the build folder.
        set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR})
    endif()
    set(CPACK_DEBIAN_QUANTUM_REPORT_RUNTIME_DESCRIPTION "LaTeX report writer of quantum_report, shared library
The shared library of the writer that quantum_report uses: plain records that
describe a report, and functions that write it as LaTeX to an output stream,
escaped.")
endif()

set(CPACK_DEBIAN_CATEGORY_CHECK_PROGRAM_PACKAGE_NAME ${category_check_package})
set(CPACK_DEBIAN_CATEGORY_CHECK_PROGRAM_PACKAGE_SECTION "math\nMulti-Arch: foreign")
# Its --dot output is for Graphviz.
set(CPACK_DEBIAN_CATEGORY_CHECK_PROGRAM_PACKAGE_SUGGESTS graphviz)
set(CPACK_DEBIAN_CATEGORY_CHECK_PROGRAM_DESCRIPTION "check the laws of a finite category read from a JSON file
category_check reads a finite category from a JSON file: objects, morphisms,
identities and composites, or the multiplication table of a monoid. It checks
that identities have their ends and are neutral, and that composition is closed
and associative, and names the first counterexample of a failed law in words.
It writes its verdicts as text or JSON, and the category as a Graphviz graph.")

# Each description: the summary line, then the long description.
set(CPACK_DEBIAN_QUANTUM_REPORT_PROGRAM_DESCRIPTION "LaTeX report that quantum measurement is a functor
quantum_report writes one LaTeX document to standard output: a report, with
verdicts computed at compile time, that quantum measurement is a functor from a
small quantum category to the category of the classical values 0 and 1, and
that the quantum category with its witness is cartesian closed.")
set(CPACK_DEBIAN_QUANTUM_REPORT_DEVELOPMENT_DESCRIPTION "LaTeX report writer and category checker of quantum_report, for C++20
${library_kind}, headers, CMake package and pkg-config files of the
writer that quantum_report uses: plain records that describe a report, and
functions that write it as LaTeX to an output stream, escaped. With it comes
the header-only library that checks finite categories, functors and cartesian
closed structure at compile time, as quantum_report's verdicts are computed.")

# The source package holds the files that git tracks, whatever else lies in the tree: the
# untracked ones are found when the package is made (cmake/cpack_project.cmake), for build folders
# of any name come and go after the configure step. Outside git it holds what .gitignore does
# not exclude, without git's own folder (a file in a worktree) and the build folders, which
# cpack_project.cmake knows by their CMakeCache.txt; .gitignore's patterns are turned here into
# CPack's regular expressions over full paths.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_QUANTUM_REPORT_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_SOURCE_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION})
string(REGEX REPLACE "([][+.*?()^$|\\{}])" "\\\\\\1" source_dir_pattern "${PROJECT_SOURCE_DIR}")
set(CPACK_SOURCE_IGNORE_FILES "^${source_dir_pattern}/\\.git(/|$)")
file(STRINGS ${PROJECT_SOURCE_DIR}/.gitignore gitignore REGEX "^[^#]")
foreach(pattern IN LISTS gitignore)
    if(pattern MATCHES "^!|\\*\\*|\\[")
        message(FATAL_ERROR ".gitignore: '${pattern}' is more than the source package can follow")
    endif()
    # A slash before the end ties the pattern to the top folder; one at the end, to folders.
    if(pattern MATCHES "^/")
        set(anchor "^${source_dir_pattern}")
    elseif(pattern MATCHES "/.")
        set(anchor "^${source_dir_pattern}/")
    else()
        set(anchor "/")
    endif()
    string(REGEX REPLACE "([][+.*?()^$|\\{}])" "\\\\\\1" pattern "${pattern}")
    string(REPLACE "\\*" "[^/]*" pattern "${pattern}")
    string(REPLACE "\\?" "[^/]" pattern "${pattern}")
    if(NOT pattern MATCHES "/$")
        string(APPEND pattern "(/|$)")
    endif()
    list(APPEND CPACK_SOURCE_IGNORE_FILES "${anchor}${pattern}")
endforeach()

set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cpack_project.cmake)

include(CPack)
