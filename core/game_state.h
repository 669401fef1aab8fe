// SPDX-License-Identifier: MIT
// The state of one game and the few operations that read and change it.
//
// A game is a 9x9 board plus three caches of it: the digits that already
// stand in each row, each column and each 3x3 box. The caches are built from
// the board once after a load; from then on every digit enters through
// PlaceDigit, which updates board, caches and the empty count together, so a
// legality test never has to scan a row, column or box.
//
// Rows, columns and digits are 1-based; boxes are 0-based. Nothing here
// allocates, raises or keeps state of its own.
#pragma once

#include <array>
#include <cstdint>

#include "contract.h"

namespace digit {

// A cell holds a digit 1..9 or EmptyCell.
using Cell = std::int8_t;
inline constexpr Cell EmptyCell = -1;

// 81 cells stored row after row: cell (r, c) is element (r - 1) * 9 + (c - 1).
using Board = std::array<Cell, 81>;

// The number of EmptyCell cells; 0 means the board is full.
using EmptyCount = std::uint8_t;

// ---- Digit sets -----------------------------------------------------------

// Bit d stands for digit d. Only digits 1..9 are ever included.
using DigitSet = std::uint16_t;
inline constexpr DigitSet AllDigits = 0x03FE;

// Sets bit v for 0 <= v <= 15; any other value leaves the set unchanged.
constexpr DigitSet Include(DigitSet set, int value) {
    if (value < 0 || value > 15) {
        return set;
    }
    return static_cast<DigitSet>(set | (1U << static_cast<unsigned>(value)));
}

// Whether bit v is set; any value outside 0..15 tests as absent.
constexpr bool Contains(DigitSet set, int value) {
    return value >= 0 && value <= 15 && ((set >> static_cast<unsigned>(value)) & 1U) != 0;
}

constexpr DigitSet Union(DigitSet a, DigitSet b) {
    return static_cast<DigitSet>(a | b);
}

// AllDigits minus the set; bits 0 and 10..15 of the result are always clear.
constexpr DigitSet FreeDigits(DigitSet set) {
    return static_cast<DigitSet>(~static_cast<unsigned>(set) & AllDigits);
}

using RowSets = std::array<DigitSet, 9>;     // entry r - 1: the digits in row r
using ColumnSets = std::array<DigitSet, 9>;  // entry c - 1: the digits in column c
using BoxSets = std::array<DigitSet, 9>;     // entry b: the digits in box b

// ---- The game -------------------------------------------------------------

// The board, its three caches and the empty count. The caches always
// describe the board: only the constructor, ReplaceBoard, PlaceDigit and
// FillSingles (candidates.h) change a game, and each keeps them right, so
// no caller can leave a row's set behind its board.
//
// One per program, zero-filled at start; only played after a successful
// load. After a load that failed part way the count covers the cells read
// (see ReadBoard), and the board is not played.
class GameState {
  public:
    GameState() = default;
    // A game of this board: its empty cells counted and its caches built.
    explicit GameState(const Board& board);

    const Board& board() const { return board_; }
    const RowSets& rowSets() const { return rowSets_; }
    const ColumnSets& columnSets() const { return columnSets_; }
    const BoxSets& boxSets() const { return boxSets_; }
    EmptyCount emptyCount() const { return emptyCount_; }

    // Takes the board and count that a load leaves and rebuilds the caches
    // from the board.
    void ReplaceBoard(const Board& board, EmptyCount emptyCount);

  private:
    void RebuildCaches();

    friend void PlaceDigit(GameState& game, int row, int column, int digit);
    friend void FillSingles(GameState& game);

    Board board_{};
    RowSets rowSets_{};
    ColumnSets columnSets_{};
    BoxSets boxSets_{};
    EmptyCount emptyCount_ = 0;
};

// Rows and columns are 1..9; anything else is a caller's fault.
constexpr bool OnBoard(int row, int column) {
    return row >= 1 && row <= 9 && column >= 1 && column <= 9;
}

constexpr int CellIndex(int row, int column) {
    DIGIT_ASSERT(OnBoard(row, column));
    return (row - 1) * 9 + (column - 1);
}

constexpr bool IsEmpty(Cell cell) {
    return static_cast<std::uint8_t>(cell) == 0xFF;
}

// Boxes are numbered left to right, then top to bottom: (1,1) is 0, (9,9) is 8.
constexpr int BoxIndex(int row, int column) {
    DIGIT_ASSERT(OnBoard(row, column));
    return (row - 1) / 3 * 3 + (column - 1) / 3;
}

// Rebuild every entry of one cache from the board, dropping whatever it held.
// A GameState makes the same three in one pass whenever its board is
// replaced.
void BuildRowSets(const Board& board, RowSets& rowSets);
void BuildColumnSets(const Board& board, ColumnSets& columnSets);
void BuildBoxSets(const Board& board, BoxSets& boxSets);

// The digits already standing in the cell's row, column and box.
constexpr DigitSet UsedDigits(const RowSets& rowSets, const ColumnSets& columnSets,
                              const BoxSets& boxSets, int row, int column) {
    return Union(Union(rowSets[row - 1], columnSets[column - 1]), boxSets[BoxIndex(row, column)]);
}

// A move is allowed when row and column are 1..9, the cell is empty and the
// value is free in the cell's row, column and box. The board is read only
// after row and column have been checked; any value outside 1..9 is refused.
[[nodiscard]] bool MoveAllowed(const Board& board, const RowSets& rowSets,
                               const ColumnSets& columnSets, const BoxSets& boxSets, int row,
                               int column, int value);

// Puts a digit into an empty cell and updates the count and the three caches
// at once. The caller guarantees the move is allowed: only an assertion
// build checks it (MoveAllowed), and aborts when it is not.
void PlaceDigit(GameState& game, int row, int column, int digit);

}  // namespace digit
