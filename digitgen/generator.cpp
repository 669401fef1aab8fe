// SPDX-License-Identifier: MIT
#include "generator.h"

#include <array>
#include <cstdint>
#include <vector>

#include "random.h"
#include "solver.h"

namespace digitgen {

namespace {

using digit::Board;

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
    const Board grid = RandomSolvedGrid(random);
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
