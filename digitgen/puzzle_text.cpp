// SPDX-License-Identifier: MIT
#include "puzzle_text.h"

namespace digitgen {

namespace {

// Writes a board in either of the two text forms and reads the one-line form back. All three
// conversions go through the cells row by row, cell = row * 9 + column, so character k of a
// one-line puzzle is cell k. ParseOneLine trims the blanks, checks the characters before the
// length, and uses Printable to name a bad one. Nothing is kept between calls.
bool IsSpaceTabOrCr(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

}  // namespace

std::string PuzzleFileText(const digit::Board& board, std::string_view comment) {
    std::string text;
    // A row takes 9 digits, 8 blanks and CR LF, 19 bytes; the last 1 is the blank before the
    // comment.
    text.reserve(9 * 19 + comment.size() + 1);
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            const digit::Cell cell = board[row * 9 + column];
            text += column == 0 ? "" : " ";
            text += digit::IsEmpty(cell) ? '0' : static_cast<char>('0' + cell);
        }
        if (row == 0 && !comment.empty()) {
            text += ' ';
            for (const char c : comment) {
                // Where char is signed, the bytes of a UTF-8 letter are negative and would pass as
                // below 32, so they are compared unsigned.
                const auto byte = static_cast<unsigned char>(c);
                text += byte < 32 || byte == 127 ? ' ' : c;
            }
        }
        text += "\r\n";
    }
    return text;
}

std::string OneLineText(const digit::Board& board) {
    std::string text(81, '.');
    for (int cell = 0; cell < 81; ++cell) {
        if (!digit::IsEmpty(board[cell])) {
            text[cell] = static_cast<char>('0' + board[cell]);
        }
    }
    return text;
}

OneLine ParseOneLine(std::string_view line, std::size_t length) {
    OneLine result;
    std::size_t leading = 0;
    while (!line.empty() && IsSpaceTabOrCr(line.front())) {
        line.remove_prefix(1);
        // Counted so that a message gives the column in the untrimmed line: in "  12x" the x is at
        // k = 2 and is reported at column 5.
        ++leading;
    }
    std::size_t puzzleLength = length - leading;
    // When only the start of a line was kept, a blank at its end may stand in the middle of the
    // line, so it stays.
    if (line.size() == puzzleLength) {  // the whole line is at hand
        while (!line.empty() && IsSpaceTabOrCr(line.back())) {
            line.remove_suffix(1);
        }
        puzzleLength = line.size();
    }
    if (puzzleLength == 0) {
        return result;
    }
    // Stays Problem through both returns below, until every check has passed.
    result.kind = OneLine::Kind::Problem;
    for (std::size_t k = 0; k < line.size() && k < 81; ++k) {
        const char c = line[k];
        if (c >= '1' && c <= '9') {
            result.board[k] = static_cast<digit::Cell>(c - '0');
        } else if (c == '.' || c == '0') {
            result.board[k] = digit::EmptyCell;
        } else {
            result.problem = "bad character " + Printable(c) + " at column " +
                             std::to_string(k + 1 + leading) + ", expected 1-9, '.' or '0'";
            return result;
        }
    }
    if (puzzleLength != 81) {
        result.problem =
            "wrong length: " + std::to_string(puzzleLength) + " characters, expected 81";
        return result;
    }
    result.kind = OneLine::Kind::Puzzle;
    return result;
}

std::string Printable(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x21 && byte < 0x7F) {
        return std::string("'") + c + "'";
    }
    static const char hex[] = "0123456789ABCDEF";
    return std::string("byte 0x") + hex[byte >> 4] + hex[byte & 0xF];
}

}  // namespace digitgen
