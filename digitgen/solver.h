// SPDX-License-Identifier: MIT
// A solver of the puzzle maker's own. Counting runs a depth-first search over
// bit sets of each digit's places, band by band (see band_solver.h): before
// each branch it places what is forced (naked and hidden singles, and a
// digit's places in a band or stack narrowed to the rows, columns and boxes
// it can still match), and it branches on a cell with two candidates. It
// counts solutions only as far as a caller needs to tell "none", "one" and
// "more than one" apart. The singles test and the random grid keep the
// plain search over each cell's candidates, whose order fixes which grid a
// seed draws.
#pragma once

#include "game_state.h"
#include "random.h"

namespace digitgen {

// The number of solutions of board, counted up to limit (so with limit 2 the
// answer is 0, 1 or 2, where 2 means "two or more"). Givens that repeat a
// digit in a row, column or box give 0. When solution is given and at least
// one solution exists, it receives the first one found.
int CountSolutions(const digit::Board& board, int limit = 2, digit::Board* solution = nullptr);

// Whether board has a solution in which cell (0..80, empty on the board)
// holds another digit than value. A puzzle made from a grid by emptying
// cells stays unique exactly when no emptied cell can differ from the grid.
bool HasSolutionWithout(const digit::Board& board, int cell, digit::Cell value);

// Whether the placements of single candidates alone complete the board: the
// naked singles of the game's auto-fill, and with hiddenSingles also every
// digit that has one free cell left in a row, column or box. Both kinds of
// placement are forced, so the order in which they are found does not change
// the answer for a board that has a solution; a completed board proves that
// solution unique. This is the generator's fast test.
bool SolvedBySingles(const digit::Board& board, bool hiddenSingles);

// A solved grid drawn at random: the same search on the empty board, with
// the digits of each branch tried from a random one on.
digit::Board RandomSolvedGrid(Random& random);

}  // namespace digitgen
