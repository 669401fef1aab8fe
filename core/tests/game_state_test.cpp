// SPDX-License-Identifier: MIT
#include "game_state.h"

#include <gtest/gtest.h>

#include <string_view>

#include "board_text.h"

namespace digit {
namespace {

using testing::BoardFrom;
using testing::GameFrom;

// Digit d becomes bit d, so SetOf({1, 9}) is 0x0202 and a repeated digit changes nothing. It is
// built with Include, which is why the first test below checks Include against plain hex values.
DigitSet SetOf(std::initializer_list<int> digits) {
    DigitSet set = 0;
    for (const int d : digits) {
        set = Include(set, d);
    }
    return set;
}

TEST(DigitSet, IgnoresValuesBeyondSixteenBits) {
    EXPECT_EQ(Include(0, 3), 0x0008);
    EXPECT_EQ(Include(0, 15), 0x8000);
    // Values on both sides of 0..15. 256 would turn into 0 if it were cut to eight bits, and bit 0
    // would then show up in the set.
    for (const int outside : {-1, -128, 16, 127, 255, 256}) {
        EXPECT_EQ(Include(0x0002, outside), 0x0002) << outside;
        EXPECT_FALSE(Contains(0xFFFF, outside)) << outside;
    }
    EXPECT_TRUE(Contains(0x0001, 0));
}

TEST(DigitSet, FreeDigitsHoldOnlyOneToNine) {
    EXPECT_EQ(FreeDigits(0), AllDigits);
    EXPECT_EQ(FreeDigits(AllDigits), 0);
    // 0xFC01 has bit 0 and bits 10 to 15 set but none of bits 1 to 9, so all nine digits are still
    // free and no stray bit may come through.
    EXPECT_EQ(FreeDigits(0xFC01), AllDigits);
    EXPECT_EQ(FreeDigits(SetOf({1, 9})), SetOf({2, 3, 4, 5, 6, 7, 8}));
}

TEST(BoxIndex, LeftToRightThenTopToBottom) {
    struct Case {
        int row, column, box;
    };
    // Each box comes up once. Box 7, for example, is row 7, column 6: third band of rows, second
    // band of columns, 2 * 3 + 1.
    for (const Case c : {Case{1, 1, 0}, Case{3, 4, 1}, Case{1, 9, 2}, Case{4, 3, 3}, Case{5, 5, 4},
                         Case{6, 9, 5}, Case{9, 1, 6}, Case{7, 6, 7}, Case{9, 9, 8}}) {
        EXPECT_EQ(BoxIndex(c.row, c.column), c.box) << c.row << "," << c.column;
    }
}

TEST(BuildSets, EmptyBoard) {
    Board board{};
    board.fill(EmptyCell);
    RowSets rowSets{};
    ColumnSets columnSets{};
    BoxSets boxSets{};
    // Every bit starts set, so a builder that only added digits to what it was given would fail
    // here.
    rowSets.fill(0xFFFF);
    columnSets.fill(0xFFFF);
    boxSets.fill(0xFFFF);
    BuildRowSets(board, rowSets);
    BuildColumnSets(board, columnSets);
    BuildBoxSets(board, boxSets);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(rowSets[i], 0);
        EXPECT_EQ(columnSets[i], 0);
        EXPECT_EQ(boxSets[i], 0);
    }
}

TEST(BuildSets, DescribeBoardAndDropOldGame) {
    GameState game = GameFrom(
        "11......."
        "........2"
        "........."
        "........."
        ".....3..."
        "........."
        "........."
        "........."
        "8.......9");
    EXPECT_EQ(game.rowSets()[0], SetOf({1}));  // a repeated given counts once
    EXPECT_EQ(game.rowSets()[1], SetOf({2}));
    EXPECT_EQ(game.rowSets()[8], SetOf({8, 9}));
    EXPECT_EQ(game.columnSets()[0], SetOf({1, 8}));
    EXPECT_EQ(game.columnSets()[8], SetOf({2, 9}));
    EXPECT_EQ(game.boxSets()[0], SetOf({1}));
    EXPECT_EQ(game.boxSets()[2], SetOf({2}));
    EXPECT_EQ(game.boxSets()[4], SetOf({3}));
    EXPECT_EQ(game.boxSets()[6], SetOf({8}));
    EXPECT_EQ(game.boxSets()[8], SetOf({9}));

    const GameState once = game;
    // Replacing the board with an equal one must give the same sets. This alone cannot show that
    // old digits are dropped; the empty board further down does that.
    game.ReplaceBoard(game.board(), game.emptyCount());
    EXPECT_EQ(game.rowSets(), once.rowSets());
    EXPECT_EQ(game.columnSets(), once.columnSets());
    EXPECT_EQ(game.boxSets(), once.boxSets());

    // The caller passes the count of empty cells along with the board, so the two must match: 81
    // for a board of 81 empty cells.
    game.ReplaceBoard(BoardFrom(std::string(81, '.')), 81);
    EXPECT_EQ(game.emptyCount(), 81);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(game.rowSets()[i] | game.columnSets()[i] | game.boxSets()[i], 0);
    }
}

// GoogleTest makes a new fixture for each test, so a digit placed in one test is not on the board
// of the next.
class MoveCheck : public ::testing::Test {
  protected:
    // Row 1 holds 1 2 3 in its first box; 4 stands in column 5; 9 in box 8.
    GameState game = GameFrom(
        "123......"
        "........."
        "........."
        "........."
        "....4...."
        "........."
        "........."
        "........."
        "........9");

    // Board and sets are taken from the game anew at each call, so a check after PlaceDigit sees
    // the changed state.
    bool Allowed(int row, int column, int value) const {
        return MoveAllowed(game.board(), game.rowSets(), game.columnSets(), game.boxSets(), row,
                           column, value);
    }
};

TEST_F(MoveCheck, PlaceOffTheBoard) {
    // Row 10 column 1 would read past the board; row 0 before it.
    for (const int outside : {0, 10, -1, 257}) {
        EXPECT_FALSE(Allowed(outside, 5, 5)) << outside;
        EXPECT_FALSE(Allowed(5, outside, 5)) << outside;
    }
}

TEST_F(MoveCheck, ValueOutOfRange) {
    for (const int value : {0, 10, 15, 16, 127, -1, 257, 265, -247}) {
        // Cell (9,1) is empty and accepts a 5 in a test below, so the refusal comes from the value
        // and not from the place.
        EXPECT_FALSE(Allowed(9, 1, value)) << value;
    }
}

TEST_F(MoveCheck, FilledCell) {
    EXPECT_FALSE(Allowed(1, 1, 1));
    // 5 is nowhere on the board, so only the filled cell itself can be the reason for refusing it.
    EXPECT_FALSE(Allowed(1, 1, 5));
}

TEST_F(MoveCheck, DigitOfRowColumnOrBox) {
    EXPECT_FALSE(Allowed(1, 9, 2));  // in the row
    EXPECT_FALSE(Allowed(9, 5, 4));  // in the column (row 5, column 5)
    EXPECT_FALSE(Allowed(2, 3, 1));  // in the box only
    EXPECT_FALSE(Allowed(7, 7, 9));  // in the box only
    // The 4 stands in row 5, column 5 and box 4, and (2,3) lies in none of them.
    EXPECT_TRUE(Allowed(2, 3, 4));
    EXPECT_TRUE(Allowed(9, 1, 5));
}

TEST_F(MoveCheck, SeesAPlacedDigitAtOnce) {
    const EmptyCount before = game.emptyCount();
    // Checked with ASSERT because PlaceDigit requires an allowed move; going on without one would
    // end an assertion build.
    ASSERT_TRUE(Allowed(5, 1, 7));
    PlaceDigit(game, 5, 1, 7);
    EXPECT_EQ(game.board()[CellIndex(5, 1)], 7);
    EXPECT_EQ(game.emptyCount(), before - 1);
    EXPECT_FALSE(Allowed(5, 9, 7));  // row
    EXPECT_FALSE(Allowed(9, 1, 7));  // column
    EXPECT_FALSE(Allowed(6, 3, 7));  // box
    // (7,2) shares neither row 5, column 1 nor box 3 with the placed 7, so the digit must stay
    // allowed there.
    EXPECT_TRUE(Allowed(7, 2, 7));
}

TEST(PlaceDigit, LastEmptyCellBringsCountToZero) {
    GameState game = GameFrom(testing::SolvedWithout({{9, 9}}));
    ASSERT_EQ(game.emptyCount(), 1);
    ASSERT_TRUE(
        MoveAllowed(game.board(), game.rowSets(), game.columnSets(), game.boxSets(), 9, 9, 8));
    PlaceDigit(game, 9, 9, 8);
    EXPECT_EQ(game.emptyCount(), 0);
}

// A move that breaks the caller's promise ends an assertion build at once,
// before the board or a cache is changed, rather than corrupting the game.
TEST(PlaceDigitDeathTest, AbortsOnAMoveThatIsNotAllowed) {
    // Without assertions the bad move does not abort, and EXPECT_DEATH would fail for want of a
    // death.
    if (!DIGIT_ASSERTIONS) {
        GTEST_SKIP() << "assertions are off in this build";
    }
    // The threadsafe style starts the test program again for the child process instead of only
    // forking it, which also holds up when other threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        int row, column, digit;
        const char* what;
    };
    // Each move breaks one condition only, so no other condition can hide a missing check.
    for (const Case c : {Case{1, 1, 5, "a filled cell"}, Case{1, 9, 2, "a digit of the row"},
                         Case{2, 3, 1, "a digit of the box"}, Case{0, 5, 5, "row 0"},
                         Case{5, 10, 5, "column 10"}, Case{5, 5, 10, "digit 10"}}) {
        GameState game = GameFrom(
            "123......"
            "........."
            "........."
            "........."
            "........."
            "........."
            "........."
            "........."
            ".........");
        // The pattern names MoveAllowed and game_state.cpp, so even for row 0 it must be
        // PlaceDigit's own check that fires, before CellIndex gets to complain about the place.
        EXPECT_DEATH(PlaceDigit(game, c.row, c.column, c.digit),
                     "assertion failed: MoveAllowed\\(.*game_state\\.cpp")
            << c.what;
    }
}

TEST(CellIndexDeathTest, AbortsOffTheBoard) {
    if (!DIGIT_ASSERTIONS) {
        GTEST_SKIP() << "assertions are off in this build";
    }
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    volatile int row = 10;  // not a constant, so that the check runs when the test does
    EXPECT_DEATH(static_cast<void>(CellIndex(row, 1)),
                 "assertion failed: OnBoard\\(row, column\\)");
}

}  // namespace
}  // namespace digit
