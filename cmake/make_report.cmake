# Writes report.tex with the program and, where TeX is installed, typesets it into report.pdf.
# TeX runs in a folder of its own, so its auxiliary files stay out of the way.
# Usage: cmake -DPROGRAM=<quantum_report> -DOUTPUT_DIR=<folder> -P make_report.cmake

set(tex "${OUTPUT_DIR}/report.tex")
execute_process(COMMAND "${PROGRAM}" OUTPUT_FILE "${tex}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "quantum_report failed (${status}); ${tex} is not complete")
endif()
message(STATUS "Wrote ${tex}")

find_program(PDFLATEX pdflatex)
find_program(LATEXMK latexmk)
if(NOT PDFLATEX)
    message(STATUS "No report.pdf: pdflatex not found. On Debian: apt-get install "
        "texlive-latex-base texlive-latex-recommended texlive-latex-extra texlive-science "
        "texlive-fonts-recommended lmodern latexmk")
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
file(COPY_FILE "${work}/report.pdf" "${OUTPUT_DIR}/report.pdf")
message(STATUS "Wrote ${OUTPUT_DIR}/report.pdf")
