// SPDX-License-Identifier: MIT
// The fewest moves of the player: the search's answer against an exhaustive
// breadth-first search over every board that the player's moves (each with
// the game's auto-fill after it) can reach, on puzzles small enough for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "candidates.h"
#include "fewest_moves.h"
#include "solver.h"

#include "boards.h"
#include "by_rule.h"

namespace digitgen {
namespace {

using digit::Board;
using digit::GameState;

// The moves open to the player on a board: its hidden singles, or where
// there is none and the ladder is allowed, the ladder's next placement.
std::vector<std::pair<int, int>> MovesByRule(const GameState& game, Technique highest,
                                             const Board& solution) {
    std::vector<std::pair<int, int>> moves = HiddenSinglesByRule(game);
    if (moves.empty() && highest > Technique::HiddenSingle) {
        if (const auto move = FirstMove(game.board(), UpTo(highest), &solution)) {
            moves.emplace_back(move->cell, move->digit);
        }
    }
    return moves;
}

// The fewest moves, by visiting every board reachable in k moves for
// k = 0, 1, 2, ... ; -1 when more than maxMoves are needed.
int FewestByBreadth(const Board& puzzle, Technique highest, const Board& solution, int maxMoves) {
    std::set<Board> level = {StateOf(puzzle).board()};
    for (int moves = 0; moves <= maxMoves; ++moves) {
        std::set<Board> next;
        for (const Board& board : level) {
            const GameState game = StateOf(board);
            if (game.emptyCount() == 0) {
                return moves;
            }
            for (const auto& [cell, value] : MovesByRule(game, highest, solution)) {
                GameState played = game;
                digit::PlaceDigit(played, cell / 9 + 1, cell % 9 + 1, value);
                digit::FillSingles(played);
                next.insert(played.board());
            }
        }
        level = std::move(next);
    }
    return -1;
}

TEST(FewestMoves, AgreeWithTheExhaustiveSearch) {
    const struct {
        const char* line;
        Technique highest;
    } puzzles[] = {
        // Bundled medium puzzles: 3, 5, 4 and 3 moves, and the sample puzzle.
        {".7...4...1....7..99...3.8.2....15..64......85...69....7.1.....8...371.2........3.",
         Technique::HiddenSingle},
        {"25...8..9.....23..7.8......8..43.5..37.2.......5.6.2......4....56....4.....17.93.",
         Technique::HiddenSingle},
        {"..4....81.8....93..96...4.....9.8.....5.37........5.4212.3...5895.......4..7.....",
         Technique::HiddenSingle},
        {"...4...1...31..2...4.2......5..1.743......1....8....5.7..95......4...3.8.2....67.",
         Technique::HiddenSingle},
        {"..1.485....9....4...6..5..29....1.3.1.7...4.9.4.7....12..3..9...1....2....856.1..",
         Technique::HiddenSingle},
        // Greedy play takes more moves than needed here.
        {".719...8.....76.5.3....5...15......4...6.1...8......96...2....5.8.51.....3...726.",
         Technique::HiddenSingle},
        {".25...7.1...16...28.9....3..9.2..3....28.9.......41..71...5....9....7.....34.....",
         Technique::HiddenSingle},
        // Easy: no move at all.
        {".9.31.485...9....2...75..6.3.....12....14....1.6...5.9.5.4.3...6....7.5...2....93",
         Technique::HiddenSingle},
        // Hard: the ladder's moves come in between hidden singles, two or
        // three of them, and the greedy player takes 13, 10, 11 and 7 moves
        // for 7, 8, 8 and 5.
        {"6.1..7....734.....95......8...9.16....47.......5.....4......162.....8.....61.5..3",
         Technique::TrialAndError},
        {".7....4...2...8.....13.2..9.12..5.....89.....93......83..62...5.5..7........8.3..",
         Technique::TrialAndError},
        {"......42.8..35.......7..8....5.7.....9.1...3.1645....7.36...2.....4..1...7......9",
         Technique::TrialAndError},
        {"......9..9...56..85..94...1.4.........2..163.6...9.2..37.5........68.....2......3",
         Technique::TrialAndError},
    };
    for (const auto& [line, highest] : puzzles) {
        const Board puzzle = FromLine(line);
        Board solution{};
        ASSERT_EQ(CountSolutions(puzzle, 2, &solution), 1) << line;
        const FewestMoves fewest = CountFewestMoves(puzzle, solution, highest);
        EXPECT_TRUE(fewest.exact) << line;
        EXPECT_EQ(fewest.lowest, fewest.moves) << line;
        EXPECT_EQ(fewest.moves, FewestByBreadth(puzzle, highest, solution, 14)) << line;
        // Its moves, played in their order, are each open in their turn and
        // complete the board.
        ASSERT_EQ(fewest.path.size(), static_cast<std::size_t>(fewest.moves)) << line;
        GameState game = StateOf(puzzle);
        for (const CellDigit& move : fewest.path) {
            const std::vector<std::pair<int, int>> open = MovesByRule(game, highest, solution);
            EXPECT_NE(std::find(open.begin(), open.end(), std::pair{move.cell, move.digit}),
                      open.end())
                << line << ": " << CellName(move.cell);
            digit::PlaceDigit(game, move.cell / 9 + 1, move.cell % 9 + 1, move.digit);
            digit::FillSingles(game);
        }
        EXPECT_EQ(game.emptyCount(), 0) << line;
    }
}

// Where a board has no hidden single the ladder's steps lead to the move;
// the path of the fewest moves then shows them, and each of its moves.
TEST(FewestMoves, ThePathOfTheFewestShowsEachMoveAndTheLaddersStepsToIt) {
    for (const char* name : {"hard-01.txt", "hard-02.txt", "medium-01.txt"}) {
        const Board puzzle = Load(std::filesystem::path(DIGIT_SOURCE_DIR) / "puzzles" / name);
        Board solution{};
        ASSERT_EQ(CountSolutions(puzzle, 2, &solution), 1) << name;
        const FewestMoves fewest = CountFewestMoves(puzzle, solution, Technique::TrialAndError);
        ASSERT_TRUE(fewest.exact) << name;
        const SolvePath path = FollowMoves(puzzle, fewest.path, AllTechniques, &solution);
        EXPECT_TRUE(path.solved) << name;
        std::vector<CellDigit> moves;  // the placements of the player's steps
        for (const Step& step : path.steps) {
            if (!step.autoFill && !step.placements.empty()) {
                moves.push_back(step.placements.front());
            }
        }
        ASSERT_EQ(moves.size(), fewest.path.size()) << name;
        for (std::size_t k = 0; k < moves.size(); ++k) {
            EXPECT_EQ(moves[k].cell, fewest.path[k].cell) << name;
            EXPECT_EQ(moves[k].digit, solution[moves[k].cell]) << name;
        }
    }
}

// With too small a bound the search says so, and gives a count that does
// complete the board, not a guess below the truth.
TEST(FewestMoves, SaysWhenItsBoundStoppedIt) {
    const Board puzzle =
        Load(std::filesystem::path(DIGIT_SOURCE_DIR) / "digitgen/tests/fixtures/medium-long.txt");
    Board solution{};
    ASSERT_EQ(CountSolutions(puzzle, 2, &solution), 1);
    const FewestMoves bounded = CountFewestMoves(puzzle, solution, Technique::HiddenSingle, 50);
    EXPECT_FALSE(bounded.exact);
    const FewestMoves full = CountFewestMoves(puzzle, solution, Technique::HiddenSingle);
    ASSERT_TRUE(full.exact);
    EXPECT_GE(bounded.moves, full.moves);
    EXPECT_LE(bounded.lowest, full.moves);
    // Asked only whether fewer than 5 moves do, it stops once it knows that
    // none do, with a bound that still holds.
    const FewestMoves enough =
        CountFewestMoves(puzzle, solution, Technique::HiddenSingle, DefaultMoveSearchBound, 5);
    EXPECT_GE(enough.lowest, 5);
    EXPECT_LE(enough.lowest, full.moves);
}

}  // namespace
}  // namespace digitgen
