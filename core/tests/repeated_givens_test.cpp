// SPDX-License-Identifier: MIT
#include "repeated_givens.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "board_text.h"

namespace digit {
namespace {

using testing::BoardFrom;

// The board of a case with one cell of the solved grid changed to a digit.
std::string SolvedWith(int row, int column, char digit) {
    // Works on a copy, so the shared grid stays as it is for the other cases.
    std::string cells(testing::SolvedGrid);
    // The digit is a character such as '1', not the number 1.
    cells[static_cast<std::size_t>(CellIndex(row, column))] = digit;
    return cells;
}

// The empty board holds '0' in all 81 cells, so this also checks that empty cells are not taken
// for repeats of one another.
TEST(FindRepeatedGiven, BoardsThatBreakNoRule) {
    // A braced list in a range-for needs elements of one type, hence the conversions to
    // std::string.
    for (const std::string& cells :
         {std::string(testing::SolvedGrid), std::string(81, '0'), std::string(testing::Example40),
          testing::SolvedWithout({{1, 1}, {5, 5}, {9, 9}})}) {
        EXPECT_FALSE(FindRepeatedGiven(BoardFrom(cells)).has_value()) << cells;
    }
}

TEST(FindRepeatedGiven, NamesTheFirstRepeatAndItsEarlierPartner) {
    struct Case {
        std::string_view name;
        std::string cells;
        RepeatedGiven expected;
    };
    const std::string empty(81, '0');
    // Places digits on an otherwise empty board, so that a case contains no repeat but its own. It
    // holds empty by reference and copies it on each call.
    const auto with = [&empty](std::initializer_list<std::pair<int, char>> placed) {
        std::string cells = empty;
        for (const auto& [index, digit] : placed) {
            cells[static_cast<std::size_t>(index)] = digit;
        }
        return cells;
    };
    // Expected values read digit, earlier cell, later cell, unit: in "box only", 9 at row 7,
    // column 9 precedes 9 at row 9, column 7. In the last case the new 1 also repeats in column 9
    // and its box, yet the row is named.
    const Case cases[] = {
        // 2 stands twice in row 1, column 1 and box 0: the row is named.
        {"board of a won-looking game",
         testing::RepeatedGivenBoard(),
         {2, 1, 1, 1, 2, RuleUnit::Row}},
        {"row, far apart",
         with({{CellIndex(4, 1), '7'}, {CellIndex(4, 9), '7'}}),
         {7, 4, 1, 4, 9, RuleUnit::Row}},
        {"column",
         with({{CellIndex(2, 6), '3'}, {CellIndex(8, 6), '3'}}),
         {3, 2, 6, 8, 6, RuleUnit::Column}},
        {"box only",
         with({{CellIndex(7, 9), '9'}, {CellIndex(9, 7), '9'}}),
         {9, 7, 9, 9, 7, RuleUnit::Box}},
        // The later cell in reading order decides which pair comes first.
        {"earliest second cell",
         with({{CellIndex(1, 1), '5'},
               {CellIndex(9, 1), '5'},
               {CellIndex(2, 4), '6'},
               {CellIndex(2, 5), '6'}}),
         {6, 2, 4, 2, 5, RuleUnit::Row}},
        // The partner is the first given of the digit in the unit.
        {"three in a row",
         with({{CellIndex(5, 2), '1'}, {CellIndex(5, 5), '1'}, {CellIndex(5, 8), '1'}}),
         {1, 5, 2, 5, 5, RuleUnit::Row}},
        {"last cell of the solved grid", SolvedWith(9, 9, '1'), {1, 9, 2, 9, 9, RuleUnit::Row}},
    };
    for (const Case& c : cases) {
        const auto found = FindRepeatedGiven(BoardFrom(c.cells));
        // Has to be an ASSERT: the lines below dereference the optional, which is undefined when
        // it is empty. A failure here also ends the remaining cases.
        ASSERT_TRUE(found.has_value()) << c.name;
        EXPECT_EQ(found->digit, c.expected.digit) << c.name;
        EXPECT_EQ(found->firstRow, c.expected.firstRow) << c.name;
        EXPECT_EQ(found->firstColumn, c.expected.firstColumn) << c.name;
        EXPECT_EQ(found->secondRow, c.expected.secondRow) << c.name;
        EXPECT_EQ(found->secondColumn, c.expected.secondColumn) << c.name;
        EXPECT_EQ(found->unit, c.expected.unit) << c.name;
    }
}

}  // namespace
}  // namespace digit
