# SPDX-License-Identifier: MIT
# Installing: the program with its manual page, and the writer library and the header-only
# category library with their headers, a CMake package configuration
# (find_package(quantum_report CONFIG) gives the imported targets Tarvelic::reporting and
# Tarvelic::category) and a pkg-config file for each. Nothing goes to share/doc: the copyright
# and changelog files there are a distribution's own, and only the Debian packages that CPack
# makes get this project's (debian.cmake).

include(CMakePackageConfigHelpers)

set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/quantum_report)
# The libraries installed, each a component of the package: both, or with
# QUANTUM_REPORT_CATEGORY_ONLY the category library alone, and then no program.
if(QUANTUM_REPORT_CATEGORY_ONLY)
    set(installed_libraries category)
else()
    set(installed_libraries reporting category)
endif()

# Folders that the install makes get the usual modes, whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Where an install folder is when the install runs: a relative one is under the prefix given then.
function(install_time_path variable folder)
    if(IS_ABSOLUTE "${folder}")
        set(${variable} "${folder}" PARENT_SCOPE)
    else()
        set(${variable} "\${CMAKE_INSTALL_PREFIX}/${folder}" PARENT_SCOPE)
    endif()
endfunction()

# Debian compresses manual pages and changelogs with gzip -9n; -n leaves the name and time out,
# so the bytes repeat.
find_program(GZIP gzip REQUIRED)
function(compress file)
    add_custom_command(OUTPUT ${file}.gz
        COMMAND ${GZIP} -9nkf ${file}
        DEPENDS ${file}
        VERBATIM)
endfunction()

# The program and its manual page.
if(NOT QUANTUM_REPORT_CATEGORY_ONLY)
install(TARGETS quantum_report RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    COMPONENT quantum_report_program)
set(manual ${PROJECT_BINARY_DIR}/man/quantum_report.1)
compress(${manual})
install(FILES ${manual}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
    COMPONENT quantum_report_program)
endif()

# The library, its public headers, and the CMake package, also exported from the build tree
# (quantum_report_DIR=<build folder>). A shared library is split as Debian splits it: the
# library and its SONAME link are what programs load (quantum_report_runtime), the link without
# a version is for building against it, with the headers (quantum_report_development). Shared
# libraries are not executable on Debian, so it gets a file's usual mode.
list(TRANSFORM installed_libraries PREPEND tarvelic_ OUTPUT_VARIABLE installed_targets)
install(TARGETS ${installed_targets} EXPORT quantum_report_targets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT quantum_report_development
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT quantum_report_runtime
        NAMELINK_COMPONENT quantum_report_development
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
foreach(library IN LISTS installed_libraries)
    # Each header keeps its folder below the library's, detail/ among them.
    foreach(header IN LISTS tarvelic_${library}_public_headers)
        get_filename_component(header_folder ${header} DIRECTORY)
        install(FILES ${PROJECT_SOURCE_DIR}/${library}/${header}
            DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tarvelic/${library}/${header_folder}
            COMPONENT quantum_report_development)
    endforeach()
endforeach()
install(EXPORT quantum_report_targets NAMESPACE Tarvelic:: FILE quantum_reportTargets.cmake
    DESTINATION ${config_dir} COMPONENT quantum_report_development)
export(EXPORT quantum_report_targets NAMESPACE Tarvelic::
    FILE ${PROJECT_BINARY_DIR}/quantum_reportTargets.cmake)
list(JOIN installed_libraries " " package_components)
configure_package_config_file(cmake/quantum_reportConfig.cmake.in
    ${PROJECT_BINARY_DIR}/quantum_reportConfig.cmake INSTALL_DESTINATION ${config_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/quantum_reportConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/quantum_reportConfig.cmake
              ${PROJECT_BINARY_DIR}/quantum_reportConfigVersion.cmake
    DESTINATION ${config_dir} COMPONENT quantum_report_development)

# CMake strips the program on `cmake --install --strip` (and so in the Debian packages), but
# plainly, and leaves a static library as it is. Here both are stripped as Debian's dh_strip
# does: the program to what runs, a shared library to what loading it needs, a static one to the
# symbols that linking needs, and all without their comments and notes. dh_strip uses binutils'
# strip; llvm-strip, which CMake takes with clang, cannot strip a statically linked program
# (LLVM 14), so binutils' is preferred to it.
set(strip ${CMAKE_STRIP})
if(CMAKE_STRIP MATCHES "llvm-strip")
    find_program(BINUTILS_STRIP strip)
    if(BINUTILS_STRIP)
        set(strip ${BINUTILS_STRIP})
    endif()
endif()
function(strip_as_debian target folder component)
    install_time_path(installed ${folder}/$<TARGET_FILE_NAME:${target}>)
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(COMMAND \"${strip}\" ${ARGN} --remove-section=.comment
                    --remove-section=.note \"\$ENV{DESTDIR}${installed}\"
                COMMAND_ERROR_IS_FATAL ANY)
        endif()" COMPONENT ${component})
endfunction()
if(strip AND NOT QUANTUM_REPORT_CATEGORY_ONLY)
    strip_as_debian(quantum_report ${CMAKE_INSTALL_BINDIR} quantum_report_program --strip-all)
    if(writer_type STREQUAL SHARED_LIBRARY)
        strip_as_debian(tarvelic_reporting ${CMAKE_INSTALL_LIBDIR} quantum_report_runtime
            --strip-unneeded)
    else()
        strip_as_debian(tarvelic_reporting ${CMAKE_INSTALL_LIBDIR} quantum_report_development
            --strip-debug --enable-deterministic-archives)
    endif()
endif()

# A pkg-config file for each library. Where the library and include folders lie below the prefix,
# as they do by default, the file finds the prefix from the folder it lies in (${pcfiledir}), so
# that it is right for whatever prefix the install is given, and after the prefix is moved.
# pkgconf's --define-prefix replaces the variable prefix with its own guess, the folder two above
# the file, which below a multiarch folder is one folder too deep (<prefix>/lib); libdir and
# includedir are therefore reckoned from pcfiledir, not from prefix, and no variable's value
# starts with prefix's own text (pkgconf would rewrite that part too).
block()
set(pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
set(library "")
if(TARGET tarvelic_reporting)
    set(library $<TARGET_FILE_BASE_NAME:tarvelic_reporting>)
endif()
list(TRANSFORM installed_libraries PREPEND tarvelic- OUTPUT_VARIABLE pc_names)
set(version ${PROJECT_VERSION})
if(NOT IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}" AND NOT IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
    file(RELATIVE_PATH up /top/${pc_dir} /top)
    string(REGEX REPLACE "/$" "" up "${up}")
    file(RELATIVE_PATH include_from_lib /top/${CMAKE_INSTALL_LIBDIR}
        /top/${CMAKE_INSTALL_INCLUDEDIR})
    set(prefix "\${pcfiledir}/${up}")
    set(libdir "\${pcfiledir}/..")
    set(includedir "\${libdir}/${include_from_lib}")
    foreach(pc_name IN LISTS pc_names)
        configure_file(cmake/${pc_name}.pc.in pkgconfig/${pc_name}.pc.in @ONLY)
        file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/pkgconfig/$<CONFIG>/${pc_name}.pc
            INPUT ${PROJECT_BINARY_DIR}/pkgconfig/${pc_name}.pc.in)
        install(FILES ${PROJECT_BINARY_DIR}/pkgconfig/$<CONFIG>/${pc_name}.pc
            DESTINATION ${pc_dir} COMPONENT quantum_report_development)
    endforeach()
else()
    # A folder given as an absolute path is no part of the prefix: the files name every folder
    # as it is, and the prefix that the install runs for, so they are written when it runs.
    # pkg-config takes a space for the end of a flag unless a backslash escapes it.
    foreach(folder libdir includedir)
        string(TOUPPER ${folder} name)
        if(IS_ABSOLUTE "${CMAKE_INSTALL_${name}}")
            string(REPLACE " " "\\ " pc_${folder} "${CMAKE_INSTALL_${name}}")
        else()
            set(pc_${folder} "\${prefix}/${CMAKE_INSTALL_${name}}")
        endif()
    endforeach()
    install_time_path(pc_install_dir ${pc_dir})
    foreach(pc_name IN LISTS pc_names)
        set(pc_file ${PROJECT_BINARY_DIR}/pkgconfig/$<CONFIG>/${pc_name}.pc)
        string(CONFIGURE [=[
            block()
                string(REPLACE " " [[\ ]] prefix "${CMAKE_INSTALL_PREFIX}")
                set(libdir [[@pc_libdir@]])
                set(includedir [[@pc_includedir@]])
                set(library [[@library@]])
                set(version [[@PROJECT_VERSION@]])
                configure_file([[@PROJECT_SOURCE_DIR@/cmake/@pc_name@.pc.in]] [[@pc_file@]] @ONLY)
                file(INSTALL DESTINATION "@pc_install_dir@" TYPE FILE FILES [[@pc_file@]]
                    PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
            endblock()]=] write_pc_file @ONLY)
        install(CODE "${write_pc_file}" COMPONENT quantum_report_development)
    endforeach()
endif()
endblock()

if(NOT QUANTUM_REPORT_CATEGORY_ONLY)
    add_custom_target(quantum_report_docs ALL DEPENDS ${manual}.gz)
endif()
