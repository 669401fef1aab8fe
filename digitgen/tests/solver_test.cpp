// SPDX-License-Identifier: MIT
// The solver: counting solutions and looking for one that avoids a digit.
#include <gtest/gtest.h>

#include "solver.h"

#include "boards.h"

namespace digitgen {
namespace {

using digit::Board;

TEST(Solver, CountsSolutionsUpToTwo) {
    // In the last case the first cell sees 2 to 9 in its row and the 1 at index 9, directly below
    // it, so no digit is left. One empty row has a single filling, as each column lacks just one
    // digit.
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
        {"a cell without candidate", "." + Solved.substr(1, 8) + "1" + std::string(71, '.'), 0},
    };
    for (const auto& c : cases) {
        Board solution{};
        EXPECT_EQ(CountSolutions(FromLine(c.line), 2, &solution), c.solutions) << c.what;
        // Only a unique count fixes which solution must come back.
        if (c.solutions == 1) {
            EXPECT_EQ(OneLineText(solution), Solved) << c.what;
        }
    }
    // The count stops at the limit passed in, here 5 instead of 2.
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

}  // namespace
}  // namespace digitgen
