#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a test program as a screen reader's desktop would run it: inside a
# private session bus (the caller starts dbus-run-session), with the AT-SPI
# bus launched on it and Qt's bridge to that bus switched on although no
# screen reader runs, so the window sends its accessibility events.
#   with-accessibility-bus.sh AT-SPI-BUS-LAUNCHER PROGRAM [ARGUMENT...]
set -eu
launcher=$1
shift
"$launcher" --launch-immediately >/dev/null 2>&1 &
launched=$!
trap 'kill "$launched" 2>/dev/null || true' EXIT

# The program asks the session bus for the AT-SPI bus as it starts. Asked
# before the launcher holds its name, the session bus starts a second
# launcher for the ask, which races the first for the name, and on a busy
# machine the program's bridge may stay off. So the program starts once
# the launcher holds the name and tells the AT-SPI bus's address. The
# bound is far beyond what the launcher takes on a loaded machine of two
# cores; only a bus that never comes waits so long.
bound=60  # s
session_call() {  # DESTINATION PATH INTERFACE.METHOD [ARGUMENT...]
    destination=$1
    path=$2
    shift 2
    dbus-send --session --print-reply --reply-timeout=5000 --dest="$destination" "$path" "$@" \
        2>/dev/null
}
bus_ready() {
    # Asked by a name with no owner, the session bus would start a launcher.
    session_call org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true' &&
        session_call org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | grep -q 'string "..*"'
}
tries=0
until bus_ready; do
    if ! kill -0 "$launched" 2>/dev/null || [ "$tries" -ge $((bound * 10)) ]; then
        echo "with-accessibility-bus.sh: the AT-SPI bus did not start within $bound s" >&2
        exit 1
    fi
    tries=$((tries + 1))
    sleep 0.1
done
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
