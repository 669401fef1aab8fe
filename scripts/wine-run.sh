#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a program of the Windows cross build under Wine, by hand:
#   scripts/wine-run.sh build/windows/console/digitcon.exe puzzles/easy-01.txt
# and as the test emulator of the windows preset (CMAKE_CROSSCOMPILING_EMULATOR),
# so that `ctest --preset windows` goes through it too.
#   scripts/wine-run.sh --prepare   makes or updates the prefix, and ends
#
# Windows has Tahoma in its Fonts folder, where the window and digitgen.exe
# ask the system for it by name. This Wine does not put its own Tahoma
# there, so the prefix gets the Tahoma-metric files of Debian's fonts-wine
# (the ones the Linux window and digitgen use) when it is made or updated.
#
# The Wine prefix is build/windows/wine-prefix unless WINEPREFIX names another.
# The first run makes it (some seconds) and starts its services before any
# program runs, since programs that start them side by side can hang. Every
# run keeps one wineserver going for DIGIT_WINE_LINGER seconds (600 unless
# set) after the last program ends: each run then starts in a fraction of a
# second, where one that starts its own wineserver waits seconds for it.
# /usr/lib/wine/wineserver -k ends it sooner.
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)

# Wine turns Unix arguments and file names into UTF-16 by the locale's
# character set; only a UTF-8 one passes a non-ASCII path through unchanged.
export LC_ALL=C.UTF-8
# No Wine diagnostics on the program's standard streams, unless asked for;
# no offer to install Mono or Gecko while the prefix is made.
export WINEDEBUG="${WINEDEBUG--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES-mscoree,mshtml=}"
export WINEPREFIX="${WINEPREFIX:-$repo/build/windows/wine-prefix}"

# Debian's wine64 package keeps its programs out of PATH.
find_wine_program() {
    if command -v "$1" >/dev/null 2>&1; then
        command -v "$1"
    elif [ -x "/usr/lib/wine/$1" ]; then
        echo "/usr/lib/wine/$1"
    else
        echo "wine-run.sh: $1 not found; install Debian's wine64 package" >&2
        exit 127
    fi
}
wine=$(find_wine_program wine64)
wineserver=$(find_wine_program wineserver)

prepare=false
if [ "${1-}" = --prepare ]; then
    prepare=true
    shift
fi

mkdir -p "$WINEPREFIX"
ready="$WINEPREFIX/.digit-ready"
# The tests start many programs at once; one of them prepares the prefix
# while the others wait for it.
exec 9>"$WINEPREFIX/.digit-lock"
flock 9
# What starts here and outlives this run (the wineserver, the prefix's
# services) must hold neither the lock nor the caller's standard streams,
# or a pipe from this script would never close.
# Exit code 2: a wineserver of this prefix is running already. Any other
# failure is one of the moments when a lingering wineserver is ending just
# as this run asks for one (it holds the prefix's lock until it is gone):
# asked again, a new one starts. One that keeps failing is said, with what
# wineserver said, rather than ending the run with status 1 and no word.
log="$WINEPREFIX/.digit-prepare.log"
server_log="$WINEPREFIX/.digit-server.log"
started=false
tries=0
while :; do
    status=0
    "$wineserver" "-p${DIGIT_WINE_LINGER:-600}" </dev/null >"$server_log" 2>&1 9>&- || status=$?
    case $status in
        0) started=true; break ;;
        2) break ;;
    esac
    tries=$((tries + 1))
    if [ "$tries" -ge 50 ]; then
        cat "$server_log" >&2
        echo "wine-run.sh: wineserver -p failed with status $status $tries times" >&2
        exit 1
    fi
    sleep 0.1
done
if $prepare || [ ! -f "$ready" ]; then
    # A crash ends the program with a failure instead of running the
    # debugger, whose report would land in the standard output under test.
    aedebug='HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug'
    if ! { "$wine" wineboot -i &&
        "$wine" reg add "$aedebug" /v Debugger /t REG_SZ /d "" /f &&
        "$wine" reg add "$aedebug" /v Auto /t REG_SZ /d 1 /f; } </dev/null >"$log" 2>&1 9>&-; then
        cat "$log" >&2
        echo "wine-run.sh: could not prepare the Wine prefix $WINEPREFIX" >&2
        exit 1
    fi
    for font in tahoma.ttf tahomabd.ttf; do
        if [ -f "/usr/share/wine/fonts/$font" ]; then
            cp "/usr/share/wine/fonts/$font" "$WINEPREFIX/drive_c/windows/Fonts/$font"
        fi
    done
    touch "$ready"
elif $started; then
    # A new wineserver: the prefix's services start now, away from the
    # caller's standard streams, not inside the program below, whose output
    # pipe they would hold open for as long as they run.
    "$wine" wineboot </dev/null >"$log" 2>&1 9>&- || true
fi
exec 9>&-
$prepare && exit 0

exec "$wine" "$@"
