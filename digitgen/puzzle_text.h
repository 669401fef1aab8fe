// SPDX-License-Identifier: MIT
// The two written forms of a puzzle that the maker reads and writes:
//   the game's file   nine lines of nine numbers separated by spaces, 0 for an
//                     empty cell, each line ended by CR LF;
//   the one-line form 81 characters, a digit 1..9 or "." or "0" for an empty
//                     cell, as other Sudoku tools write it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game_state.h"

namespace digitgen {

// A comment, such as the name a one-line puzzle carried, follows the ninth
// number of row 1, where the games read past it; its control bytes become
// blanks, since byte 26 would end the games' data there.
std::string PuzzleFileText(const digit::Board& board, std::string_view comment = {});

// 81 characters with "." for an empty cell, no line end.
std::string OneLineText(const digit::Board& board);

// What one line of the one-line form holds.
struct OneLine {
    enum class Kind { Blank, Puzzle, Problem };
    Kind kind = Kind::Blank;
    digit::Board board{};  // the puzzle, for Kind::Puzzle
    std::string problem;   // why the line is not a puzzle, for Kind::Problem
};

// Reads one line without its LF. Blanks around the puzzle are ignored, and a
// line of blanks alone is Blank. A line of another length than 81, or with a
// character other than 1..9, "." and "0", is a Problem. length is the line's
// whole length, for a reader that keeps only the start of a very long line.
OneLine ParseOneLine(std::string_view line, std::size_t length);

// A character as a message names it: 'x' when it is printable, else its byte
// value ("byte 0x1A").
std::string Printable(char c);

}  // namespace digitgen
