# SPDX-License-Identifier: MIT
# The icon and the version information of a Windows program:
#   digit_add_program_resources(<target> "<file description>")
# compiles cmake/program_resources.rc.in, filled in for <target>, into it.
# The version is the project's; the publisher and the copyright are the
# licence's. Does nothing on other platforms.

if(WIN32)
  enable_language(RC)
endif()
set(DIGIT_PUBLISHER "The digit team")
file(STRINGS "${PROJECT_SOURCE_DIR}/LICENSE" DIGIT_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
set(DIGIT_ICON_FILE "${PROJECT_SOURCE_DIR}/packaging/digitwin.ico")

function(digit_add_program_resources target description)
  if(NOT WIN32)
    return()
  endif()
  set(DIGIT_PROGRAM_NAME "${target}")
  set(DIGIT_PROGRAM_DESCRIPTION "${description}")
  set(resources "${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.rc")
  configure_file("${PROJECT_SOURCE_DIR}/cmake/program_resources.rc.in" "${resources}" @ONLY)
  set_source_files_properties("${resources}" PROPERTIES OBJECT_DEPENDS "${DIGIT_ICON_FILE}")
  target_sources(${target} PRIVATE "${resources}")
  # For the check that reads the resources back (packaging/CMakeLists.txt).
  set_target_properties(${target} PROPERTIES DIGIT_PROGRAM_DESCRIPTION "${description}")
endfunction()
