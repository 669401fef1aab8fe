// SPDX-License-Identifier: MIT
#include "cell_texts.h"

#include <gtest/gtest.h>

namespace digitwin {
namespace {

// The hint of an empty cell whose row, column and box use the digits of used.
digit::CellHint EmptyCellHint(digit::DigitSet used) {
    // The cell keeps its default, which the tests count on being empty; with a digit in it the
    // text would be that digit and not the hint.
    digit::CellHint hint;
    // The scan fills the candidates and returns how many digits are used. The hint rule needs
    // both, so it has to run second.
    const std::uint8_t usedCount = digit::CandidateScan(used, hint.candidates);
    hint.hintClass = digit::HintRule(usedCount, hint.candidates);
    return hint;
}

// Digit d is kept as bit d, so Digits({1, 3}) is 2 + 8 = 10, and bit 0 stays clear for digits
// 1..9.
digit::DigitSet Digits(std::initializer_list<int> digits) {
    digit::DigitSet set = 0;
    for (const int d : digits) {
        set = static_cast<digit::DigitSet>(set | (1U << d));
    }
    return set;
}

TEST(CellTexts, ThePlainBoard) {
    EXPECT_EQ(BoardCellText(digit::EmptyCell), " ");
    EXPECT_EQ(BoardCellText(1), "1");
    EXPECT_EQ(BoardCellText(9), "9");
}

TEST(CellTexts, TheHintDisplayByTheUsedCount) {
    struct Case {
        digit::DigitSet used;
        const char* text;
    };
    // Six used digits leave three candidates, which show as the same blank as nine do. Seven leave
    // the pair 3 and 7, eight the single 5, and nine leave nothing between the brackets.
    const Case cases[] = {
        {Digits({}), " "},
        {Digits({1, 2, 3, 4, 5, 6}), " "},
        {Digits({1, 2, 4, 5, 6, 8, 9}), " <37> "},
        {Digits({1, 2, 3, 4, 6, 7, 8, 9}), " <5> "},
        {digit::AllDigits, " <> "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HintCellText(EmptyCellHint(c.used)), c.text) << "used " << c.used;
    }
    digit::CellHint digitCell;
    digitCell.cell = 4;
    EXPECT_EQ(HintCellText(digitCell), "4");
}

// The content the form makes both texts from: the hint's kind and
// candidates, and the given mark on a digit alone.
TEST(CellTexts, ContentByKind) {
    struct Case {
        CellContent content;
        CellKind kind;
        const char* candidates;
        bool given;
    };
    digit::CellHint given;
    given.cell = 4;
    // The first case asks for the given mark on an empty cell and must not get it. Three
    // candidates come out as Empty, while none at all is a kind of its own.
    const Case cases[] = {
        {BoardCellContent(digit::EmptyCell, true), CellKind::Empty, "", false},
        {BoardCellContent(7, true), CellKind::Digit, "", true},
        {HintCellContent(given, true), CellKind::Digit, "", true},
        {HintCellContent(EmptyCellHint(Digits({1, 2, 4, 5, 6, 8, 9})), false), CellKind::Candidates,
         "37", false},
        {HintCellContent(EmptyCellHint(Digits({1, 2, 3, 4, 5, 6})), false), CellKind::Empty, "",
         false},
        {HintCellContent(EmptyCellHint(digit::AllDigits), false), CellKind::DeadEnd, "", false},
    };
    for (const Case& c : cases) {
        // The cases have no names, so a failure prints the shown text to tell them apart.
        EXPECT_EQ(c.content.kind, c.kind) << ShownText(c.content);
        EXPECT_EQ(c.content.candidates, c.candidates) << ShownText(c.content);
        EXPECT_EQ(c.content.given, c.given) << ShownText(c.content);
    }
}

}  // namespace
}  // namespace digitwin
