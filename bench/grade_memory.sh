#!/bin/sh
# SPDX-License-Identifier: MIT
# Measures the peak memory of digitgen grade over very large collections and
# prints markdown rows for docs/performance.md:
#   bench/grade_memory.sh [LINES]   (default 10000000)
# grade reads and prints as it goes, so its peak resident set must stay the
# same, well under 50 MB, whatever the number of puzzles. Three shapes of
# input, each of LINES lines: one-line puzzles in a file, the same on
# standard input, and the games' own nine-line files one after another
# (a blank line between them) in a file. Easy puzzles, which grade quickly
# (a medium one takes milliseconds), so that the run takes minutes. GNU
# time gives the peak.
set -eu
cd "$(dirname "$0")/.."
lines=${1:-10000000}
work=build/grade-memory
command -v /usr/bin/time >/dev/null || scripts/install-deps.sh time

cmake --preset dev >/dev/null
cmake --build --preset dev --target digitgen >/dev/null
digitgen=$PWD/build/dev/digitgen/digitgen
mkdir -p "$work"

# LINES lines made of copies of the block: awk repeats it, cut short at LINES.
repeat() {
    awk -v lines="$lines" -v block="$1" 'BEGIN {
        n = split(block, part, "\n")
        for (k = 0; k < lines; k++) print part[k % n + 1]
    }' >"$2"
}
one_line=$("$digitgen" convert --to-line puzzles/easy-01.txt puzzles/easy-02.txt)
nine_lines=$(tr -d "\r" <puzzles/easy-01.txt; echo)
repeat "$one_line" "$work/one-line.txt"
repeat "$nine_lines" "$work/nine-line.txt"

peak() { # the peak resident set in MB and the seconds of "$@"
    /usr/bin/time -f '%M %e' -o "$work/time" "$@" >/dev/null 2>&1 || true
    # GNU time puts "Command exited with non-zero status N" first when it
    # does: grade fails a file of one-line puzzles, which the games cannot load.
    tail -n 1 "$work/time" | awk '{ printf "%.1f MB | %.0f s", $1 / 1024, $2 }'
}

echo "| grade over $lines lines | Peak resident set | Time |"
echo "|---|---|---|"
echo "| one-line puzzles, a file | $(peak "$digitgen" grade "$work/one-line.txt") |"
echo "| one-line puzzles, standard input | $(peak sh -c "exec '$digitgen' grade - <'$work/one-line.txt'") |"
echo "| nine-line puzzle files, one file | $(peak "$digitgen" grade "$work/nine-line.txt") |"
