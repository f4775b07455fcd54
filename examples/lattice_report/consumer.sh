# SPDX-License-Identifier: MIT
# Sourced by consumer_test.sh: the program this consumer builds, the pkg-config modules it takes,
# and each document it must write: the expected file, then the program's arguments.
program=lattice_report
pkg_config_modules=(tarvelic-category tarvelic-reporting)
documents=("boolean.tex boolean" "pentagon.tex pentagon")
