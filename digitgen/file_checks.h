// SPDX-License-Identifier: MIT
// What a teacher must fix in a puzzle file before the games can use it:
// givens that break the rules, and lines that the games read otherwise than
// they are written (the games take numbers separated by blanks, so the line
// 400000805 is one number to them, and an empty cell).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game_state.h"

namespace digitgen {

// Two givens with the same digit in one row, column or box; rows and
// columns 1..9, the earlier cell in reading order first.
struct GivenConflict {
    int row1 = 0;
    int column1 = 0;
    int row2 = 0;
    int column2 = 0;
    int digit = 0;
    std::string unit;  // "row 4", "column 7" or "box 5" (boxes 1..9)
};

// Every pair of conflicting givens, each pair once, in reading order of
// their second cell.
std::vector<GivenConflict> ConflictingGivens(const digit::Board& board);

// "givens (4, 1) and (4, 7) are both 5, in row 4"
std::string ConflictText(const GivenConflict& conflict);

struct Misreading {
    int row = 0;  // 1..9: the row of the written puzzle whose line it is
    std::string message;
};

// Compares a puzzle as written (its nine rows, each on the line whose text
// is given) with the board that the games read from the same file, and says
// for each line the games read otherwise what they make of it and what to
// write instead. Nothing when the boards agree.
std::vector<Misreading> Misreadings(const digit::Board& written, const digit::Board& games,
                                    const std::array<std::string_view, 9>& rowTexts);

}  // namespace digitgen
