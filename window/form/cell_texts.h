// SPDX-License-Identifier: MIT
// What a board cell of the grid holds, once, and the two texts made from it:
// the text the grid shows (the plain board, or the hint display that marks
// the candidates of a cell) and the name a screen reader says (spoken.h).
// Both come from the same content, so neither is ever read back from the
// other.
#pragma once

#include <string>

#include "candidates.h"
#include "game_state.h"

namespace digitwin {

enum class CellKind {
    Empty,       // no digit, and no hint shown
    Digit,       // a digit, given or placed
    Candidates,  // a hint: one or two candidates
    DeadEnd,     // a hint: no candidate left
};

struct CellContent {
    CellKind kind = CellKind::Empty;
    int digit = 0;           // 1..9 for a Digit
    std::string candidates;  // the candidates in ascending order, for a hint
    bool given = false;      // a Digit that came with the puzzle
};

// A board cell on the plain board.
CellContent BoardCellContent(digit::Cell cell, bool given);
// A board cell on the hint display: an empty cell with three or more
// candidates shows as Empty, one with one or two as Candidates, one without
// any as DeadEnd.
CellContent HintCellContent(const digit::CellHint& hint, bool given);

// The text the grid shows: a digit as "1" to "9"; Empty as " " (one space);
// Candidates as " <", the candidates and "> " (e.g. " <37> "); DeadEnd as
// " <> ".
std::string ShownText(const CellContent& content);

// ShownText of BoardCellContent and HintCellContent.
std::string BoardCellText(digit::Cell cell);
std::string HintCellText(const digit::CellHint& hint);

}  // namespace digitwin
