#!/bin/sh
# SPDX-License-Identifier: MIT
# Reads the board as a screen reader does, over the AT-SPI bus: starts the
# window, finds the grid "Матрица игры" in the accessible tree of its
# application, and checks its 81 cells and a cell's name, and that it offers
# no table interface, over which Orca reads a whole row on a move up or down.
# Runs where with-accessibility-bus.sh has started the bus.
#   atspi_table_check.sh DIGITWIN
set -eu
program=$1
"$program" &
window=$!
trap 'kill "$window" 2>/dev/null || true' EXIT

fail() {
    echo "atspi_table_check: FAILED: $*" >&2
    exit 1
}

# The AT-SPI bus of the session, and the application on it once it has
# started and joined the bus: within 30 s, far beyond what that takes on a
# loaded machine of two cores.
address=""
app=""
tries=0
while [ -z "$app" ] && [ "$tries" -lt 300 ]; do
    tries=$((tries + 1))
    sleep 0.1
    address=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.a11y.Bus.GetAddress 2>/dev/null | sed "s/^('//; s/',)\$//") || continue
    app=$(gdbus call --address "$address" --dest org.a11y.atspi.Registry \
        --object-path /org/a11y/atspi/accessible/root \
        --method org.a11y.atspi.Accessible.GetChildren 2>/dev/null |
        grep -o "'[^']*', objectpath" | head -n 1 | sed "s/^'//; s/', objectpath\$//") || true
done
[ -n "$app" ] || fail "no application on the AT-SPI bus"

call() {  # PATH INTERFACE.METHOD [ARGUMENT...]
    path=$1
    method=$2
    shift 2
    gdbus call --address "$address" --dest "$app" --object-path "$path" --method "$method" "$@"
}
name_of() {  # PATH: the accessible name, without gdbus's quoting
    call "$1" org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible Name |
        sed "s/^(<'//; s/'>,)\$//"
}
paths_in() {  # the object paths of a reply read from standard input
    grep -o "'/org/a11y/atspi/accessible/[^']*'" | tr -d "'"
}

# Breadth first from the application's root to the grid; the grid's own
# children are its cells, so the walk stops there.
queue=$(mktemp)
trap 'kill "$window" 2>/dev/null || true; rm -f "$queue"' EXIT
echo /org/a11y/atspi/accessible/root >"$queue"
grid=""
while [ -z "$grid" ] && [ -s "$queue" ]; do
    path=$(head -n 1 "$queue")
    sed -i 1d "$queue"
    # Its label has the same name: the grid is the one with the table's role.
    if [ "$(name_of "$path")" = "Матрица игры" ] &&
        [ "$(call "$path" org.a11y.atspi.Accessible.GetRoleName)" = "('table',)" ]; then
        grid=$path
        break
    fi
    call "$path" org.a11y.atspi.Accessible.GetChildren | paths_in >>"$queue"
done
[ -n "$grid" ] || fail "no grid named Матрица игры"

expect() {  # WHAT ACTUAL EXPECTED
    [ "$2" = "$3" ] || fail "$1: \"$2\", not \"$3\""
    echo "ok $1: $2"
}
children=$(call "$grid" org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible ChildCount)
expect "cells" "$children" "(<81>,)"
cell=$(call "$grid" org.a11y.atspi.Accessible.GetChildAtIndex 38 | paths_in)
expect "the cell at row 5, column 3" "$(name_of "$cell")" "строка 5, столбец 3, пусто"
if call "$grid" org.freedesktop.DBus.Properties.Get org.a11y.atspi.Table NRows >/dev/null 2>&1; then
    fail "the grid offers a table interface"
fi
echo "ok no table interface"
