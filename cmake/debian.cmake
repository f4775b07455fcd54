# Packaging, for the top-level project only: two Debian packages, and a source package.
# quantum-report holds the program and its manual page, and libtarvelic-reporting-dev the static
# library, its headers, the CMake package and the pkg-config file, as Debian splits a program
# from what is needed only to build against it.

set(CPACK_GENERATOR DEB)
# The values go into CPack's settings as they are, regular expressions and all.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME ${program_package})
set(CPACK_PACKAGE_VENDOR "Tarvelic")
set(CPACK_PACKAGE_CONTACT ${maintainer})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL quantum_report_program quantum_report_development)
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

# Each description: the summary line, then the long description.
set(CPACK_DEBIAN_QUANTUM_REPORT_PROGRAM_DESCRIPTION "LaTeX report that quantum measurement is a functor
quantum_report writes one LaTeX document to standard output: a report, with
verdicts computed at compile time, that quantum measurement is a functor from a
small quantum category to the category of the classical values 0 and 1, and
that the quantum category with its witness is cartesian closed.")
set(CPACK_DEBIAN_QUANTUM_REPORT_DEVELOPMENT_DESCRIPTION "LaTeX report writer and category checker of quantum_report, for C++20
The static library, headers, CMake package and pkg-config files of the writer
that quantum_report uses: plain records that describe a report, and functions
that write it as LaTeX to an output stream, escaped. With it comes the
header-only library that checks finite categories, functors and cartesian
closed structure at compile time, as quantum_report's verdicts are computed.")

# The source package holds what git does: .gitignore's patterns, turned into CPack's regular
# expressions over full paths, and git's own folder (a file in a worktree).
set(CPACK_SOURCE_GENERATOR TGZ)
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

include(CPack)
