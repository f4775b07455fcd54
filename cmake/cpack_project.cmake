# SPDX-License-Identifier: MIT
# Read by cpack before it makes each package (CPACK_PROJECT_CONFIG_FILE), with the settings of
# debian.cmake, for what can only be known once the project is built.

# The shared library's package: a shlibs file that names it for the library's SONAME, the
# ldconfig trigger, and what the library itself depends on, as dpkg-shlibdeps finds it.
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_QUANTUM_REPORT_RUNTIME_PACKAGE)
    if(CPACK_BUILD_CONFIG)
        set(config "${CPACK_BUILD_CONFIG}")
    else()
        set(config "${CPACK_QUANTUM_REPORT_BUILD_TYPE}")
    endif()
    set(folder "${CPACK_QUANTUM_REPORT_PACKAGE_FOLDER}")
    include("${folder}/writer-${config}.cmake")
    if(NOT writer_soname MATCHES "^(.+)\\.so\\.([0-9]+)$")
        message(FATAL_ERROR "cpack: the writer's SONAME '${writer_soname}' is not NAME.so.MAJOR")
    endif()
    set(package "${CPACK_QUANTUM_REPORT_RUNTIME_PACKAGE}")
    file(WRITE "${folder}/control/shlibs"
        "${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${package} (>= ${CPACK_PACKAGE_VERSION})\n")
    file(WRITE "${folder}/control/triggers" "activate-noawait ldconfig\n")
    # dpkg-shlibdeps wants a debian/control to read, though it takes nothing from an empty one.
    file(WRITE "${folder}/shlibdeps/debian/control" "")
    execute_process(COMMAND dpkg-shlibdeps -O "${writer_file}"
        WORKING_DIRECTORY "${folder}/shlibdeps"
        OUTPUT_VARIABLE depends ERROR_VARIABLE errors RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT depends MATCHES "^shlibs:Depends=([^\n]+)")
        message(FATAL_ERROR "cpack: dpkg-shlibdeps ${writer_file} failed (${status}): ${errors}")
    endif()
    set(component ${CPACK_QUANTUM_REPORT_RUNTIME_COMPONENT})
    set(CPACK_DEBIAN_${component}_PACKAGE_DEPENDS "${CMAKE_MATCH_1}")
    set(CPACK_DEBIAN_${component}_PACKAGE_CONTROL_EXTRA
        "${folder}/control/shlibs;${folder}/control/triggers")
    set(CPACK_DEBIAN_${component}_PACKAGE_CONTROL_STRICT_PERMISSION ON)
endif()

# The source package: every file that is not tracked is left out, found by git when the source
# tree is a git work tree; otherwise every folder of the tree that holds a CMakeCache.txt, a build
# folder, beside what .gitignore excludes.
if(CPACK_INSTALLED_DIRECTORIES AND CPACK_QUANTUM_REPORT_SOURCE_DIR)
    set(source "${CPACK_QUANTUM_REPORT_SOURCE_DIR}")
    string(REGEX REPLACE "([][+.*?()^$|\\{}])" "\\\\\\1" source_pattern "${source}")
    find_program(GIT_FOR_SOURCE_PACKAGE git)
    # The tree is git's where git tracks its CMakeLists.txt: a copy that lies, untracked, in
    # another work tree is not.
    set(tracked 1)
    if(GIT_FOR_SOURCE_PACKAGE)
        execute_process(COMMAND "${GIT_FOR_SOURCE_PACKAGE}" ls-files --error-unmatch CMakeLists.txt
            WORKING_DIRECTORY "${source}" RESULT_VARIABLE tracked OUTPUT_QUIET ERROR_QUIET)
    endif()
    if(tracked EQUAL 0)
        # Untracked files, ignored or not, with a wholly untracked folder given as one entry;
        # a name that git must quote (a control character, a quote or a backslash in it) is no
        # name that the patterns below can follow.
        execute_process(COMMAND "${GIT_FOR_SOURCE_PACKAGE}" -c core.quotePath=false ls-files
                --others --directory
            WORKING_DIRECTORY "${source}"
            OUTPUT_VARIABLE untracked ERROR_VARIABLE git_errors RESULT_VARIABLE untracked_status)
        if(NOT untracked_status EQUAL 0)
            message(FATAL_ERROR "cpack: git ls-files failed in ${source}: ${git_errors}")
        endif()
        string(REPLACE ";" "\\;" untracked "${untracked}")
        string(REPLACE "\n" ";" untracked "${untracked}")
        foreach(entry IN LISTS untracked)
            if(entry STREQUAL "")
                continue()
            endif()
            if(entry MATCHES "^\"")
                message(FATAL_ERROR "cpack: the untracked ${entry} is more than the source "
                    "package can leave out")
            endif()
            string(REGEX REPLACE "([][+.*?()^$|\\{}])" "\\\\\\1" entry_pattern "${entry}")
            if(entry MATCHES "/$")
                list(APPEND CPACK_IGNORE_FILES "^${source_pattern}/${entry_pattern}")
            else()
                list(APPEND CPACK_IGNORE_FILES "^${source_pattern}/${entry_pattern}$")
            endif()
        endforeach()
    else()
        file(GLOB_RECURSE caches "${source}/CMakeCache.txt")
        foreach(cache IN LISTS caches)
            get_filename_component(build_folder "${cache}" DIRECTORY)
            string(REGEX REPLACE "([][+.*?()^$|\\{}])" "\\\\\\1" build_pattern "${build_folder}")
            list(APPEND CPACK_IGNORE_FILES "^${build_pattern}/")
        endforeach()
    endif()
endif()
