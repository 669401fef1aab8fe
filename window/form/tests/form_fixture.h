// SPDX-License-Identifier: MIT
// A form made as a window makes it, over a recording view, reading its
// puzzles from a file in memory that each test fills.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "frm_main.h"
#include "memory_file.h"
#include "recording_view.h"
#include "test_puzzles.h"

namespace digitwin::test {

using digit::testing::Example40;
using digit::testing::PuzzleFileText;
using digit::testing::SolvedGrid;
using digit::testing::SolvedWithout;

class MainForm : public ::testing::Test {
  protected:
    MainForm() { form.FormCreate(); }

    // Chooses the file in the dialog, with text as its content, and starts
    // its load; the log then holds only what the load asked of the view.
    void LoadText(std::string text) {
        fileText_ = std::move(text);
        file.bytes = fileText_;
        view.dialogAnswers.emplace_back("puzzle.txt");
        view.ClearLog();
        form.N2Click();
    }
    void LoadBoard(std::string_view cells81) { LoadText(PuzzleFileText(cells81)); }
    // Loads cells81, which must start a game, and clears the log.
    void StartGame(std::string_view cells81) {
        LoadBoard(cells81);
        ASSERT_TRUE(view.Enabled(PlayButton::bbMakeChoice));
        view.ClearLog();
    }

    digit::testing::MemoryFile file;
    RecordingView view;
    TfrmMain form{view, file.Access()};

  private:
    std::string fileText_;
};

}  // namespace digitwin::test
