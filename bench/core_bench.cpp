// SPDX-License-Identifier: MIT
// The cost of the auto-fill, the hint scan and the puzzle reader on the
// puzzles of the example games. Run: build/dev/bench/digit_core_bench
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "candidates.h"
#include "in_out_error.h"
#include "memory_bytes.h"
#include "puzzle_reader.h"
#include "test_puzzles.h"
#include "text_scan.h"

namespace {

using namespace digit;

// The example puzzles of the console game (40 empty cells) and of the file
// format (28 empty cells), as their files are written.
const std::string ConsoleExample = testing::PuzzleFileText(testing::Example40);
const std::string FormatExample = testing::FormatExample28File();

GameState Loaded(std::string_view file) {
    bench::MemoryBytes memory{file};
    auto input = std::make_unique<TextInput>(memory.Source());
    Board board{};
    EmptyCount emptyCount = 0;
    ReadBoard(board, emptyCount, *input);
    GameState game;
    game.ReplaceBoard(board, emptyCount);
    return game;
}

void BM_ReadBoard(benchmark::State& state, std::string_view file) {
    bench::MemoryBytes memory{file};
    auto input = std::make_unique<TextInput>(memory.Source());
    Board board{};
    EmptyCount emptyCount = 0;
    for (auto _ : state) {
        (void)_;
        memory.offset = 0;
        input->position = input->filled = 0;
        input->ended = false;
        ReadBoard(board, emptyCount, *input);
        benchmark::DoNotOptimize(board);
        benchmark::DoNotOptimize(emptyCount);
    }
}

void BM_FillSingles(benchmark::State& state, std::string_view file) {
    const GameState start = Loaded(file);
    for (auto _ : state) {
        (void)_;
        GameState game = start;
        FillSingles(game);
        benchmark::DoNotOptimize(game);
    }
}

void BM_ScanHints(benchmark::State& state, std::string_view file) {
    GameState game = Loaded(file);
    FillSingles(game);  // as before every hint board of the console
    HintBoard hints;
    for (auto _ : state) {
        (void)_;
        benchmark::DoNotOptimize(ScanHints(game, hints));
        benchmark::DoNotOptimize(hints);
    }
}

// The line skip's scan over one buffer of the text input (128 KiB, no line
// end in it) already in the cache, beside the C library's memchr looking for
// the one byte LF in the same buffer: the line skip's limit once read() has
// copied the data.
void BM_FindLineEnd(benchmark::State& state) {
    const std::string buffer(128 * 1024, 'x');
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            digit::scan::FindLineEnd(buffer.data(), buffer.data() + buffer.size()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * buffer.size()));
}

void BM_Memchr(benchmark::State& state) {
    const std::string buffer(128 * 1024, 'x');
    const std::string_view bytes(buffer);
    for (auto _ : state) {
        benchmark::DoNotOptimize(bytes.find('\n'));  // the C library's memchr
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * buffer.size()));
}

BENCHMARK(BM_FindLineEnd);
BENCHMARK(BM_Memchr);

// The load of a real puzzle file that nothing has written for a while, the
// common case, through the system layer: the look, open, lock, lease, read
// and close. Run as a user who gets no lease on the file (setpriv
// --reuid=nobody --regid=nogroup --clear-groups), it times the load that
// looks at the clock instead, to see that the file has stood still.
void BM_LoadPuzzleFile(benchmark::State& state) {
    GameState game;
    bool gameActive = false;
    std::string reports;
    for (auto _ : state) {
        (void)_;
        LoadPuzzle(DIGIT_BENCH_PUZZLE, game, gameActive,
                   [&reports](FailureKind, const std::string&, const std::string& message) {
                       reports = message;
                   });
        benchmark::DoNotOptimize(game);
    }
    if (!reports.empty()) {
        state.SkipWithError(reports.c_str());
    }
}

BENCHMARK_CAPTURE(BM_ReadBoard, console_example, ConsoleExample);
BENCHMARK_CAPTURE(BM_ReadBoard, format_example, FormatExample);
BENCHMARK_CAPTURE(BM_FillSingles, console_example, ConsoleExample);
BENCHMARK_CAPTURE(BM_FillSingles, format_example, FormatExample);
BENCHMARK_CAPTURE(BM_ScanHints, console_example, ConsoleExample);
BENCHMARK_CAPTURE(BM_ScanHints, format_example, FormatExample);
BENCHMARK(BM_LoadPuzzleFile);

}  // namespace
