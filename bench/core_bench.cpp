// The cost of the auto-fill, the hint scan and the puzzle reader on the
// puzzles of the example games. Run: build/dev/bench/digit_core_bench
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>

#include "candidates.h"
#include "in_out_error.h"
#include "puzzle_reader.h"

namespace {

using namespace digit;

// The example puzzle of the console game (40 empty cells) and that of the
// file format (28 empty cells).
constexpr std::string_view ConsoleExample =
    "0 0 7 1 5 0 3 9 6\r\n5 0 1 8 0 6 0 0 0\r\n9 4 0 0 0 0 0 8 1\r\n"
    "3 0 0 9 0 0 0 6 7\r\n1 9 0 0 6 5 0 0 0\r\n0 6 0 0 0 8 0 5 9\r\n"
    "0 8 5 0 7 1 9 0 3\r\n0 7 3 2 8 9 0 1 0\r\n6 0 0 5 4 0 0 0 0\r\n";
constexpr std::string_view FormatExample =
    "1 0 3 4 0 6 7 0 9\r\n0 5 6 0 8 0 1 2 0\r\n7 8 0 1 2 3 0 5 6\r\n"
    "2 0 4 5 0 7 8 0 1\r\n-1 6 0 8 9 1 0 3 0\r\n8 0 1 2 0 4 5 0 7\r\n"
    "3 4 0 6 7 8 0 1 2\r\n0 7 8 0 1 0 3 4 0\r\n9 0 2 3 0 5 6 0 8\r\n";

struct Memory {
    std::string_view bytes;
    std::size_t offset = 0;
    static std::ptrdiff_t Read(void* context, char* buffer, std::size_t size, int& /*failure*/) {
        auto& self = *static_cast<Memory*>(context);
        const std::size_t count = std::min(size, self.bytes.size() - self.offset);
        std::copy_n(self.bytes.data() + self.offset, count, buffer);
        self.offset += count;
        return static_cast<std::ptrdiff_t>(count);
    }
};

GameState Loaded(std::string_view file) {
    Memory memory{file};
    auto input = std::make_unique<TextInput>(ByteSource{Memory::Read, &memory});
    GameState game;
    ReadBoard(game.board, game.emptyCount, *input);
    BuildDigitSets(game);
    return game;
}

void BM_ReadBoard(benchmark::State& state, std::string_view file) {
    Memory memory{file};
    auto input = std::make_unique<TextInput>(ByteSource{Memory::Read, &memory});
    GameState game;
    for (auto _ : state) {
        (void)_;
        memory.offset = 0;
        input->position = input->filled = 0;
        input->ended = false;
        ReadBoard(game.board, game.emptyCount, *input);
        benchmark::DoNotOptimize(game);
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
    std::uint8_t gameActive = 0;
    for (auto _ : state) {
        (void)_;
        ScanHints(game, hints, gameActive);
        benchmark::DoNotOptimize(hints);
    }
}

BENCHMARK_CAPTURE(BM_ReadBoard, console_example, ConsoleExample);
BENCHMARK_CAPTURE(BM_ReadBoard, format_example, FormatExample);
BENCHMARK_CAPTURE(BM_FillSingles, console_example, ConsoleExample);
BENCHMARK_CAPTURE(BM_FillSingles, format_example, FormatExample);
BENCHMARK_CAPTURE(BM_ScanHints, console_example, ConsoleExample);
BENCHMARK_CAPTURE(BM_ScanHints, format_example, FormatExample);

}  // namespace
