#!/bin/sh
# SPDX-License-Identifier: MIT
# Times digitwin.exe under Wine from its exec to the first drawing into its
# window, against a bare Win32 window of the same size with one label
# (bench/bare_window_win32.c), both under the same Wine, in a prefix of
# their own, on a private Xvfb: bench/first_drawing.c starts each program
# and waits for the X server's DAMAGE extension to report the first drawing,
# as bench/window_start.sh does for the Linux window. Then it takes each
# program's peak resident set, VmHWM in /proc of the Wine process that runs
# it, 2 s after its start (its window drawn and a timer tick past).
#
#   bench/window_start_wine.sh [RUNS]
#   DIGITWIN_EXE=build/win-release/window/digitwin.exe bench/window_start_wine.sh
#
# Then the same against a twin of its window without digitwin in it
# (bench/bare_window_win32_controls.c: the same manifest, menu bar and 16
# controls), which shows what of the difference the system costs for such a
# window: common controls 6 and the controls themselves.
#
# Standard output, three markdown table rows: the median of the ratios of
# RUNS runs (default 100) of the three programs in turn, in 5 rounds, with
# the medians of their times, the ratio of each round and the worst of
# those, the goal and whether it is met, against the bare window and then
# against the twin; then the peak resident sets (median of 5):
#
#   | digitwin.exe under Wine, exec to the first drawing into its window | 125.20 ms | bare Win32 window: 102.10 ms; rounds 1.22, 1.23, 1.21, 1.24, 1.22 (worst 1.24) | 1.22 | ≤ 1.25 | met |
#   | digitwin.exe under Wine, ... vs a window of the same 16 controls | 125.20 ms | the 16 controls alone: 123.00 ms; rounds ... | 1.02 | ≤ 1.05 | met |
#   | digitwin.exe under Wine, peak resident set of its Wine process | 30.1 MiB | bare Win32 window: 28.9 MiB | 1.04 | | |
#
# Each run's first drawing is the same event for all three programs: Wine
# maps the window with its frame, menu bar (where it has one) and
# background drawn, and DAMAGE reports the whole window at once.
#
# Why so many runs, in rounds: other work on the machine moves each start
# by some 10 % from run to run and drifts over seconds, and a session of
# one X server and wineserver moves the ratio by some 3 % against the
# next. 21 runs of each program in one session, judged by the medians of
# the two columns, moved a ratio by ±5 % from one run of the benchmark to
# the next. Run it on cores of its own (taskset -c 2-5
# bench/window_start_wine.sh): Xvfb, the wineserver and the programs all
# inherit them.
#
# Both programs are timed stripped, as the download ships digitwin.exe
# (CPack strips every program): the windows preset's build keeps its debug
# information, some 4 MB that Wine's loader would read at each start.
#
# Progress and errors go to standard error. Builds digitwin.exe with the
# windows preset, the bare window with mingw-w64, and installs Xvfb, Wine
# and the X client headers when they are missing.
set -eu
self=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
cd "$(dirname "$0")/.."

goal=1.25
rounds=5
work=build/bench-work
probe=$work/first_drawing
# Another build of digitwin.exe (a release configuration, or the one before a
# change) when DIGITWIN_EXE names it; the windows preset's otherwise.
built=${DIGITWIN_EXE:-build/windows/window/digitwin.exe}
digitwin=$work/digitwin.exe
bare=$work/bare_window_win32.exe
twin=$work/bare_window_win32_controls.exe
wine=/usr/lib/wine/wine64
command -v wine64 >/dev/null 2>&1 && wine=$(command -v wine64)
wineserver=/usr/lib/wine/wineserver
command -v wineserver >/dev/null 2>&1 && wineserver=$(command -v wineserver)
WINEPREFIX="$(pwd)/$work/wine-prefix"
export WINEPREFIX WINEDEBUG=-all LC_ALL=C.UTF-8

# shellcheck source=bench/start_rounds.sh
. bench/start_rounds.sh

# Inside the private X server (see the end of the script).
if [ "${1:-}" = --on-display ]; then
    runs=$2
    round=$3
    # The milliseconds of one run; a run that draws nothing ends the script.
    # Each starts 0.2 s after the last one ended: the wineserver, the
    # desktop and the X server are still clearing up the program just ended
    # (made to end at its first drawing) for some time after its process is
    # gone, and a start in that time is slowed by what came before it. That
    # weighed on digitwin.exe's ratios by 1 to 1.5 %.
    ms_of() {
        sleep 0.2
        out=$("$probe" "$wine" "$@") || exit 1
        echo "${out%% *}"
    }
    # VmHWM in KiB of the Wine process of one program, 2 s after its start;
    # `wine64 program.exe` runs the program in its own process (the
    # preloader it starts execs in place), so that process is the one.
    peak_of() {
        "$wine" "$@" >/dev/null 2>&1 &
        pid=$!
        sleep 2
        kib=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
        kill "$pid"
        wait "$pid" 2>/dev/null || true
        echo "$kib"
    }

    # The bare window takes digitwin.exe's size as its X window has it, the
    # menu bar included.
    out=$("$probe" "$wine" "$digitwin") || exit 1
    size=${out#* }
    case $size in
        *[1-9]*x*[1-9]*) ;;
        *) echo "window_start_wine.sh: digitwin.exe mapped no window" >&2; exit 1 ;;
    esac
    echo "window_start_wine.sh: round $round, the windows $size, $runs runs of each program" >&2

    # The three programs in turn, in each run in another order (digitwin,
    # bare, twin; bare, twin, digitwin; twin, digitwin, bare), so that none
    # always follows the same one, after five warm-up runs of each, which
    # bring the prefix, its wineserver and desktop, the page cache and the
    # X server to the same state for all three. One line a run added to
    # $work/wine-runs.ms: the round, digitwin's, the bare window's and the
    # twin's milliseconds.
    for _ in 1 2 3 4 5; do
        ms_of "$digitwin" >/dev/null
        ms_of "$bare" "$size" >/dev/null
        ms_of "$twin" >/dev/null
    done
    run=0
    while [ "$run" -lt "$runs" ]; do
        case $((run % 3)) in
            0)
                d=$(ms_of "$digitwin") && b=$(ms_of "$bare" "$size") && t=$(ms_of "$twin") || exit 1
                ;;
            1)
                b=$(ms_of "$bare" "$size") && t=$(ms_of "$twin") && d=$(ms_of "$digitwin") || exit 1
                ;;
            *)
                t=$(ms_of "$twin") && d=$(ms_of "$digitwin") && b=$(ms_of "$bare" "$size") || exit 1
                ;;
        esac
        echo "$round $d $b $t" >>"$work/wine-runs.ms"
        run=$((run + 1))
    done
    # The peak resident sets in the last round, into $work/wine-memory.row.
    [ "$round" -eq "$rounds" ] || exit 0
    : >"$work/wine-digitwin.kib"
    : >"$work/wine-bare.kib"
    for _ in 1 2 3 4 5; do
        peak_of "$digitwin" >>"$work/wine-digitwin.kib"
        peak_of "$bare" "$size" >>"$work/wine-bare.kib"
    done
    a=$(median <"$work/wine-digitwin.kib")
    b=$(median <"$work/wine-bare.kib")
    awk -v a="$a" -v b="$b" 'BEGIN {
        printf "| digitwin.exe under Wine, peak resident set of its Wine process | %.1f MiB | bare Win32 window: %.1f MiB | %.2f | | |\n",
            a / 1024, b / 1024, a / b
    }' >"$work/wine-memory.row"
    exit 0
fi

runs=${1:-100}
case $runs in
    '' | *[!0-9]* | [0-4])
        echo "usage: bench/window_start_wine.sh [RUNS]" >&2
        exit 2
        ;;
esac

# shellcheck disable=SC2086 # one word a package
scripts/install-deps.sh cmake ninja-build g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix \
    wine64 xvfb gcc libx11-dev libxdamage-dev >&2

if [ -z "${DIGITWIN_EXE:-}" ]; then
    cmake --preset windows >/dev/null
    cmake --build --preset windows --target digitwin >&2
fi
mkdir -p "$work" "$WINEPREFIX"
cc -std=c11 -O2 -Wall -Wextra -Wpedantic -o "$probe" bench/first_drawing.c -lXdamage -lX11
x86_64-w64-mingw32-strip -o "$digitwin" "$built"
x86_64-w64-mingw32-gcc-posix -std=c11 -O2 -Wall -Wextra -Wpedantic -municode -mwindows -static -s \
    -o "$bare" bench/bare_window_win32.c
x86_64-w64-mingw32-windres bench/bare_window_win32_controls.rc -O coff -o "$work/controls_manifest.o"
x86_64-w64-mingw32-gcc-posix -std=c11 -O2 -Wall -Wextra -Wpedantic -municode -mwindows -static -s \
    -o "$twin" bench/bare_window_win32_controls.c "$work/controls_manifest.o" -lcomctl32

# Each round in a private X server (-displayfd takes the first free display
# number) with a wineserver of its own, which makes or updates the prefix
# with the display at hand before anything is timed, and ends with the
# round: a start's time depends on the state of the server and the
# desktop that one session has, by some 3 % of the ratio from one session
# to the next, which more runs in the same session cannot take away.
xvfb=""
trap '"$wineserver" -k 2>/dev/null || true; [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true' EXIT
: >"$work/wine-runs.ms"
round=1
while [ "$round" -le "$rounds" ]; do
    rm -f "$work/wine-display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
        3>"$work/wine-display" >"$work/wine-xvfb.log" 2>&1 &
    xvfb=$!
    i=0
    while [ ! -s "$work/wine-display" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
    [ -s "$work/wine-display" ] || { cat "$work/wine-xvfb.log" >&2; exit 1; }
    DISPLAY=":$(cat "$work/wine-display")"
    export DISPLAY
    "$wineserver" -p || [ $? -eq 2 ]
    scripts/wine-run.sh --prepare >&2
    "$self" --on-display $(((round * runs) / rounds - ((round - 1) * runs) / rounds)) "$round"
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w 2>/dev/null || true
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null || true
    xvfb=""
    round=$((round + 1))
done

# paired_row COLUMN WHAT REFERENCE GOAL: one markdown row of digitwin
# against the program of COLUMN of $work/wine-runs.ms. The ratio is the
# median of the runs' own ratios, each digitwin's time over the
# reference's next to it: the machine's speed drifts by some 10 % over
# seconds when other work runs beside the benchmark, which moves both
# programs of a run alike and the medians of the two columns apart.
# Then the medians of the two columns, and the ratio of each round, the
# worst last, for how far it moves.
paired_row() {
    awk -v c="$1" '{ print $1, $2 / $c }' "$work/wine-runs.ms" >"$work/wine-ratios"
    each=""
    worst=0
    r=1
    while [ "$r" -le "$rounds" ]; do
        ratio=$(awk -v r="$r" '$1 == r { print $2 }' "$work/wine-ratios" | median)
        each="${each:+$each, }$(printf '%.2f' "$ratio")"
        worst=$(awk -v a="$ratio" -v b="$worst" 'BEGIN { print (a > b) ? a : b }')
        r=$((r + 1))
    done
    awk -v r="$(awk '{ print $2 }' "$work/wine-ratios" | median)" \
        -v a="$(awk '{ print $2 }' "$work/wine-runs.ms" | median)" \
        -v b="$(awk -v c="$1" '{ print $c }' "$work/wine-runs.ms" | median)" \
        -v what="$2" -v bare_what="$3" -v g="$4" -v each="$each" -v worst="$worst" 'BEGIN {
        printf "| %s | %.2f ms | %s: %.2f ms; rounds %s (worst %.2f) | %.2f | ≤ %s | %s |\n",
            what, a, bare_what, b, each, worst, r, g, (sprintf("%.2f", r) + 0 <= g + 0) ? "met" : "not met"
    }'
}
paired_row 3 "digitwin.exe under Wine, exec to the first drawing into its window" \
    "bare Win32 window" "$goal"
paired_row 4 "digitwin.exe under Wine, exec to the first drawing, vs a window of the same 16 controls" \
    "the 16 controls alone" 1.05
cat "$work/wine-memory.row"
