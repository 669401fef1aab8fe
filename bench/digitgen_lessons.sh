#!/bin/sh
# SPDX-License-Identifier: MIT
# Times digitgen on what a lesson asks of it and prints markdown rows for
# docs/performance.md:
#   bench/digitgen_lessons.sh [LIMIT-SECONDS]   (default 120)
# 1. make --needs T for every rung, alone and with --techniques of the rungs
#    below it and T, 25 and 100 puzzles (seed 1), each run stopped after
#    LIMIT seconds; then --min-moves at the most it takes for medium and
#    hard puzzles.
# 2. grade: 100 medium puzzles, and how many of 1,000 medium and 1,000 hard
#    ones get only a bound ("at most") for their fewest moves.
set -eu
cd "$(dirname "$0")/.."
limit=${1:-120}
work=build/digitgen-lessons
cmake --preset dev >/dev/null
cmake --build --preset dev --target digitgen >/dev/null
digitgen=build/dev/digitgen/digitgen
mkdir -p "$work"

now() { date +%s.%N; }
seconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b - a }'; }

# "12.34 s", or what stopped the run.
timed() {
    start=$(now)
    status=0
    timeout "$limit" "$digitgen" "$@" >/dev/null 2>&1 || status=$?
    took=$(seconds "$start" "$(now)")
    case $status in
    0) echo "$took s" ;;
    124) echo "stopped after $limit s" ;;
    *) echo "failed after $took s" ;;
    esac
}

# The figures depend on how many threads make has and on what else runs.
load() { cut -d' ' -f1 /proc/loadavg 2>/dev/null || echo unknown; }
echo "make on $(nproc) threads, load $(load) at the start"
echo
echo "| make --needs | 25 alone | 100 alone | 25 with the rungs below | 100 with the rungs below |"
echo "|---|---|---|---|---|"
below=singles
for technique in hidden-single locked-candidates naked-pair naked-triple hidden-pair \
    hidden-triple x-wing swordfish xy-wing xyz-wing w-wing simple-colouring x-chain \
    unique-rectangle; do
    below=$below,$technique
    row="| $technique"
    for techniques in "" "$below"; do
        for count in 25 100; do
            if [ -z "$techniques" ]; then
                row="$row | $(timed make --needs "$technique" --count $count --seed 1)"
            else
                row="$row | $(timed make --needs "$technique" --techniques "$techniques" \
                    --count $count --seed 1)"
            fi
        done
    done
    echo "$row |"
done

echo
echo "load $(load) after make --needs"
echo
echo "| make --min-moves | 25 | 100 |"
echo "|---|---|---|"
for request in "--grade medium --min-moves 16" "--grade hard --min-moves 22"; do
    # shellcheck disable=SC2086 # the request's words
    echo "| $request | $(timed make $request --count 25 --seed 1) | $(timed make $request --count 100 --seed 1) |"
done

echo
"$digitgen" make --grade medium --count 100 --seed 1 >"$work/medium-100.txt"
start=$(now)
"$digitgen" grade "$work/medium-100.txt" >/dev/null 2>&1
echo "grade, 100 medium puzzles: $(seconds "$start" "$(now)") s"
for grade in medium hard; do
    "$digitgen" make --grade $grade --count 1000 --seed 21 >"$work/$grade-1000.txt"
    start=$(now)
    bounded=$("$digitgen" grade "$work/$grade-1000.txt" 2>/dev/null | grep -c 'at most' || true)
    echo "grade, 1000 $grade puzzles: $(seconds "$start" "$(now)") s, $bounded with \"at most\""
done
