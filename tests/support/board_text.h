// SPDX-License-Identifier: MIT
// Boards written as text for tests (see test_puzzles.h): 81 characters row
// after row, '1'..'9' a digit and anything else an empty cell; read back with '.' for empty cells
// and '?' for a cell that holds neither.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game_state.h"
#include "test_puzzles.h"

namespace digit::testing {

inline Board BoardFrom(std::string_view cells) {
    EXPECT_EQ(cells.size(), 81U) << "a board of " << cells.size() << " cells";
    Board board{};
    for (std::size_t i = 0; i < board.size() && i < cells.size(); ++i) {
        const char c = cells[i];
        board[i] = (c >= '1' && c <= '9') ? static_cast<Cell>(c - '0') : EmptyCell;
    }
    return board;
}

// The game of a freshly loaded board: its count and its digit sets made.
inline GameState GameFrom(std::string_view cells) {
    return GameState(BoardFrom(cells));
}

inline std::string CellsOf(const Board& board) {
    std::string cells;
    for (const Cell cell : board) {
        cells += IsEmpty(cell)              ? '.'
                 : (cell >= 1 && cell <= 9) ? static_cast<char>('0' + cell)
                                            : '?';
    }
    return cells;
}

}  // namespace digit::testing
