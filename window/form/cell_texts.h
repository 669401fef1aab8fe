// SPDX-License-Identifier: MIT
// The texts the form writes into the board cells of the grid: the plain
// board, and the hint display that marks the candidates of a cell.
#pragma once

#include <string>

#include "candidates.h"
#include "game_state.h"

namespace digitwin {

// A digit as "1" to "9"; an empty cell as " " (one space).
std::string BoardCellText(digit::Cell cell);

// A digit as BoardCellText; an empty cell with three or more candidates as
// " "; one with one or two as " <", the candidates and "> " (e.g. " <37> "),
// and one without any as " <> ".
std::string HintCellText(const digit::CellHint& hint);

}  // namespace digitwin
