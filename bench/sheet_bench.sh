#!/bin/sh
# SPDX-License-Identifier: MIT
# Measures digitgen's worksheet and prints markdown rows for
# docs/performance.md:
#   bench/sheet_bench.sh [RUNS]   (default 3: the median of that many runs)
# Each row is one whole run of digitgen by /usr/bin/time (wall clock and
# peak resident set), start-up included: digitgen's start (--help), a sheet
# of one puzzle, and sheets of 1,000 and 10,000 medium puzzles of one file
# with their answers, and of the 10,000 and of 300 hard ones with the
# steps beside the answers, every shape of key a teacher prints. The goal
# for 10,000 puzzles is 30 s and 200 MiB.
set -eu
cd "$(dirname "$0")/.."
runs=${1:-3}
work=build/sheet-bench
scripts/install-deps.sh time

cmake --preset dev >/dev/null
cmake --build --preset dev --target digitgen >/dev/null
digitgen=build/dev/digitgen/digitgen
mkdir -p "$work"
[ -s "$work/1000.txt" ] || "$digitgen" make --count 1000 --seed 1 >"$work/1000.txt"
[ -s "$work/10000.txt" ] || "$digitgen" make --count 10000 --seed 3 >"$work/10000.txt"
[ -s "$work/hard300.txt" ] ||
    "$digitgen" make --grade hard --count 300 --seed 7 >"$work/hard300.txt"

# The median run's "seconds kilobytes" of a command.
measure() {
    for _ in $(seq "$runs"); do
        /usr/bin/time -f '%e %M' "$@" 2>&1 >/dev/null | tail -1
    done | sort -n | awk -v n="$runs" 'NR == int((n + 1) / 2) { print }'
}

row() {
    label=$1
    goal=$2
    shift 2
    # Two numbers, split on purpose.
    # shellcheck disable=SC2046
    set -- $(measure "$@")
    verdict=""
    if [ "$goal" = yes ]; then
        verdict=$(awk -v s="$1" -v k="$2" \
            'BEGIN { print (s < 30 && k / 1024 < 200) ? "met" : "not met" }')
    fi
    size=""
    [ -f "$work/s.pdf" ] && size=$(stat -c %s "$work/s.pdf")
    awk -v l="$label" -v s="$1" -v k="$2" -v v="$verdict" -v b="$size" 'BEGIN {
        file = b == "" ? "" : sprintf("%.2f MB", b / 1e6)
        printf "| %s | %.2f s | %.1f MiB | %s | %s |\n", l, s, k / 1024, file, v }'
    rm -f "$work/s.pdf"
}

echo "| Run | Time | Peak resident | File | Goal (10,000: 30 s, 200 MiB) |"
echo "|---|---|---|---|---|"
row "digitgen --help (start to exit)" no "$digitgen" --help
row "sheet of one puzzle" no "$digitgen" sheet puzzles/medium-01.txt --out "$work/s.pdf"
row "sheet of 1,000 puzzles, --answers" no \
    "$digitgen" sheet "$work/1000.txt" --answers --out "$work/s.pdf"
row "sheet of 10,000 puzzles, --answers" yes \
    "$digitgen" sheet "$work/10000.txt" --answers --out "$work/s.pdf"
row "sheet of 10,000 puzzles, --answers --steps" yes \
    "$digitgen" sheet "$work/10000.txt" --answers --steps --out "$work/s.pdf"
row "sheet of 300 hard puzzles, --answers --steps" no \
    "$digitgen" sheet "$work/hard300.txt" --answers --steps --out "$work/s.pdf"
