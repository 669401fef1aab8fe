// SPDX-License-Identifier: MIT
#include "board_print.h"

#include <algorithm>
#include <array>
#include <charconv>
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

void FillDigitField(CellField field, Cell digit) {
    std::array<char, 4> number{};
    const auto result = std::to_chars(number.data(), number.data() + number.size(), int{digit});
    const auto length = static_cast<std::size_t>(result.ptr - number.data());
    std::fill(field.begin(), field.end(), ' ');
    // Right-aligned in the first five characters; a longer number (never a
    // digit) takes the whole field, as the field of width 5 would widen.
    const std::size_t start = length < 5 ? 5 - length : 0;
    std::copy_n(number.data(), std::min(length, field.size() - start),
                field.begin() + static_cast<std::ptrdiff_t>(start));
}

void FillBlankField(CellField field) {
    std::fill(field.begin(), field.end(), ' ');
}

void PrintBoard(ConsoleOutput& out, const Board& board) {
    PrintBoardFrame(out, board,
                    [](int /*row*/, int /*column*/, CellField field) { FillBlankField(field); });
}

}  // namespace digit
