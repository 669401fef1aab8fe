#include "board_print.h"

#include <string_view>

namespace digit {

void WriteSeparatorLine(ConsoleOutput& out) {
    WriteLine(
        out, std::string_view(
                 "------------------------------------------------------------------------------"));
}

void WriteBoardHeading(ConsoleOutput& out) {
    WriteLine(out, "Game:");
    for (int column = 1; column <= 9; ++column) {
        WriteNumber(out, column, 8);
    }
    WriteLineEnd(out);
    WriteSeparatorLine(out);
}

void WriteDigitField(ConsoleOutput& out, Cell digit) {
    WriteNumber(out, digit, 5);
    WriteCharField(out, ' ', 2);
}

void PrintBoard(ConsoleOutput& out, const Board& board) {
    PrintBoardFrame(out, board, [&out](int /*row*/, int /*column*/) {
        WriteCharField(out, ' ', CellFieldWidth);
    });
}

}  // namespace digit
