#!/bin/sh
# Fuzzes each target for a bounded time: scripts/fuzz.sh [seconds-per-target]
# (default 20). Installs clang and its fuzzing runtime when missing. Every
# input that makes a target fail is kept under build/fuzz/artifacts/; copy it
# into fuzz/regressions/<target>/ so that the test suite replays it for good.
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-20}

scripts/install-deps.sh clang libclang-rt-14-dev

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

status=0
for target in puzzle_reader console_game; do
    corpus="build/fuzz/corpus/$target"
    artifacts="build/fuzz/artifacts/$target/"
    mkdir -p "$corpus" "$artifacts"
    if [ "$target" = puzzle_reader ]; then
        seeds="puzzles console/tests/e2e/fixtures"
    else
        seeds="fuzz/seeds/console_game"
    fi
    echo "== fuzzing $target for ${seconds}s"
    # shellcheck disable=SC2086 # several seed folders
    if ! "build/fuzz/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -max_len=4096 -print_final_stats=1 -artifact_prefix="$artifacts" \
        "$corpus" $seeds "fuzz/regressions/$target" 2>"build/fuzz/$target.log"; then
        tail -n 40 "build/fuzz/$target.log"
        echo "fuzzing $target found a failure: see $artifacts" >&2
        status=1
    else
        grep -E 'stat::number_of_executed_units|stat::new_units_added' "build/fuzz/$target.log" || true
    fi
done
exit $status
