// Arbitrary bytes as a puzzle file, loaded as the programs load it; then the
// game state must be sound, and the auto-fill and hint scan must keep it so.
#include <cstdint>
#include <cstdlib>

#include "candidates.h"
#include "fuzz_support.h"
#include "puzzle_reader.h"

namespace {

using namespace digit;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The digits of each row, column and box, counted from the board itself.
struct UnitCounts {
    int row[9][10]{};
    int column[9][10]{};
    int box[9][10]{};
};

UnitCounts CountUnits(const Board& board) {
    UnitCounts counts;
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            const Cell cell = board[CellIndex(r, c)];
            if (!IsEmpty(cell)) {
                ++counts.row[r - 1][cell];
                ++counts.column[c - 1][cell];
                ++counts.box[BoxIndex(r, c)][cell];
            }
        }
    }
    return counts;
}

DigitSet SetOf(const int (&counts)[10]) {
    DigitSet set = 0;
    for (int d = 1; d <= 9; ++d) {
        if (counts[d] > 0) {
            set = Include(set, d);
        }
    }
    return set;
}

void RequireSetsMatchBoard(const GameState& game) {
    const UnitCounts counts = CountUnits(game.board);
    for (int i = 0; i < 9; ++i) {
        Require(game.rowSets[i] == SetOf(counts.row[i]));
        Require(game.columnSets[i] == SetOf(counts.column[i]));
        Require(game.boxSets[i] == SetOf(counts.box[i]));
    }
}

int CountEmpty(const Board& board) {
    int empty = 0;
    for (const Cell cell : board) {
        empty += IsEmpty(cell) ? 1 : 0;
    }
    return empty;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GameState game;
    std::uint8_t gameActive = 7;
    int reports = 0;
    LoadPuzzle(fuzz::WriteScratchPuzzle(data, size), game, gameActive,
               [&reports](FailureKind, const std::string& kindName, const std::string& message) {
                   Require(kindName == "EInOutError" && !message.empty());
                   ++reports;
               });
    Require(gameActive == 0 || gameActive == 1);
    Require((reports == 0) == (gameActive == 1));
    if (gameActive == 0) {
        return 0;
    }
    for (const Cell cell : game.board) {
        Require(IsEmpty(cell) || (cell >= 1 && cell <= 9));
    }
    Require(game.emptyCount == CountEmpty(game.board));

    BuildDigitSets(game);
    RequireSetsMatchBoard(game);

    const Board before = game.board;
    FillSingles(game);
    Require(game.emptyCount == CountEmpty(game.board));
    RequireSetsMatchBoard(game);
    const UnitCounts counts = CountUnits(game.board);
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            const Cell was = before[CellIndex(r, c)];
            const Cell now = game.board[CellIndex(r, c)];
            Require(IsEmpty(was) || was == now);  // nothing is ever removed or changed
            if (IsEmpty(was) && !IsEmpty(now)) {
                // A placed digit stands alone in its row, column and box.
                Require(counts.row[r - 1][now] == 1 && counts.column[c - 1][now] == 1 &&
                        counts.box[BoxIndex(r, c)][now] == 1);
            }
        }
    }

    HintBoard hints;
    ScanHints(game, hints, gameActive);
    bool deadEnd = false;
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            if (!IsEmpty(game.board[CellIndex(r, c)])) {
                continue;
            }
            int seen = 0;
            for (int d = 1; d <= 9; ++d) {
                seen += (counts.row[r - 1][d] + counts.column[c - 1][d] +
                         counts.box[BoxIndex(r, c)][d]) > 0
                            ? 1
                            : 0;
            }
            deadEnd = deadEnd || seen == 9;
            Require(seen != 8);  // the auto-fill left no single candidate behind
        }
    }
    Require(gameActive == (deadEnd ? 0 : 1));
    return 0;
}
