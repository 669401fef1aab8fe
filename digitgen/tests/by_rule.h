// SPDX-License-Identifier: MIT
// The games' own rules, slowly and plainly, for the tests to hold the fast
// searches against: a board with the auto-fill run, and the hidden singles
// found by trying each digit in each cell of each unit.
#pragma once

#include <set>
#include <utility>
#include <vector>

#include "candidates.h"
#include "game_state.h"

namespace digitgen {

// The board's state with its digit sets, after the game's auto-fill.
inline digit::GameState StateOf(const digit::Board& board) {
    digit::GameState game(board);
    digit::FillSingles(game);
    return game;
}

// Every (cell, digit) where digit has one free cell left in a row, column
// or box, found by trying each digit in each cell with the game's own rule.
inline std::vector<std::pair<int, int>> HiddenSinglesByRule(const digit::GameState& game) {
    std::set<std::pair<int, int>> found;
    for (int unit = 0; unit < 27; ++unit) {
        for (int value = 1; value <= 9; ++value) {
            std::vector<int> places;
            for (int k = 0; k < 9; ++k) {
                const int row = unit < 9 ? unit : unit < 18 ? k : (unit - 18) / 3 * 3 + k / 3;
                const int column = unit < 9    ? k
                                   : unit < 18 ? unit - 9
                                               : (unit - 18) % 3 * 3 + k % 3;
                if (digit::MoveAllowed(game.board(), game.rowSets(), game.columnSets(),
                                       game.boxSets(), row + 1, column + 1, value)) {
                    places.push_back(row * 9 + column);
                }
            }
            if (places.size() == 1) {
                found.insert({places.front(), value});
            }
        }
    }
    return {found.begin(), found.end()};
}

}  // namespace digitgen
