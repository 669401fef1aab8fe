// SPDX-License-Identifier: MIT
// The puzzles that tests and benchmarks of every part of the project share,
// written once: a solved grid to cut boards from, and the two example
// puzzles, the console game's (40 empty cells) and the file format's
// (28 empty cells).
//
// A board is written as 81 characters, row after row: '1'..'9' a digit,
// '0' an empty cell, as a puzzle file writes it.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace digit::testing {

// Each row is the one above it shifted by three places, and each band of
// three rows the band above it shifted by one, so every row, column and box
// holds the nine digits.
inline constexpr std::string_view SolvedGrid =
    "123456789"
    "456789123"
    "789123456"
    "234567891"
    "567891234"
    "891234567"
    "345678912"
    "678912345"
    "912345678";

// The digit of the solved grid at (row, column), both 1..9.
inline int SolvedDigit(int row, int column) {
    return SolvedGrid[static_cast<std::size_t>((row - 1) * 9 + column - 1)] - '0';
}

// The solved grid with the given (row, column) cells emptied.
inline std::string SolvedWithout(std::initializer_list<std::pair<int, int>> emptied) {
    std::string cells(SolvedGrid);
    for (const auto& [row, column] : emptied) {
        cells[static_cast<std::size_t>((row - 1) * 9 + column - 1)] = '0';
    }
    return cells;
}

// The solved grid with (1,1) set to the digit of (1,2), so that 2 stands
// twice in row 1 (and in column 1 and box 0), and with (3,3), (5,5), (7,7)
// and (9,9) emptied: the auto-fill alone fills them, so a game that took
// this board would end with every cell filled although it breaks the rules.
inline std::string RepeatedGivenBoard() {
    std::string cells = SolvedWithout({{3, 3}, {5, 5}, {7, 7}, {9, 9}});
    cells[0] = cells[1];
    return cells;
}

// (1,1) lacks only 1, which column 1 holds; (9,9) lacks only 9, which
// column 9 holds: two dead ends from the start, on a board that breaks no
// rule, with no other cell down to one or two candidates.
inline constexpr std::string_view TwoDeadEnds =
    "023456789"
    "000000000"
    "000000000"
    "000000000"
    "100000000"
    "000000000"
    "000000000"
    "000000000"
    "234567810";

// The console game's example: the auto-fill of its first round fills 28
// cells, and the game it starts is played in the end-to-end cases, whose
// fixture example40.txt holds this puzzle as a file.
inline constexpr std::string_view Example40 =
    "007150396"
    "501806000"
    "940000081"
    "300900067"
    "190065000"
    "060008059"
    "085071903"
    "073289010"
    "600540000";

// The file format's example, whose fifth row marks its first cell empty
// with -1 in the file (see FormatExample28File).
inline constexpr std::string_view FormatExample28 =
    "103406709"
    "056080120"
    "780123056"
    "204507801"
    "060891030"
    "801204507"
    "340678012"
    "078010340"
    "902305608";

// The puzzle file of a board: nine lines of nine numbers separated by
// blanks, '0' for an empty cell, each line ended by CR LF.
inline std::string PuzzleFileText(std::string_view cells81) {
    std::string text;
    for (std::size_t row = 0; row < 9; ++row) {
        for (std::size_t column = 0; column < 9; ++column) {
            const char cell = cells81[row * 9 + column];
            text += (cell >= '1' && cell <= '9') ? cell : '0';
            text += column < 8 ? " " : "\r\n";
        }
    }
    return text;
}

// The file format's example exactly as its file is written, with -1 as the
// empty mark of the first cell of row 5.
inline std::string FormatExample28File() {
    std::string text = PuzzleFileText(FormatExample28);
    const std::size_t row5 = 4 * 19;  // each line: 17 characters and CR LF
    text.replace(row5, 1, "-1");
    return text;
}

}  // namespace digit::testing
