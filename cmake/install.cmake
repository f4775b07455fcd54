# Installing and packaging: the program with its manual page, and the writer library with its
# headers and a CMake package configuration, so that find_package(quantum_report CONFIG) gives
# the imported target Tarvelic::reporting.

include(CMakePackageConfigHelpers)

set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/quantum_report)

install(TARGETS quantum_report RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)

# Debian wants manual pages compressed; -n leaves the name and time out, so the bytes repeat.
find_program(GZIP gzip REQUIRED)
set(manual ${CMAKE_CURRENT_BINARY_DIR}/man/quantum_report.1)
add_custom_command(OUTPUT ${manual}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/man/quantum_report.1 ${manual}
    COMMAND ${GZIP} -n -9 -f ${manual}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/man/quantum_report.1
    VERBATIM)
add_custom_target(quantum_report_manual ALL DEPENDS ${manual}.gz)
install(FILES ${manual}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT program)

install(TARGETS tarvelic_reporting EXPORT quantum_report_targets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
# The folder holds just the public headers, copied there from the list in CMakeLists.txt.
install(DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
    COMPONENT development)
install(EXPORT quantum_report_targets NAMESPACE Tarvelic:: FILE quantum_reportTargets.cmake
    DESTINATION ${config_dir} COMPONENT development)
configure_package_config_file(cmake/quantum_reportConfig.cmake.in
    ${CMAKE_CURRENT_BINARY_DIR}/quantum_reportConfig.cmake INSTALL_DESTINATION ${config_dir})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/quantum_reportConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/quantum_reportConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/quantum_reportConfigVersion.cmake
    DESTINATION ${config_dir} COMPONENT development)

# Debian packages: quantum-report holds the program and its manual page, and
# libtarvelic-reporting-dev the static library, its headers and the CMake configuration, as
# Debian splits a program from what is needed only to build against it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quantum-report)
set(CPACK_PACKAGE_VENDOR "Tarvelic")
set(CPACK_PACKAGE_CONTACT
    "Seed f0b1b5b5 maintainers <maintainers@users.noreply.c-seed-f0b1b5b5.example>")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program development)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME quantum-report)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SUGGESTS "texlive-latex-extra, latexmk")
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libtarvelic-reporting-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "libstdc++-12-dev | libstdc++-dev")
# Each description: the summary line, then the long description.
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION "LaTeX report that quantum measurement is a functor
quantum_report writes one LaTeX document to standard output: a report, with
verdicts computed at compile time, that quantum measurement is a functor from a
small quantum category to the category of the classical values 0 and 1, and
that the quantum category with its witness is cartesian closed.")
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "LaTeX report writer of quantum_report, for C++20
The static library, headers and CMake package of the writer that quantum_report
uses: plain records that describe a report, and functions that write it as
LaTeX to an output stream, escaped.")
include(CPack)
