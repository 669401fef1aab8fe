// SPDX-License-Identifier: MIT
// The player's work in the games: the fewest moves (placements) that the
// player must find for the auto-fill to complete the board. After every
// move the game's auto-fill runs, so a move that unlocks much of the board
// saves many others. A move is a digit the player can find: a hidden single
// on the board; where there is none, the next placement of the student's
// path with the ladder (techniques.h).
//
// Hidden singles stay hidden singles until they are filled, so playing
// every hidden single at once, round after round, leads to the one board
// that every way by hidden singles leads to where none is left; only there
// does the ladder's move come in, and it is always the same. The way to the
// full board thus goes through fixed stages, and the search finds the
// fewest hidden singles of each: it meets each board once for each number
// of moves left, deepening one move at a time, and of two moves after one
// of which the board holds all that the other's holds, tries the fuller
// only (fewest_moves.cpp proves both). The search visits a bounded number
// of boards; when the bound is hit it gives the fewest it has found, as
// "at most".
#pragma once

#include <vector>

#include "game_state.h"
#include "techniques.h"

namespace digitgen {

struct FewestMoves {
    int moves = 0;                // moves that complete the board
    int lowest = 0;               // no fewer moves complete it
    bool exact = true;            // lowest == moves; false when the search stopped at its bound
    std::vector<CellDigit> path;  // `moves` moves that do it, in the order to play them
};

inline constexpr long DefaultMoveSearchBound = 30000000;  // boards visited

// board has exactly one solution, given in solution; allowed are the
// techniques whose placements count as moves where no hidden single is open
// (hidden singles are moves whatever the set). With enough above 0 the
// search stops once it knows that no fewer than enough moves do.
FewestMoves CountFewestMoves(const digit::Board& board, const digit::Board& solution,
                             TechniqueSet allowed, long bound = DefaultMoveSearchBound,
                             int enough = 0);
inline FewestMoves CountFewestMoves(const digit::Board& board, const digit::Board& solution,
                                    Technique highest, long bound = DefaultMoveSearchBound,
                                    int enough = 0) {
    return CountFewestMoves(board, solution, UpTo(highest), bound, enough);
}

}  // namespace digitgen
