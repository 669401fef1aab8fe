// SPDX-License-Identifier: MIT
// What the window must show for a puzzle, worked out here on its own from
// the rules of the game, not by the project's core: the plain board, the
// hint display, the board after the auto-move, and whether a move is legal.
// Enough for the well-formed bundled puzzles that the driver loads.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace digitwin_driver {

class ExpectedBoard {
  public:
    // Nine lines of nine numbers; 1..9 a given digit, anything else empty.
    static std::optional<ExpectedBoard> Read(const std::wstring& path);

    int Digit(int row, int column) const { return cells_[Index(row, column)]; }
    bool Empty(int row, int column) const { return Digit(row, column) == 0; }
    bool Full() const;
    // The digits 1..9 that the cell's row, column and box do not hold.
    std::wstring Candidates(int row, int column) const;
    bool Allowed(int row, int column, int value) const;
    void Place(int row, int column, int value) { cells_[Index(row, column)] = value; }
    // Fills every cell with a single candidate, pass after pass, until a
    // pass fills nothing.
    void FillSingles();

    // The grid text of a board cell: the digit or one space.
    std::wstring PlainText(int row, int column) const;
    // Its text in the hint display: " <candidates> " for one or two
    // candidates or none, else the plain text.
    std::wstring HintText(int row, int column) const;
    bool HasDeadEnd() const;

  private:
    static int Index(int row, int column) { return (row - 1) * 9 + (column - 1); }
    std::array<int, 81> cells_{};
};

}  // namespace digitwin_driver
