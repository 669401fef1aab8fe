// SPDX-License-Identifier: MIT
// A plain model of counting solutions, to check the solver against: it
// backtracks over the empty cell with the fewest digits free in its row,
// column and box, with no other reasoning, and checks a solution against
// the rules cell by cell. Shared by the solver's tests and its fuzz target.
#pragma once

#include <array>
#include <optional>

#include "game_state.h"

namespace digitgen::testing {

namespace plain {

struct Counting {
    digit::Board board{};
    std::array<unsigned, 9> rows{};
    std::array<unsigned, 9> columns{};
    std::array<unsigned, 9> boxes{};
    int limit = 2;
    int found = 0;
    long steps = 0;
    int forbiddenCell = -1;
    int forbiddenValue = 0;

    static int BoxOf(int cell) { return cell / 27 * 3 + cell % 9 / 3; }

    unsigned FreeAt(int cell) const {
        unsigned free = ~(rows[cell / 9] | columns[cell % 9] | boxes[BoxOf(cell)]) & 0x3FEU;
        if (cell == forbiddenCell) {
            free &= ~(1U << forbiddenValue);
        }
        return free;
    }

    void Mark(int cell, int value) {
        const unsigned bit = 1U << value;
        rows[cell / 9] ^= bit;
        columns[cell % 9] ^= bit;
        boxes[BoxOf(cell)] ^= bit;
    }

    // Counts below the board as it stands; false when the steps ran out.
    bool Search() {
        if (--steps < 0) {
            return false;
        }
        int best = -1;
        int fewest = 10;
        for (int cell = 0; cell < 81 && fewest > 0; ++cell) {
            if (board[cell] >= 1 && board[cell] <= 9) {
                continue;
            }
            int count = 0;
            for (unsigned free = FreeAt(cell); free != 0; free &= free - 1) {
                ++count;
            }
            if (count < fewest) {
                fewest = count;
                best = cell;
            }
        }
        if (best < 0) {
            ++found;
            return true;
        }
        const digit::Cell was = board[best];
        for (int value = 1; value <= 9 && found < limit; ++value) {
            if ((FreeAt(best) & (1U << value)) != 0) {
                board[best] = static_cast<digit::Cell>(value);
                Mark(best, value);
                const bool finished = Search();
                Mark(best, value);
                board[best] = was;
                if (!finished) {
                    return false;
                }
            }
        }
        return true;
    }
};

}  // namespace plain

// The number of solutions of board up to limit, with forbiddenValue not
// allowed in forbiddenCell when that is 0..80; nothing when the model gave
// up after steps branches.
inline std::optional<int> PlainCount(const digit::Board& board, int limit, long steps,
                                     int forbiddenCell = -1, int forbiddenValue = 0) {
    plain::Counting counting;
    counting.board = board;
    counting.limit = limit;
    counting.steps = steps;
    counting.forbiddenCell = forbiddenCell;
    counting.forbiddenValue = forbiddenValue;
    for (int cell = 0; cell < 81; ++cell) {
        const digit::Cell value = board[cell];
        if (value >= 1 && value <= 9) {
            const unsigned used = counting.rows[cell / 9] | counting.columns[cell % 9] |
                                  counting.boxes[plain::Counting::BoxOf(cell)];
            if ((used & (1U << value)) != 0 || (cell == forbiddenCell && value == forbiddenValue)) {
                return 0;
            }
            counting.Mark(cell, value);
        }
    }
    if (!counting.Search()) {
        return std::nullopt;
    }
    return counting.found;
}

// Whether solution is a complete grid that obeys the rules and keeps every
// given of board.
inline bool SolvesBoard(const digit::Board& solution, const digit::Board& board) {
    std::array<unsigned, 27> units{};
    for (int cell = 0; cell < 81; ++cell) {
        const digit::Cell value = solution[cell];
        if (value < 1 || value > 9) {
            return false;
        }
        if (board[cell] >= 1 && board[cell] <= 9 && board[cell] != value) {
            return false;
        }
        for (const int unit : {cell / 9, 9 + cell % 9, 18 + plain::Counting::BoxOf(cell)}) {
            if ((units[unit] & (1U << value)) != 0) {
                return false;
            }
            units[unit] |= 1U << value;
        }
    }
    return true;
}

}  // namespace digitgen::testing
