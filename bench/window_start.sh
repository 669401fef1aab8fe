#!/bin/sh
# SPDX-License-Identifier: MIT
# Times digitwin from its exec to the first drawing into its window, against
# a bare Qt Widgets window of the same size with one label of text
# (bench/bare_window.cpp), on a private Xvfb and as seen from outside: the
# small X client bench/first_drawing.c starts each program and waits for the
# X server's DAMAGE extension to report the first drawing. Both run on Qt's
# xcb platform; neither program is changed or told that it is measured.
#
#   bench/window_start.sh [--instructions] [RUNS]
#
# Standard output, one markdown table row: the medians of RUNS runs of each
# program (default 31), taken in turn after a few warm-up runs, their ratio,
# the goal and whether it is met:
#
#   | digitwin, exec to the first drawing into its window | 50.96 ms | bare window: 44.33 ms | 1.15 | ≤ 1.25 | met |
#
# With --instructions, a second row follows: the instructions each program
# executes up to its first drawing, counted by callgrind in one run each (the
# program is ended with SIGTERM once it has drawn, so the count stops there);
# the callgrind files stay in build/bench-work/ for callgrind_annotate:
#
#   | digitwin, instructions to the first drawing | 69.5 M | bare window: 58.2 M | 1.19 | | |
#
# Progress and errors go to standard error. Builds digitwin and bare_window
# with the dev preset and installs Xvfb, the X client headers and, with
# --instructions, valgrind when they are missing.
set -eu
self=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
cd "$(dirname "$0")/.."
# shellcheck source=bench/start_rounds.sh
. bench/start_rounds.sh

goal=1.25
build=build/dev
work=build/bench-work
probe=$build/bench/first_drawing
digitwin=$build/window/digitwin
bare=$build/bench/bare_window

instructions=no
if [ "${1:-}" = --instructions ]; then
    instructions=yes
    shift
fi

# Inside the private X server (see the end of the script).
if [ "${1:-}" = --on-display ]; then
    runs=$2
    instructions=$3
    export QT_QPA_PLATFORM=xcb
    runtime=$(mktemp -d)
    trap 'rm -rf "$runtime"' EXIT
    export XDG_RUNTIME_DIR="$runtime"

    # The milliseconds of one run; a run that draws nothing ends the script.
    ms_of() {
        out=$("$probe" "$@") || exit 1
        echo "${out%% *}"
    }
    # The bare window takes digitwin's outer size, menu bar included.
    out=$("$probe" "$digitwin") || exit 1
    size=${out#* }
    case $size in
        *[1-9]*x*[1-9]*) ;;
        *) echo "window_start.sh: digitwin mapped no window" >&2; exit 1 ;;
    esac
    echo "window_start.sh: both windows $size, $runs runs each" >&2
    start_rounds "$digitwin" "$bare" "$size" "$runs" "" \
        "digitwin, exec to the first drawing into its window" "bare window" "$goal"

    if [ "$instructions" = yes ]; then
        # Qt forks a helper in a thread (a session bus launcher), which
        # callgrind follows into a file of its own; the program's own file
        # is the one with the largest total.
        total() {
            for file in "$work"/callgrind."$1".*.out; do
                awk '/^(summary|totals):/ { print $2; exit }' "$file"
            done | sort -n | tail -n 1
        }
        rm -f "$work"/callgrind.*.out "$work"/callgrind.*.log
        "$probe" valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.digitwin.%p.out" \
            "$digitwin" >/dev/null 2>"$work/callgrind.digitwin.log"
        "$probe" valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.bare.%p.out" \
            "$bare" "$size" >/dev/null 2>"$work/callgrind.bare.log"
        a=$(total digitwin)
        b=$(total bare)
        if [ -z "$a" ] || [ -z "$b" ]; then
            echo "window_start.sh: callgrind counted nothing; see $work/callgrind.*.log" >&2
            exit 1
        fi
        awk -v a="$a" -v b="$b" 'BEGIN {
            printf "| digitwin, instructions to the first drawing | %.1f M | bare window: %.1f M | %.2f | | |\n",
                a / 1e6, b / 1e6, a / b
        }'
    fi
    exit 0
fi

runs=${1:-31}
case $runs in
    '' | *[!0-9]* | 0)
        echo "usage: bench/window_start.sh [--instructions] [RUNS]" >&2
        exit 2
        ;;
esac

needs="xvfb xauth gcc libx11-dev libxdamage-dev"
[ "$instructions" = no ] || needs="$needs valgrind"
# shellcheck disable=SC2086 # one word a package
scripts/install-deps.sh $needs >&2

cmake --preset dev >/dev/null
cmake --build --preset dev --target digitwin bare_window >&2
mkdir -p "$work"
cc -std=c11 -O2 -Wall -Wextra -Wpedantic -o "$probe" bench/first_drawing.c -lXdamage -lX11

exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" \
    "$self" --on-display "$runs" "$instructions"
