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
