// SPDX-License-Identifier: MIT
#include "candidates.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "board_text.h"

namespace digit {
namespace {

using testing::CellsOf;
using testing::GameFrom;
using testing::SolvedWithout;

DigitSet SetOf(std::string_view digits) {
    DigitSet set = 0;
    for (const char d : digits) {
        set = Include(set, d - '0');
    }
    return set;
}

TEST(CandidateScan, CountsUsedAndListsMissingInOrder) {
    struct Case {
        DigitSet set;
        int used;
        std::string_view candidates;
    };
    const Case cases[] = {
        {0, 0, "123456789"},
        {AllDigits, 9, ""},
        {SetOf("257"), 3, "134689"},
        {SetOf("123456"), 6, "789"},
        {SetOf("1234567"), 7, "89"},
        {SetOf("23456789"), 8, "1"},
        // Bit 0 and bits 10..15 are never looked at.
        {static_cast<DigitSet>(SetOf("257") | 0xFC01), 3, "134689"},
        {0xFC01, 0, "123456789"},
    };
    for (const Case& c : cases) {
        CandidateText text;
        text.chars.fill('x');
        text.length = 9;  // old content is replaced, never appended to
        EXPECT_EQ(CandidateScan(c.set, text), c.used) << c.set;
        EXPECT_EQ(text.View(), c.candidates) << c.set;
    }
}

TEST(HintRule, SevenUsedIsTheThresholdNineADeadEnd) {
    struct Case {
        std::string_view used;
        HintClass hintClass;
    };
    const Case cases[] = {
        {"", HintClass::NoHint},
        {"123456", HintClass::NoHint},
        {"1234567", HintClass::ShowCandidates},
        {"12345678", HintClass::ShowCandidates},
        {"123456789", HintClass::DeadEnd},
    };
    for (const Case& c : cases) {
        CandidateText text;
        const std::uint8_t used = CandidateScan(SetOf(c.used), text);
        EXPECT_EQ(HintRule(used, text), c.hintClass) << c.used;
    }
}

TEST(ScanHints, FindsEveryDeadEnd) {
    // The four corners see 2..8 in their rows and 9 and 1 in their columns:
    // no candidate is left for any of them. (5,5) sees no digit at all.
    const GameState game = GameFrom(
        ".2345678."
        "9........"
        "1........"
        "........."
        "........."
        "........."
        "........9"
        "........1"
        ".2345678.");
    HintBoard hints;
    EXPECT_FALSE(ScanHints(game, hints));
    EXPECT_EQ(hints[CellIndex(1, 1)].hintClass, HintClass::DeadEnd);
    EXPECT_EQ(hints[CellIndex(9, 9)].hintClass, HintClass::DeadEnd);
    EXPECT_EQ(hints[CellIndex(1, 9)].hintClass, HintClass::DeadEnd);
    EXPECT_EQ(hints[CellIndex(9, 1)].hintClass, HintClass::DeadEnd);
    EXPECT_EQ(hints[CellIndex(1, 1)].candidates.View(), "");
    EXPECT_EQ(hints[CellIndex(5, 5)].hintClass, HintClass::NoHint);
    EXPECT_EQ(hints[CellIndex(1, 2)].cell, 2);
}

TEST(ScanHints, WithoutDeadEndTheGameGoesOn) {
    const GameState game = GameFrom(std::string(81, '.'));
    HintBoard hints;
    EXPECT_TRUE(ScanHints(game, hints));
}

struct FillCase {
    const char* name;
    std::string before;
    std::string after;  // "" when the board stays as it is
};

void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name << " (board " << c.before << ")";
}

class FillSingles : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillSingles, ForcedCells) {
    GameState game = GameFrom(GetParam().before);
    digit::FillSingles(game);
    const std::string& after = GetParam().after;
    EXPECT_EQ(CellsOf(game.board()), after.empty() ? GetParam().before : after);
    int empty = 0;
    for (const Cell cell : game.board()) {
        empty += IsEmpty(cell) ? 1 : 0;
    }
    EXPECT_EQ(game.emptyCount(), empty);
    const GameState rebuilt(game.board());
    EXPECT_EQ(game.rowSets(), rebuilt.rowSets());
    EXPECT_EQ(game.columnSets(), rebuilt.columnSets());
    EXPECT_EQ(game.boxSets(), rebuilt.boxSets());
}

INSTANTIATE_TEST_SUITE_P(
    Boards, FillSingles,
    ::testing::Values(FillCase{"OnlyEmptyCellOfARow", SolvedWithout({{9, 8}}), SolvedWithout({})},
                      // Row 1 misses only 9, but 9 already stands in column 9.
                      FillCase{"MissingDigitInTheColumn",
                               "12345678."
                               "........."
                               "........."
                               "........."
                               "........9"
                               "........."
                               "........."
                               "........."
                               ".........",
                               ""},
                      // (5,5) starts with two candidates, 8 and 9; once (2,5) has taken
                      // the 8 of column 5, (5,5) has only the 9 when the scan reaches it,
                      // in the same pass. A pass that placed nothing before its end would
                      // leave (5,5) for the next pass.
                      FillCase{"FollowUpInTheSamePass", SolvedWithout({{2, 5}, {5, 4}, {5, 5}}),
                               SolvedWithout({})},
                      // (4,8) has two candidates, 1 and 9, when the scan passes it; (4,9)
                      // and (7,8) then each take a 1, which leaves (4,8) only the 9 behind
                      // the scan: only a second pass fills it.
                      FillCase{"FollowUpBehindTheScan", SolvedWithout({{4, 8}, {4, 9}, {7, 8}}),
                               SolvedWithout({})},
                      // (1,1) and (1,9) both have 5 as their single candidate; (1,1) takes it
                      // and (1,9) is left with none. The 5 then leaves (9,1) only the 1.
                      FillCase{"TwoCellsWantOneDigit",
                               ".1234678."
                               "2........"
                               "3........"
                               "4........"
                               "6........"
                               "7........"
                               "8........"
                               "9........"
                               "........9",
                               "51234678."
                               "2........"
                               "3........"
                               "4........"
                               "6........"
                               "7........"
                               "8........"
                               "9........"
                               "1.......9"},
                      FillCase{"FullBoard", SolvedWithout({}), ""},
                      FillCase{"NoSingleCandidate",
                               "1........"
                               "........."
                               "........."
                               "........."
                               "........."
                               "........."
                               "........."
                               "........."
                               ".........",
                               ""}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return info.param.name; });

}  // namespace
}  // namespace digit
