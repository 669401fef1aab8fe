// SPDX-License-Identifier: MIT
// Loading a puzzle through the file dialog, the board display and the
// switching of the play buttons.
#include <optional>
#include <string>
#include <string_view>

#include "background_load.h"
#include "cell_texts.h"
#include "frm_main.h"
#include "load_outcome.h"
#include "spoken.h"

namespace digitwin {

void TfrmMain::N2Click() {
    const std::optional<std::string> chosen = view_.RunOpenDialog(dialogFileName_);
    if (chosen) {
        dialogFileName_ = *chosen;
        if (!LoadChosenFile(dialogFileName_)) {
            return;  // the window was closed during the load: it is gone
        }
    }
    // On every path, also after a cancelled dialog.
    N7Click();
}

bool TfrmMain::LoadChosenFile(const std::string& path) {
    std::optional<LoadOutcome> outcome = LoadInBackground(
        path, files_, game_, [this](BusySignal& done) { return view_.WaitWhileBusy(done); });
    if (!outcome) {
        return false;
    }
    game_ = outcome->game;
    gameActive_ = outcome->gameActive;
    // Each box is closed before the next one, and all before the buttons change.
    for (const LoadReport& report : outcome->reports) {
        ReportLoadFailure(report.kind, report.kindName, report.message);
    }
    if (digit::LoadStartsGame(game_, gameActive_)) {
        for (std::size_t i = 0; i < game_.board.size(); ++i) {
            givens_.set(i, !digit::IsEmpty(game_.board[i]));
        }
        ShowBoard();
        digit::BuildDigitSets(game_);
        SetPlayButtonsEnabled(true);
    } else {
        // A failure was reported, or the file filled every cell: the grid keeps
        // what it showed before, and no game starts.
        SetPlayButtonsEnabled(false);
    }
    // A file that was read is confirmed, also one that filled every cell,
    // which shows nothing else; each failure has been said by its box.
    if (gameActive_ != 0) {
        view_.Announce(LoadAnnouncement(path, game_.emptyCount));
        view_.FocusGrid();
    }
    return true;
}

void TfrmMain::ReportLoadFailure(digit::FailureKind kind, const std::string& kindName,
                                 const std::string& message) {
    // The box breaks the line after the prefix; the console keeps one line.
    const std::string_view prefix = digit::LoadFailurePrefix(kind);
    view_.ShowMessage(std::string(prefix) + "\r\n" + kindName + ": " + message);
}

void TfrmMain::ShowBoard() {
    for (int row = 1; row <= 9; ++row) {
        for (int column = 1; column <= 9; ++column) {
            WriteBoardCell(row, column, BoardCellText(game_.board[digit::CellIndex(row, column)]));
        }
    }
}

void TfrmMain::SetPlayButtonsEnabled(bool enabled) {
    view_.SetPlayButtonEnabled(PlayButton::bbMakeChoice, enabled);
    view_.SetPlayButtonEnabled(PlayButton::sbHelp, enabled);
    view_.SetPlayButtonEnabled(PlayButton::sbAuto, enabled);
}

}  // namespace digitwin
