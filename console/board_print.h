// SPDX-License-Identifier: MIT
// The 14-line board print of the console game:
//
//   Game:
//          1       2   ...   9            column line, digits at 8, 16, ... 72
//   ------------------------------...     separator line, 78 "-"
//   1||    5  |       |    7  ||  ...||  row line, 78 characters
//   (rows 1..3, separator, rows 4..6, separator, rows 7..9; no empty lines)
//
// Each cell takes a field of 7 characters, followed by "|", and by a second
// "|" after columns 3, 6 and 9. The plain print and the hint board share the
// frame and differ only in the fields of empty cells.
#pragma once

#include <cstddef>
#include <span>

#include "console_output.h"
#include "game_state.h"

namespace digit {

inline constexpr int CellFieldWidth = 7;
inline constexpr std::size_t RowLineLength = 78;  // 3 + 9 * 8 + 3

// The seven characters of a cell field, written into a row line.
using CellField = std::span<char, CellFieldWidth>;

// "Game:", the column line and the first separator line.
void WriteBoardHeading(ConsoleOutput& out);
void WriteSeparatorLine(ConsoleOutput& out);

// The row line of row with every cell field blank, and its line end, made
// at line (RowLineLength + 2 characters).
void StartRowLine(char* line, int row);
// Where the field of the cell in column starts in a row line.
constexpr std::size_t FieldStart(int column) {
    const auto before = static_cast<std::size_t>(column - 1);
    return 3 + before * (CellFieldWidth + 1) + before / 3;
}
// The field of a cell that holds a digit, made from seven blanks: the digit
// in a field of width 5, then a blank in a field of width 2.
inline void FillDigitField(CellField field, Cell digit) {
    field[4] = static_cast<char>('0' + digit);
}

// The whole frame. Each row line is made in place in the output's buffer;
// emptyField(row, column, field) writes what each empty cell shows over the
// seven blanks of its field.
template <typename EmptyFieldWriter>
void PrintBoardFrame(ConsoleOutput& out, const Board& board, EmptyFieldWriter&& emptyField) {
    WriteBoardHeading(out);
    for (int row = 1; row <= 9; ++row) {
        char* line = Room(out, RowLineLength + 2);
        StartRowLine(line, row);
        for (int column = 1; column <= 9; ++column) {
            const Cell cell = board[CellIndex(row, column)];
            const CellField field(line + FieldStart(column), CellFieldWidth);
            if (IsEmpty(cell)) {
                emptyField(row, column, field);
            } else {
                FillDigitField(field, cell);
            }
        }
        Keep(out, RowLineLength + 2);
        if (row == 3 || row == 6) {
            WriteSeparatorLine(out);
        }
    }
}

// The board as loaded: empty cells are seven blanks.
void PrintBoard(ConsoleOutput& out, const Board& board);

}  // namespace digit
