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

// The range of hardest techniques a request asks for.
struct Range {
    Technique lowest;
    Technique highest;
};

Range RangeOf(const MakeRequest& request) {
    if (request.needs) {
        return {*request.needs, *request.needs};
    }
    switch (request.grade) {
        case Grade::Easy:
            return {Technique::Singles, Technique::Singles};
        case Grade::Medium:
            return {Technique::HiddenSingle, Technique::HiddenSingle};
        case Grade::Hard:
            break;
    }
    return {Technique::LockedCandidates,
            request.allowGuessing ? Technique::TrialAndError : Technique::XYWing};
}

// One attempt; a board that may be outside the range when it fails.
Board Attempt(const MakeRequest& request, Technique highest, Random& random, Board& grid) {
    grid = RandomSolvedGrid(random);
    Board board = grid;
    const std::vector<int> order = RemovalOrder(request.symmetric, random);
    if (highest <= Technique::HiddenSingle) {
        const bool hidden = highest == Technique::HiddenSingle;
        Reduce(board, order, request.symmetric,
               [hidden](const Board& trial, int) { return SolvedBySingles(trial, hidden); });
        return board;
    }
    // While the auto-fill still solves it the puzzle is unique for free;
    // only the givens that this pass kept need the slower test. (Stopping
    // this pass at hidden singles instead leaves fewer givens to the second
    // pass, but far more often none that it can take away.)
    const std::vector<int> rest =
        Reduce(board, order, request.symmetric,
               [](const Board& trial, int) { return SolvedBySingles(trial, false); });
    const TechniqueSet allowed = request.techniques & UpTo(highest);
    if (!Holds(allowed, Technique::TrialAndError)) {
        // Sound steps that complete the board also prove it unique; while
        // hidden singles still do, the slower ladder is not asked.
        const bool hidden = Holds(allowed, Technique::HiddenSingle);
        Reduce(board, rest, request.symmetric, [allowed, hidden](const Board& trial, int) {
            return (hidden && SolvedBySingles(trial, true)) || FindSolvePath(trial, allowed).solved;
        });
        return board;
    }
    // The board stays unique while no emptied cell can take another digit
    // than the solved grid's.
    Reduce(board, rest, request.symmetric, [&](const Board& trial, int cell) {
        return !HasSolutionWithout(trial, cell, grid[cell]) &&
               !(request.symmetric && cell != 80 - cell &&
                 HasSolutionWithout(trial, 80 - cell, grid[80 - cell]));
    });
    return board;
}

bool Meets(const MakeRequest& request, const Range& range, const Board& board, const Board& grid) {
    const SolvePath path = FindSolvePath(board, request.techniques, &grid);
    if (!path.solved || path.hardest < range.lowest || path.hardest > range.highest) {
        return false;
    }
    // Of the techniques the class knows, the one to teach cannot be left out.
    if (request.needs && request.techniques != AllTechniques &&
        FindSolvePath(board, request.techniques & ~Only(*request.needs)).solved) {
        return false;
    }
    return request.minMoves == 0 || CountFewestMoves(board, grid, request.techniques,
                                                     DefaultMoveSearchBound, request.minMoves)
                                            .lowest >= request.minMoves;
}

}  // namespace

std::uint64_t MakeRequest::SetKey() const {
    // Each field in bits of its own; none is zero, so that no request has
    // the key of the plain stream.
    return 1U | static_cast<std::uint64_t>(grade) << 1 | (symmetric ? 1U : 0U) << 3 |
           (allowGuessing ? 1U : 0U) << 4 |
           static_cast<std::uint64_t>(needs ? static_cast<int>(*needs) + 1 : 0) << 5 |
           static_cast<std::uint64_t>(minMoves) << 10 |
           static_cast<std::uint64_t>(techniques == AllTechniques ? 0 : techniques) << 20;
}

std::optional<Board> MakePuzzle(const MakeRequest& request, std::uint64_t index) {
    Random random(request.seed, request.SetKey(), index);
    const Range range = RangeOf(request);
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        Board grid{};
        const Board board = Attempt(request, range.highest, random, grid);
        if (Meets(request, range, board, grid)) {
            return board;
        }
    }
    return std::nullopt;
}

}  // namespace digitgen
