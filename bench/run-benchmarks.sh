#!/bin/sh
# Measures digit against the physical limit and writes docs/performance.md:
#   bench/run-benchmarks.sh [output.md]
# Each program is timed side by side with the cheapest program that does the
# same kind of work, so the ratio says how far from the limit it is. Needs
# hyperfine and GNU time (installed when missing); makes two 1 GiB files
# under build/bench-work and removes them at the end.
set -eu
cd "$(dirname "$0")/.."
out=${1:-docs/performance.md}
work=build/bench-work

scripts/install-deps.sh hyperfine time

cmake --preset dev >/dev/null
cmake --build --preset dev >/dev/null
digitcon=build/dev/console/digitcon
digitwin=build/dev/window/digitwin
mkdir -p "$work"
trap 'rm -f "$work/long-line.txt" "$work/blanks.txt"' EXIT

# Mean seconds of each command of a hyperfine JSON export, one a line.
means() { grep '"mean"' "$1" | sed 's/.*: *\([0-9.e-]*\).*/\1/'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
ms() { awk -v s="$1" 'BEGIN { printf "%.2f ms", s * 1000 }'; }
peak_kib() { /usr/bin/time -f '%M' "$@" 2>&1 >/dev/null </dev/null | tail -n 1; }
verdict() { awk -v r="$1" -v g="$2" 'BEGIN { print (r <= g) ? "met" : "not met" }'; }

rows=""
add_row() { rows="$rows| $1 | $2 | $3 | $4 | $5 | $6 |
"; }

# 1. A whole console game from a script of answers, against starting any
#    process. A run is shorter than hyperfine can correct for a shell's start,
#    so each command is a loop of 200 runs in one shell: the loop costs both
#    alike, and each run of the loop starts one process, reading its input.
game_input=console/tests/e2e/example-game/input
game_puzzle=console/tests/e2e/fixtures/example40.txt
loop_runs=200
for name in game true; do
    case $name in
        game) run="$digitcon $game_puzzle < $game_input > /dev/null" ;;
        *) run="/bin/true < $game_input > /dev/null" ;;
    esac
    printf 'i=0\nwhile [ $i -lt %s ]; do %s; i=$((i + 1)); done\n' "$loop_runs" "$run" \
        >"$work/$name-loop.sh"
done
hyperfine --style none -N --warmup 2 --runs 15 --export-json "$work/game.json" \
    "sh $work/game-loop.sh" "sh $work/true-loop.sh" >/dev/null
set -- $(means "$work/game.json")
r=$(ratio "$1" "$2")
game_verdict=$(verdict "$r" 1.0)
add_row "digitcon plays the example game" "$(ms "$(awk -v t="$1" -v n="$loop_runs" 'BEGIN { print t / n }')")" \
    "/bin/true: $(ms "$(awk -v t="$2" -v n="$loop_runs" 'BEGIN { print t / n }')")" "$r" \
    "1.0 ($(verdict "$r" 1.0))" "$(peak_kib "$digitcon" "$game_puzzle") KiB"

# 2. Loading a 1 GiB puzzle file, against counting its lines.
{ printf '1 2 3 4 5 6 7 8 9 '; head -c 1073741824 /dev/zero | tr '\0' 'x'; } >"$work/long-line.txt"
{ head -c 1073741824 /dev/zero | tr '\0' ' '; printf '1 2 3 4 5 6 7 8 9\n'; } >"$work/blanks.txt"
for file in long-line blanks; do
    path="$work/$file.txt"
    cat "$path" >/dev/null  # both runs read from the page cache
    hyperfine --style none --warmup 2 --runs 10 --export-json "$work/$file.json" \
        "$digitcon $path < /dev/null > /dev/null" "wc -l $path" >/dev/null
    set -- $(means "$work/$file.json")
    r=$(ratio "$1" "$2")
    case $file in
        long-line) what="digitcon loads 1 GiB whose first line never ends" ;;
        *) what="digitcon loads 1 GiB of blanks before the first number"
           blanks_verdict=$(verdict "$r" 1.0) ;;
    esac
    add_row "$what" "$(ms "$1")" "wc -l: $(ms "$2")" "$r" "1.0 ($(verdict "$r" 1.0))" \
        "$(peak_kib "$digitcon" "$path") KiB (wc -l: $(peak_kib wc -l "$path") KiB)"
done

# 3. The window from start to its first paint, against a bare Qt window built
#    the same way (same compiler, flags and Qt), both on the offscreen platform.
if [ -x "$digitwin" ]; then
    bare="$work/bare-window"
    mkdir -p "$bare"
    cat >"$bare/main.cpp" <<'CPP'
// A bare Qt main window that quits after its first paint.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
class Window : public QMainWindow {
protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::UpdateRequest) {
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
        return QMainWindow::event(e);
    }
};
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Window window;
    window.resize(687, 420);
    window.show();
    return app.exec();
}
CPP
    cat >"$bare/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(bare_window LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 20)
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_executable(bare_window main.cpp)
target_link_libraries(bare_window PRIVATE Qt6::Widgets)
CMAKE
    build_type=$(grep '^CMAKE_BUILD_TYPE:' build/dev/CMakeCache.txt | cut -d= -f2)
    cmake -S "$bare" -B "$bare/build" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" >/dev/null
    cmake --build "$bare/build" >/dev/null
    export QT_QPA_PLATFORM=offscreen
    hyperfine --style none --warmup 5 --min-runs 30 --export-json "$work/window.json" \
        "${digitwin}_first_paint" "$bare/build/bare_window" >/dev/null
    set -- $(means "$work/window.json")
    r=$(ratio "$1" "$2")
    window_verdict=$(verdict "$r" 1.3)
    add_row "digitwin from start to its first paint" "$(ms "$1")" "bare Qt window: $(ms "$2")" "$r" \
        "1.3 ($(verdict "$r" 1.3))" \
        "$(peak_kib "${digitwin}_first_paint") KiB (bare: $(peak_kib "$bare/build/bare_window") KiB)"
fi

# 4. The core's hot paths.
core=$(build/dev/bench/digit_core_bench --benchmark_min_time=0.2 2>/dev/null | grep '^BM_')

cpu=$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')
{
    echo "# Performance"
    echo
    echo "Measured on $(date -u +%Y-%m-%d): $cpu, $(nproc) cores, $(free -g | awk '/Mem:/ { print $2 }') GiB,"
    echo "$(. /etc/os-release && echo "$PRETTY_NAME"), the \`dev\` preset ($(grep '^CMAKE_BUILD_TYPE:' build/dev/CMakeCache.txt | cut -d= -f2))."
    echo "Reproduce with \`bench/run-benchmarks.sh\`. Times are hyperfine's means (for the"
    echo "console game, of a loop of runs, divided by their number); peak memory is GNU time's"
    echo "maximum resident set size."
    echo
    echo "| What | Time | Limit | Ratio | Goal | Peak memory |"
    echo "|---|---|---|---|---|---|"
    printf '%s' "$rows"
    echo
    echo "The limits: \`/bin/true\` is the cost of starting any process; \`wc -l\` reads the"
    echo "same file once at memory speed; the bare window is the cost of Qt itself."
    if [ "$game_verdict$blanks_verdict${window_verdict:-met}" != "metmetmet" ]; then
        echo
        echo "Where a goal is not met, the rest is work that the limit does not do:"
    fi
    [ "$game_verdict" = met ] || {
        echo "- the console game prints four boards and answers seven prompts; it is linked"
        echo "  statically and writes each board line as one piece, so what is left is the game."
    }
    [ "$blanks_verdict" = met ] || {
        echo "- a file of blanks is read once and scanned twice (for the end-of-data byte, then"
        echo "  for the first number, 64 bytes at a time), where \`wc -l\` scans once; peak"
        echo "  memory stays the same whatever the size of the file."
    }
    [ "${window_verdict:-met}" = met ] || {
        echo "- the window loads the Tahoma-metric font, lays out its labelled controls and"
        echo "  paints a 100-cell grid with text; the bare window paints an empty frame."
    }
    echo
    echo "## The core (Google Benchmark)"
    echo
    echo '```text'
    echo "$core"
    echo '```'
} >"$out"
echo "wrote $out"
