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
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
