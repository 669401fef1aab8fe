// SPDX-License-Identifier: MIT
// Boards as sets of filled cells: their auto-fill and hidden singles against
// the games' own rules, on every board of plays through puzzles of each
// grade.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "filled_cells.h"
#include "solver.h"

#include "boards.h"
#include "by_rule.h"

namespace digitgen {
namespace {

using digit::Board;

std::vector<std::pair<int, int>> AsMoves(const SolutionCells& solution, const CellBits& cells) {
    std::vector<std::pair<int, int>> moves;
    ForEachCell(cells, [&](int cell) { moves.emplace_back(cell, solution.DigitOf(cell)); });
    return moves;
}

// Plays through the puzzle, each time the last hidden single or, where
// there is none, the solution's digit in the last empty cell (so that the
// boards also include ones no hidden single leads to), and compares each
// board with the games' rules: the cells the auto-fill leaves filled,
// the count of empty cells and the hidden singles.
TEST(FilledCells, AgreeWithTheGamesRulesOnEveryBoardOfAPlay) {
    const char* const lines[] = {
        // Easy, medium, and hard ones where the ladder is needed at once
        // and in between hidden singles.
        ".9.31.485...9....2...75..6.3.....12....14....1.6...5.9.5.4.3...6....7.5...2....93",
        ".719...8.....76.5.3....5...15......4...6.1...8......96...2....5.8.51.....3...726.",
        "6.1..7....734.....95......8...9.16....47.......5.....4......162.....8.....61.5..3",
        ".....3.......6..9.12.8..6..63....8.....31.5..7....9.......2...7..75.6.1..93..7...",
    };
    for (const char* const line : lines) {
        const Board puzzle = FromLine(line);
        Board solution{};
        ASSERT_EQ(CountSolutions(puzzle, 2, &solution), 1) << line;
        const SolutionCells cells(solution);
        FilledCells fast = cells.Start(puzzle);
        digit::GameState game = StateOf(puzzle);
        for (int turn = 0;; ++turn) {
            ASSERT_EQ(cells.BoardOf(fast), game.board()) << line << ", turn " << turn;
            ASSERT_EQ(fast.emptyCount, game.emptyCount()) << line << ", turn " << turn;
            const std::vector<std::pair<int, int>> open = HiddenSinglesByRule(game);
            ASSERT_EQ(AsMoves(cells, cells.HiddenSingles(fast)), open) << line << ", turn " << turn;
            if (game.emptyCount() == 0) {
                break;
            }
            int cell = 80;
            if (!open.empty()) {
                cell = open.back().first;
            } else {
                while (!digit::IsEmpty(game.board()[static_cast<std::size_t>(cell)])) {
                    --cell;
                }
            }
            cells.Play(fast, BitOf(cell));
            digit::PlaceDigit(game, cell / 9 + 1, cell % 9 + 1,
                              solution[static_cast<std::size_t>(cell)]);
            digit::FillSingles(game);
        }
    }
}

}  // namespace
}  // namespace digitgen
