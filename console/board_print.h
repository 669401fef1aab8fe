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

#include <array>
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
// The field of a cell that holds a digit: the number in a field of width 5,
// then a blank in a field of width 2 (four blanks, the digit, two blanks).
void FillDigitField(CellField field, Cell digit);
// Seven blanks.
void FillBlankField(CellField field);

// The whole frame. Each row line is made in full and written as one write;
// emptyField(row, column, field) fills the field of each empty cell.
template <typename EmptyFieldWriter>
void PrintBoardFrame(ConsoleOutput& out, const Board& board, EmptyFieldWriter&& emptyField) {
    WriteBoardHeading(out);
    for (int row = 1; row <= 9; ++row) {
        std::array<char, RowLineLength> line{};
        std::size_t at = 0;
        line[at++] = static_cast<char>('0' + row);  // the row in a field of width 0
        line[at++] = '|';
        line[at++] = '|';
        for (int column = 1; column <= 9; ++column) {
            const Cell cell = board[CellIndex(row, column)];
            const CellField field(line.data() + at, CellFieldWidth);
            if (IsEmpty(cell)) {
                emptyField(row, column, field);
            } else {
                FillDigitField(field, cell);
            }
            at += CellFieldWidth;
            line[at++] = '|';
            if (column % 3 == 0) {
                line[at++] = '|';
            }
        }
        WriteLine(out, {line.data(), at});
        if (row == 3 || row == 6) {
            WriteSeparatorLine(out);
        }
    }
}

// The board as loaded: empty cells are seven blanks.
void PrintBoard(ConsoleOutput& out, const Board& board);

}  // namespace digit
