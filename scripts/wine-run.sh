#!/bin/sh
# Runs a program of the Windows cross build under Wine: the test emulator of
# the windows preset (CMAKE_CROSSCOMPILING_EMULATOR).
set -eu

# Wine turns Unix arguments and file names into UTF-16 by the locale's
# character set; only a UTF-8 one passes a non-ASCII path through unchanged.
export LC_ALL=C.UTF-8
# No Wine diagnostics on the program's standard streams, unless asked for.
export WINEDEBUG="${WINEDEBUG--all}"

# Debian's wine64 package keeps the loader out of PATH.
if command -v wine64 >/dev/null 2>&1; then
    wine=wine64
elif [ -x /usr/lib/wine/wine64 ]; then
    wine=/usr/lib/wine/wine64
else
    echo "wine-run.sh: wine64 not found; install Debian's wine64 package" >&2
    exit 127
fi
exec "$wine" "$@"
