# SPDX-License-Identifier: MIT
# Cross build for 64-bit Windows with Debian's mingw-w64 compiler, the
# variant on POSIX threads (g++-mingw-w64-x86-64-posix): GoogleTest needs
# std::thread and std::mutex, which the win32-threads variant lacks.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(DIGIT_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${DIGIT_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${DIGIT_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${DIGIT_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${DIGIT_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every program links the C and C++ runtimes and winpthreads statically, so
# that each .exe runs on its own, with no DLL of the compiler beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
