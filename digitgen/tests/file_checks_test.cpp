// SPDX-License-Identifier: MIT
// What grade tells a teacher to fix: repeated givens and misread lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boards.h"
#include "file_checks.h"

namespace digitgen {
namespace {

// Runs ConflictingGivens and turns each result into text with ConflictText, keeping the order
// found. The tests therefore check which pairs are reported, how they are worded and in what
// sequence.
std::vector<std::string> Texts(const digit::Board& board) {
    std::vector<std::string> texts;
    for (const GivenConflict& conflict : ConflictingGivens(board)) {
        texts.push_back(ConflictText(conflict));
    }
    return texts;
}

TEST(ConflictingGivens, NamesEachPairOnceByItsFirstUnit) {
    EXPECT_EQ(Texts(FromLine(Solved)), std::vector<std::string>{});
    std::string line(81, '.');
    // A cell's index is row * 9 + column, both from zero, so index 10 = 1 * 9 + 1 is row 2, column
    // 2.
    line[0] = line[10] = '7';  // (1, 1) and (2, 2): box 1 only
    line[8] = '7';             // (1, 9): row 1 with (1, 1)
    line[80] = '3';            // alone
    // Three 7s could form three pairs, but (1, 9) and (2, 2) differ in row, column and box, so two
    // entries remain. The pair with index 8 comes before the pair with index 10.
    EXPECT_EQ(Texts(FromLine(line)),
              (std::vector<std::string>{"givens (1, 1) and (1, 9) are both 7, in row 1",
                                        "givens (1, 1) and (2, 2) are both 7, in box 1"}));
    line = std::string(81, '.');
    line[0] = line[1] = '4';  // a row and a box: named by the row
    EXPECT_EQ(Texts(FromLine(line)),
              std::vector<std::string>{"givens (1, 1) and (1, 2) are both 4, in row 1"});
}

TEST(Misreadings, SaysHowTheGamesReadALine) {
    const digit::Board written = FromLine(Solved);
    digit::Board games{};
    // Solved has no empty cell, so an entirely empty board differs from it in each of the nine
    // rows, and one Misreading per row is due.
    games.fill(digit::EmptyCell);
    std::array<std::string, 9> lines;
    for (std::size_t row = 0; row < 9; ++row) {
        lines[row] = Solved.substr(row * 9, 9);  // the digits run together
    }
    lines[1] = Solved.substr(9, 3) + " " + Solved.substr(12, 3) + " " + Solved.substr(15, 3);
    lines[2] = std::string("  ") + Solved[18] + "\t";  // a lone digit
    std::array<std::string_view, 9> views;
    // The views point into the strings of lines, so this copy must follow the last change to them,
    // and lines must outlive views.
    std::copy(lines.begin(), lines.end(), views.begin());
    const std::vector<Misreading> found = Misreadings(written, games, views);
    ASSERT_EQ(found.size(), 9U);
    // Puts a blank before each character except the first, which it recognises by the text still
    // being empty: "123" becomes "1 2 3".
    const auto spaced = [](const std::string& cells) {
        std::string text;
        for (const char c : cells) {
            text += std::string(text.empty() ? "" : " ") + c;
        }
        return text;
    };
    EXPECT_EQ(found[0].row, 1);
    EXPECT_EQ(found[0].message, "the games read '" + Solved.substr(0, 9) +
                                    "' as one number, an empty cell, not as nine cells: put a "
                                    "blank between the cells, as " +
                                    spaced(Solved.substr(0, 9)));
    EXPECT_EQ(found[1].message, "the games read '" + lines[1] +
                                    "' as 3 numbers, not as nine cells: put a blank between the "
                                    "cells, as " +
                                    spaced(Solved.substr(9, 9)));
    // Only the start of the message is compared. The blanks and the tab around the digit must not
    // appear in the quoted part.
    EXPECT_TRUE(found[2].message.starts_with(std::string("the games read '") + Solved[18] +
                                             "' as one number, the digit " + Solved[18] + ","))
        << found[2].message;

    // Lines of nine numbers each that still read otherwise: the rows named.
    std::array<std::string_view, 9> spacedViews;
    std::array<std::string, 9> spacedLines;
    for (std::size_t row = 0; row < 9; ++row) {
        spacedLines[row] = spaced(Solved.substr(row * 9, 9));
        spacedViews[row] = spacedLines[row];
    }
    digit::Board shifted = written;
    // Index 40 = 4 * 9 + 4 is row 5, column 5. This is the one cell in which the two boards
    // differ, so a single Misreading for row 5 is expected.
    shifted[40] = digit::EmptyCell;
    const std::vector<Misreading> rows = Misreadings(written, shifted, spacedViews);
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].row, 5);
    EXPECT_TRUE(rows[0].message.starts_with("the games read row 5 as ")) << rows[0].message;
    // The views still hold the run-together lines, yet nothing is reported: without a difference
    // between the two boards, the form of a line is no misreading.
    EXPECT_TRUE(Misreadings(written, written, views).empty());
}

}  // namespace
}  // namespace digitgen
