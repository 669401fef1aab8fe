#!/bin/sh
# SPDX-License-Identifier: MIT
# Measures digitgen, the puzzle maker, side by side with qqwing and prints
# markdown rows for docs/performance.md:
#   bench/digitgen_bench.sh [PUZZLES-PER-GRADE]   (default 200)
# 1. Making: digitgen make and qqwing --generate make the same number of
#    puzzles of the matching level (qqwing's simple puzzles fall to the
#    single-candidate fill alone, its easy ones to hidden singles, its expert
#    ones need more), wall-clock time of each whole run. qqwing seeds itself
#    from the clock, so its runs start at least a second apart.
# 2. Solving: the median time of digitgen's solver to prove a puzzle unique
#    (counting solutions up to 2), over a corpus of 520 qqwing puzzles of
#    mixed levels that this script makes, over digitgen's hard puzzles and
#    over famous hard ones, beside qqwing's own time to count the solutions
#    of the same puzzles (its --timer); and digitgen's times on boards that
#    made an earlier solver slow (few givens, many or no solutions), which
#    qqwing is not given, since it counts every solution.
# 3. The solver beside tdoku's, the fastest public one, when its files are
#    at ../shared/bench-peers/tdoku (beside the source tree): built here with
#    -O3 -march=native, its driver times the same protocol as
#    digitgen_solver_bench on the same puzzles (qqwing's corpus, 300 hard
#    puzzles of seed 5, the famous ones). Nothing of it is linked into or
#    copied into the project.
set -eu
cd "$(dirname "$0")/.."
count=${1:-200}
work=build/digitgen-bench
scripts/install-deps.sh qqwing

cmake --preset dev >/dev/null
cmake --build --preset dev --target digitgen digitgen_solver_bench >/dev/null
digitgen=build/dev/digitgen/digitgen
solver_bench=build/dev/digitgen/digitgen_solver_bench
mkdir -p "$work"

now() { date +%s.%N; }
seconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", b - a }'; }
rate() { awk -v n="$1" -v s="$2" 'BEGIN { printf "%.0f", n / s }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", a / b }'; }

echo "| Grade (qqwing level) | digitgen make | qqwing --generate | Ratio | Goal |"
echo "|---|---|---|---|---|"
for pair in easy:simple medium:easy hard:expert; do
    grade=${pair%%:*}
    level=${pair#*:}
    start=$(now)
    "$digitgen" make --grade "$grade" --count "$count" --seed 1 >"$work/digitgen-$grade.txt"
    ours=$(seconds "$start" "$(now)")
    sleep 1
    start=$(now)
    qqwing --generate "$count" --difficulty "$level" --one-line >"$work/qqwing-$level.txt"
    theirs=$(seconds "$start" "$(now)")
    sleep 1
    ours_rate=$(rate "$count" "$ours")
    theirs_rate=$(rate "$count" "$theirs")
    times=$(ratio "$theirs" "$ours")
    goal=$(awk -v r="$times" 'BEGIN { print (r >= 10) ? "met" : "not met" }')
    echo "| $grade ($level), $count puzzles | $ours s, $ours_rate/s | $theirs s, $theirs_rate/s | ${times}x | 10x: $goal |"
done

# The corpus: 130 puzzles of each of qqwing's four levels.
: >"$work/corpus.txt"
for level in simple easy intermediate expert; do
    qqwing --generate 130 --difficulty "$level" --one-line >>"$work/corpus.txt"
    sleep 1
done
rm -rf "$work/hard"
"$digitgen" make --grade hard --count "$count" --seed 2 --out "$work/hard"
"$digitgen" convert --to-line "$work"/hard/hard-*.txt >"$work/hard.txt"

echo
echo "| Solver, proving one solution | Puzzles | Median | Mean | Slowest | qqwing median | Ratio |"
echo "|---|---|---|---|---|---|---|"
grep -v '^#' bench/solver_famous_boards.txt >"$work/famous.txt"
for corpus in corpus:"qqwing, four levels mixed" hard:"digitgen make --grade hard" \
    famous:"famous hard puzzles"; do
    file=${corpus%%:*}
    what=${corpus#*:}
    # shellcheck disable=SC2046 # the figures, one word each
    set -- $("$solver_bench" <"$work/$file.txt")
    # median M mean A max X puzzles N unique U slowest P
    theirs=$(qqwing --solve --count-solutions --timer --one-line <"$work/$file.txt" |
        awk '/^Time:/ { print $2 * 1000 }' | sort -n |
        awk '{ t[NR] = $1 } END { printf "%.2f", t[int((NR + 1) / 2)] }')
    times=$(awk -v a="$2" -v b="$theirs" 'BEGIN { printf "%.2f", a / b }')
    echo "| $what | $8 | $2 µs | $4 µs | $6 µs | $theirs µs | ${times}x |"
done
# shellcheck disable=SC2046 # the figures, one word each
set -- $("$solver_bench" <bench/solver_slow_boards.txt)
echo "| boards that made an earlier solver slow (bench/solver_slow_boards.txt) | $8 | $2 µs | $4 µs | $6 µs | | |"

peer=../shared/bench-peers/tdoku
if [ -f "$peer/tdbench.cc" ]; then
    g++ -O3 -march=native -std=c++17 -o "$work/tdbench" "$peer/tdbench.cc" \
        "$peer/solver_dpll_triad_simd.cc" "$peer/util.cc" -I"$peer"
    rm -rf "$work/hard300"
    "$digitgen" make --grade hard --count 300 --seed 5 --out "$work/hard300" >/dev/null
    "$digitgen" convert --to-line "$work"/hard300/hard-*.txt >"$work/hard300.txt"
    # The mean of each, median of three runs taking turns.
    mean_of() { awk '{ print $4 }'; }
    echo
    echo "| Solver beside tdoku, mean of proving one solution | Puzzles | digitgen | tdoku | Ratio | Goal |"
    echo "|---|---|---|---|---|---|"
    for corpus in corpus:"qqwing, four levels mixed":1.1 hard300:"digitgen make --grade hard, seed 5":1.1 \
        famous:"famous hard puzzles":1.5; do
        file=${corpus%%:*}
        rest=${corpus#*:}
        what=${rest%:*}
        goal=${rest##*:}
        : >"$work/ours.means"
        : >"$work/peer.means"
        for _ in 1 2 3; do
            "$solver_bench" <"$work/$file.txt" | mean_of >>"$work/ours.means"
            "$work/tdbench" <"$work/$file.txt" | mean_of >>"$work/peer.means"
        done
        ours=$(sort -n "$work/ours.means" | sed -n 2p)
        theirs=$(sort -n "$work/peer.means" | sed -n 2p)
        puzzles=$(grep -c . "$work/$file.txt")
        awk -v a="$ours" -v b="$theirs" -v g="$goal" -v what="$what" -v n="$puzzles" 'BEGIN {
            r = a / b
            printf "| %s | %d | %.2f µs | %.2f µs | %.2f | ≤ %s: %s |\n", what, n, a, b, r, g,
                (sprintf("%.2f", r) + 0 <= g + 0) ? "met" : "not met"
        }'
    done
fi
