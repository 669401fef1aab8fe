// SPDX-License-Identifier: MIT
#include "board_print.h"

#include <algorithm>
#include <string_view>

namespace digit {

namespace {

constexpr std::string_view BlankRowLine =
    "0||       |       |       ||       |       |       ||       |       |       ||\r\n";
static_assert(BlankRowLine.size() == RowLineLength + 2);
static_assert(FieldStart(9) + CellFieldWidth + 2 == RowLineLength);

}  // namespace

void WriteSeparatorLine(ConsoleOutput& out) {
    WriteLine(
        out, std::string_view(
                 "------------------------------------------------------------------------------"));
}

void WriteBoardHeading(ConsoleOutput& out) {
    // "Game:", then the numbers 1 to 9, each in a field of width 8.
    PutText(out,
            "Game:\r\n"
            "       1       2       3       4       5       6       7       8       9\r\n");
    WriteSeparatorLine(out);
}

void StartRowLine(char* line, int row) {
    std::copy(BlankRowLine.begin(), BlankRowLine.end(), line);
    line[0] = static_cast<char>('0' + row);  // the row in a field of width 0
}

void PrintBoard(ConsoleOutput& out, const Board& board) {
    PrintBoardFrame(out, board, [](int /*row*/, int /*column*/, CellField /*field*/) {});
}

}  // namespace digit
