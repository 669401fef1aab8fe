#!/bin/sh
# SPDX-License-Identifier: MIT
# Measures digit against the physical limit and writes docs/performance.md:
#   bench/run-benchmarks.sh [output.md]
# Every figure is measured side by side in one run: instruction counts with
# callgrind, times against the cheapest program that does the same kind of
# work, as the median ratio of interleaved rounds (each round times both
# programs once more, so a drift of the machine touches both alike). Needs
# hyperfine, GNU time, valgrind and strace (installed when missing); makes
# five 1 GiB files under build/bench-work, one at a time, each removed once
# it has been measured. Builds the dev preset, and digitcon alone as the
# package preset builds it, in build/bench-release.
set -eu
cd "$(dirname "$0")/.."
out=${1:-docs/performance.md}
work=build/bench-work
rounds=${DIGIT_BENCH_ROUNDS:-7}
# The one-minute load average as the run starts and as it ends, written
# with the figures: on a shared machine they say how quiet it was.
load_start=$(cut -d' ' -f1 /proc/loadavg)

scripts/install-deps.sh hyperfine time valgrind strace

cmake --preset dev >/dev/null
cmake --build --preset dev >/dev/null
digitcon=build/dev/console/digitcon
# The example game is timed as it ships: digitcon of the package preset's
# release build (optimised, assertions off), in a folder of its own with
# only digitcon built. The other figures are of the dev build.
cmake --preset package -B build/bench-release -DDIGIT_BUILD_WINDOW=OFF >/dev/null
cmake --build build/bench-release --target digitcon >/dev/null
release_digitcon=build/bench-release/console/digitcon
instructions=build/dev/bench/digit_core_instructions
mkdir -p "$work"
trap 'rm -f "$work/one-line.txt" "$work/lines.txt" "$work/mixed.txt" "$work/long-line.txt"' EXIT

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
ms() { awk -v s="$1" 'BEGIN { printf "%.1f ms", s * 1000 }'; }
us() { awk -v s="$1" 'BEGIN { printf "%.0f µs", s * 1000000 }'; }
met() { awk -v v="$1" -v g="$2" 'BEGIN { print (v <= g) ? "met" : "not met" }'; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
peak_kib() { /usr/bin/time -f '%M' "$@" 2>&1 >/dev/null </dev/null | tail -n 1; }

rows=""
verdicts=""  # each figure and whether its goal is met
add_row() { rows="$rows| $1 | $2 | $3 | $4 | $5 |
"; }

# Times two commands in interleaved rounds. Sets med1 and med2 (median
# seconds), rmed (median of the per-round ratios) and rmax (the worst round).
interleave() {
    : >"$work/times"
    i=0
    while [ "$i" -lt "$rounds" ]; do
        hyperfine --style none -N --warmup 1 --runs "$3" --export-json "$work/round.json" \
            "$1" "$2" >/dev/null
        grep '"median"' "$work/round.json" | sed 's/.*: *\([0-9.e-]*\).*/\1/' | tr '\n' ' ' \
            >>"$work/times"
        echo >>"$work/times"
        i=$((i + 1))
    done
    summarise
}
# The medians and ratios of the rounds in $work/times, one round a line.
summarise() {
    med1=$(awk '{ print $1 }' "$work/times" | median)
    med2=$(awk '{ print $2 }' "$work/times" | median)
    rmed=$(awk '{ printf "%.4f\n", $1 / $2 }' "$work/times" | median)
    rmax=$(awk '{ printf "%.4f\n", $1 / $2 }' "$work/times" | sort -n | tail -n 1)
}

# ---- 1-3. The core's hot paths: instructions of one call (callgrind) ----
# One run of digit_core_instructions does one call inside a function of its
# own; callgrind counts only inside it. Lazy binding is done up front, so
# that the dynamic loader's first look-up is not counted.
count() {
    LD_BIND_NOW=1 valgrind --tool=callgrind --toggle-collect='*Measured*' \
        --callgrind-out-file="$work/callgrind.$1" "$instructions" "$1" 2>/dev/null \
        | sed 's/visits //' >"$work/visits.$1"
    callgrind_annotate "$work/callgrind.$1" 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'
}
per_visit() { awk -v i="$1" -v v="$2" 'BEGIN { printf "%.1f", i / v }'; }

fill=$(count fill)
fill_visits=$(cat "$work/visits.fill")
fill_per=$(per_visit "$fill" "$fill_visits")
v=$(met "$fill_per" 20)
verdicts="$verdicts fill=$v"
add_row "\`FillSingles\`: instructions per empty-cell visit (54 empty cells, 16 passes, $fill_visits visits)" \
    "$fill_per ($fill instructions)" "≤ 20" "$v" "callgrind"

hints=$(count hints)
hint_visits=$(cat "$work/visits.hints")
hints_per=$(per_visit "$hints" "$hint_visits")
v=$(met "$hints_per" 20)
verdicts="$verdicts hints=$v"
add_row "hint scan: instructions per empty-cell visit (same puzzle, $hint_visits empty cells)" \
    "$hints_per ($hints instructions)" "≤ 20" "$v" "callgrind"

read_board=$(count read)
v=$(met "$read_board" 2500)
verdicts="$verdicts read=$v"
add_row "\`ReadBoard\`: instructions to load an 81-number puzzle" \
    "$read_board ($(per_visit "$read_board" 81) a number)" "≤ 2,500" "$v" "callgrind"

# ---- 4-5. Loading 1 GiB: the blank scan and the line skip ----
# Each figure is taken on every shape of file it must hold for; its row
# gives the worst shape, and each shape's median and worst round.
gib=1073741824
make_shape() {
    case $1 in
        one-line) head -c "$gib" /dev/zero | tr '\0' ' ' ;;
        lines) yes "$(printf '%63s' '')" | head -c "$gib" ;;
        # tabs and spaces in lines of 64 bytes that end in CR LF
        mixed) yes "$(printf '  \t    \t  \t      \t    \t        \t  \t    \t      \t   \t \t\r')" |
            head -c "$gib" ;;
        long-line) printf '1 2 3 4 5 6 7 8 9 '; head -c "$gib" /dev/zero | tr '\0' 'x' ;;
    esac
    [ "$1" = long-line ] || printf '1 2 3 4 5 6 7 8 9\n'
}
shape_name() {
    case $1 in
        one-line) echo "one line of spaces" ;;
        lines) echo "lines of 63 spaces" ;;
        mixed) echo "tabs, spaces, CR LF" ;;
        long-line) echo "a first line that never ends" ;;
    esac
}
# Runs interleave on one shape after another (the file made, read once into
# the page cache, measured, removed). Sets worst_med (the highest median
# ratio), worst_max (the highest round), worst_times and shapes_text.
over_shapes() {
    first=$1
    second=$2
    shift 2
    worst_med=0
    worst_max=0
    worst_peak=0
    shapes_text=""
    for shape in "$@"; do
        file="$work/$shape.txt"
        make_shape "$shape" >"$file"
        cat "$file" >/dev/null
        interleave "$first $file" "$second $file" 3
        shapes_text="${shapes_text:+$shapes_text; }$(shape_name "$shape") $(ratio "$rmed" 1) (worst $(ratio "$rmax" 1))"
        if awk -v a="$rmed" -v b="$worst_med" 'BEGIN { exit !(a > b) }'; then
            worst_med=$rmed
            worst_times="$(ms "$med1") vs $(ms "$med2")"
        fi
        peak=$(peak_kib "$digitcon" "$file")
        [ "$peak" -le "$worst_peak" ] || worst_peak=$peak
        if awk -v a="$rmax" -v b="$worst_max" 'BEGIN { exit !(a > b) }'; then
            worst_max=$rmax
        fi
        rm -f "$file"
    done
}

# The limit of the line skip: reading the file through a 128 KiB buffer and
# touching nothing of it.
cc -O2 -o "$work/read_loop" bench/read_loop.c
# The limit that holds: the same reads, and glibc's memchr over each block.
cc -O2 -o "$work/read_memchr_loop" bench/read_memchr_loop.c
# What reading in place would cost: the file mapped in windows of 4 MiB,
# each page entered when first touched, every byte looked at without a copy,
# each window released before the next. This is the fastest way of mapping
# measured here: entering a window's pages at once (MAP_POPULATE), windows
# of 1 or 64 MiB, a shared mapping, huge-page advice and one reused address
# were all as slow or slower.
cat >"$work/map_loop.c" <<'C'
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
int main(int argc, char** argv) {
    int file = open(argv[argc - 1], O_RDONLY);
    struct stat info;
    fstat(file, &info);
    const off_t window = 4 << 20;
    unsigned long sum = 0;
    for (off_t at = 0; at < info.st_size; at += window) {
        size_t size = info.st_size - at < window ? info.st_size - at : window;
        const unsigned long* words = mmap(0, size, PROT_READ, MAP_PRIVATE, file, at);
        if (words == MAP_FAILED) return 1;
        madvise((void*)words, size, MADV_SEQUENTIAL);
        for (size_t i = 0; i < size / sizeof *words; ++i) sum |= words[i];
        munmap((void*)words, size);
    }
    return sum == 1;
}
C
cc -O2 -o "$work/map_loop" "$work/map_loop.c"

over_shapes "$digitcon" "wc -l" one-line lines mixed
v=$(met "$worst_med" 0.9)
verdicts="$verdicts blanks=$v"
add_row "\`digitcon\`, 1 GiB of blanks before the first number, vs \`wc -l\` on the same file (worst of three shapes)" \
    "$(ratio "$worst_med" 1) (worst round $(ratio "$worst_max" 1); $shapes_text; $worst_times; peak $worst_peak KiB)" \
    "≤ 0.9" "$v" "hyperfine, $rounds interleaved rounds a shape"

over_shapes "$digitcon" "$work/read_memchr_loop" long-line
v=$(met "$worst_med" 1.05)
verdicts="$verdicts line=$v"
add_row "\`digitcon\`, 1 GiB whose first line never ends, vs a 128 KiB \`read()\` loop with glibc's \`memchr\` over each block (\`bench/read_memchr_loop.c\`)" \
    "$(ratio "$worst_med" 1) (worst round $(ratio "$worst_max" 1); $worst_times; peak $worst_peak KiB)" \
    "≤ 1.05" "$v" "hyperfine, $rounds interleaved rounds"

over_shapes "$digitcon" "$work/read_loop" long-line
line_ratio=$(ratio "$worst_med" 1)
add_row "the same, vs the bare 128 KiB \`read()\` loop (\`bench/read_loop.c\`), which reads and looks at nothing" \
    "$line_ratio (worst round $(ratio "$worst_max" 1); $worst_times)" \
    "" "" "hyperfine, $rounds interleaved rounds"

over_shapes "$work/map_loop" "$work/read_loop" long-line
map_ratio=$(ratio "$worst_med" 1)
map_times=$worst_times

# ---- 6. digitwin: exec to its first drawing, under Xvfb ----
# bench/window_start.sh watches both programs through the X server's DAMAGE
# extension and prints either one markdown table row or a line with the two
# times and the ratio.
window_row=""
if [ -x bench/window_start.sh ] && window_out=$(bench/window_start.sh 2>/dev/null | tail -n 1) &&
    [ -n "$window_out" ]; then
    case $window_out in
        \|*)
            # | what | digitwin time | bare window: time | ratio | goal | verdict |
            window_ratio=$(echo "$window_out" | awk -F'|' '{ gsub(/ /, "", $5); print $5 }')
            window_times=$(echo "$window_out" | awk -F'|' '{ gsub(/^ +| +$/, "", $3); gsub(/^ +| +$/, "", $4); print $3 " vs " $4 }')
            v=$(met "$window_ratio" 1.25)
            verdicts="$verdicts window=$v"
            add_row "\`digitwin\`, exec to its first drawing, vs a bare Qt Widgets window of the same size with one label (Xvfb, DAMAGE)" \
                "$window_ratio ($window_times)" "≤ 1.25" "$v" "bench/window_start.sh, medians of interleaved runs"
            ;;
        *)
            window_ratio=$(echo "$window_out" | awk '{ print $NF }')
            v=$(met "$window_ratio" 1.25)
            verdicts="$verdicts window=$v"
            add_row "\`digitwin\`, exec to its first drawing, vs a bare Qt Widgets window of the same size with one label (Xvfb, DAMAGE)" \
                "$window_out" "≤ 1.25" "$v" "bench/window_start.sh"
            ;;
    esac
else
    verdicts="$verdicts window=unmeasured"
    add_row "\`digitwin\`, exec to its first drawing, vs a bare Qt Widgets window of the same size with one label (Xvfb, DAMAGE)" \
        "not measured" "≤ 1.25" "not measured" "bench/window_start.sh (not present)"
fi
[ -z "$window_row" ] || rows="$rows$window_row
"

# ---- 6b. digitwin.exe under Wine: exec to its first drawing, and its memory ----
# bench/window_start_wine.sh prints three rows: the times against a bare
# Win32 window, against a twin of the window with the same 16 controls
# (what the system costs for them), then the peak resident sets (VmHWM of
# each Wine process).
what_wine="\`digitwin.exe\` under Wine, exec to its first drawing, vs a bare Win32 window of the same size with one label (Xvfb, DAMAGE)"
if [ -x bench/window_start_wine.sh ] && wine_out=$(bench/window_start_wine.sh 2>/dev/null | tail -n 3) &&
    [ "$(echo "$wine_out" | grep -c '^|')" -eq 3 ]; then
    wine_time=$(echo "$wine_out" | head -n 1)
    wine_twin=$(echo "$wine_out" | sed -n 2p)
    wine_memory=$(echo "$wine_out" | tail -n 1)
    wine_ratio=$(echo "$wine_time" | awk -F'|' '{ gsub(/ /, "", $5); print $5 }')
    wine_times=$(echo "$wine_time" | awk -F'|' '{ gsub(/^ +| +$/, "", $3); gsub(/^ +| +$/, "", $4); print $3 " vs " $4 }')
    v=$(met "$wine_ratio" 1.25)
    verdicts="$verdicts wine=$v"
    add_row "$what_wine" "$wine_ratio ($wine_times)" "≤ 1.25" "$v" "bench/window_start_wine.sh, median of the runs' own ratios, the three programs taking turns"
    twin_ratio=$(echo "$wine_twin" | awk -F'|' '{ gsub(/ /, "", $5); print $5 }')
    twin_times=$(echo "$wine_twin" | awk -F'|' '{ gsub(/^ +| +$/, "", $3); gsub(/^ +| +$/, "", $4); print $3 " vs " $4 }')
    v=$(met "$twin_ratio" 1.05)
    verdicts="$verdicts wine_twin=$v"
    add_row "the same, vs a twin of its window without digitwin in it: the same manifest (common controls 6), menu bar and 16 controls (\`bench/bare_window_win32_controls.c\`)" \
        "$twin_ratio ($twin_times)" "≤ 1.05" "$v" "bench/window_start_wine.sh, median of the runs' own ratios, the three programs taking turns"
    add_row "\`digitwin.exe\` under Wine, peak resident set of its Wine process (VmHWM in /proc, 2 s after start)" \
        "$(echo "$wine_memory" | awk -F'|' '{ gsub(/^ +| +$/, "", $3); gsub(/^ +| +$/, "", $4); gsub(/ /, "", $5); print $3 " (" $4 ", " $5 ")" }')" \
        "" "" "bench/window_start_wine.sh, median of 5"
else
    verdicts="$verdicts wine=unmeasured"
    add_row "$what_wine" "not measured" "≤ 1.25" "not measured" "bench/window_start_wine.sh (no digitwin.exe)"
fi

# ---- 7. The console example game, against an empty static C program ----
# A run takes well under a millisecond, less than other work on the machine
# can add to a whole loop of runs; so the two programs take turns run by
# run, each timed from its fork to its end, and a round gives the median of
# its runs of each.
printf 'int main(void) { return 0; }\n' >"$work/empty.c"
cc -O2 -static -o "$work/empty" "$work/empty.c"
cat >"$work/alternate.c" <<'C'
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
/* alternate RUNS INPUT PROGRAM [ARG] -- PROGRAM [ARG]: the median seconds of each. */
static double now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}
static int before(const void* a, const void* b) {
    double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}
int main(int argc, char** argv) {
    int runs = atoi(argv[1]);
    char** program[2] = {argv + 3, 0};
    for (int i = 3; i < argc; ++i)
        if (strcmp(argv[i], "--") == 0) { argv[i] = 0; program[1] = argv + i + 1; }
    double* times[2] = {calloc(runs, sizeof(double)), calloc(runs, sizeof(double))};
    for (int run = 0; run < runs; ++run)
        for (int p = 0; p < 2; ++p) {
            double start = now();
            pid_t child = fork();
            if (child == 0) {
                dup2(open(argv[2], O_RDONLY), 0);
                dup2(open("/dev/null", O_WRONLY), 1);
                execv(program[p][0], program[p]);
                _exit(127);
            }
            int status;
            waitpid(child, &status, 0);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return 1;
            times[p][run] = now() - start;
        }
    for (int p = 0; p < 2; ++p) qsort(times[p], runs, sizeof(double), before);
    printf("%.9f %.9f\n", times[0][runs / 2], times[1][runs / 2]);
    return 0;
}
C
cc -O2 -o "$work/alternate" "$work/alternate.c"
game_input=console/tests/e2e/example-game/input
game_puzzle=console/tests/e2e/fixtures/example40.txt
game_runs=400
# What the game's system calls alone cost: bench/game_calls_only.c makes the
# same ones for the example game and nothing else.
cc -O2 -static -o "$work/calls_only" bench/game_calls_only.c
# Each program is timed as a copy, as installing it makes one. A file that
# the linker has just written lies in the page cache in single pages, each
# of which costs a start some 0.4 µs to map, while a copy lies in large
# folios: timing the linker's files would add that cost to both programs and
# hide part of the difference (digitcon then measures some 1.06, not 1.11).
mkdir -p "$work/installed"
for program in "$work/empty" "$work/calls_only"; do
    rm -f "$work/installed/${program##*/}"
    cp "$program" "$work/installed/"
done
# A second copy of the twin: timed against the first, it shows how far a
# round's ratio strays when both programs are the same.
rm -f "$work/installed/calls_only_copy"
cp "$work/calls_only" "$work/installed/calls_only_copy"
rm -f "$work/installed/digitcon" "$work/installed/digitcon-dev"
cp "$release_digitcon" "$work/installed/digitcon"
cp "$digitcon" "$work/installed/digitcon-dev"
# game_rounds FIRST SECOND: both given the puzzle (the empty program
# ignores it), taking turns run by run.
game_rounds() {
    : >"$work/times"
    i=0
    while [ "$i" -lt "$rounds" ]; do
        "$work/alternate" "$game_runs" "$game_input" "$1" "$game_puzzle" -- "$2" "$game_puzzle" \
            >>"$work/times"
        i=$((i + 1))
    done
    summarise
}
game_rounds "$work/installed/calls_only" "$work/installed/empty"
calls_ratio=$(ratio "$rmed" 1)
game_rounds "$work/installed/digitcon" "$work/installed/calls_only"
twin_med=$rmed
twin_max=$rmax
twin_times="$(us "$med1") vs $(us "$med2")"
game_rounds "$work/installed/digitcon-dev" "$work/installed/calls_only"
dev_med=$rmed
dev_max=$rmax
dev_times="$(us "$med1") vs $(us "$med2")"
game_rounds "$work/installed/calls_only_copy" "$work/installed/calls_only"
self_med=$rmed
self_max=$rmax
self_min=$(awk '{ printf "%.4f\n", $1 / $2 }' "$work/times" | sort -n | head -n 1)
game_rounds "$work/installed/digitcon" "$work/installed/empty"
writes=$(strace -f -e trace=write -o "$work/game.strace" "$release_digitcon" "$game_puzzle" \
    <"$game_input" >/dev/null && grep -c '^[0-9 ]*write(1' "$work/game.strace" || echo "?")
# What each start costs the system: page faults and system calls.
faults() { /usr/bin/time -f '%R' "$@" 2>&1 >/dev/null <"$game_input" | tail -n 1; }
calls() { strace -f -c -o "$work/calls" "$@" >/dev/null <"$game_input" && awk '/total/ { print $(NF - 1) }' "$work/calls"; }
game_faults=$(faults "$release_digitcon" "$game_puzzle")
empty_faults=$(faults "$work/empty")
game_calls=$(calls "$release_digitcon" "$game_puzzle")
empty_calls=$(calls "$work/empty")
# The goal holds for every round, so the worst round decides.
v=$(met "$twin_max" 1.02)
verdicts="$verdicts game=$v"
add_row "\`digitcon\` example game, release build as packaged, vs a static C program making the same system calls (\`bench/game_calls_only.c\`)" \
    "$(ratio "$twin_med" 1) (worst round $(ratio "$twin_max" 1); $twin_times)" \
    "≤ 1.02 in every round" "$v" "$rounds rounds of $game_runs runs each, the two taking turns"
add_row "the same game, dev build (assertions on), vs the same C program" \
    "$(ratio "$dev_med" 1) (worst round $(ratio "$dev_max" 1); $dev_times)" \
    "" "" "$rounds rounds of $game_runs runs each, the two taking turns"
add_row "the C program against a copy of itself: how far a round strays with nothing to tell apart" \
    "$(ratio "$self_med" 1) (rounds from $(ratio "$self_min" 1) to $(ratio "$self_max" 1))" \
    "" "" "$rounds rounds of $game_runs runs each, the two taking turns"
add_row "the same game, release build, vs an empty statically linked C program" \
    "$(ratio "$rmed" 1) (worst round $(ratio "$rmax" 1); $(us "$med1") vs $(us "$med2"); the calls alone $calls_ratio; $writes \`write\` calls; $game_faults page faults vs $empty_faults; $game_calls system calls vs $empty_calls; peak $(peak_kib "$release_digitcon" "$game_puzzle") KiB)" \
    "" "" "$rounds rounds of $game_runs runs each, the two taking turns"

# ---- The core in time (Google Benchmark) ----
core=$(build/dev/bench/digit_core_bench --benchmark_min_time=0.2 2>/dev/null | grep '^BM_')


# The puzzle maker's, the worksheet's and the lessons' sections, which close the file,
# are written by bench/digitgen_bench.sh, bench/sheet_bench.sh and
# bench/digitgen_lessons.sh; keep them.
maker=$(sed -n '/^## Puzzle maker/,$p' "$out" 2>/dev/null || true)

cpu=$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')
load_end=$(cut -d' ' -f1 /proc/loadavg)
{
    echo "# Performance"
    echo
    echo "Measured on $(date -u +%Y-%m-%d): $cpu, $(nproc) cores, $(free -g | awk '/Mem:/ { print $2 }') GiB,"
    echo "$(. /etc/os-release && echo "$PRETTY_NAME"), the \`dev\` preset ($(grep '^CMAKE_BUILD_TYPE:' build/dev/CMakeCache.txt | cut -d= -f2)),"
    echo "the console game also as packaged (the \`package\` preset, $(grep '^CMAKE_BUILD_TYPE:' build/bench-release/CMakeCache.txt | cut -d= -f2)),"
    echo "load average $load_start as the run began and $load_end as it ended."
    echo "Reproduce with \`bench/run-benchmarks.sh\`: it measures every row below in one run."
    echo "Instruction counts are callgrind's, of one call of the function alone"
    echo "(\`bench/core_instructions.cpp\`); a visit is an empty cell that a pass over the"
    echo "whole board looks at, as the plain rule makes them, whatever the code skips."
    echo "Ratios are the median of $rounds interleaved rounds, with the worst round in"
    echo "brackets: of hyperfine for the 1 GiB files; for the console game each round"
    echo "times $game_runs runs of each program, taking turns, from fork to exit."
    echo
    echo "| Figure | Measured | Goal | | How |"
    echo "|---|---|---|---|---|"
    printf '%s' "$rows"
    echo
    echo "The limits: \`wc -l\` scans the same file once for line ends; the \`read()\` loop"
    echo "only copies the file from the page cache, and the read+memchr loop adds the C"
    echo "library's own scan for one byte, which a line skip cannot do without; the C"
    echo "program making the example game's system calls is the cost of those calls and"
    echo "of starting a process, the empty static program that of starting alone; the"
    echo "bare Qt window is the cost of Qt itself."
    echo
    echo "What limits each figure:"
    echo "- \`FillSingles\` looks again only at cells whose peers got a digit since their"
    echo "  last look, taking them in scan order from a bit set of 81 cells; what is left"
    echo "  is the union of three sets and the one-bit test for each cell it does look at."
    echo "- the hint scan must write all 81 entries of the hint board, digits included;"
    echo "  for an empty cell it joins three sets, takes its 16-byte hint from a table of"
    echo "  the 512 sets of used digits and copies it whole."
    echo "- \`ReadBoard\` takes one-digit numbers and line ends straight from the buffer;"
    echo "  what is left is the check of each number against the bytes in the buffer."
    echo "- the blank scan tests 128 bytes a step with AVX2 (64 with SSE2 on a processor"
    echo "  without it) and runs on across line ends (LF, CR and tab are blanks as the"
    echo "  space is), the end-of-data byte tested in the same pass, so each shape costs"
    echo "  the same. What is left is \`read()\` copying the file from the page cache,"
    echo "  which \`wc -l\` pays as well before its own scan."
    echo "- the line skip tests 128 bytes a step for LF and byte 26 together (one OR and"
    echo "  one compare a vector: the two bytes differ only in bit 4), so its one pass"
    echo "  over each block costs what glibc's \`memchr\` costs looking for LF alone, and"
    echo "  the same strace (8,194 reads of 128 KiB). What is left beyond the bare loop"
    echo "  is that scan of each 128 KiB just copied into the cache: some 12 ms of user"
    echo "  time for 1 GiB in either program, against the bare loop's 2 ms."
    echo "  Reading the file in place costs more on this machine, not less: the same"
    echo "  file mapped in windows of 4 MiB (\`MADV_SEQUENTIAL\`, the fastest mapping"
    echo "  of those tried: see the script) and only read through takes $map_ratio times"
    echo "  the bare loop ($map_times): the scan then reads"
    echo "  memory the kernel has not just copied into the cache, and entering and"
    echo "  removing each 4 KiB page in the page tables costs about as much as the copy"
    echo "  did; so a puzzle is read with \`read()\`, and its line skip stays the bare"
    echo "  loop plus one scan of data already in the cache. Buffers of 256 and 512"
    echo "  KiB measured as 128 KiB does;"
    echo "  32 KiB was slower (four times the \`read\` calls). Only a second thread,"
    echo "  scanning one buffer while the first reads the next, could hide the scan; the"
    echo "  reader stays single-threaded for what only a 1 GiB line without end shows."
    echo "- the console game: what it writes goes out when it reads its answers, so the"
    echo "  example game, whose answers come in one \`read\`, writes twice. It starts as the"
    echo "  empty program does: no processor probe runs before \`main\` (the scans ask the C"
    echo "  library, which has asked the processor already; the compiler runtime's probe"
    echo "  ran a dozen CPUID instructions, some 10 µs in a virtual machine), and neither"
    echo "  the verbose terminate handler with its demangler nor any section that nothing"
    echo "  reaches is linked, so it maps about as many pages of its file as the empty"
    echo "  program (each program is timed as a copy, as installed; a file just written"
    echo "  by the linker costs some 0.4 µs a page more to map). What is left are its"
    echo "  system calls, and its own work: a C program that makes only the same calls"
    echo "  (\`bench/game_calls_only.c\`) takes $calls_ratio times the empty one, and"
    echo "  against it digitcon's own work remains, some 19,000 instructions with cold"
    echo "  caches (62,900 against the twin's 43,500 as callgrind counts the whole run of"
    echo "  the release build: the load, the rounds, the board and hint lines made in"
    echo "  place in the one output buffer), and the start of the C++ runtime: a static"
    echo "  C++ program that does nothing but could throw takes some 1.01 times the empty"
    echo "  C one, with a page fault more (the runtime's emergency exception heap,"
    echo "  allocated before \`main\`, leaves the heap's next free chunk on a page of its"
    echo "  own). A page fault costs some 2.5 µs here, half a percent of a run, so"
    echo "  digitcon makes up for that one: it reads the puzzle through the buffer of"
    echo "  its answers, which are read only after the load, where it had a 128 KiB"
    echo "  buffer of its own on the stack, and has as many page faults as the twin (26"
    echo "  a run, as \`perf stat\` counts them). Its text also stays within eight of the"
    echo "  64 KiB windows that a page fault maps: the C library's start-up code is spread"
    echo "  over every window of the text, so each 64 KiB more costs a fault; the"
    echo "  repeated-given message built with \`std::string\` was 15 KB of text at \`-O3\`"
    echo "  and took the release build into a ninth. With it gone the release build"
    echo "  (\`-O3\`) and \`-O2\` measure alike. Linking it as a static PIE measured"
    echo "  slower (34 page faults), and \`-Os\` about 1 % slower; linked by lld the game"
    echo "  measured some 0.5 % faster, and ordering its text by the functions a run"
    echo "  calls no faster still, not worth a second linker. The"
    echo "  load's ten take some 20 µs, 1 to 3 µs each, the two path lookups the most: the"
    echo "  look before the open (a device is refused unopened), the open, the shared"
    echo "  lock, the lease's signal and the read lease, \`fstat\` for the stamp, the read,"
    echo "  \`fstat\` at the close to catch a change, the lease let go, the close."
    echo "  The goal of 1.02 in every round lies within what a round can tell: the"
    echo "  twin timed against a copy of itself, the same program twice, gave rounds"
    echo "  from $(ratio "$self_min" 1) to $(ratio "$self_max" 1) in this run, so a program 1 % slower than the"
    echo "  twin passes or fails that goal by the luck of its worst round."
    echo "- the window: see \`bench/window_start.sh\` and the start-up notes of \`digitwin\`."
    echo "- \`digitwin.exe\` under Wine: Wine shows a window first when it maps it, with"
    echo "  its frame, menu bar and background drawn; DAMAGE reports the whole window at"
    echo "  once, for all three programs alike (the bare window's label, like digitwin's"
    echo "  controls, reaches the screen a little later). Some 110 ms of a start pass"
    echo "  before \`wWinMain\`, in Wine's loader and the DLLs' start, the same for"
    echo "  digitwin.exe and the twin and varying by some 8 ms from run to run; from"
    echo "  \`wWinMain\` to the first drawing digitwin.exe takes some 52 ms and the twin"
    echo "  49 ms (clock marks put into both for the measurement, medians of 30 runs)."
    echo "  Most of the difference from the bare window is what the manifest asks for:"
    echo "  comctl32's version 6 with its activation context, loaded before \`main\` (some"
    echo "  12 ms under Wine, which registers its window classes; the bare window loads"
    echo "  no comctl32). The first window a process makes costs some 20 ms before its"
    echo "  \`WM_CREATE\` (Wine's X driver and the X window), the menu bar, whose height"
    echo "  needs the first font, some 2 to 3 ms, and the 16 controls some 12 ms in all,"
    echo "  0.3 to 0.4 ms for a label, 0.6 to 0.7 ms for an up-down or a button and 1 to"
    echo "  1.9 ms for an edit (the first the most). Each control is made once, in its"
    echo "  place at the window's DPI and with its font, while the window is hidden, and"
    echo "  the window with its menu in its place; making the controls empty, then"
    echo "  moving them and giving them their fonts with a redraw, cost some 9 ms more."
    echo "  The window answers \`WM_GETICON\` with its class's icons rather than giving"
    echo "  them to itself with \`WM_SETICON\`: Wine's X driver converts both icons for"
    echo "  the X server at each \`WM_SETICON\`, which cost 2.2 to 2.7 ms. What is left of"
    echo "  digitwin's own before the first drawing is some 2.5 ms: its two icons loaded"
    echo "  (0.8 ms), the pictures of four buttons (some 1.2 ms), the fonts (0.3 ms)."
    echo "  The tooltips are made when the mouse first comes, the file dialog's and the"
    echo "  screen readers' DLLs (comdlg32, ole32, oleaut32, oleacc) and shell32 when"
    echo "  first needed. Both programs are timed stripped, as the ZIP ships them: the"
    echo "  build's 4 MB of debug information cost Wine's loader some 5 ms a start."
    echo "  After the first drawing digitwin's controls take some 20 ms more to reach"
    echo "  the screen, in some 20 flushes of the window; the bare window's label 1 ms."
    echo "  That this is the system's cost, not digitwin's, the twin shows: a window"
    echo "  with the same manifest, menu bar and 16 controls and nothing of digitwin"
    echo "  takes what digitwin.exe takes within the goal of 1.05 (the second Wine row)."
    echo "  Each start varies by some 10 % from run to run with other work on the"
    echo "  machine, and one session of an X server and a wineserver moves a ratio by"
    echo "  some 3 % against the next; a start less than some 0.1 s after the last"
    echo "  program was ended is slowed by its clearing up. So the benchmark takes 100"
    echo "  runs of each program in turn, 0.2 s apart, in five rounds each with an X"
    echo "  server and a wineserver of its own, and gives the median of the runs' own"
    echo "  ratios: three runs of it gave 1.24, 1.20 and 1.21 against the bare window"
    echo "  and 1.01, 1.01 and 1.03 against the twin. With 21 runs of each in one"
    echo "  session, judged by the medians of the two columns, as before, a ratio's"
    echo "  standard deviation from one run of the benchmark to the next was 4 to 5 %."
    echo "  The Wine rows are of the windows preset's \`digitwin.exe\` (RelWithDebInfo"
    echo "  with assertions, as the ZIP ships it); a Release build without assertions"
    echo "  measured 1.23 and 1.04 in one run, no faster (stripped, its image is 499 KB"
    echo "  against 444 KB)."
    echo
    echo "## The core in time (Google Benchmark)"
    echo
    echo '```text'
    echo "$core"
    echo '```'
    if [ -n "$maker" ]; then
        echo
        echo "$maker"
    fi
} >"$out"
echo "wrote $out; goals:$verdicts"
