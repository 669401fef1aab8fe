#!/bin/sh
# SPDX-License-Identifier: MIT
# Fuzzes each target for a bounded time, then shows what the corpus reaches:
#   scripts/fuzz.sh [seconds-per-target [jobs]]     (default 20 s, 1 job)
# Each target runs as that many parallel jobs on one shared corpus under
# build/fuzz/corpus/<target>/, which is kept from one run to the next, so a
# long hunt can be made of several short ones. At the end it prints, per
# target, the executions and executions per second of each job, then the
# line and branch coverage of the core that the whole corpus reaches
# (llvm-cov over the `fuzz-coverage` build). Installs clang, its fuzzing
# runtime and the llvm tools when missing. Every input that makes a target
# fail is kept under build/fuzz/artifacts/; copy it into
# fuzz/regressions/<target>/ so that the test suite replays it for good.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${1:-20}
jobs=${2:-1}

scripts/install-deps.sh clang libclang-rt-14-dev llvm-14

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

# The longest input of each target: the reader's plan addresses 64 KiB, the
# real file's inputs span several buffers of the text input.
max_len() {
    case $1 in
        puzzle_file) echo 393216 ;;
        *) echo 4096 ;;
    esac
}

# The seed folders of a target, as fuzz/seed_folders.txt lists them (the
# test suite replays the same).
seeds() {
    awk -v target="$1" '$1 == target { print $2 }' fuzz/seed_folders.txt
}

status=0
for target in puzzle_reader puzzle_file console_game puzzle_collection solution_count; do
    corpus="$root/build/fuzz/corpus/$target"
    artifacts="$root/build/fuzz/artifacts/$target/"
    logs="$root/build/fuzz/logs/$target"
    rm -rf "$logs"
    mkdir -p "$corpus" "$artifacts" "$logs"
    seed_folders=""
    for folder in $(seeds "$target"); do
        seed_folders="$seed_folders $root/$folder"
    done
    echo "== fuzzing $target for ${seconds}s with $jobs job(s)"
    # The jobs write fuzz-<n>.log into the folder they start in.
    # shellcheck disable=SC2086 # several seed folders
    if ! (cd "$logs" && "$root/build/fuzz/fuzz/${target}_fuzz" -jobs="$jobs" -workers="$jobs" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$(max_len "$target")" \
        -use_value_profile=1 -dict="$root/fuzz/puzzle.dict" -print_final_stats=1 \
        -artifact_prefix="$artifacts" "$corpus" $seed_folders >"$logs/driver.log" 2>&1); then
        status=1
    fi
    if [ "$jobs" -eq 1 ] && [ ! -e "$logs/fuzz-0.log" ]; then
        mv "$logs/driver.log" "$logs/fuzz-0.log"
    fi
    for log in "$logs"/fuzz-*.log; do
        if grep -q -E 'ERROR: libFuzzer|ERROR: AddressSanitizer|runtime error' "$log"; then
            tail -n 40 "$log"
            echo "fuzzing $target found a failure: see $artifacts" >&2
            status=1
        fi
    done
    awk '/stat::number_of_executed_units/ { runs += $2; n++ }
         /stat::average_exec_per_sec/ { printf "  job %d: %d exec/s\n", n, $2 }
         END { printf "  %s: %d executions in %d job(s), corpus of %s inputs\n", target, runs, n, count }' \
        target="$target" count="$(find "$corpus" -type f | wc -l)" "$logs"/fuzz-*.log
done

echo "== coverage of the corpus (llvm-cov)"
cmake --preset fuzz-coverage >/dev/null
cmake --build --preset fuzz-coverage >/dev/null
profiles="$root/build/fuzz-coverage/profiles"
rm -rf "$profiles"
mkdir -p "$profiles"
objects=""
for target in puzzle_reader puzzle_file console_game puzzle_collection solution_count; do
    replay="$root/build/fuzz-coverage/fuzz/${target}_replay"
    # shellcheck disable=SC2046 # several seed folders
    (cd "$root" && LLVM_PROFILE_FILE="$profiles/$target.profraw" "$replay" \
        "build/fuzz/corpus/$target" $(seeds "$target") >/dev/null)
    # llvm-cov takes the first program as it stands, every other after -object.
    objects="${objects:+$objects -object=}$replay"
done
# llvm-cov warns of "functions with mismatched data": each replay has its own
# LLVMFuzzerTestOneInput and helpers of the same names; the core's counts add up.
llvm-profdata-14 merge -sparse -o "$profiles/all.profdata" "$profiles"/*.profraw
# shellcheck disable=SC2086 # one word an object
llvm-cov-14 report -instr-profile="$profiles/all.profdata" $objects \
    "$root"/core/*.cpp "$root"/console/*.cpp "$root"/digitgen/puzzle_collection.cpp \
    "$root"/digitgen/solver.cpp "$root"/digitgen/band_solver.cpp
echo "(line by line: llvm-cov-14 show -instr-profile=$profiles/all.profdata $objects core/puzzle_reader.cpp)"
exit $status
