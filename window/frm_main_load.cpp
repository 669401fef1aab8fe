// Loading a puzzle through the file dialog, the board display, the
// separators and the remaining menu items of the form.
#include <QFileDialog>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>

#include "board_grid.h"
#include "core_path.h"
#include "frm_main.h"
#include "message_box.h"

namespace digitwin {

void TfrmMain::N2Click() {
    QFileDialog& dialog = *OpenDialog1();
    // Proposes the remembered name at each opening: the default at first, later the path last
    // confirmed.
    dialog.selectFile(dialogFileName_);
    if (dialog.exec() == QDialog::Accepted) {
        const QStringList chosen = dialog.selectedFiles();
        if (!chosen.isEmpty() && !chosen.first().isEmpty()) {
            // Remembered before the load runs, so a file that then fails to load is still the one
            // proposed next time.
            dialogFileName_ = chosen.first();
            LoadChosenFile(dialogFileName_);
        }
    }
    // Runs after a cancelled dialog and a failed load too, so the separators are redrawn however
    // the dialog ended.
    N7Click();
}

void TfrmMain::LoadChosenFile(const QString& path) {
    digit::LoadPuzzle(
        CorePath(path), game_, gameActive_,
        [this](digit::FailureKind kind, const std::string& kindName, const std::string& message) {
            ReportLoadFailure(kind, kindName, message);
        });
    // Both tests count: a puzzle with all 81 cells filled has emptyCount 0 and takes the else
    // branch even if gameActive_ is nonzero.
    if (gameActive_ != 0 && game_.emptyCount > 0) {
        ShowBoard();
        digit::BuildDigitSets(game_);
        SetPlayButtonsEnabled(true);
    } else {
        // A failure was reported, or the file filled every cell: the grid keeps
        // what it showed before, and no game starts.
        SetPlayButtonsEnabled(false);
    }
}

void TfrmMain::ReportLoadFailure(digit::FailureKind kind, const std::string& kindName,
                                 const std::string& message) {
    // Any kind other than OpenFailure is announced as a format error.
    const QString prefix = kind == digit::FailureKind::OpenFailure
                               ? QStringLiteral("Input file open error! \r\n")
                               : QStringLiteral("Input file format error! \r\n");
    ShowMessage(this, prefix + QString::fromStdString(kindName) + QStringLiteral(": ") +
                          QString::fromStdString(message));
}

void TfrmMain::ShowBoard() {
    for (int row = 1; row <= 9; ++row) {
        for (int column = 1; column <= 9; ++column) {
            const digit::Cell cell = game_.board[digit::CellIndex(row, column)];
            // The argument order swaps here: CellIndex takes the row first, SetCellText the
            // column. Row 2, column 5 is read with CellIndex(2, 5) and written with SetCellText(5,
            // 2, ...). Indices start at 1 because grid row 0 and column 0 are headers. An empty
            // cell is written as a space, which also overwrites a digit left from an earlier game.
            StGr1->SetCellText(column, row,
                               digit::IsEmpty(cell) ? QStringLiteral(" ") : QString::number(cell));
        }
    }
}

void TfrmMain::SetPlayButtonsEnabled(bool enabled) {
    bbMakeChoice->setEnabled(enabled);
    sbHelp->setEnabled(enabled);
    sbAuto->setEnabled(enabled);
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
    StGr1->DrawSeparators();
}

void TfrmMain::Timer1Timer() {
    N7Click();
}

}  // namespace digitwin
