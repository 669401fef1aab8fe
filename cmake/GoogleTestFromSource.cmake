# SPDX-License-Identifier: MIT
# GoogleTest built from source inside this build, for a cross build: Debian
# ships GoogleTest's sources (package googletest) but no library built for
# another target. GoogleTest's own build names its targets GTest::gtest and
# GTest::gtest_main, as find_package(GTest) would.
set(DIGIT_GOOGLETEST_SOURCE /usr/src/googletest/googletest
  CACHE PATH "GoogleTest's sources (the googletest folder of the source package)")
if(NOT EXISTS ${DIGIT_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "GoogleTest's sources are not in ${DIGIT_GOOGLETEST_SOURCE}: "
    "install Debian's googletest package or set DIGIT_GOOGLETEST_SOURCE")
endif()

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
# SYSTEM: its headers are not held to this project's warnings.
add_subdirectory(${DIGIT_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
