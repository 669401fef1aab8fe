// SPDX-License-Identifier: MIT
#include "generator.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "cell_tables.h"
#include "random.h"
#include "solver.h"
#include "symmetry.h"

namespace digitgen {

namespace {

using digit::Board;

// The cells to try to empty, in random order: the first cell of each orbit
// of the symmetry (each cell without one).
std::vector<int> RemovalOrder(Symmetry symmetry, Random& random) {
    std::vector<int> cells = OrbitLeaders(symmetry);
    for (std::size_t k = cells.size() - 1; k > 0; --k) {
        const std::uint32_t other = random.Below(static_cast<std::uint32_t>(k + 1));
        std::swap(cells[k], cells[other]);
    }
    return cells;
}

void Clear(Board& board, int cell, Symmetry symmetry) {
    for (const int each : Orbit(symmetry, cell)) {
        board[each] = digit::EmptyCell;
    }
}

// Takes givens away while keep holds for the board without them. Gives the
// cells whose removal keep refused, in the order they were tried.
template <typename Keep>
std::vector<int> Reduce(Board& board, const std::vector<int>& order, Symmetry symmetry, Keep keep) {
    std::vector<int> refused;
    for (const int cell : order) {
        Board trial = board;
        Clear(trial, cell, symmetry);
        if (keep(trial, cell)) {
            board = trial;
        } else {
            refused.push_back(cell);
        }
    }
    return refused;
}

// Whether every cell of the orbit just emptied has one digit left that its
// peers among the givens do not hold: the auto-fill then puts them back at
// once, and goes on as on the board before, which the pass kept. Early in a
// pass most removals are such, and this spares the solver.
bool RefilledAtOnce(const Board& trial, int cell, Symmetry symmetry) {
    for (const int each : Orbit(symmetry, cell)) {
        unsigned held = 0;
        for (const std::uint8_t peer : Cells.peers[each]) {
            if (!digit::IsEmpty(trial[peer])) {
                held |= 1U << trial[peer];
            }
        }
        if (std::popcount(held) != 8) {
            return false;
        }
    }
    return true;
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
    // Up to the XY-wing, as before the wings above it were rungs, so that a
    // seed makes the same hard puzzles; --needs asks for the others.
    return {Technique::LockedCandidates,
            request.allowGuessing ? Technique::TrialAndError : Technique::XYWing};
}

// The givens of grid taken away for a technique to teach: in one pass, each
// while the board keeps one solution and the techniques asked for solve it.
// Asking the solver and the ladder from the start about every given that
// the auto-fill does not put straight back, rather than letting the
// auto-fill alone take most of them first, leaves boards that need a rare
// rung (a swordfish, an X-wing) several times as often, for about half as
// much time again an attempt.
Board ReduceForTechnique(const MakeRequest& request, Technique highest,
                         const std::vector<int>& order, const Board& grid) {
    const TechniqueSet allowed = request.techniques & UpTo(highest);
    // The unique rectangle proves nothing about uniqueness, which it takes
    // for granted: it may only be used with the solution known.
    const Board* solution = Holds(allowed, Technique::UniqueRectangle) ? &grid : nullptr;
    Board board = grid;
    Reduce(board, order, request.symmetry, [&](const Board& trial, int cell) {
        return RefilledAtOnce(trial, cell, request.symmetry) ||
               (CountSolutions(trial, 2) == 1 && FindSolvePath(trial, allowed, solution).solved);
    });
    return board;
}

// One attempt; a board that may be outside the range when it fails.
Board Attempt(const MakeRequest& request, Technique highest, Random& random, Board& grid) {
    grid = RandomSolvedGrid(random);
    Board board = grid;
    const std::vector<int> order = RemovalOrder(request.symmetry, random);
    if (highest <= Technique::HiddenSingle) {
        const bool hidden = highest == Technique::HiddenSingle;
        Reduce(board, order, request.symmetry, [&request, hidden](const Board& trial, int cell) {
            return RefilledAtOnce(trial, cell, request.symmetry) || SolvedBySingles(trial, hidden);
        });
        return board;
    }
    if (request.needs && highest != Technique::TrialAndError) {
        return ReduceForTechnique(request, highest, order, grid);
    }
    // While the auto-fill still solves it the puzzle is unique for free;
    // only the givens that this pass kept need the slower test. (Stopping
    // this pass at hidden singles instead leaves fewer givens to the second
    // pass, but far more often none that it can take away.)
    const std::vector<int> rest =
        Reduce(board, order, request.symmetry, [&request](const Board& trial, int cell) {
            return RefilledAtOnce(trial, cell, request.symmetry) || SolvedBySingles(trial, false);
        });
    const TechniqueSet allowed = request.techniques & UpTo(highest);
    if (Holds(allowed, Technique::UniqueRectangle) && !Holds(allowed, Technique::TrialAndError)) {
        // The unique rectangle proves nothing about uniqueness, which it
        // takes for granted: the solver tells first.
        Reduce(board, rest, request.symmetry, [&](const Board& trial, int) {
            return CountSolutions(trial, 2) == 1 && FindSolvePath(trial, allowed, &grid).solved;
        });
        return board;
    }
    if (!Holds(allowed, Technique::TrialAndError)) {
        // Sound steps that complete the board also prove it unique. The
        // ladder is not asked about a board with a second solution, which
        // it cannot complete: in this pass nearly every trial is such, and
        // the ladder takes far longer to get stuck on one than the solver to
        // find both solutions.
        Reduce(board, rest, request.symmetry, [allowed](const Board& trial, int) {
            return CountSolutions(trial, 2) == 1 && FindSolvePath(trial, allowed).solved;
        });
        return board;
    }
    // The board stays unique while no emptied cell can take another digit
    // than the solved grid's.
    Reduce(board, rest, request.symmetry, [&](const Board& trial, int cell) {
        for (const int each : Orbit(request.symmetry, cell)) {
            if (HasSolutionWithout(trial, each, grid[each])) {
                return false;
            }
        }
        return true;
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
        FindSolvePath(board, request.techniques & ~Only(*request.needs), &grid).solved) {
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
    // The half turn keeps the bit it had alone; the others have their own.
    const auto turn = static_cast<std::uint64_t>(symmetry == Symmetry::HalfTurn ? 1 : 0);
    const auto other = static_cast<std::uint64_t>(
        symmetry == Symmetry::None || symmetry == Symmetry::HalfTurn ? 0
                                                                     : static_cast<int>(symmetry));
    return 1U | static_cast<std::uint64_t>(grade) << 1 | turn << 3 | other << 40 |
           (allowGuessing ? 1U : 0U) << 4 |
           static_cast<std::uint64_t>(needs ? static_cast<int>(*needs) + 1 : 0) << 5 |
           static_cast<std::uint64_t>(minMoves) << 10 |
           static_cast<std::uint64_t>(techniques == AllTechniques ? 0 : techniques) << 20;
}

int MostMinMoves(Grade grade) {
    switch (grade) {
        case Grade::Easy:
            return 0;
        case Grade::Medium:
            return 16;
        case Grade::Hard:
            break;
    }
    return 22;
}

bool DrawsEachAttempt(const MakeRequest& request) {
    return request.needs.has_value() || request.minMoves > 0;
}

std::optional<Board> MakeAttempt(const MakeRequest& request, std::uint64_t index,
                                 std::uint64_t attempt) {
    Random random(request.seed, request.SetKey(), index, attempt);
    const Range range = RangeOf(request);
    Board grid{};
    const Board board = Attempt(request, range.highest, random, grid);
    if (Meets(request, range, board, grid)) {
        return board;
    }
    return std::nullopt;
}

std::optional<Board> MakePuzzle(const MakeRequest& request, std::uint64_t index,
                                const std::atomic<bool>* cancel) {
    const bool each = DrawsEachAttempt(request);
    Random random(request.seed, request.SetKey(), index);
    const Range range = RangeOf(request);
    for (std::uint64_t attempt = 0; attempt < request.attempts; ++attempt) {
        if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) {
            return std::nullopt;
        }
        if (each) {
            if (std::optional<Board> board = MakeAttempt(request, index, attempt)) {
                return board;
            }
            continue;
        }
        Board grid{};
        const Board board = Attempt(request, range.highest, random, grid);
        if (Meets(request, range, board, grid)) {
            return board;
        }
    }
    return std::nullopt;
}

}  // namespace digitgen
