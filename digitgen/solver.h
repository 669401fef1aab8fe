// SPDX-License-Identifier: MIT
// A solver of the puzzle maker's own: depth-first search over the candidates
// of every cell. Before each branch it places what is forced (naked and
// hidden singles), so that a dead branch is usually seen at once; it
// branches on the cell with the fewest candidates, or on the places of a
// digit in a unit when they are fewer. A search that strays into a large
// dead part of the tree starts again in another order (see solver.cpp), so
// that no board with few givens takes long. It counts solutions only as far
// as a caller needs to tell "none", "one" and "more than one" apart.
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
