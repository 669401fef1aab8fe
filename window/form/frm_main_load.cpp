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
#include "repeated_givens.h"
#include "spoken.h"

namespace digitwin {

namespace {

std::string CellPlace(int row, int column) {
    return "строка " + std::to_string(row) + ", столбец " + std::to_string(column);
}

// "Цифра 2 задана дважды в строке 1:", then the two cells in the words of
// the move's up-downs: a board that breaks the rules is no puzzle to play,
// and its auto-move would still fill it to a win.
std::string RepeatedGivenText(const digit::RepeatedGiven& repeated) {
    std::string unit;
    switch (repeated.unit) {
        case digit::RuleUnit::Row:
            unit = "строке " + std::to_string(repeated.firstRow);
            break;
        case digit::RuleUnit::Column:
            unit = "столбце " + std::to_string(repeated.firstColumn);
            break;
        case digit::RuleUnit::Box:
            unit = "одном квадрате";
            break;
    }
    return "Цифра " + std::to_string(repeated.digit) + " задана дважды в " + unit + ":\r\n" +
           CellPlace(repeated.firstRow, repeated.firstColumn) + " и " +
           CellPlace(repeated.secondRow, repeated.secondColumn);
}

}  // namespace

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

void TfrmMain::OpenStartFile(const std::string& path) {
    dialogFileName_ = path;
    if (LoadChosenFile(dialogFileName_)) {
        N7Click();
    }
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
    if (gameActive_) {
        if (const auto repeated = digit::FindRepeatedGiven(game_.board())) {
            view_.ShowMessage(
                std::string(digit::LoadFailurePrefix(digit::FailureKind::FormatFailure)) + "\r\n" +
                RepeatedGivenText(*repeated));
            gameActive_ = false;
        }
    }
    if (digit::LoadStartsGame(game_, gameActive_)) {
        for (std::size_t i = 0; i < game_.board().size(); ++i) {
            givens_.set(i, !digit::IsEmpty(game_.board()[i]));
        }
        ShowBoard();
        SetPlayButtonsEnabled(true);
    } else {
        // A failure was reported, or the file filled every cell: the grid keeps
        // what it showed before, and no game starts.
        SetPlayButtonsEnabled(false);
    }
    // A file that was read is confirmed, also one that filled every cell,
    // which shows nothing else; each failure has been said by its box.
    if (gameActive_) {
        const std::string said = LoadAnnouncement(path, game_.emptyCount());
        Say({said, said});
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
            WriteBoardCell(row, column,
                           BoardCellContent(game_.board()[digit::CellIndex(row, column)],
                                            IsGiven(row, column)));
        }
    }
}

void TfrmMain::SetPlayButtonsEnabled(bool enabled) {
    playing_ = enabled;
    view_.SetPlayButtonEnabled(PlayButton::bbMakeChoice, enabled);
    view_.SetPlayButtonEnabled(PlayButton::sbHelp, enabled);
    view_.SetPlayButtonEnabled(PlayButton::sbAuto, enabled);
}

}  // namespace digitwin
