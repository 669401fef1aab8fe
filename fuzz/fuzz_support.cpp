// SPDX-License-Identifier: MIT
#include "fuzz_support.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "candidates.h"

namespace digit::fuzz {

namespace {

// A file of this process's own (parallel fuzzing jobs must not share one),
// removed when the process ends. /dev/shm keeps it in memory, so a run costs
// no disk writes.
struct ScratchFile {
    ScratchFile() {
        std::error_code error;
        std::filesystem::path folder = "/dev/shm";
        // The error_code overload answers false instead of throwing when /dev/shm cannot be
        // examined, and the system's temporary folder is taken instead.
        if (!std::filesystem::is_directory(folder, error)) {
            folder = std::filesystem::temp_directory_path();
        }
        std::random_device random;
        path = (folder /
                ("digit-fuzz-" + std::to_string(random()) + std::to_string(random()) + ".txt"))
                   .string();
    }
    ~ScratchFile() {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    // A copy's destructor would remove the file while the original still uses it.
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    std::string path;
};

// The digits of each row, column and box, counted from the board itself.
struct UnitCounts {
    // The second index is the digit itself, so slot 0 stays unused.
    int row[9][10]{};
    int column[9][10]{};
    int box[9][10]{};
};

// A filled cell serves as an index here, so the board must hold only empty cells and 1 to 9;
// RequireSoundGame checks that before its first count.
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

// A digit counted twice gives the same set as one counted once, so a board that repeats a digit
// can still be compared.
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
    const UnitCounts counts = CountUnits(game.board());
    for (int i = 0; i < 9; ++i) {
        Require(game.rowSets()[i] == SetOf(counts.row[i]));
        Require(game.columnSets()[i] == SetOf(counts.column[i]));
        Require(game.boxSets()[i] == SetOf(counts.box[i]));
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

void Require(bool condition) {
    // Unlike assert, this check also holds in a build with NDEBUG.
    if (!condition) {
        std::abort();
    }
}

// The plan's bytes are a view into data, which must outlive the plan.
FilePlan PlanOf(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t PlanSize = 5;
    FilePlan plan;
    // The size is tested first, so an empty input is never indexed. Fewer than five bytes are a
    // puzzle file even when they begin with 0xF0.
    if (size < PlanSize || data[0] < 0xF0) {
        plan.bytes = {reinterpret_cast<const char*>(data), size};
        return plan;
    }
    constexpr std::array<int, 10> Codes = {2, 3, 4, 5, 32, 33, 106, 1005, 1028, 1009};
    plan.bytes = {reinterpret_cast<const char*>(data + PlanSize), size - PlanSize};
    plan.fail = static_cast<testing::FailAt>(data[0] & 3U);
    plan.piece = data[1];
    // Bytes 1 and 4 give offset 260; the largest is 65535.
    plan.failOffset = (std::size_t{data[2]} << 8U) | data[3];
    // A byte of 12 picks Codes[2], which is 4; a byte of 200 gives 1200.
    plan.code = data[4] < 128 ? Codes[data[4] % Codes.size()] : 1000 + data[4];
    return plan;
}

testing::MemoryFile MemoryFileOf(const FilePlan& plan) {
    testing::MemoryFile file;
    file.bytes = plan.bytes;
    file.fail = plan.fail;
    file.failOffset = plan.failOffset;
    file.failureCode = plan.code;
    if (plan.piece != 0) {
        file.piece = plan.piece;
    }
    return file;
}

// FillSingles works on the caller's own game, so the game may hold more digits afterwards than
// were loaded.
void RequireSoundGame(GameState& game) {
    for (const Cell cell : game.board()) {
        Require(IsEmpty(cell) || (cell >= 1 && cell <= 9));
    }
    Require(game.emptyCount() == CountEmpty(game.board()));

    RequireSetsMatchBoard(game);

    const Board before = game.board();
    FillSingles(game);
    Require(game.emptyCount() == CountEmpty(game.board()));
    RequireSetsMatchBoard(game);
    // Counted after the auto-fill: both the check of placed digits and the dead-end search below
    // need the filled board.
    const UnitCounts counts = CountUnits(game.board());
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            const Cell was = before[CellIndex(r, c)];
            const Cell now = game.board()[CellIndex(r, c)];
            Require(IsEmpty(was) || was == now);  // nothing is ever removed or changed
            // Digits that were there before are exempt, since a loaded puzzle may repeat one in a
            // row.
            if (IsEmpty(was) && !IsEmpty(now)) {
                // A placed digit stands alone in its row, column and box.
                Require(counts.row[r - 1][now] == 1 && counts.column[c - 1][now] == 1 &&
                        counts.box[BoxIndex(r, c)][now] == 1);
            }
        }
    }

    HintBoard hints;
    const bool gameGoesOn = ScanHints(game, hints);
    bool deadEnd = false;
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            if (!IsEmpty(game.board()[CellIndex(r, c)])) {
                continue;
            }
            int seen = 0;
            for (int d = 1; d <= 9; ++d) {
                // A digit found in several of the three units still adds one, so seen is the
                // number of different digits ruled out: 9 leaves the cell no candidate, 8 exactly
                // one.
                seen += (counts.row[r - 1][d] + counts.column[c - 1][d] +
                         counts.box[BoxIndex(r, c)][d]) > 0
                            ? 1
                            : 0;
            }
            deadEnd = deadEnd || seen == 9;
            Require(seen != 8);  // the auto-fill left no single candidate behind
        }
    }
    // A full board has no empty cell to be a dead end, so the scan must say that the game goes on.
    Require(gameGoesOn == !deadEnd);
}

const std::string& WriteScratchPuzzle(const std::uint8_t* data, std::size_t size) {
    // Made at the first call and kept until the process ends, so each call rewrites the same file
    // and the returned path stays valid.
    static const ScratchFile scratch;
    // Truncating keeps the tail of a longer earlier input out of this one. The stream closes on
    // return, so the bytes are written out before the caller opens the path.
    std::ofstream file(scratch.path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return scratch.path;
}

}  // namespace digit::fuzz
