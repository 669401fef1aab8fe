// SPDX-License-Identifier: MIT
// Grades of a puzzle, by the techniques the game itself teaches:
//   easy    the game's auto-fill (FillSingles, pass after pass) solves it alone;
//   medium  the auto-fill stalls, and moves that a player finds as hidden
//           singles (a digit with one free cell left in a row, column or
//           box), each followed by the auto-fill, complete the board;
//   hard    even that stalls: the puzzle needs a step beyond hidden singles.
// Only a puzzle with exactly one solution has a grade.
#pragma once

#include <optional>
#include <string>

#include "game_state.h"

namespace digitgen {

enum class Grade { Easy, Medium, Hard };

const char* GradeName(Grade grade);  // "easy", "medium", "hard"
std::optional<Grade> GradeFromName(const std::string& name);

struct Assessment {
    int emptyCells = 0;
    int solutions = 0;           // 0, 1, or 2 for "two or more"
    std::optional<Grade> grade;  // only with exactly one solution
    int moves = 0;               // hidden-single moves of a medium puzzle
    int deadEndRow = 0;          // 1..9: the first empty cell with no candidate
    int deadEndColumn = 0;       // at the start, in reading order; 0 when none
    digit::Board solution{};     // valid when solutions >= 1
};

// Grades a board as loaded by the game's reader (digits 1..9 and EmptyCell).
// The moves of a medium puzzle are counted as a player would make them: each
// time, the hidden single after which the auto-fill fills the most cells
// (the first such in reading order when several tie).
Assessment Assess(const digit::Board& board);

// "easy", "medium (3 moves)", "hard", or "none" for a puzzle without exactly
// one solution.
std::string GradeText(const Assessment& assessment);

}  // namespace digitgen
