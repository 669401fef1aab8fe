// SPDX-License-Identifier: MIT
// A view of the form that records what the form asks of it, with no
// widgets: the grid's texts, the positions the test sets, and a log of every
// other call in its order. Consecutive cell writes are logged as one entry
// "cells N", so a log reads like what the user sees happen:
//   {"message: It's impossible! Try again...", "cells 81", "separators"}
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frm_view.h"

namespace digitwin::test {

class RecordingView : public FrmView {
  public:
    // The texts of the grid, [row][column]; empty where never written.
    std::array<std::array<std::string, 10>, 10> cells{};
    // The spoken names of the grid's cells, the same way.
    std::array<std::array<std::string, 10>, 10> spokenNames{};
    // What the form announced, in order, and how often it focused the grid;
    // neither is in the log.
    std::vector<std::string> announcements;
    // The urgency of each announcement, in the same order.
    std::vector<Urgency> urgencies;
    int gridFocused = 0;
    // The board cell the grid's focus is on; nothing while it has none.
    std::optional<BoardPlace> focusedCell;
    // The positions the form reads for udI, udJ and udK.
    std::array<int, 3> positions{5, 5, 5};
    // The answers of the file dialog, one a call; cancelled when none is left.
    std::deque<std::optional<std::string>> dialogAnswers;
    // Run while a message box is open, with its text.
    std::function<void(std::string_view)> onMessage;
    // Replaces the wait for a long load; logged as "busy" only then. Without
    // it the view waits until the load has ended.
    std::function<bool(BusySignal&)> onBusy;

    // Every call but the cell writes: "separators", "enable sbHelp",
    // "disable bbMakeChoice", "message: TEXT", "dialog: PROPOSED", "close",
    // "busy", "udI 3" for a position set, with "cells N" for each run of cell
    // writes.
    [[nodiscard]] std::vector<std::string> Log() const;
    void ClearLog();
    // The 81 board cells, row after row.
    [[nodiscard]] std::vector<std::string> BoardTexts() const;
    [[nodiscard]] bool Enabled(PlayButton which) const;

    void SetCellText(int column, int row, std::string_view text,
                     std::string_view spokenName) override;
    void DrawSeparators() override;
    [[nodiscard]] int UpDownPosition(UpDownId which) const override;
    void SetUpDownPosition(UpDownId which, int position) override;
    void SetPlayButtonEnabled(PlayButton which, bool enabled) override;
    void ShowMessage(std::string_view text) override;
    std::optional<std::string> RunOpenDialog(std::string_view proposedName) override;
    void CloseWindow() override;
    bool WaitWhileBusy(BusySignal& done) override;
    void Announce(std::string_view text, Urgency urgency) override;
    [[nodiscard]] std::optional<BoardPlace> FocusedBoardCell() const override;
    void FocusGrid() override;

  private:
    void Record(std::string entry);

    std::vector<std::string> log_;
    int cellRun_ = 0;  // the cell writes since the last other call
    std::array<bool, 3> enabled_{};
};

// The board texts ShowBoard writes for a board of 81 characters ('0' empty).
std::vector<std::string> ShownBoard(std::string_view cells81);

}  // namespace digitwin::test
