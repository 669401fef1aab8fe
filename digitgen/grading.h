// SPDX-License-Identifier: MIT
// Grades of a puzzle, by the techniques of the ladder (techniques.h) that a
// student needs, as the games play it with their auto-fill:
//   easy    the game's auto-fill of single candidates solves it alone, so
//           the games win it by themselves: a puzzle for paper;
//   medium  it needs hidden singles (a digit with one free cell left in a
//           row, column or box), the auto-fill run after each;
//   hard    it needs a technique beyond hidden singles: locked candidates,
//           naked or hidden pairs and triples, X-wing, swordfish, XY-wing,
//           XYZ-wing, W-wing, simple colouring, X-chain or the unique
//           rectangle,
//           or trial and error where none of them finds anything.
// Only a puzzle with exactly one solution has a grade.
#pragma once

#include <optional>
#include <string>

#include "fewest_moves.h"
#include "game_state.h"
#include "techniques.h"

namespace digitgen {

enum class Grade { Easy, Medium, Hard };

const char* GradeName(Grade grade);  // "easy", "medium", "hard"
[[nodiscard]] std::optional<Grade> GradeFromName(const std::string& name);

// The one grade rule: the grade of the hardest technique a puzzle needs.
Grade GradeOf(Technique hardest);

struct Assessment {
    int emptyCells = 0;
    int solutions = 0;                     // 0, 1, or 2 for "two or more"
    std::optional<Grade> grade;            // only with exactly one solution, by the whole ladder
    TechniqueSet allowed = AllTechniques;  // the techniques the class knows
    SolvePath path;           // the student's path with them, with exactly one solution
    TechniqueSet must;        // the fewest of them that solve it, when path.solved
    FewestMoves moves;        // the player's moves beyond the auto-fill, when path.solved
    int deadEndRow = 0;       // 1..9: the first empty cell with no candidate
    int deadEndColumn = 0;    // at the start, in reading order; 0 when none
    digit::Board solution{};  // valid when solutions >= 1
    digit::Board puzzle{};    // the board graded
};

// Grades a board as loaded by the game's reader (digits 1..9 and EmptyCell);
// the path, the techniques a student must use and the moves with the
// techniques of allowed alone.
Assessment Assess(const digit::Board& board, TechniqueSet allowed = AllTechniques);

// The smallest set of the techniques of allowed beyond singles whose ladder
// solves the board; of sets as small, the one of the lowest rungs. A path
// that needed trial and error gives the techniques it used. path is the
// board's path with allowed, and solved; solution its one solution.
TechniqueSet SmallestSolvingSet(const digit::Board& board, const SolvePath& path,
                                TechniqueSet allowed, const digit::Board& solution);

// "medium, needs hidden single (hidden single 4), moves 3"; "none" for a
// puzzle without exactly one solution. It needs the hardest technique of
// its path, and the steps of each technique the path used are named in
// brackets; then, where the smallest set is not that technique alone, the
// techniques a student must use: "must use hidden single and naked pair".
// The moves are "at most N" when the search for the fewest stopped at its
// bound. A puzzle that the techniques allowed do not solve is "hard, not
// solved with hidden single and X-wing (hidden single 12)".
std::string GradeText(const Assessment& assessment);

}  // namespace digitgen
