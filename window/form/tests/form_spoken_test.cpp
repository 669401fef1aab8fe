// SPDX-License-Identifier: MIT
// What the form has a screen reader say: the name of every cell it writes,
// and one announcement after each command, before any box that follows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_fixture.h"

namespace digitwin::test {
namespace {

using Said = std::vector<std::string>;

TEST_F(MainForm, SpokenCellNames) {
    EXPECT_EQ(view.spokenNames[0][4], "столбец 4");
    EXPECT_EQ(view.spokenNames[7][0], "строка 7");
    StartGame(Example40);  // row 1: 0 0 7 1 5 0 3 9 6
    EXPECT_EQ(view.spokenNames[1][1], "строка 1, столбец 1: пусто");
    EXPECT_EQ(view.spokenNames[1][3], "строка 1, столбец 3: 7, дано");
    view.positions = {1, 1, 2};
    form.bbMakeChoiceClick();
    EXPECT_EQ(view.spokenNames[1][1], "строка 1, столбец 1: 2");  // the player's
    form.sbHelpClick();  // the 2 took the one candidate of (1, 2)
    EXPECT_EQ(view.spokenNames[1][2], "строка 1, столбец 2: тупик");
    EXPECT_EQ(view.spokenNames[1][3], "строка 1, столбец 3: 7, дано");

    // The next game has givens of its own.
    StartGame(SolvedWithout({{1, 3}}));
    EXPECT_EQ(view.spokenNames[1][1], "строка 1, столбец 1: 1, дано");
    EXPECT_EQ(view.spokenNames[1][3], "строка 1, столбец 3: пусто");
}

TEST_F(MainForm, SpokenPlacedMoveOnly) {
    StartGame(Example40);
    view.announcements.clear();
    view.positions = {1, 3, 2};  // (1, 3) holds a given
    form.bbMakeChoiceClick();
    EXPECT_EQ(view.announcements, Said{});
    view.positions = {1, 1, 2};
    form.bbMakeChoiceClick();
    EXPECT_EQ(view.announcements, Said{"строка 1, столбец 1: 2"});
}

// The winning move is said before the box; so is the auto-move's fill.
TEST_F(MainForm, SpokenWinBeforeItsBox) {
    struct Case {
        const char* name;
        void (TfrmMain::*command)();
        std::string said;
    };
    for (const Case& c : {Case{"move", &TfrmMain::bbMakeChoiceClick, "строка 1, столбец 1: 1"},
                          Case{"auto-move", &TfrmMain::sbAutoClick,
                               "заполнено клеток: 2; строка 1, столбец 1: 1; "
                               "строка 9, столбец 9: 8"}}) {
        StartGame(c.name == std::string("move") ? SolvedWithout({{1, 1}})
                                                : SolvedWithout({{1, 1}, {9, 9}}));
        view.announcements.clear();
        view.positions = {1, 1, 1};
        Said saidWhenBoxOpened;
        view.onMessage = [&](std::string_view) { saidWhenBoxOpened = view.announcements; };
        (form.*c.command)();
        EXPECT_EQ(saidWhenBoxOpened, Said{c.said}) << c.name;
        EXPECT_EQ(view.announcements, Said{c.said}) << c.name;
        view.onMessage = nullptr;
    }
}

TEST_F(MainForm, SpokenAutoMoveFillingNothing) {
    StartGame(std::string(81, '0'));
    view.announcements.clear();
    form.sbAutoClick();
    EXPECT_EQ(view.announcements, Said{"заполнено клеток: 0"});
}

TEST_F(MainForm, SpokenHintsBeforeAnyBox) {
    StartGame(Example40);
    view.announcements.clear();
    form.sbHelpClick();
    ASSERT_EQ(view.announcements.size(), 1U);
    EXPECT_TRUE(view.announcements.front().starts_with("клеток с двумя вариантами: "));

    // (1, 1) lacks only 1, which column 1 holds: no candidate.
    StartGame(
        "023456789"
        "000000000"
        "000000000"
        "100000000"
        "000000000"
        "000000000"
        "000000000"
        "000000000"
        "000000000");
    view.announcements.clear();
    Said saidWhenBoxOpened;
    view.onMessage = [&](std::string_view) { saidWhenBoxOpened = view.announcements; };
    form.sbHelpClick();
    EXPECT_EQ(saidWhenBoxOpened, Said{"клеток без вариантов: 1; строка 1, столбец 1"});
    EXPECT_EQ(view.announcements, saidWhenBoxOpened);
}

// A file that was read is confirmed and the grid takes the focus; a failure
// is said by its box alone, and a cancelled dialog says nothing.
TEST_F(MainForm, SpokenLoadFocusesTheGrid) {
    struct Case {
        const char* name;
        std::string fileText;
        Said said;
        int focused;
    };
    for (const Case& c :
         {Case{"a game", PuzzleFileText(Example40), {"загружено puzzle.txt, пустых клеток 40"}, 1},
          Case{"every cell filled",
               PuzzleFileText(SolvedGrid),
               {"загружено puzzle.txt, пустых клеток 0"},
               1},
          Case{"a format failure", "1 2 x\n", {}, 0}}) {
        view.announcements.clear();
        view.gridFocused = 0;
        LoadText(c.fileText);
        EXPECT_EQ(view.announcements, c.said) << c.name;
        EXPECT_EQ(view.gridFocused, c.focused) << c.name;
    }
    view.announcements.clear();
    form.N2Click();  // no answer queued: cancelled
    EXPECT_EQ(view.announcements, Said{});
}

}  // namespace
}  // namespace digitwin::test
