// SPDX-License-Identifier: MIT
// The form's start and its loading through the file dialog: what the view
// is asked, in which order, and what the form keeps.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "in_out_error.h"

namespace digitwin::test {
namespace {

using Log = std::vector<std::string>;

// The logs are compared entry by entry, so the order of the three buttons is part of what the
// tests demand.
const Log DisablePlayButtons = {"disable bbMakeChoice", "disable sbHelp", "disable sbAuto"};

// Takes first by value and appends to that copy, so a shared list such as DisablePlayButtons stays
// unchanged. Calls nest to build a log from several parts in order.
Log Join(Log first, const Log& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The fixture's constructor has already run FormCreate. Index 0 of either dimension is a header,
// so the board itself is 1..9, and the 18 cells written are nine column and nine row numbers,
// logged as one entry.
TEST_F(MainForm, CreateNumbersTheHeaders) {
    for (std::size_t n = 1; n <= 9; ++n) {
        EXPECT_EQ(view.cells[0][n], std::to_string(n));
        EXPECT_EQ(view.cells[n][0], std::to_string(n));
    }
    EXPECT_EQ(view.cells[0][0], "");
    EXPECT_EQ(view.BoardTexts(), std::vector<std::string>(81, ""));
    // The buttons start disabled in the view; the form does not touch them.
    EXPECT_EQ(view.Log(), Log({"cells 18"}));
}

TEST_F(MainForm, LoadShowsBoardThenEnablesButtons) {
    LoadBoard(Example40);
    // LoadBoard clears the log before the click, so the headers' "cells 18" is not in it. With no
    // path chosen yet, the dialog proposes the form's default name.
    EXPECT_EQ(view.Log(), Log({"dialog: cydokyp1.txt", "cells 81", "enable bbMakeChoice",
                               "enable sbHelp", "enable sbAuto", "separators"}));
    EXPECT_EQ(view.BoardTexts(), ShownBoard(Example40));
    EXPECT_TRUE(form.GameActive());
    EXPECT_EQ(form.Game().emptyCount(), 40);
    // A state built afresh from the loaded board must have the same row, column and box sets. This
    // catches a load that fills the board but leaves the sets of used digits out of step with it.
    const digit::GameState built(form.Game().board());
    EXPECT_EQ(form.Game().rowSets(), built.rowSets());
    EXPECT_EQ(form.Game().columnSets(), built.columnSets());
    EXPECT_EQ(form.Game().boxSets(), built.boxSets());
}

TEST_F(MainForm, DialogProposesTheLastPath) {
    view.dialogAnswers.emplace_back("/puzzles/first.txt");
    // This text is no puzzle, so the load fails; the chosen path is remembered all the same.
    file.bytes = "x";
    form.N2Click();
    view.ClearLog();
    form.N2Click();  // cancelled
    // Only the first entry matters here, since a cancelled dialog still logs the separators after
    // it.
    EXPECT_EQ(view.Log().front(), "dialog: /puzzles/first.txt");
    EXPECT_EQ(form.DialogFileName(), "/puzzles/first.txt");
}

// A file from the command line loads as one chosen in the dialog, with no
// dialog, and the dialog proposes it next; a failure shows its box.
struct StartFileCase {
    // Becomes the suffix of the test's name, so it must be unique within the list and hold only
    // characters GoogleTest allows there, with no spaces.
    const char* name;
    std::string fileText;
    Log expected;
};

// MainForm is already a ::testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class StartFile : public MainForm, public ::testing::WithParamInterface<StartFileCase> {};

TEST_P(StartFile, LoadsAsIfChosen) {
    const StartFileCase& c = GetParam();
    // The content is set directly because LoadText would also queue a dialog answer and click the
    // menu item, and this path must open no dialog.
    file.bytes = c.fileText;
    view.ClearLog();
    form.OpenStartFile("/home/teacher/lesson 1.txt");
    EXPECT_EQ(view.Log(), c.expected);
    view.ClearLog();
    // No answer is queued, so this click only shows which path the dialog proposes. The space in
    // the name must survive.
    form.N2Click();  // cancelled
    EXPECT_EQ(view.Log().front(), "dialog: /home/teacher/lesson 1.txt");
}

// In the failure case no game was running, yet the form still asks for all three buttons to be
// disabled. It does not first check whether they were enabled.
INSTANTIATE_TEST_SUITE_P(
    Loads, StartFile,
    ::testing::Values(
        StartFileCase{
            "Game",
            PuzzleFileText(Example40),
            {"cells 81", "enable bbMakeChoice", "enable sbHelp", "enable sbAuto", "separators"}},
        StartFileCase{"FormatFailure", "1 2 3 x\n",
                      Join({"message: Input file format error! \r\nEInOutError: Invalid numeric "
                            "input"},
                           Join(DisablePlayButtons, {"separators"}))}),
    [](const ::testing::TestParamInfo<StartFileCase>& info) { return info.param.name; });

// A cancelled dialog in the middle of a game changes nothing and draws the
// separators once.
TEST_F(MainForm, CancelledDialogDrawsSeparators) {
    StartGame(Example40);
    // A copy, so that the comparisons below are with the state before the click and not with the
    // form's live one.
    const digit::GameState before = form.Game();
    form.N2Click();
    EXPECT_EQ(view.Log(), Log({"dialog: puzzle.txt", "separators"}));
    EXPECT_EQ(form.Game().board(), before.board());
    EXPECT_EQ(form.Game().rowSets(), before.rowSets());
    EXPECT_TRUE(form.GameActive());
    EXPECT_TRUE(view.Enabled(PlayButton::sbAuto));
    EXPECT_EQ(view.BoardTexts(), ShownBoard(Example40));
}

// Loads in the middle of a game that start no new one: each message box is
// closed before the next, all before the buttons are disabled and the
// separators drawn, and the grid keeps the old game.
struct StoppingLoadCase {
    const char* name;
    std::string fileText;
    // The file operation made to fail, or Nothing; failureCode is the code it fails with and is 0
    // when nothing fails.
    digit::testing::FailAt fail;
    int failureCode;
    // The boxes expected, in order; empty when the load stops without one.
    Log messages;
    // What GameActive must be after the load. It is not the same as the buttons, which end up
    // disabled in every case.
    bool gameActive;
};

class StoppingLoad : public MainForm, public ::testing::WithParamInterface<StoppingLoadCase> {};

TEST_P(StoppingLoad, BoxesThenDisable) {
    const StoppingLoadCase& c = GetParam();
    StartGame(Example40);
    // Set only after StartGame, whose own load goes through the same file and has to succeed.
    file.fail = c.fail;
    file.failureCode = c.failureCode;
    // Gets one entry per box, taken while that box is open. Comparing it with a vector of the same
    // length as messages checks both the number of boxes and that the button was still enabled at
    // each.
    std::vector<bool> enabledWhileOpen;
    view.onMessage = [&](std::string_view) {
        enabledWhileOpen.push_back(view.Enabled(PlayButton::bbMakeChoice));
    };
    LoadText(c.fileText);
    EXPECT_EQ(view.Log(), Join(Join({"dialog: puzzle.txt"}, c.messages),
                               Join(DisablePlayButtons, {"separators"})));
    EXPECT_EQ(enabledWhileOpen, std::vector<bool>(c.messages.size(), true));
    EXPECT_EQ(view.BoardTexts(), ShownBoard(Example40));
    EXPECT_EQ(form.GameActive(), c.gameActive);
}

// The repeats are placed to break one rule each where the name says so. Cells (2, 6) and (8, 6)
// share a column but no box, and (7, 9) and (9, 7) share only the box of rows 7..9 and columns
// 7..9. When the close fails too, the format box comes first. A solved grid breaks no rule and
// shows no box; the buttons are disabled, but GameActive stays 1 and the old game stays on the
// grid.
INSTANTIATE_TEST_SUITE_P(
    Loads, StoppingLoad,
    ::testing::Values(
        StoppingLoadCase{
            "FormatFailure",
            "1 2 3 x\n",
            digit::testing::FailAt::Nothing,
            0,
            {"message: Input file format error! \r\nEInOutError: Invalid numeric input"},
            0},
        StoppingLoadCase{
            "FormatThenCloseFails",
            "1 2 y\n",
            digit::testing::FailAt::Close,
            digit::InOutCode::SharingViolation,
            {"message: Input file format error! \r\nEInOutError: Invalid numeric input",
             "message: Input file open error! \r\nEInOutError: I/O error 32"},
            0},
        // Givens that break the rules start no game: the box names the
        // digit and both cells, whether or not a cell is left empty.
        StoppingLoadCase{"RepeatInRow",
                         PuzzleFileText(digit::testing::RepeatedGivenBoard()),
                         digit::testing::FailAt::Nothing,
                         0,
                         {"message: Input file format error! \r\nЦифра 2 задана дважды в "
                          "строке 1:\r\nстрока 1, столбец 1 и строка 1, столбец 2"},
                         0},
        StoppingLoadCase{"RepeatInColumn",
                         PuzzleFileText("000000000"
                                        "000004000"
                                        "000000000"
                                        "000000000"
                                        "000000000"
                                        "000000000"
                                        "000000000"
                                        "000004000"
                                        "000000000"),
                         digit::testing::FailAt::Nothing,
                         0,
                         {"message: Input file format error! \r\nЦифра 4 задана дважды в "
                          "столбце 6:\r\nстрока 2, столбец 6 и строка 8, столбец 6"},
                         0},
        StoppingLoadCase{"RepeatInBoxOnly",
                         PuzzleFileText("000000000"
                                        "000000000"
                                        "000000000"
                                        "000000000"
                                        "000000000"
                                        "000000000"
                                        "000000009"
                                        "000000000"
                                        "000000900"),
                         digit::testing::FailAt::Nothing,
                         0,
                         {"message: Input file format error! \r\nЦифра 9 задана дважды в "
                          "одном квадрате:\r\nстрока 7, столбец 9 и строка 9, столбец 7"},
                         0},
        StoppingLoadCase{"EveryCellFilled",
                         PuzzleFileText(SolvedGrid),
                         digit::testing::FailAt::Nothing,
                         0,
                         {},
                         1}),
    [](const ::testing::TestParamInfo<StoppingLoadCase>& info) { return info.param.name; });

// Through the system's own files: a name that does not exist.
TEST(FormSystemFile, MissingFileGivesOpenFailure) {
    const std::filesystem::path missing =
        std::filesystem::temp_directory_path() / "digit-form-test-missing.txt";
    // Clears away a file left under this name, which would turn the open failure into something
    // else. Removing a name that does not exist is no error.
    std::filesystem::remove(missing);
    RecordingView view;
    // Made without a file access argument, unlike the fixture's form, so the load goes to the real
    // file system. That is why this is a plain TEST.
    TfrmMain form(view);
    form.FormCreate();
    view.dialogAnswers.emplace_back(missing.string());
    view.ClearLog();
    form.N2Click();
    EXPECT_EQ(view.Log(), Join({"dialog: cydokyp1.txt",
                                "message: Input file open error! \r\nEInOutError: File not found"},
                               Join(DisablePlayButtons, {"separators"})));
    EXPECT_FALSE(form.GameActive());
}

TEST_F(MainForm, MenuItemsAndTimer) {
    form.N6Click();
    form.N7Click();
    form.Timer1Timer();
    form.N4Click();
    // The log is not cleared first, so it starts with the headers written by FormCreate. The four
    // calls then add four requests, and closing the window is the last.
    EXPECT_EQ(view.Log(), Log({"cells 18",
                               "message: Специально для лекции по ПЯВУ\r\n"
                               "Расставьте цифры от 1 до 9 так, чтобы они не повторялись\r\n"
                               "в строке, столбце, квадрате...",
                               "separators", "separators", "close"}));
}

}  // namespace
}  // namespace digitwin::test
