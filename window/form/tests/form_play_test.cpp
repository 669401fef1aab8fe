// SPDX-License-Identifier: MIT
// The play commands of the form and the two ends of a game: what the view
// is asked, in which order, and what the grid shows while a box is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_fixture.h"

namespace digitwin::test {
namespace {

using Log = std::vector<std::string>;

const std::string Won = "message: Вы выиграли!";
const std::string DeadEnd = "message: Вы в тупике!\r\nНет вариантов для некоторых клеток (см < >)";
const Log DisablePlayButtons = {"disable bbMakeChoice", "disable sbHelp", "disable sbAuto"};

Log Join(Log first, const Log& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The solved grid with (1, 1) and (9, 9) empty and a digit changed in each
// one's column, so that neither has a candidate left.
// The refusal box comes while the grid still shows the hints; then the board
// is written again and the separators drawn.
TEST_F(MainForm, RefusedMoveBoxBeforeBoard) {
    StartGame(Example40);
    form.sbHelpClick();
    const std::vector<std::string> hints = view.BoardTexts();
    ASSERT_NE(hints, ShownBoard(Example40));
    const digit::GameState before = form.Game();
    std::vector<std::string> shownWhileOpen;
    view.onMessage = [&](std::string_view) { shownWhileOpen = view.BoardTexts(); };
    view.positions = {1, 3, 7};  // (1, 3) holds a given 7
    view.ClearLog();
    form.bbMakeChoiceClick();
    EXPECT_EQ(view.Log(),
              Log({"message: It's impossible! Try again...", "cells 81", "separators"}));
    EXPECT_EQ(shownWhileOpen, hints);
    EXPECT_EQ(view.BoardTexts(), ShownBoard(Example40));
    EXPECT_EQ(form.Game().board(), before.board());
    EXPECT_EQ(form.Game().emptyCount(), before.emptyCount());
    EXPECT_TRUE(form.GameActive());
}

TEST_F(MainForm, AllowedMoveIsPlacedAndShown) {
    StartGame(Example40);
    view.positions = {1, 1, 2};
    form.bbMakeChoiceClick();
    EXPECT_EQ(view.Log(), Log({"cells 81", "separators"}));
    EXPECT_EQ(view.cells[1][1], "2");
    EXPECT_EQ(form.Game().emptyCount(), 39);
    EXPECT_TRUE(digit::Contains(form.Game().rowSets()[0], 2));
}

// The full board and its separators come before the box; GameActive and the
// buttons change only after the box is closed.
TEST_F(MainForm, WinShowsBoardBoxThenDisables) {
    StartGame(SolvedWithout({{1, 1}}));
    view.positions = {1, 1, 1};
    std::vector<std::string> shownWhileOpen;
    int activeWhileOpen = -1;
    view.onMessage = [&](std::string_view) {
        shownWhileOpen = view.BoardTexts();
        activeWhileOpen = form.GameActive();
    };
    form.bbMakeChoiceClick();
    EXPECT_EQ(view.Log(), Join({"cells 81", "separators", Won}, DisablePlayButtons));
    EXPECT_EQ(shownWhileOpen, ShownBoard(SolvedGrid));
    EXPECT_EQ(activeWhileOpen, 1);
    EXPECT_FALSE(form.GameActive());
}

TEST_F(MainForm, AutoMoveWinsWithoutSeparators) {
    StartGame(SolvedWithout({{1, 1}, {5, 5}, {9, 9}}));
    form.sbAutoClick();
    EXPECT_EQ(view.Log(), Join({"cells 81", Won}, DisablePlayButtons));
    EXPECT_EQ(view.BoardTexts(), ShownBoard(SolvedGrid));
    EXPECT_FALSE(form.GameActive());
}

TEST_F(MainForm, AutoMoveFillingNothing) {
    const std::string empty(81, '0');
    StartGame(empty);
    form.sbAutoClick();
    EXPECT_EQ(view.Log(), Log({"cells 81"}));
    EXPECT_EQ(form.Game().emptyCount(), 81);
    EXPECT_TRUE(view.Enabled(PlayButton::sbAuto));
}

TEST_F(MainForm, HintsWithoutDeadEnd) {
    StartGame(Example40);
    form.sbHelpClick();
    EXPECT_EQ(view.Log(), Log({"cells 81"}));
    EXPECT_TRUE(form.GameActive());
    EXPECT_TRUE(view.Enabled(PlayButton::sbHelp));
}

// Every cell is written, both dead ends show their empty marks, and one box
// comes before the buttons are disabled; the hints stay on the grid.
TEST_F(MainForm, HintsAtTwoDeadEnds) {
    StartGame(digit::testing::TwoDeadEnds);
    std::vector<std::string> shownWhileOpen;
    view.onMessage = [&](std::string_view) { shownWhileOpen = view.BoardTexts(); };
    form.sbHelpClick();
    EXPECT_EQ(view.Log(), Join({"cells 81", DeadEnd}, DisablePlayButtons));
    std::vector<std::string> expected = ShownBoard(digit::testing::TwoDeadEnds);
    expected.front() = " <> ";
    expected.back() = " <> ";
    EXPECT_EQ(shownWhileOpen, expected);
    EXPECT_EQ(view.BoardTexts(), expected);
    EXPECT_FALSE(form.GameActive());
}

// After a win the buttons are disabled; called anyway, the hint says the
// board is full and the auto-move takes the win path again.
TEST_F(MainForm, CommandsOnAFullBoard) {
    StartGame(SolvedWithout({{1, 1}}));
    form.sbAutoClick();
    view.ClearLog();
    form.sbHelpClick();
    EXPECT_EQ(view.Log(), Log({"message: Все клетки уже заполнены!"}));
    view.ClearLog();
    form.sbAutoClick();
    EXPECT_EQ(view.Log(), Join({"cells 81", Won}, DisablePlayButtons));
}

// A digit typed on the grid is the move at its current cell, made through
// the up-downs as bbMakeChoice makes it; other keys and a stopped game do
// nothing.
TEST_F(MainForm, DigitTypedOnTheGridMoves) {
    struct Case {
        const char* name;
        char key;
        Log log;
    };
    const Log move = {"udI 1", "udJ 1", "udK 2", "cells 81", "separators"};
    const Log refused = {"udI 1",    "udJ 1",     "udK 3", "message: It's impossible! Try again...",
                         "cells 81", "separators"};
    for (const Case& c :
         {Case{"an allowed digit", '2', move}, Case{"a refused digit", '3', refused},
          Case{"0", '0', {}}, Case{"a letter", 'a', {}}, Case{"Delete", '\x7f', {}}}) {
        StartGame(Example40);  // (1, 1) takes 2 or 8
        view.positions = {5, 5, 5};
        form.StGr1KeyPress(1, 1, c.key);
        EXPECT_EQ(view.Log(), c.log) << c.name;
        EXPECT_EQ(digit::IsEmpty(form.Game().board()[0]), c.log != move) << c.name;
    }
    // The winning digit ends the game as a click would; then digits do nothing.
    StartGame(SolvedWithout({{4, 7}}));
    const char last = static_cast<char>('0' + digit::testing::SolvedDigit(4, 7));
    form.StGr1KeyPress(4, 7, last);
    EXPECT_EQ(view.Log(),
              Join({"udI 4", "udJ 7", std::string("udK ") + last, "cells 81", "separators", Won},
                   DisablePlayButtons));
    view.ClearLog();
    form.StGr1KeyPress(1, 1, '5');
    EXPECT_EQ(view.Log(), Log{});
}

}  // namespace
}  // namespace digitwin::test
