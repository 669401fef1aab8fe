// SPDX-License-Identifier: MIT
// The counting search of the solver: for each digit and each band of three
// rows it keeps the cells where the digit can still go as one 27-bit set,
// so that a placement, the single candidates of every cell and unit and the
// box-line reasoning of a band (or, turned, of a stack) are a few word
// operations each. It branches on a cell with two candidates where there is
// one, copying its 240 bytes of state for each branch but the last.
#pragma once

#include "game_state.h"

namespace digitgen {

// The number of solutions of board, counted up to limit (at least 1), with
// the digit forbiddenValue taken from the candidates of forbiddenCell first
// when forbiddenCell is 0..80 (that cell empty on the board). Givens that
// repeat a digit in a unit give 0. When solution is given and a solution
// exists, it receives the first one found.
int CountByBands(const digit::Board& board, int limit, digit::Board* solution, int forbiddenCell,
                 digit::Cell forbiddenValue);

}  // namespace digitgen
