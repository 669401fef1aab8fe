// SPDX-License-Identifier: MIT
// A load that takes long runs off the window's thread while the view waits:
// its outcome then reaches the view in the usual order, and a window closed
// meanwhile abandons it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "frm_main.h"
#include "gated_file.h"
#include "recording_view.h"
#include "test_puzzles.h"

namespace digitwin::test {
namespace {

using namespace std::chrono_literals;
using Log = std::vector<std::string>;

TEST(SlowLoad, OutcomeKeepsItsOrder) {
    GatedFile file("1 2 3 x\n");
    RecordingView view;
    TfrmMain form(view, file.Access());
    form.FormCreate();
    Log loggedWhileBusy;
    view.onBusy = [&](BusySignal& done) {
        loggedWhileBusy = view.Log();
        file.Release();  // the writer sends its text
        return done.WaitFor(1min);
    };
    view.dialogAnswers.emplace_back("slow.txt");
    form.N2Click();
    EXPECT_EQ(loggedWhileBusy, Log({"cells 18", "dialog: cydokyp1.txt", "busy"}));
    EXPECT_EQ(view.Log(),
              Log({"cells 18", "dialog: cydokyp1.txt", "busy",
                   "message: Input file format error! \r\nEInOutError: Invalid numeric input",
                   "disable bbMakeChoice", "disable sbHelp", "disable sbAuto", "separators"}));
    EXPECT_FALSE(form.GameActive());
}

// Closed during the wait: nothing more is asked of the view, and what the
// load reads afterwards reaches neither the view nor the form.
TEST(SlowLoad, ClosingTheWindowAbandonsIt) {
    const std::string example = digit::testing::PuzzleFileText(digit::testing::Example40);
    GatedFile file(example);
    RecordingView view;
    TfrmMain form(view, file.Access());
    form.FormCreate();
    view.onBusy = [](BusySignal&) { return false; };
    view.dialogAnswers.emplace_back("never.txt");
    form.N2Click();
    file.Release();
    ASSERT_TRUE(file.WaitUntilClosed(1min));
    EXPECT_EQ(view.Log(), Log({"cells 18", "dialog: cydokyp1.txt", "busy"}));
    EXPECT_FALSE(form.GameActive());
    EXPECT_EQ(form.Game().emptyCount(), 0);
    EXPECT_EQ(view.BoardTexts(), std::vector<std::string>(81, ""));
}

}  // namespace
}  // namespace digitwin::test
