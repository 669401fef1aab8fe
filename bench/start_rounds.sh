# SPDX-License-Identifier: MIT
# shellcheck shell=sh
# Sourced by bench/window_start.sh and bench/window_start_wine.sh: the
# interleaved timing of a window against its bare reference, alike for both.
# The caller defines ms_of PROGRAM [SIZE] (the milliseconds of one run, from
# exec to the first drawing) and sets work.

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# start_rounds PROGRAM BARE SIZE RUNS FILE_PREFIX WHAT BARE_WHAT GOAL
# Times PROGRAM and BARE (at SIZE) in turn, RUNS times each after three
# warm-up runs of each, keeping the times in $work/FILE_PREFIX{digitwin,bare}.ms,
# and prints one markdown row: WHAT, the two medians, their ratio, GOAL
# and whether it is met.
# shellcheck disable=SC2154 # work is the caller's
start_rounds() {
    program=$1
    reference=$2
    reference_size=$3
    rounds=$4
    times=$work/$5
    for _ in 1 2 3; do
        ms_of "$program" >/dev/null
        ms_of "$reference" "$reference_size" >/dev/null
    done
    : >"${times}digitwin.ms"
    : >"${times}bare.ms"
    round=0
    while [ "$round" -lt "$rounds" ]; do
        ms_of "$program" >>"${times}digitwin.ms"
        ms_of "$reference" "$reference_size" >>"${times}bare.ms"
        round=$((round + 1))
    done
    awk -v a="$(median <"${times}digitwin.ms")" -v b="$(median <"${times}bare.ms")" \
        -v g="$8" -v what="$6" -v bare_what="$7" 'BEGIN {
        r = a / b
        printf "| %s | %.2f ms | %s: %.2f ms | %.2f | ≤ %s | %s |\n",
            what, a, bare_what, b, r, g, (sprintf("%.2f", r) + 0 <= g + 0) ? "met" : "not met"
    }'
}
