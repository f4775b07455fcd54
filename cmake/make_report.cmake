# Writes report.tex with the program and, where TeX is installed, typesets it into report.pdf.
# Each file is written only when its content changes (the report's date changes it once a day),
# and only then is a line printed. TeX runs in a folder of its own, so its auxiliary files stay
# out of the way.
# Usage: cmake -DPROGRAM=<quantum_report> -DOUTPUT_DIR=<folder> -DTEX_PACKAGES=<list file>
#              -P make_report.cmake

set(tex "${OUTPUT_DIR}/report.tex")
set(pdf "${OUTPUT_DIR}/report.pdf")
set(fresh "${OUTPUT_DIR}/report.tex.new")
execute_process(COMMAND "${PROGRAM}" OUTPUT_FILE "${fresh}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    file(REMOVE "${fresh}")
    message(FATAL_ERROR "quantum_report failed (${status}); ${tex} is left as it was")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${fresh}" "${tex}"
    RESULT_VARIABLE differs OUTPUT_QUIET ERROR_QUIET)
if(differs)
    file(RENAME "${fresh}" "${tex}")
    message(STATUS "Wrote ${tex}")
else()
    file(REMOVE "${fresh}")
endif()

find_program(PDFLATEX pdflatex)
find_program(LATEXMK latexmk)
if(NOT PDFLATEX)
    file(STRINGS "${TEX_PACKAGES}" packages)
    list(JOIN packages " " packages)
    message(STATUS "No report.pdf: pdflatex not found. On Debian: apt-get install ${packages}")
    return()
endif()
if(NOT differs AND EXISTS "${pdf}" AND NOT "${tex}" IS_NEWER_THAN "${pdf}")
    return()
endif()

set(work "${OUTPUT_DIR}/report-tex")
file(MAKE_DIRECTORY "${work}")
set(flags -interaction=nonstopmode -halt-on-error)
if(LATEXMK)
    execute_process(COMMAND "${LATEXMK}" -pdf ${flags} -quiet "-outdir=${work}" "${tex}"
        WORKING_DIRECTORY "${work}" RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
else()
    # Twice: the table of contents is read back from the first run.
    foreach(run 1 2)
        execute_process(COMMAND "${PDFLATEX}" ${flags} "-output-directory=${work}" "${tex}"
            WORKING_DIRECTORY "${work}" RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
        if(NOT status EQUAL 0)
            break()
        endif()
    endforeach()
endif()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "Typesetting failed; see ${work}/report.log\n${log}")
endif()
file(COPY_FILE "${work}/report.pdf" "${pdf}")
message(STATUS "Wrote ${pdf}")
