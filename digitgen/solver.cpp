// SPDX-License-Identifier: MIT
#include "solver.h"

#include <array>
#include <bit>
#include <cstdint>

#include "band_solver.h"
#include "cell_tables.h"
#include "digit_count.h"

namespace digitgen {

namespace {

using digit::Board;
using digit::DigitSet;

bool IsSingle(DigitSet set) {
    return (set & (set - 1)) == 0;
}

struct CellDigit {
    int cell = 0;
    DigitSet bit = 0;
};

int DigitOf(DigitSet bit) {
    return std::countr_zero(static_cast<unsigned>(bit));
}

// The one search state: the candidates of every cell, where a cell whose
// candidates are down to one digit is decided, and the decided cells whose
// digit has not yet been taken from their peers.
struct Search {
    std::array<DigitSet, 81> candidates{};
    std::array<std::uint8_t, 81> pending{};
    int pendingCount = 0;
    int undecided = 81;
    bool hiddenSingles = true;

    // Takes digits away from a cell; false when none is left. A cell left
    // with one digit is decided and queued.
    bool Remove(int cell, DigitSet digits) {
        DigitSet& set = candidates[cell];
        if ((set & digits) == 0) {
            return true;
        }
        set &= static_cast<DigitSet>(~digits);
        if (set == 0) {
            return false;
        }
        if (IsSingle(set)) {
            --undecided;
            pending[pendingCount++] = static_cast<std::uint8_t>(cell);
        }
        return true;
    }

    // Decides a cell that has the digit among its candidates.
    bool Decide(int cell, DigitSet bit) {
        return Remove(cell, static_cast<DigitSet>(candidates[cell] & ~bit));
    }

    // Takes every decided digit from its peers, and so on; false at a
    // contradiction (a cell without candidates, or a digit twice in a unit).
    bool PropagateDecided() {
        while (pendingCount > 0) {
            const int cell = pending[--pendingCount];
            const DigitSet bit = candidates[cell];
            for (const std::uint8_t peer : Cells.peers[cell]) {
                if (!Remove(peer, bit)) {
                    return false;
                }
            }
        }
        return true;
    }

    // Decides every digit that has one place left in a unit; false when a
    // digit has no place left in some unit. Gives in placed whether it
    // decided anything.
    bool PlaceHiddenSingles(bool& placed) {
        for (const auto& unit : Cells.units) {
            DigitSet once = 0;
            DigitSet twice = 0;
            DigitSet decided = 0;
            for (const std::uint8_t cell : unit) {
                const DigitSet set = candidates[cell];
                twice |= static_cast<DigitSet>(once & set);
                once |= set;
                if (IsSingle(set)) {
                    decided |= set;
                }
            }
            if (once != digit::AllDigits) {
                return false;
            }
            for (auto hidden = static_cast<DigitSet>(once & ~twice & ~decided); hidden != 0;
                 hidden &= static_cast<DigitSet>(hidden - 1)) {
                const auto bit = static_cast<DigitSet>(hidden & -hidden);
                for (const std::uint8_t cell : unit) {
                    if ((candidates[cell] & bit) != 0) {
                        if (!Decide(cell, bit)) {
                            return false;
                        }
                        break;
                    }
                }
                placed = true;
            }
            if (!PropagateDecided()) {
                return false;
            }
        }
        return true;
    }

    // Everything forced, until nothing more is; false at a contradiction.
    bool Propagate() {
        if (!PropagateDecided()) {
            return false;
        }
        for (bool changed = true; changed && undecided > 0;) {
            changed = false;
            if (hiddenSingles && !PlaceHiddenSingles(changed)) {
                return false;
            }
        }
        return true;
    }
};

// The board's givens decided; false when two repeat a digit in a unit.
bool Start(const Board& board, Search& search) {
    search.candidates.fill(digit::AllDigits);
    for (int cell = 0; cell < 81; ++cell) {
        const digit::Cell value = board[cell];
        if (value >= 1 && value <= 9) {
            const auto bit = static_cast<DigitSet>(1U << value);
            if ((search.candidates[cell] & bit) == 0 || !search.Decide(cell, bit) ||
                !search.PropagateDecided()) {
                return false;
            }
        }
    }
    return true;
}

Board BoardOf(const Search& search) {
    Board board{};
    for (int cell = 0; cell < 81; ++cell) {
        board[cell] = static_cast<digit::Cell>(DigitOf(search.candidates[cell]));
    }
    return board;
}

// One run of the search that draws a solved grid.
struct Run {
    int limit = 1;
    int found = 0;
    Board* solution = nullptr;
    Random* random = nullptr;  // draws the first digit of each branch
};

// Finds the solutions below search, up to the run's limit.
void Count(Search& search, Run& run) {
    if (!search.Propagate()) {
        return;
    }
    if (search.undecided == 0) {
        if (run.found == 0 && run.solution != nullptr) {
            *run.solution = BoardOf(search);
        }
        ++run.found;
        return;
    }
    // The cell with the fewest candidates.
    int best = -1;
    int fewest = 10;
    for (int cell = 0; cell < 81; ++cell) {
        const int count = CountDigits(search.candidates[cell]);
        if (count > 1 && count < fewest) {
            best = cell;
            fewest = count;
            if (count == 2) {
                break;
            }
        }
    }
    // The branches: the digits of that cell, or, when a digit has fewer
    // places left in some unit than the cell has digits, those places.
    std::array<CellDigit, 9> branches{};
    int count = 0;
    for (DigitSet rest = search.candidates[best]; rest != 0;
         rest &= static_cast<DigitSet>(rest - 1)) {
        branches[count++] = {best, static_cast<DigitSet>(rest & -rest)};
    }
    if (fewest > 2) {
        for (const auto& unit : Cells.units) {
            for (int value = 1; value <= 9 && fewest > 2; ++value) {
                const auto bit = static_cast<DigitSet>(1U << value);
                int places = 0;
                bool decided = false;
                for (const std::uint8_t cell : unit) {
                    if ((search.candidates[cell] & bit) != 0) {
                        decided = decided || IsSingle(search.candidates[cell]);
                        ++places;
                    }
                }
                if (!decided && places < fewest) {
                    fewest = places;
                    count = 0;
                    for (const std::uint8_t cell : unit) {
                        if ((search.candidates[cell] & bit) != 0) {
                            branches[count++] = {cell, bit};
                        }
                    }
                }
            }
        }
    }
    const auto start = static_cast<int>(run.random->Below(static_cast<std::uint32_t>(count)));
    for (int k = 0; k < count && run.found < run.limit; ++k) {
        const CellDigit branch = branches[(start + k) % count];
        Search next = search;
        if (next.Decide(branch.cell, branch.bit)) {
            Count(next, run);
        }
    }
}

}  // namespace

int CountSolutions(const Board& board, int limit, Board* solution) {
    return CountByBands(board, limit, solution, -1, 0);
}

bool HasSolutionWithout(const Board& board, int cell, digit::Cell value) {
    return CountByBands(board, 1, nullptr, cell, value) > 0;
}

bool SolvedBySingles(const Board& board, bool hiddenSingles) {
    Search search;
    search.hiddenSingles = hiddenSingles;
    return Start(board, search) && search.Propagate() && search.undecided == 0;
}

Board RandomSolvedGrid(Random& random) {
    Search search;
    search.candidates.fill(digit::AllDigits);
    Board grid{};
    Run run;
    run.limit = 1;
    run.solution = &grid;
    run.random = &random;
    Count(search, run);
    return grid;
}

}  // namespace digitgen
