# SPDX-License-Identifier: MIT
# Writes report.tex with the program and, where TeX is installed, typesets it into report.pdf.
# Each file is written only when its content changes (the report's date changes it once a day),
# and only then is a line printed. TeX runs in a folder of its own, so its auxiliary files stay
# out of the way.
# Usage: cmake -DPROGRAM=<quantum_report> -DOUTPUT_DIR=<folder> -DTEX_PACKAGES=<list file>
#              [-DTYPESETTER=latexmk|pdflatex] -P make_report.cmake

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

# The PDF's Title and Author are the report's own: hyperref takes them from \title and \author
# (pdfusetitle), an option given before report.tex is read, which stays as the program wrote it.
# The same report.tex gives the same bytes: pdfTeX dates the PDF from SOURCE_DATE_EPOCH, and
# \pdftrailerid{} leaves out the ID, which it would make from the time and the file's name.
# Without SOURCE_DATE_EPOCH the date is the report's own, at midnight UTC.
set(pretex "\\PassOptionsToPackage{pdfusetitle}{hyperref}\\pdftrailerid{}")
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(epoch "$ENV{SOURCE_DATE_EPOCH}")
else()
    file(STRINGS "${tex}" date_line LIMIT_COUNT 1
        REGEX "\\\\date{[0-9][0-9][0-9][0-9]\\. [0-9][0-9]\\. [0-9][0-9]\\.}")
    if(NOT date_line MATCHES "\\\\date{([0-9]+)\\. ([0-9]+)\\. ([0-9]+)\\.}")
        message(FATAL_ERROR
            "${tex}: no \\date{YYYY. MM. DD.} to date the PDF by; set SOURCE_DATE_EPOCH")
    endif()
    # Days since 1970-01-01 of a day in the proleptic Gregorian calendar (after Howard Hinnant's
    # days_from_civil), for years from 1 on.
    set(y ${CMAKE_MATCH_1})
    math(EXPR m "${CMAKE_MATCH_2}")
    math(EXPR d "${CMAKE_MATCH_3}")
    if(m LESS_EQUAL 2)
        math(EXPR y "${y} - 1")
        math(EXPR shifted "${m} + 9")
    else()
        math(EXPR shifted "${m} - 3")
    endif()
    math(EXPR era "${y} / 400")
    math(EXPR yoe "${y} - ${era} * 400")
    math(EXPR doy "(153 * ${shifted} + 2) / 5 + ${d} - 1")
    math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
    math(EXPR epoch "(${era} * 146097 + ${doe} - 719468) * 86400")
endif()
set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
set(ENV{FORCE_SOURCE_DATE} 1)

# TeX reads a copy in a folder of its own, named as the report, so that its auxiliary files stay
# out of the way and no folder name has to pass through TeX. TYPESETTER (latexmk or pdflatex)
# chooses how; latexmk by default, where it is installed.
set(work "${OUTPUT_DIR}/report-tex")
file(MAKE_DIRECTORY "${work}")
file(COPY_FILE "${tex}" "${work}/report.tex")
if(NOT DEFINED TYPESETTER)
    set(TYPESETTER pdflatex)
    if(LATEXMK)
        set(TYPESETTER latexmk)
    endif()
endif()
set(flags -interaction=nonstopmode -halt-on-error)
if(TYPESETTER STREQUAL latexmk)
    if(NOT LATEXMK)
        message(FATAL_ERROR "TYPESETTER is latexmk, but latexmk is not found")
    endif()
    execute_process(COMMAND "${LATEXMK}" -pdf ${flags} -quiet "-usepretex=${pretex}" report.tex
        WORKING_DIRECTORY "${work}" RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
elseif(TYPESETTER STREQUAL pdflatex)
    # Twice: the table of contents is read back from the first run.
    foreach(run 1 2)
        execute_process(
            COMMAND "${PDFLATEX}" ${flags} -jobname=report "${pretex}\\input{report.tex}"
            WORKING_DIRECTORY "${work}"
            RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
        if(NOT status EQUAL 0)
            break()
        endif()
    endforeach()
else()
    message(FATAL_ERROR "TYPESETTER: '${TYPESETTER}', neither latexmk nor pdflatex")
endif()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "Typesetting failed; see ${work}/report.log\n${log}")
endif()
file(COPY_FILE "${work}/report.pdf" "${pdf}")
message(STATUS "Wrote ${pdf}")
