# SPDX-License-Identifier: MIT
# Sourced by consumer_test.sh: the program this consumer builds, the pkg-config modules it takes,
# and each document it must write: the expected file, then the program's arguments.
program=my_report
pkg_config_modules=(tarvelic-reporting)
documents=("expected.tex")
