// SPDX-License-Identifier: MIT
// The main window's form TfrmMain: the state of the one game the window
// plays and every rule of the window, in the order the user sees it. It knows
// no toolkit: a view (see frm_view.h) draws the controls and calls the
// handlers below when the user acts; the form answers through the view.
//
// The handlers carry the names of the form's events: FormCreate when the
// window has been made, N2Click ... N7Click for the menu items (load, exit,
// about, separators), Timer1Timer for the 800 ms timer, and the three play
// buttons' clicks.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>

#include "candidates.h"
#include "file_access.h"
#include "frm_view.h"
#include "game_state.h"
#include "puzzle_reader.h"
#include "spoken.h"

namespace digitwin {

class TfrmMain {
  public:
    // The form answers through view, which must outlive it. Nothing is asked
    // of the view until FormCreate. Puzzles are read through files: the
    // system's own unless a test hands in another, which must outlive every
    // load, also one abandoned when the window closed.
    explicit TfrmMain(FrmView& view, const digit::FileAccess& files = digit::SystemFileAccess())
        : view_(view), files_(files) {}

    // The game as the form holds it; read-only for views, tools and tests.
    [[nodiscard]] const digit::GameState& Game() const { return game_; }
    [[nodiscard]] bool GameActive() const { return gameActive_; }
    // The name the file dialog proposes next: first "cydokyp1.txt", then the
    // path last chosen in it.
    [[nodiscard]] const std::string& DialogFileName() const { return dialogFileName_; }

    void FormCreate();
    void N2Click();
    void N4Click();
    void N6Click();
    void N7Click();
    void Timer1Timer();
    void bbMakeChoiceClick();
    void sbAutoClick();
    void sbHelpClick();
    // A character typed while the grid has the focus, whose current cell is
    // (row, column), 1..9 each: a digit 1..9 is the move of that value into
    // that cell, made as bbMakeChoice makes it with the up-downs moved to
    // row, column and value first; any other key does nothing, and so does
    // a digit while bbMakeChoice is disabled.
    void StGr1KeyPress(int row, int column, char key);
    // Says the last announcement again, in full: every cell an auto-move
    // filled or a dead end found, which the first saying names only a few of.
    void RepeatAnnouncement();

    // The file named on the program's command line (a puzzle dropped onto
    // the program, or "Open with"), loaded once the window is shown exactly
    // as if it had been chosen in the file dialog: its boxes on a failure,
    // the separators, and the dialog proposes it next. path is as the core
    // opens it, made absolute as the dialog's paths are.
    void OpenStartFile(const std::string& path);

    // Loads the puzzle at path (as the core opens it) and then either shows
    // its board and enables the play buttons, or, when the load failed or
    // left no empty cell, disables them after showing each failure in a
    // message box. A read that takes long runs on a thread of
    // its own while the view waits; closing the window meanwhile abandons the
    // load. Returns false when the window was closed so.
    [[nodiscard]] bool LoadChosenFile(const std::string& path);

  private:
    void ShowBoard();
    // Writes the hint texts of all 81 board cells and gives what it found;
    // gameActive_ becomes false when some empty cell has no candidate.
    digit::HintBoard ShowHints();
    // Places the move of the up-downs, or shows its refusal; true if placed.
    [[nodiscard]] bool MakeMove();
    // Writes board cell (row, column): the text the grid shows and its
    // spoken name, both from content.
    void WriteBoardCell(int row, int column, const CellContent& content);
    [[nodiscard]] bool IsGiven(int row, int column) const;
    // Announces said.brief and keeps said.full for RepeatAnnouncement.
    void Say(const Announcement& said, Urgency urgency = Urgency::Polite);
    // The spoken name board cell place was last written with.
    [[nodiscard]] const std::string& CellNameAt(const BoardPlace& place) const;
    // The board cell with the keyboard focus, and its spoken name, as a
    // command starts.
    struct FocusedCell {
        std::optional<BoardPlace> place;
        std::string name;
    };
    [[nodiscard]] FocusedCell NoteFocusedCell() const;
    // A screen reader says the focused cell when its name changes only for
    // a key that moves to it: a command that rewrites it leaves the student
    // unaware. So after the command's announcement, said, the cell's new
    // name follows, unless the command left it as it was or said names it
    // already. Never after an outcome: its box takes the focus, and the
    // cell is said anew when the box gives it back.
    void SayFocusedCellChange(const FocusedCell& before, const std::string& said);
    void ReportLoadFailure(digit::FailureKind kind, const std::string& kindName,
                           const std::string& message);
    // The play buttons bbMakeChoice, sbHelp and sbAuto, switched in this order.
    void SetPlayButtonsEnabled(bool enabled);
    void EndWonGame();
    void EndAtDeadEnd();

    FrmView& view_;
    digit::FileAccess files_;
    digit::GameState game_{};
    // Whether the game goes on: set by a load, cleared at a win or a dead end.
    bool gameActive_ = false;
    std::string dialogFileName_ = "cydokyp1.txt";
    // The cells the game's puzzle gave, by CellIndex: said "дано".
    std::bitset<81> givens_;
    // The spoken name of each board cell as last written, by CellIndex.
    std::array<std::string, 81> cellNames_;
    // Whether the play buttons are enabled, as SetPlayButtonsEnabled left them.
    bool playing_ = false;
    // The last announcement in full; empty before the first.
    std::string lastSaid_;
};

}  // namespace digitwin
