# SPDX-License-Identifier: MIT
# Where the installed files go, and two helpers that every program of the
# project uses for its own files:
#   digit_install_game(<target>)       installs the program
#   digit_install_man_page(<page.in>)  fills in, compresses and installs a man page
#
# On Unix the layout is that of a Debian games package: the programs in
# games/, their data in share/digit/, the man pages gzip-compressed in
# share/man/man6. On Windows a plain folder, as unpacked from the ZIP: the
# programs at its top, the puzzles in puzzles/.
include(GNUInstallDirs)

if(WIN32)
  set(DIGIT_INSTALL_GAMESDIR "." CACHE STRING "Folder of the installed programs")
  set(DIGIT_INSTALL_PUZZLEDIR "puzzles" CACHE STRING "Folder of the bundled puzzles")
else()
  set(DIGIT_INSTALL_GAMESDIR "games" CACHE STRING "Folder of the installed programs")
  set(DIGIT_INSTALL_PUZZLEDIR "${CMAKE_INSTALL_DATADIR}/digit/puzzles"
      CACHE STRING "Folder of the bundled puzzles")
endif()
set(DIGIT_INSTALL_DOCDIR "${CMAKE_INSTALL_DATADIR}/doc/digit")

# Filled into the man pages.
set(DIGIT_PUZZLE_DIR "${CMAKE_INSTALL_PREFIX}/${DIGIT_INSTALL_PUZZLEDIR}")
include(${CMAKE_CURRENT_LIST_DIR}/DigitRelease.cmake)
set(DIGIT_MAN_DATE "${DIGIT_RELEASE_DATE}")

if(NOT WIN32)
  find_program(DIGIT_GZIP gzip REQUIRED)
endif()

# Installs the program of <target> with the other games. A stripped install
# (cmake --install --strip, or CPack with CPACK_STRIP_FILES) also drops the
# ELF .comment section, the compilers' version strings, which strip keeps.
function(digit_install_game target)
  install(TARGETS ${target} RUNTIME DESTINATION ${DIGIT_INSTALL_GAMESDIR})
  if(CMAKE_OBJCOPY AND NOT WIN32 AND NOT APPLE)
    install(CODE "
      if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${DIGIT_INSTALL_GAMESDIR}/$<TARGET_FILE_NAME:${target}>\"
          COMMAND_ERROR_IS_FATAL ANY)
      endif()")
  endif()
endfunction()

# gzip -n: no name or time stamp in the header, so that the same page always
# compresses to the same bytes. Gives <file>.gz beside <file>.
function(digit_gzip_at_build file)
  get_filename_component(name "${file}" NAME)
  add_custom_command(OUTPUT "${file}.gz"
    COMMAND "${DIGIT_GZIP}" -9nkf "${file}"
    DEPENDS "${file}"
    VERBATIM)
  add_custom_target(gzip_${name} ALL DEPENDS "${file}.gz")
endfunction()

# Fills @VARIABLES@ into the man page <source> (named <name>.<section>.in),
# compresses it and installs it in share/man/man<section>. With the tests on,
# groff checks the page: any warning fails the test packaging.man.<name>.<section>.
# Nothing is installed on Windows, which has no man.
function(digit_install_man_page source)
  get_filename_component(page_name "${source}" NAME)
  string(REGEX REPLACE "\\.in$" "" page_name "${page_name}")
  string(REGEX MATCH "[^.]+$" section "${page_name}")
  if(WIN32)
    return()
  endif()
  set(page "${PROJECT_BINARY_DIR}/man/${page_name}")
  configure_file("${source}" "${page}" @ONLY)
  digit_gzip_at_build("${page}")
  install(FILES "${page}.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})

  if(DIGIT_BUILD_TESTS)
    # Exit code 77 marks the test as skipped when groff is missing.
    add_test(NAME packaging.man.${page_name}
             COMMAND sh -c "command -v groff >/dev/null || { echo 'SKIPPED: groff not found (Debian package groff-base)'; exit 77; }; LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z \"$1\" 2>&1" sh "${page}")
    set_tests_properties(packaging.man.${page_name} PROPERTIES
                         SKIP_RETURN_CODE 77 FAIL_REGULAR_EXPRESSION "[^ \n]")
  endif()
endfunction()
