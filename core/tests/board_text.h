// Boards written as text for tests: 81 characters row after row, '1'..'9' a
// digit and anything else an empty cell; read back with '.' for empty cells
// and '?' for a cell that holds neither.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "game_state.h"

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
    GameState game;
    game.board = BoardFrom(cells);
    for (const Cell cell : game.board) {
        game.emptyCount = static_cast<EmptyCount>(game.emptyCount + (IsEmpty(cell) ? 1 : 0));
    }
    BuildDigitSets(game);
    return game;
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

// A solved grid with the given (row, column) cells emptied.
inline std::string SolvedWithout(std::initializer_list<std::pair<int, int>> emptied) {
    std::string cells =
        "123456789"
        "456789123"
        "789123456"
        "234567891"
        "567891234"
        "891234567"
        "345678912"
        "678912345"
        "912345678";
    for (const auto& [row, column] : emptied) {
        cells[static_cast<std::size_t>(CellIndex(row, column))] = '.';
    }
    return cells;
}

}  // namespace digit::testing
