# SPDX-License-Identifier: MIT
# Installing, using the writer from other projects, and the packages. What the install tests
# expect to find where comes from this build's settings, in a file that each of them reads.
set(soname_link "")
set(linker_link "")
set(program_loads_writer 0)
if(writer_type STREQUAL SHARED_LIBRARY)
    set(soname_link $<TARGET_SONAME_FILE_NAME:tarvelic_reporting>)
    set(linker_link $<TARGET_LINKER_FILE_NAME:tarvelic_reporting>)
    if(program_writer STREQUAL tarvelic_reporting)
        set(program_loads_writer 1)
    endif()
endif()
list(JOIN tarvelic_reporting_public_headers " " headers)
list(JOIN tarvelic_category_public_headers " " category_headers)
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/install_layout-$<CONFIG>.sh CONTENT "\
# The install folders and files of this build, for the install tests.
configured_prefix='${CMAKE_INSTALL_PREFIX}'
bindir='${CMAKE_INSTALL_BINDIR}'
libdir='${CMAKE_INSTALL_LIBDIR}'
includedir='${CMAKE_INSTALL_INCLUDEDIR}'
mandir='${CMAKE_INSTALL_MANDIR}'
docdir='${CMAKE_INSTALL_DATAROOTDIR}/doc'
library='$<TARGET_FILE_NAME:tarvelic_reporting>'
# For a shared library: its SONAME link and the link without a version; empty for a static one.
soname_link='${soname_link}'
linker_link='${linker_link}'
# 1 where the program loads the shared library; 0 where it has the writer linked in.
program_loads_writer='${program_loads_writer}'
headers='${headers}'
category_headers='${category_headers}'
version='${PROJECT_VERSION}'
# 1 where category_check is built, with its manual page and schema under datadir; else 0.
category_check_built='$<BOOL:${CATEGORY_CHECK_BUILT}>'
datadir='${CMAKE_INSTALL_DATADIR}'
release_date='${QUANTUM_REPORT_RELEASE_DATE}'
")
set(layout ${CMAKE_CURRENT_BINARY_DIR}/install_layout-$<CONFIG>.sh)

# What a project built beside this one takes from it: the generator, the compiler and its
# flags, the build type and the kind of library asked for.
set(build_settings
    -G ${CMAKE_GENERATOR}
    -DCMAKE_MAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}
    -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
    -DCMAKE_CXX_FLAGS=${CMAKE_CXX_FLAGS}
    -DCMAKE_EXE_LINKER_FLAGS=${CMAKE_EXE_LINKER_FLAGS}
    -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
    -DCMAKE_COMPILE_WARNING_AS_ERROR=${CMAKE_COMPILE_WARNING_AS_ERROR}
    -DBUILD_SHARED_LIBS=${BUILD_SHARED_LIBS})

# The work folders have spaces in their names, which every script must take as they are. The
# first test installs into a prefix of its own, which the find_package and pkg-config consumers
# use.
set(prefix "${CMAKE_CURRENT_BINARY_DIR}/install prefix")
add_test(NAME install_into_a_prefix
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/install_test.sh ${layout}
            ${PROJECT_BINARY_DIR} ${prefix} ${CMAKE_CURRENT_SOURCE_DIR}/golden/quantum_report.tex)
set_tests_properties(install_into_a_prefix PROPERTIES FIXTURES_SETUP installed)
# The consumers, the two examples: a report of its own with the writer, and a lattice checked with
# the category library and reported with the writer.
set(consumer_tests)
foreach(consumer_example "consumer report_writer" "category_consumer lattice_report")
    separate_arguments(consumer_example)
    list(GET consumer_example 0 consumer)
    list(GET consumer_example 1 example)
    foreach(mode find_package pkg_config build_tree add_subdirectory)
        add_test(NAME ${consumer}_with_${mode}
            COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/consumer_test.sh ${mode} ${layout}
                    ${PROJECT_SOURCE_DIR}/examples/${example}
                    "${CMAKE_CURRENT_BINARY_DIR}/${consumer} ${mode}"
                    ${prefix} ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR} -- ${build_settings})
        list(APPEND consumer_tests ${consumer}_with_${mode})
    endforeach()
    set_tests_properties(${consumer}_with_find_package ${consumer}_with_pkg_config
        PROPERTIES FIXTURES_REQUIRED installed)
endforeach()
# The pkg-config files in a moved prefix, for each kind of library folder.
add_test(NAME pkg_config_relocation
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/pkg_config_relocation_test.sh
            ${PROJECT_SOURCE_DIR} "${CMAKE_CURRENT_BINARY_DIR}/pkg-config relocation"
            ${PROJECT_SOURCE_DIR}/examples/report_writer
            "${CMAKE_LIBRARY_ARCHITECTURE}" -- ${build_settings})
list(APPEND consumer_tests pkg_config_relocation)
# The package's components, and what it says of one it does not have.
add_test(NAME package_components
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/components_test.sh ${layout}
            "${CMAKE_CURRENT_BINARY_DIR}/package components" ${prefix} -- ${build_settings})
set_tests_properties(package_components PROPERTIES FIXTURES_REQUIRED installed)
list(APPEND consumer_tests package_components)
# A parent with targets and packaging of its own takes this project in, and keeps both.
foreach(mode add_subdirectory fetch_content)
    add_test(NAME parent_with_${mode}
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/parent_test.sh ${mode}
                ${CMAKE_CURRENT_SOURCE_DIR}/install
                "${CMAKE_CURRENT_BINARY_DIR}/parent ${mode}" ${PROJECT_SOURCE_DIR}
                -- ${build_settings})
    list(APPEND consumer_tests parent_with_${mode})
endforeach()
# The category library installed alone, from a build of its own, into the folders this build
# installs into (the layout's), whatever library folder it was given.
add_test(NAME category_library_alone
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/category_only_test.sh ${layout}
            ${PROJECT_SOURCE_DIR} "${CMAKE_CURRENT_BINARY_DIR}/category library alone"
            -- ${build_settings} -DCMAKE_INSTALL_LIBDIR=${CMAKE_INSTALL_LIBDIR}
            -DCMAKE_INSTALL_INCLUDEDIR=${CMAKE_INSTALL_INCLUDEDIR})
list(APPEND consumer_tests category_library_alone)
set(install_tests install_into_a_prefix ${consumer_tests})

# The packages are made by CPack, which only the top-level project sets up.
if(PROJECT_IS_TOP_LEVEL)
    # The program's and the development package, and a shared library's own.
    set(package_count 2)
    if(writer_type STREQUAL SHARED_LIBRARY)
        math(EXPR package_count "${package_count} + 1")
    endif()
    if(CATEGORY_CHECK_BUILT)
        math(EXPR package_count "${package_count} + 1")
    endif()
    set(packages "${CMAKE_CURRENT_BINARY_DIR}/debian packages")
    add_test(NAME debian_package
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/package_test.sh ${layout} ${PROJECT_BINARY_DIR}
                ${packages} ${CMAKE_CURRENT_SOURCE_DIR}/golden/quantum_report.tex
                ${PROJECT_SOURCE_DIR}/tex-packages.txt)
    set_tests_properties(debian_package PROPERTIES FIXTURES_SETUP packages)
    # Lintian holds packages to Debian's ways, so those built otherwise are not linted.
    if(NOT CMAKE_INSTALL_LIBDIR STREQUAL "lib/${CMAKE_LIBRARY_ARCHITECTURE}")
        set(debian_layout "no: the library folder is ${CMAKE_INSTALL_LIBDIR}")
    elseif(NOT link_mode STREQUAL dynamic)
        set(debian_layout "no: the program is to be linked statically")
    else()
        set(debian_layout yes)
    endif()
    add_test(NAME debian_package_lintian
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/lintian_test.sh ${packages} ${package_count}
                ${debian_layout})
    set_tests_properties(debian_package_lintian PROPERTIES FIXTURES_REQUIRED packages)
    # Two fresh builds of the packages, in folders of other names, give the same bytes.
    add_test(NAME debian_package_reproducible
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/reproducible_test.sh ${PROJECT_SOURCE_DIR}
                ${CMAKE_CURRENT_BINARY_DIR}/reproducible ${package_count} -- ${build_settings}
                -DQUANTUM_REPORT_STATIC=${QUANTUM_REPORT_STATIC}
                -DCMAKE_INSTALL_PREFIX=${CMAKE_INSTALL_PREFIX}
                -DCMAKE_INSTALL_BINDIR=${CMAKE_INSTALL_BINDIR}
                -DCMAKE_INSTALL_LIBDIR=${CMAKE_INSTALL_LIBDIR}
                -DCMAKE_INSTALL_INCLUDEDIR=${CMAKE_INSTALL_INCLUDEDIR}
                -DCMAKE_INSTALL_DATAROOTDIR=${CMAKE_INSTALL_DATAROOTDIR}
                -DCMAKE_INSTALL_MANDIR=${CMAKE_INSTALL_MANDIR})
    add_test(NAME source_package
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/source_package_test.sh ${PROJECT_SOURCE_DIR}
                ${PROJECT_BINARY_DIR} "${CMAKE_CURRENT_BINARY_DIR}/source package")
    list(APPEND install_tests debian_package debian_package_lintian debian_package_reproducible
        source_package)
endif()
set_tests_properties(${install_tests} PROPERTIES LABELS install)
# Each of these configures and builds a CMake project of its own, in a folder of its own, and so
# they run side by side; those that build, install or package from this build tree take it one
# at a time.
set(build_tree_tests install_into_a_prefix consumer_with_build_tree
    category_consumer_with_build_tree)
if(PROJECT_IS_TOP_LEVEL)
    list(APPEND build_tree_tests debian_package source_package)
endif()
set_tests_properties(${build_tree_tests} PROPERTIES RESOURCE_LOCK build_tree)
