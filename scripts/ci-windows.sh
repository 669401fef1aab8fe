#!/bin/sh
# Continuous integration of the Windows build: cross-builds the core, digitcon
# and the tests with mingw-w64 (the windows preset), then runs the core's
# tests and digitcon's end-to-end cases under Wine, in a Wine prefix of the
# build's own. Installs the cross compiler and Wine from Debian when missing.
set -eu
cd "$(dirname "$0")/.."

scripts/install-deps.sh cmake ninja-build googletest g++-mingw-w64-x86-64-posix wine64

# Debian's wine64 package keeps its programs out of PATH.
find_wine_program() {
    if command -v "$1" >/dev/null 2>&1; then
        command -v "$1"
    elif [ -x "/usr/lib/wine/$1" ]; then
        echo "/usr/lib/wine/$1"
    else
        echo "ci-windows.sh: $1 not found" >&2
        exit 1
    fi
}
wine=$(find_wine_program wine64)
wineserver=$(find_wine_program wineserver)

cmake --preset windows
cmake --build --preset windows

# A prefix of this build's own; no Wine diagnostics on the programs' streams;
# no offer to install Mono or Gecko while the prefix is made; a UTF-8 locale,
# so that Wine passes non-ASCII paths through unchanged.
WINEPREFIX="$(pwd)/build/windows/wine-prefix"
WINEDEBUG=-all
WINEDLLOVERRIDES="mscoree,mshtml="
LC_ALL=C.UTF-8
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES LC_ALL
mkdir -p "$WINEPREFIX"

# One wineserver for the whole run: one that a test starts would outlive it
# and keep each later test waiting for it to go.
"$wineserver" -p
trap '"$wineserver" -k 2>/dev/null || true' EXIT
trap 'exit 130' INT TERM

# Makes or updates the prefix and starts its services before any test runs:
# programs that start them side by side can hang.
"$wine" wineboot -i

# A crash ends the program with a failure instead of running the debugger,
# whose report would land in the standard output under test.
aedebug='HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug'
"$wine" reg add "$aedebug" /v Debugger /t REG_SZ /d "" /f >/dev/null
"$wine" reg add "$aedebug" /v Auto /t REG_SZ /d 1 /f >/dev/null

ctest --preset windows -j "$(nproc 2>/dev/null || echo 2)"
