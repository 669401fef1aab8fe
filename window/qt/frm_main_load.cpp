// SPDX-License-Identifier: MIT
// Loading a puzzle through the file dialog, the board display, the
// separators and the remaining menu items of the form.
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>

#include "background_load.h"
#include "board_grid.h"
#include "core_path.h"
#include "frm_main.h"
#include "load_outcome.h"
#include "message_box.h"

namespace digitwin {

void TfrmMain::N2Click() {
    ChooseAndLoadFile();
}

void TfrmMain::ChooseAndLoadFile() {
    QFileDialog& dialog = *OpenDialog1();
    dialog.selectFile(dialogFileName_);
    if (dialog.exec() == QDialog::Accepted) {
        const QStringList chosen = dialog.selectedFiles();
        if (!chosen.isEmpty() && !chosen.first().isEmpty()) {
            dialogFileName_ = chosen.first();
            LoadChosenFile(dialogFileName_);
        }
    }
    DrawSeparators();
}

void TfrmMain::LoadChosenFile(const QString& path) {
    QEventLoop wait;
    loadWait_ = &wait;
    std::optional<LoadOutcome> outcome = LoadInBackground(CorePath(path), game_, wait);
    loadWait_ = nullptr;
    if (!outcome) {
        return;  // the window was closed during the load
    }
    game_ = outcome->game;
    gameActive_ = outcome->gameActive;
    for (const LoadReport& report : outcome->reports) {
        ReportLoadFailure(report.kind, report.kindName, report.message);
    }
    if (digit::LoadStartsGame(game_, gameActive_)) {
        ShowBoard();
        digit::BuildDigitSets(game_);
        SetPlayButtonsEnabled(true);
    } else {
        // A failure was reported, or the file filled every cell: the grid keeps
        // what it showed before, and no game starts.
        SetPlayButtonsEnabled(false);
    }
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    if (loadWait_ != nullptr) {
        loadWait_->quit();
    }
    QMainWindow::closeEvent(event);
}

void TfrmMain::ReportLoadFailure(digit::FailureKind kind, const std::string& kindName,
                                 const std::string& message) {
    // The box breaks the line after the prefix; the console keeps one line.
    const std::string_view prefix = digit::LoadFailurePrefix(kind);
    ShowMessage(this, QString::fromLatin1(prefix.data(), static_cast<qsizetype>(prefix.size())) +
                          QStringLiteral("\r\n") + QString::fromStdString(kindName) +
                          QStringLiteral(": ") + QString::fromStdString(message));
}

void TfrmMain::ShowBoard() {
    for (int row = 1; row <= 9; ++row) {
        for (int column = 1; column <= 9; ++column) {
            const digit::Cell cell = game_.board[digit::CellIndex(row, column)];
            grid_->SetCellText(column, row,
                               digit::IsEmpty(cell) ? QStringLiteral(" ") : QString::number(cell));
        }
    }
}

void TfrmMain::SetPlayButtonsEnabled(bool enabled) {
    moveButton_->setEnabled(enabled);
    hintButton_->setEnabled(enabled);
    autoMoveButton_->setEnabled(enabled);
}

void TfrmMain::N4Click() {
    close();
}

void TfrmMain::N6Click() {
    ShowMessage(this, QStringLiteral("Специально для лекции по ПЯВУ\r\n"
                                     "Расставьте цифры от 1 до 9 так, чтобы они не повторялись\r\n"
                                     "в строке, столбце, квадрате..."));
}

void TfrmMain::N7Click() {
    DrawSeparators();
}

void TfrmMain::Timer1Timer() {
    DrawSeparators();
}

void TfrmMain::DrawSeparators() {
    grid_->DrawSeparators();
}

}  // namespace digitwin
