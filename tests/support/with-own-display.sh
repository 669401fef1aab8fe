#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a test program on a virtual X server of its own. The server picks a
# free display itself (-displayfd) and says its number once it accepts
# clients, so that two test runs at once, of two checkouts say, never take
# the same display, nor one whose server is still going away.
#   with-own-display.sh PROGRAM [ARGUMENT...]
set -eu
scratch=$(mktemp -d "${TMPDIR:-/tmp}/digit-display-XXXXXX")
server=
cleanup() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" \
    >"$scratch/xvfb.log" 2>&1 &
server=$!
tries=0
until grep -q . "$scratch/display"; do
    if ! kill -0 "$server" 2>/dev/null || [ "$tries" -ge 300 ]; then
        echo "with-own-display.sh: the virtual X server did not start:" >&2
        cat "$scratch/xvfb.log" >&2
        exit 1
    fi
    tries=$((tries + 1))
    sleep 0.1
done
DISPLAY=:$(cat "$scratch/display")
export DISPLAY
status=0
"$@" || status=$?
exit "$status"
