// SPDX-License-Identifier: MIT
// Runs one of the core's hot paths once, in a function of its own, so that
// callgrind can count the instructions of exactly that call:
//   valgrind --tool=callgrind --toggle-collect='*Measured*'
//            build/dev/bench/digit_core_instructions fill|hints|read
// The puzzle has 54 empty cells; the auto-fill solves it in 16 passes that
// visit 486 empty cells in all.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

#include "candidates.h"
#include "memory_bytes.h"
#include "puzzle_reader.h"

namespace {

using namespace digit;

constexpr std::string_view Puzzle =
    "0 0 3 0 0 6 0 8 0\r\n0 0 0 0 8 0 1 0 0\r\n7 0 9 0 0 3 0 5 0\r\n"
    "0 0 4 5 6 0 0 0 0\r\n0 0 7 0 9 0 0 0 4\r\n0 0 0 2 0 0 5 6 7\r\n"
    "0 4 0 0 0 8 0 1 0\r\n0 0 0 9 0 0 0 0 5\r\n0 1 0 3 0 0 6 0 0\r\n";

__attribute__((noinline)) void MeasuredReadBoard(Board& board, EmptyCount& emptyCount,
                                                 TextInput& input) {
    ReadBoard(board, emptyCount, input);
}

__attribute__((noinline)) void MeasuredFillSingles(GameState& game) {
    FillSingles(game);
}

__attribute__((noinline)) bool MeasuredScanHints(const GameState& game, HintBoard& hints) {
    return ScanHints(game, hints);
}

// The empty cells that passes over the whole board visit, pass after pass,
// until a pass places nothing: the unit of the auto-fill's cost.
int PassVisits(GameState game) {
    int visits = 0;
    bool placed = true;
    while (placed) {
        placed = false;
        for (int row = 1; row <= 9; ++row) {
            for (int column = 1; column <= 9; ++column) {
                if (!IsEmpty(game.board()[CellIndex(row, column)])) {
                    continue;
                }
                ++visits;
                CandidateText text;
                const DigitSet used =
                    UsedDigits(game.rowSets(), game.columnSets(), game.boxSets(), row, column);
                if (CandidateScan(used, text) == 8) {
                    PlaceDigit(game, row, column, text.chars[0] - '0');
                    placed = true;
                }
            }
        }
    }
    return visits;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view what = argc == 2 ? argv[1] : "";
    bench::MemoryBytes memory{Puzzle};
    auto input = std::make_unique<TextInput>(memory.Source());
    Board board{};
    EmptyCount emptyCount = 0;
    if (what == "read") {
        MeasuredReadBoard(board, emptyCount, *input);
    } else {
        ReadBoard(board, emptyCount, *input);
    }
    GameState game;
    game.ReplaceBoard(board, emptyCount);
    int visits = 0;  // the empty cells that the passes of the auto-fill visit
    if (what == "fill") {
        visits = PassVisits(game);
        MeasuredFillSingles(game);
    } else if (what == "hints") {
        HintBoard hints;
        static_cast<void>(MeasuredScanHints(game, hints));
        visits = game.emptyCount();  // one visit per empty cell
    } else if (what != "read") {
        std::fputs("usage: digit_core_instructions fill|hints|read\n", stderr);
        return 2;
    }
    std::printf("visits %d\n", visits);
    return 0;
}
