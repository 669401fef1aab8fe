# SPDX-License-Identifier: MIT
# Runs a program and compares its whole standard output, byte for byte, with
# a file; the exit code must be 0.
# Variables: COMMAND (a list: the program and its arguments; with the
# emulator first where there is one), EXPECTED (the file), WORK (a folder).
cmake_minimum_required(VERSION 3.25)
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND ${COMMAND} OUTPUT_FILE "${WORK}/actual" RESULT_VARIABLE exit_code
                TIMEOUT 60)
if(NOT exit_code STREQUAL "0")
  message(FATAL_ERROR "exit code ${exit_code}, expected 0")
endif()
file(READ "${EXPECTED}" expected HEX)
file(READ "${WORK}/actual" actual HEX)
if(NOT expected STREQUAL actual)
  message(FATAL_ERROR "standard output differs from ${EXPECTED} (actual: ${WORK}/actual)")
endif()
