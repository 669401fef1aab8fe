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

#include "console_output.h"
#include "game_state.h"

namespace digit {

inline constexpr int CellFieldWidth = 7;

// "Game:", the column line and the first separator line.
void WriteBoardHeading(ConsoleOutput& out);
void WriteSeparatorLine(ConsoleOutput& out);
// The field of a cell that holds a digit: four blanks, the digit, two blanks.
void PutDigitField(ConsoleOutput& out, Cell digit);

// The whole frame, each line one write; putEmptyField(row, column) puts the
// field of each empty cell.
template <typename EmptyFieldWriter>
void PrintBoardFrame(ConsoleOutput& out, const Board& board, EmptyFieldWriter&& putEmptyField) {
    WriteBoardHeading(out);
    for (int row = 1; row <= 9; ++row) {
        PutNumber(out, row, 0);
        PutText(out, "||");
        for (int column = 1; column <= 9; ++column) {
            const Cell cell = board[CellIndex(row, column)];
            if (IsEmpty(cell)) {
                putEmptyField(row, column);
            } else {
                PutDigitField(out, cell);
            }
            PutText(out, column % 3 == 0 ? "||" : "|");
        }
        WriteLineEnd(out);
        if (row == 3 || row == 6) {
            WriteSeparatorLine(out);
        }
    }
}

// The board as loaded: empty cells are seven blanks.
void PrintBoard(ConsoleOutput& out, const Board& board);

}  // namespace digit
