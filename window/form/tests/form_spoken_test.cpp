// SPDX-License-Identifier: MIT
// What the form has a screen reader say: the name of every cell it writes,
// and one announcement after each command, before any box that follows.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "spoken.h"
#include "test_puzzles.h"

namespace digitwin::test {
namespace {

using Said = std::vector<std::string>;

TEST_F(MainForm, SpokenCellNames) {
    EXPECT_EQ(view.spokenNames[0][4], "столбец 4");
    EXPECT_EQ(view.spokenNames[7][0], "строка 7");
    StartGame(Example40);  // row 1: 0 0 7 1 5 0 3 9 6
    EXPECT_EQ(view.spokenNames[1][1], "строка 1, столбец 1, пусто");
    EXPECT_EQ(view.spokenNames[1][3], "строка 1, столбец 3, 7, дано");
    view.positions = {1, 1, 2};
    form.bbMakeChoiceClick();
    EXPECT_EQ(view.spokenNames[1][1], "строка 1, столбец 1, 2");  // the player's
    form.sbHelpClick();  // the 2 took the one candidate of (1, 2)
    EXPECT_EQ(view.spokenNames[1][2], "строка 1, столбец 2, тупик");
    EXPECT_EQ(view.spokenNames[1][3], "строка 1, столбец 3, 7, дано");

    // The next game has givens of its own.
    StartGame(SolvedWithout({{1, 3}}));
    EXPECT_EQ(view.spokenNames[1][1], "строка 1, столбец 1, 1, дано");
    EXPECT_EQ(view.spokenNames[1][3], "строка 1, столбец 3, пусто");
}

// A cell that the previous puzzle gave and this one leaves empty is the
// player's once filled: said without "дано" when placed, and when the hints
// write it again.
TEST_F(MainForm, APlayersDigitIsNoGivenOfThePreviousPuzzle) {
    StartGame(Example40);  // (1, 3) holds a given 7
    StartGame(SolvedWithout({{1, 3}, {9, 9}}));
    view.positions = {1, 3, 3};
    form.bbMakeChoiceClick();
    EXPECT_EQ(view.spokenNames[1][3], "строка 1, столбец 3, 3");
    form.sbHelpClick();
    EXPECT_EQ(view.spokenNames[1][3], "строка 1, столбец 3, 3");
    EXPECT_EQ(view.spokenNames[1][1], "строка 1, столбец 1, 1, дано");
}

// A refusal is said in words before its box; a placed move after the board.
TEST_F(MainForm, SpokenMoveAndRefusal) {
    StartGame(Example40);
    view.announcements.clear();
    Said saidWhenBoxOpened;
    view.onMessage = [&](std::string_view) { saidWhenBoxOpened = view.announcements; };
    view.positions = {1, 3, 2};  // (1, 3) holds a given
    form.bbMakeChoiceClick();
    EXPECT_EQ(saidWhenBoxOpened, Said{"ход невозможен, клетка уже заполнена"});
    view.onMessage = nullptr;
    view.announcements.clear();
    view.positions = {1, 1, 2};
    form.bbMakeChoiceClick();
    EXPECT_EQ(view.announcements, Said{"строка 1, столбец 1, 2"});
    EXPECT_EQ(view.urgencies.back(), Urgency::Polite);
}

// The win is said first and assertively, before its box, with what the
// winning command did after it.
TEST_F(MainForm, SpokenWinFirstBeforeItsBox) {
    struct Case {
        const char* name;
        void (TfrmMain::*command)();
        std::string cells;
        std::string said;
    };
    for (const Case& c : {Case{"move", &TfrmMain::bbMakeChoiceClick, SolvedWithout({{1, 1}}),
                               "Вы выиграли! строка 1, столбец 1, 1"},
                          Case{"auto-move", &TfrmMain::sbAutoClick, SolvedWithout({{1, 1}, {9, 9}}),
                               "Вы выиграли! заполнено клеток 2, строка 1, столбец 1, 1, "
                               "строка 9, столбец 9, 8"}}) {
        StartGame(c.cells);
        view.announcements.clear();
        view.urgencies.clear();
        view.positions = {1, 1, 1};
        Said saidWhenBoxOpened;
        view.onMessage = [&](std::string_view) { saidWhenBoxOpened = view.announcements; };
        (form.*c.command)();
        EXPECT_EQ(saidWhenBoxOpened, Said{c.said}) << c.name;
        EXPECT_EQ(view.announcements, Said{c.said}) << c.name;
        EXPECT_EQ(view.urgencies, std::vector<Urgency>{Urgency::Assertive}) << c.name;
        view.onMessage = nullptr;
    }
}

TEST_F(MainForm, SpokenAutoMoveFillingNothing) {
    StartGame(std::string(81, '0'));
    view.announcements.clear();
    form.sbAutoClick();
    EXPECT_EQ(view.announcements, Said{"заполнено клеток 0"});
}

// The hints are said as counts: the cells with two candidates, then those
// with one, a part said only when there is such a cell.
TEST_F(MainForm, SpokenHintCountsOfPairsAndSingles) {
    struct Case {
        std::string cells;
        const char* said;
    };
    for (const Case& c : {
             Case{std::string(Example40), "клеток с двумя вариантами 18, с одним 4"},
             Case{SolvedWithout({{1, 1}}), "клеток с двумя вариантами 0, с одним 1"},
             Case{SolvedWithout({{1, 1}, {9, 9}}), "клеток с двумя вариантами 0, с одним 2"},
             Case{std::string(81, '0'), "клеток с двумя вариантами 0"},
         }) {
        StartGame(c.cells);
        view.announcements.clear();
        form.sbHelpClick();
        EXPECT_EQ(view.announcements, Said{c.said}) << c.cells;
        form.RepeatAnnouncement();  // the full text is the same
        EXPECT_EQ(view.announcements, (Said{c.said, c.said})) << c.cells;
    }
}

TEST_F(MainForm, SpokenHintsAndDeadEndFirst) {
    StartGame(Example40);
    view.announcements.clear();
    form.sbHelpClick();
    ASSERT_EQ(view.announcements.size(), 1U);
    EXPECT_TRUE(view.announcements.front().starts_with("клеток с двумя вариантами "));
    EXPECT_EQ(view.urgencies.back(), Urgency::Polite);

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
    EXPECT_EQ(saidWhenBoxOpened, Said{"тупик, строка 1, столбец 1"});
    EXPECT_EQ(view.announcements, saidWhenBoxOpened);
    EXPECT_EQ(view.urgencies.back(), Urgency::Assertive);
}

// The grid's focused cell, whose new name a screen reader does not say by
// itself, follows a command's announcement when the command changed it,
// and only then: not when the announcement names it already, not after an
// outcome, whose box gives the focus back to it, and not without the focus.
TEST_F(MainForm, SpokenFocusedCellAfterTheCommandThatChangedIt) {
    // Four singles, and two dead ends of (1, 1) and (6, 3), whose 1 moved
    // to (6, 1): the auto-move fills the singles in reading order.
    std::string singles = SolvedWithout({{1, 1}, {6, 3}, {2, 5}, {3, 9}, {4, 2}, {9, 9}});
    singles[45] = '1';
    const std::string filled =
        "заполнено клеток 4, строка 2, столбец 5, 8, строка 3, столбец 9, 6, "
        "строка 4, столбец 2, 3, и ещё 1";
    const std::string threeSingles = SolvedWithout({{2, 5}, {9, 8}, {9, 9}});
    const std::string counted = "клеток с двумя вариантами 0, с одним 3";
    const auto autoMove = [](TfrmMain& form) { form.sbAutoClick(); };
    const auto hints = [](TfrmMain& form) { form.sbHelpClick(); };
    const auto type = [](char digit) {
        return [digit](TfrmMain& form) { form.StGr1KeyPress(9, 9, digit); };
    };
    constexpr Urgency polite = Urgency::Polite;
    struct Case {
        const char* name;
        std::string cells;
        std::optional<BoardPlace> focus;
        std::function<void(TfrmMain&)> command;
        Said said;
        std::vector<Urgency> urgencies;
        bool hintsFirst = false;
    };
    for (const Case& c : {
             Case{"filled, not named",
                  singles,
                  BoardPlace{9, 9},
                  autoMove,
                  {filled, "строка 9, столбец 9, 8"},
                  {polite, Urgency::FollowUp}},
             Case{"filled and named", singles, BoardPlace{2, 5}, autoMove, {filled}, {polite}},
             Case{"a given", singles, BoardPlace{1, 2}, autoMove, {filled}, {polite}},
             Case{"left empty", singles, BoardPlace{1, 1}, autoMove, {filled}, {polite}},
             Case{"no focus", singles, std::nullopt, autoMove, {filled}, {polite}},
             Case{"hinted",
                  threeSingles,
                  BoardPlace{9, 9},
                  hints,
                  {counted, "строка 9, столбец 9, один вариант 8"},
                  {polite, Urgency::FollowUp}},
             Case{"a given hinted", threeSingles, BoardPlace{1, 2}, hints, {counted}, {polite}},
             Case{"typed",
                  threeSingles,
                  BoardPlace{9, 9},
                  type('8'),
                  {"строка 9, столбец 9, 8"},
                  {polite}},
             Case{"refused, hints cleared",
                  threeSingles,
                  BoardPlace{9, 9},
                  type('1'),
                  {"ход невозможен, в строке 9 уже есть 1", "строка 9, столбец 9, пусто"},
                  {polite, Urgency::FollowUp},
                  true},
             Case{"a dead end",
                  singles,
                  BoardPlace{1, 1},
                  hints,
                  {"тупик, клеток без вариантов 2, строка 1, столбец 1, строка 6, столбец 3"},
                  {Urgency::Assertive}},
             Case{"a win",
                  SolvedWithout({{2, 5}, {9, 9}}),
                  BoardPlace{9, 9},
                  autoMove,
                  {"Вы выиграли! заполнено клеток 2, строка 2, столбец 5, 8, "
                   "строка 9, столбец 9, 8"},
                  {Urgency::Assertive}},
         }) {
        StartGame(c.cells);
        view.focusedCell = c.focus;
        if (c.hintsFirst) {
            form.sbHelpClick();
        }
        view.announcements.clear();
        view.urgencies.clear();
        c.command(form);
        EXPECT_EQ(view.announcements, c.said) << c.name;
        EXPECT_EQ(view.urgencies, c.urgencies) << c.name;
        if (c.urgencies.back() == Urgency::FollowUp) {
            // The repeat is of the command's own announcement.
            form.RepeatAnnouncement();
            EXPECT_EQ(view.urgencies.back(), Urgency::Polite) << c.name;
            EXPECT_NE(view.announcements.back(), c.said.back()) << c.name;
        }
    }
}

// The repeat says the last announcement with every cell; before any it
// says nothing.
TEST_F(MainForm, SpokenAgainInFull) {
    form.RepeatAnnouncement();
    EXPECT_EQ(view.announcements, Said{});
    StartGame(SolvedWithout({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}));
    view.announcements.clear();
    view.positions = {9, 9, 9};  // refused: a given; said, then repeated whole
    form.bbMakeChoiceClick();
    form.sbAutoClick();
    ASSERT_EQ(view.announcements.size(), 2U);
    EXPECT_TRUE(view.announcements[1].ends_with(", и ещё 3")) << view.announcements[1];
    form.RepeatAnnouncement();
    ASSERT_EQ(view.announcements.size(), 3U);
    EXPECT_TRUE(view.announcements[2].starts_with("Вы выиграли! заполнено клеток 6, "));
    EXPECT_TRUE(
        view.announcements[2].ends_with(MoveAnnouncement(6, 6, digit::testing::SolvedDigit(6, 6))))
        << view.announcements[2];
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
