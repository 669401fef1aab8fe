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
        PutNumber(out, column, 8);
    }
    WriteLineEnd(out);
    WriteSeparatorLine(out);
}

void PutDigitField(ConsoleOutput& out, Cell digit) {
    PutNumber(out, digit, 5);
    PutCharField(out, ' ', 2);
}

void PrintBoard(ConsoleOutput& out, const Board& board) {
    PrintBoardFrame(out, board, [&out](int /*row*/, int /*column*/) {
        PutCharField(out, ' ', CellFieldWidth);
    });
}

}  // namespace digit
