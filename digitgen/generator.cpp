// SPDX-License-Identifier: MIT
#include "generator.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "cell_tables.h"
#include "random.h"
#include "solver.h"

namespace digitgen {

namespace {

using digit::Board;
using digit::DigitSet;

// The set bit of `set` with the given rank, counted from the lowest.
int NthDigit(DigitSet set, std::uint32_t rank) {
    for (; rank > 0; --rank) {
        set &= static_cast<DigitSet>(set - 1);
    }
    return std::countr_zero(static_cast<unsigned>(set));
}

struct Filling {
    std::array<DigitSet, 9> rows{};
    std::array<DigitSet, 9> columns{};
    std::array<DigitSet, 9> boxes{};
    Board board{};

    DigitSet Free(int cell) const {
        return digit::FreeDigits(static_cast<DigitSet>(
            rows[Cells.row[cell]] | columns[Cells.column[cell]] | boxes[Cells.box[cell]]));
    }
    void Toggle(int cell, int value) {
        const auto bit = static_cast<DigitSet>(1U << value);
        rows[Cells.row[cell]] ^= bit;
        columns[Cells.column[cell]] ^= bit;
        boxes[Cells.box[cell]] ^= bit;
    }
};

// Fills the empty cell with the fewest free digits, trying them from a random
// one on; gives false at a dead end so the caller tries its next digit.
bool Fill(Filling& filling, Random& random) {
    int best = -1;
    DigitSet bestFree = 0;
    int fewest = 10;
    for (int cell = 0; cell < 81; ++cell) {
        if (!digit::IsEmpty(filling.board[cell])) {
            continue;
        }
        const DigitSet free = filling.Free(cell);
        const int count = std::popcount(static_cast<unsigned>(free));
        if (count < fewest) {
            if (count == 0) {
                return false;
            }
            best = cell;
            bestFree = free;
            fewest = count;
        }
    }
    if (best < 0) {
        return true;
    }
    const std::uint32_t first = random.Below(static_cast<std::uint32_t>(fewest));
    for (int k = 0; k < fewest; ++k) {
        const int value = NthDigit(
            bestFree, (first + static_cast<std::uint32_t>(k)) % static_cast<std::uint32_t>(fewest));
        filling.board[best] = static_cast<digit::Cell>(value);
        filling.Toggle(best, value);
        if (Fill(filling, random)) {
            return true;
        }
        filling.Toggle(best, value);
        filling.board[best] = digit::EmptyCell;
    }
    return false;
}

Board SolvedGrid(Random& random) {
    Filling filling;
    filling.board.fill(digit::EmptyCell);
    Fill(filling, random);
    return filling.board;
}

// The cells to try to empty, in random order; with symmetry only the first
// of each pair (cell, 80 - cell), the centre standing alone.
std::vector<int> RemovalOrder(bool symmetric, Random& random) {
    std::vector<int> cells;
    const int count = symmetric ? 41 : 81;
    for (int cell = 0; cell < count; ++cell) {
        cells.push_back(cell);
    }
    for (std::size_t k = cells.size() - 1; k > 0; --k) {
        const std::uint32_t other = random.Below(static_cast<std::uint32_t>(k + 1));
        std::swap(cells[k], cells[other]);
    }
    return cells;
}

void Clear(Board& board, int cell, bool symmetric) {
    board[cell] = digit::EmptyCell;
    if (symmetric) {
        board[80 - cell] = digit::EmptyCell;
    }
}

// Takes givens away while keep holds for the board without them. Gives the
// cells whose removal keep refused, in the order they were tried.
template <typename Keep>
std::vector<int> Reduce(Board& board, const std::vector<int>& order, bool symmetric, Keep keep) {
    std::vector<int> refused;
    for (const int cell : order) {
        Board trial = board;
        Clear(trial, cell, symmetric);
        if (keep(trial, cell)) {
            board = trial;
        } else {
            refused.push_back(cell);
        }
    }
    return refused;
}

// One attempt; a board of the wrong grade when it fails.
Board Attempt(const MakeRequest& request, Random& random) {
    const Board grid = SolvedGrid(random);
    Board board = grid;
    const std::vector<int> order = RemovalOrder(request.symmetric, random);
    switch (request.grade) {
        case Grade::Easy:
            Reduce(board, order, request.symmetric,
                   [](const Board& trial, int) { return SolvedBySingles(trial, false); });
            break;
        case Grade::Medium:
            Reduce(board, order, request.symmetric,
                   [](const Board& trial, int) { return SolvedBySingles(trial, true); });
            break;
        case Grade::Hard: {
            // While the auto-fill still solves it the puzzle is unique for
            // free; only the givens that this pass kept need the solver.
            // (Stopping this pass at hidden singles instead leaves fewer
            // givens to the solver, but far more often none that it can
            // take away, and the attempt is lost.)
            const std::vector<int> rest =
                Reduce(board, order, request.symmetric,
                       [](const Board& trial, int) { return SolvedBySingles(trial, false); });
            // The board stays unique while no emptied cell can take another
            // digit than the solved grid's.
            Reduce(board, rest, request.symmetric, [&](const Board& trial, int cell) {
                return !HasSolutionWithout(trial, cell, grid[cell]) &&
                       !(request.symmetric && cell != 80 - cell &&
                         HasSolutionWithout(trial, 80 - cell, grid[80 - cell]));
            });
            break;
        }
    }
    return board;
}

bool OfGrade(const Board& board, Grade grade) {
    switch (grade) {
        case Grade::Easy:
            return SolvedBySingles(board, false);
        case Grade::Medium:
            return !SolvedBySingles(board, false) && SolvedBySingles(board, true);
        case Grade::Hard:
            return !SolvedBySingles(board, true) && CountSolutions(board, 2) == 1;
    }
    return false;
}

}  // namespace

Board MakePuzzle(const MakeRequest& request, std::uint64_t index) {
    Random random(request.seed, index);
    for (;;) {
        const Board board = Attempt(request, random);
        if (OfGrade(board, request.grade)) {
            return board;
        }
    }
}

}  // namespace digitgen
