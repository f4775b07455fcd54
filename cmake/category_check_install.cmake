# SPDX-License-Identifier: MIT
# Installing category_check: the program, its manual page and the JSON Schemas of its files and of
# its --json output, in a
# component of their own, packaged apart from quantum_report (debian.cmake). Included after
# install.cmake, whose helpers it uses.
install(TARGETS category_check RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    COMPONENT category_check_program)
set(category_check_manual ${PROJECT_BINARY_DIR}/man/category_check.1)
compress(${category_check_manual})
install(FILES ${category_check_manual}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
    COMPONENT category_check_program)
install(FILES ${PROJECT_SOURCE_DIR}/docs/category-file.schema.json
    ${PROJECT_SOURCE_DIR}/docs/category-check-output.schema.json
    DESTINATION ${CMAKE_INSTALL_DATADIR}/category-check COMPONENT category_check_program)
if(strip)
    strip_as_debian(category_check ${CMAKE_INSTALL_BINDIR} category_check_program --strip-all)
endif()
add_custom_target(category_check_docs ALL DEPENDS ${category_check_manual}.gz)
