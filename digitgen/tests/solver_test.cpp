// SPDX-License-Identifier: MIT
// The solver: counting solutions and looking for one that avoids a digit,
// on known boards and against a plain backtracking model on random ones.
#include <gtest/gtest.h>

#include "solver.h"

#include "boards.h"
#include "plain_count.h"
#include "random.h"

namespace digitgen {
namespace {

using digit::Board;

TEST(Solver, CountsSolutionsUpToTwo) {
    const struct {
        const char* what;
        std::string line;
        int solutions;
    } cases[] = {
        {"full grid", Solved, 1},
        {"empty board", std::string(81, '.'), 2},
        {"one row empty", WithEmpty(Solved, {36, 37, 38, 39, 40, 41, 42, 43, 44}), 1},
        // Rows 1 and 2 of a band can trade their digits column by column.
        {"two rows of a band empty",
         WithEmpty(Solved, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}), 2},
        {"a digit repeated in a row", "11" + Solved.substr(2), 0},
        {"a cell without candidate", '.' + Solved.substr(1, 8) + '1' + std::string(71, '.'), 0},
    };
    for (const auto& c : cases) {
        Board solution{};
        EXPECT_EQ(CountSolutions(FromLine(c.line), 2, &solution), c.solutions) << c.what;
        if (c.solutions == 1) {
            EXPECT_EQ(OneLineText(solution), Solved) << c.what;
        }
    }
    EXPECT_EQ(CountSolutions(FromLine(std::string(81, '.')), 5), 5);
}

TEST(Solver, FindsASolutionThatAvoidsADigit) {
    const Board unique = FromLine(WithEmpty(Solved, {0, 40, 80}));
    // Cell 0 holds 1 in the only solution; with two rows open, trading them puts another digit
    // there.
    EXPECT_FALSE(HasSolutionWithout(unique, 0, 1));
    const Board twoWays =
        FromLine(WithEmpty(Solved, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
    EXPECT_TRUE(HasSolutionWithout(twoWays, 0, 1));
}

// Boards that need long chains of guesses, and boards with few givens and
// many solutions on which a search can stray into a large dead part.
TEST(Solver, CountsHardAndSparseBoards) {
    const struct {
        const char* line;
        int solutions;
    } cases[] = {
        {"1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3..", 1},
        {"1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1", 1},
        {"4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......", 1},
        {"8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..", 1},
        {"............5........6...9.......3............8.........496....9...8....83.......", 2},
        {".1......8..9..41....5...6...6....2..5..8..7...7....3.....431...4.................", 2},
        {"9....8.........................................6....1......69..6.......1..9.1.8..", 2},
        // Every cell keeps a candidate, but 1 has no place left in box 0.
        {"...1...........1....2...............1...........................1................", 0},
    };
    for (const auto& c : cases) {
        const Board board = FromLine(c.line);
        Board solution{};
        EXPECT_EQ(CountSolutions(board, 2, &solution), c.solutions) << c.line;
        if (c.solutions > 0) {
            EXPECT_TRUE(testing::SolvesBoard(solution, board)) << c.line;
        }
    }
}

// Random boards: solved grids with many cells emptied, some with givens
// changed or added so that they clash or lose their solutions, and sparse
// boards of a few random givens. Counting, the solution found and the
// search for one that avoids a digit agree with the plain model wherever
// the model finishes.
TEST(Solver, AgreesWithAPlainModelOnRandomBoards) {
    constexpr long Steps = 200000;
    int compared = 0;
    for (std::uint64_t index = 0; index < 1500; ++index) {
        Random random(7, 1, index);
        Board board{};
        board.fill(static_cast<digit::Cell>(0xFF));
        if (index % 3 != 2) {
            board = RandomSolvedGrid(random);
            const std::uint32_t emptied = 30 + random.Below(45);
            for (std::uint32_t k = 0; k < emptied; ++k) {
                board[random.Below(81)] = static_cast<digit::Cell>(0xFF);
            }
        }
        const std::uint32_t changed =
            index % 3 == 0 ? 0 : 1 + random.Below(index % 3 == 2 ? 14 : 3);
        for (std::uint32_t k = 0; k < changed; ++k) {
            board[random.Below(81)] = static_cast<digit::Cell>(1 + random.Below(9));
        }
        const std::optional<int> expected = testing::PlainCount(board, 2, Steps);
        if (!expected) {
            continue;
        }
        ++compared;
        Board solution{};
        const int found = CountSolutions(board, 2, &solution);
        ASSERT_EQ(found, *expected) << OneLineText(board);
        EXPECT_EQ(CountSolutions(board, 1), std::min(found, 1)) << OneLineText(board);
        if (found > 0) {
            ASSERT_TRUE(testing::SolvesBoard(solution, board)) << OneLineText(board);
        }
        for (int cell = static_cast<int>(random.Below(81)), tries = 0; tries < 81;
             cell = (cell + 1) % 81, ++tries) {
            if (digit::IsEmpty(board[cell])) {
                const auto value = static_cast<digit::Cell>(
                    found > 0 && index % 2 == 0 ? solution[cell] : 1 + random.Below(9));
                const std::optional<int> without =
                    testing::PlainCount(board, 1, Steps, cell, value);
                if (without) {
                    EXPECT_EQ(HasSolutionWithout(board, cell, value), *without > 0)
                        << OneLineText(board) << " cell " << cell << " value " << int{value};
                }
                break;
            }
        }
    }
    // The model must finish on most boards, or the comparison says little.
    EXPECT_GT(compared, 1200);
}

}  // namespace
}  // namespace digitgen
