#!/bin/sh
# SPDX-License-Identifier: MIT
# Continuous integration of the Windows build: cross-builds the core, digitcon,
# digitgen (without its worksheet, which needs Qt) and the tests with
# mingw-w64 (the windows preset), runs the core's and digitgen's tests and
# digitcon's end-to-end cases under Wine, in a Wine prefix of the build's own,
# then packs the download, digit-<version>-win64.zip, and plays bundled
# puzzles with the digitcon.exe unpacked from it, whose output must match the
# Linux digitcon's byte for byte. Installs the cross compiler and Wine from
# Debian when missing.
set -eu
cd "$(dirname "$0")/.."
repo=$(pwd)

scripts/install-deps.sh cmake ninja-build g++ googletest g++-mingw-w64-x86-64-posix wine64 util-linux

fail() {
    echo "ci-windows.sh: FAILED: $*" >&2
    exit 1
}

cmake --preset windows
cmake --build --preset windows

# The prefix and the settings of scripts/wine-run.sh, which runs every
# program of this script and of the tests under Wine.
WINEPREFIX="$(pwd)/build/windows/wine-prefix"
export WINEPREFIX
wineserver=/usr/lib/wine/wineserver
command -v wineserver >/dev/null 2>&1 && wineserver=$(command -v wineserver)

# One wineserver for the whole run, ended with it: one that a test starts
# would outlive it and keep each later test waiting for it to go. Exit code
# 2: one runs already (from scripts/wine-run.sh by hand); it is ended too.
mkdir -p "$WINEPREFIX"  # the wineserver works in it, also before it is made
"$wineserver" -p || [ $? -eq 2 ]
trap '"$wineserver" -k 2>/dev/null || true' EXIT
trap 'exit 130' INT TERM
# Makes or updates the prefix and starts its services before any test runs.
scripts/wine-run.sh --prepare

# Now and then a program started under Wine, among many at once, ends at
# once with nothing written; the windows test preset runs a failed test up
# to three times, so only a test that fails every time fails the run.
ctest --preset windows -j "$(nproc 2>/dev/null || echo 2)"

# ---- The download ----
rm -f build/windows/digit-*-win64.zip
cpack --preset windows >build/windows/cpack.log 2>&1 || { cat build/windows/cpack.log >&2; fail "cpack"; }
set -- build/windows/digit-*-win64.zip
[ $# -eq 1 ] && [ -f "$1" ] || fail "expected one digit-*-win64.zip in build/windows"
zip=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
echo "Checking $(basename "$zip")"
unpacked=build/windows/zip-check
rm -rf "$unpacked" && mkdir -p "$unpacked"
(cd "$unpacked" && cmake -E tar xf "$zip")
folder="$unpacked/$(basename "$zip" .zip)"

# Exactly the three programs, the two texts and every bundled puzzle.
window_exe=$(find build/windows/window -name digitwin.exe 2>/dev/null | head -n 1)
expected=$(
    printf '%s\n' digitcon.exe digitgen.exe README.txt LICENSE.txt
    [ -z "$window_exe" ] || echo digitwin.exe
    for puzzle in puzzles/*.txt; do echo "$puzzle"; done
)
actual=$(cd "$folder" && find . -type f | sed 's|^\./||')
if [ "$(echo "$expected" | sort)" != "$(echo "$actual" | sort)" ]; then
    echo "$expected" | sort >build/windows/zip-expected
    echo "$actual" | sort | diff build/windows/zip-expected - >&2 || true
    fail "the ZIP holds other files than expected (< missing, > extra)"
fi
# Notepad and the console want CR LF: no line of the texts may end in LF alone.
for text in README.txt LICENSE.txt; do
    [ -z "$(awk '!/\r$/ { print FNR; exit }' "$folder/$text")" ] ||
        fail "$text has a line that does not end in CR LF"
done

# The packed game plays as the Linux game does: started in its folder, as
# from a command prompt there, with the puzzle's Windows path.
[ -x build/dev/console/digitcon ] || {
    cmake --preset dev >/dev/null && cmake --build --preset dev --target digitcon >/dev/null
}
play_both() { # puzzle, answers typed
    printf "$2" | build/dev/console/digitcon "puzzles/$1" >build/windows/zip-linux.out
    printf "$2" | (cd "$folder" && "$repo/scripts/wine-run.sh" digitcon.exe "puzzles\\$1") \
        >build/windows/zip-windows.out
    cmp build/windows/zip-linux.out build/windows/zip-windows.out ||
        fail "the packed digitcon.exe on $1 writes other output than digitcon on Linux"
}
play_both easy-01.txt '\r\n'                # the auto-fill wins alone
play_both cydokyp1.txt '5\r\n8\r\n2\r\n1\r\n1\r\n0\r\n\r\n'   # a move, then leave
echo "ci-windows.sh: the ZIP's digitcon.exe plays as digitcon on Linux"
