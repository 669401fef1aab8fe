# SPDX-License-Identifier: MIT
# Runs digitcon on one end-to-end case and compares its whole standard output
# byte for byte with the case's expected output.
#
# A case is a folder holding:
#   args      the command-line arguments, one per line (no file: no argument);
#             @FIXTURES@ and @WORK@ stand for the fixtures and a scratch folder
#   input     standard input (no file: empty input)
#   expected  the exact expected standard output
#   wrapper   optional: a command, one word per line, that runs the program
#             (a file it locks must be its own, under @WORK@: cases run in parallel)
#   windows-wrapper  optional: the same for a Windows program, itself a Windows
#             program that the emulator runs; @HOLD_OPEN@ stands for the helper
#             that holds a file open without sharing. A case with a wrapper
#             and none for Windows is skipped there.
#   exit-code optional: the exit status expected instead of 0
#   unreadable  optional marker: @WORK@/unreadable.txt is made without read
#             permission; as root the program is run as an unprivileged user
#
# Variables: PROGRAM, CASE, FIXTURES, WORK; EMULATOR optionally runs PROGRAM;
# WINDOWS when PROGRAM is a Windows program, with HOLD_OPEN the helper's path.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(read_lines path out)
  set(lines "")
  if(EXISTS "${path}")
    file(STRINGS "${path}" raw ENCODING UTF-8)
    foreach(line IN LISTS raw)
      string(REPLACE "@FIXTURES@" "${FIXTURES}" line "${line}")
      string(REPLACE "@WORK@" "${WORK}" line "${line}")
      string(REPLACE "@HOLD_OPEN@" "${HOLD_OPEN}" line "${line}")
      list(APPEND lines "${line}")
    endforeach()
  endif()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

read_lines("${CASE}/args" arguments)
read_lines("${CASE}/wrapper" wrapper)
if(WINDOWS AND EXISTS "${CASE}/wrapper")
  if(NOT EXISTS "${CASE}/windows-wrapper")
    message("SKIPPED: the case's wrapper is a POSIX command and it has none for Windows")
    return()
  endif()
  read_lines("${CASE}/windows-wrapper" wrapper)
endif()

if(EXISTS "${CASE}/unreadable")
  file(WRITE "${WORK}/unreadable.txt" "1 2 3\n")
  file(CHMOD "${WORK}/unreadable.txt" PERMISSIONS OWNER_WRITE)
  execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(uid STREQUAL "0" AND WINDOWS)
    # Root reads every file, and Wine runs a program only as its prefix's owner.
    message("SKIPPED: running as root, and Wine cannot run the program as another user")
    return()
  elseif(uid STREQUAL "0")
    # Root reads every file: run as nobody, who must reach the program.
    find_program(SETPRIV setpriv)
    if(NOT SETPRIV)
      message("SKIPPED: running as root and setpriv is missing, so an unreadable file cannot be tested")
      return()
    endif()
    set(wrapper "${SETPRIV}" --reuid=65534 --regid=65534 --clear-groups)
    execute_process(COMMAND ${wrapper} test -x "${PROGRAM}" RESULT_VARIABLE reachable)
    if(NOT reachable EQUAL 0)
      message("SKIPPED: the unprivileged user cannot reach ${PROGRAM}")
      return()
    endif()
  endif()
endif()

set(input_file "${CASE}/input")
if(NOT EXISTS "${input_file}")
  set(input_file "${WORK}/empty-input")
  file(WRITE "${input_file}" "")
endif()

if(WINDOWS)
  # A Windows wrapper is a Windows program: the emulator runs it, it runs PROGRAM.
  set(command ${EMULATOR} ${wrapper} "${PROGRAM}" ${arguments})
else()
  set(command ${wrapper} ${EMULATOR} "${PROGRAM}" ${arguments})
endif()
execute_process(
  COMMAND ${command}
  INPUT_FILE "${input_file}"
  OUTPUT_FILE "${WORK}/actual"
  RESULT_VARIABLE exit_code
  TIMEOUT 60)

set(expected_exit_code 0)
if(EXISTS "${CASE}/exit-code")
  file(STRINGS "${CASE}/exit-code" expected_exit_code LIMIT_COUNT 1)
endif()
if(NOT exit_code STREQUAL expected_exit_code)
  message(FATAL_ERROR "exit code ${exit_code}, expected ${expected_exit_code}")
endif()
file(READ "${CASE}/expected" expected HEX)
file(READ "${WORK}/actual" actual HEX)
if(NOT expected STREQUAL actual)
  execute_process(COMMAND diff -a "${CASE}/expected" "${WORK}/actual")
  message(FATAL_ERROR "standard output differs from ${CASE}/expected (actual: ${WORK}/actual)")
endif()
