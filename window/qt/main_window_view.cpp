// SPDX-License-Identifier: MIT
// The window's answers to its form: cell texts, separators, up-down
// positions, play buttons, message boxes, the file dialog, closing, and the
// wait for a long load.
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QMenuBar>
#include <QMetaObject>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>

#include "announcer.h"
#include "board_grid.h"
#include "core_path.h"
#include "input_hold.h"
#include "main_window.h"
#include "message_box.h"
#include "up_down.h"

namespace digitwin {

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void MainWindow::SetCellText(int column, int row, std::string_view text,
                             std::string_view spokenName) {
    grid_->SetCellText(column, row, FromUtf8(text), FromUtf8(spokenName));
}

void MainWindow::DrawSeparators() {
    grid_->DrawSeparators();
}

UpDown* MainWindow::UpDownOf(UpDownId which) const {
    switch (which) {
        case UpDownId::udI:
            return rowUpDown_;
        case UpDownId::udJ:
            return columnUpDown_;
        case UpDownId::udK:
            break;
    }
    return valueUpDown_;
}

int MainWindow::UpDownPosition(UpDownId which) const {
    return UpDownOf(which)->Position();
}

void MainWindow::SetUpDownPosition(UpDownId which, int position) {
    UpDown& upDown = *UpDownOf(which);
    upDown.Step(position - upDown.Position());
}

void MainWindow::SetPlayButtonEnabled(PlayButton which, bool enabled) {
    switch (which) {
        case PlayButton::bbMakeChoice:
            moveButton_->setEnabled(enabled);
            break;
        case PlayButton::sbHelp:
            hintButton_->setEnabled(enabled);
            break;
        case PlayButton::sbAuto:
            autoMoveButton_->setEnabled(enabled);
            break;
    }
}

void MainWindow::ShowMessage(std::string_view text) {
    digitwin::ShowMessage(this, FromUtf8(text));
    // An outcome waits for its box to become active; a box that never was
    // still has it said, late.
    announcer_->SayWaiting();
}

std::optional<std::string> MainWindow::RunOpenDialog(std::string_view proposedName) {
    const QString proposed = QFile::decodeName(
        QByteArray(proposedName.data(), static_cast<qsizetype>(proposedName.size())));
    QFileDialog& dialog = *OpenDialog1(proposed);
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty()) {
        return std::nullopt;
    }
    return CorePath(chosen.first());
}

void MainWindow::CloseWindow() {
    close();
}

bool MainWindow::WaitWhileBusy(BusySignal& done) {
    QEventLoop wait;
    loadWait_ = &wait;
    closedDuringWait_ = false;
    {
        // Queued, so the quit runs on the window's thread; the waker is gone
        // before the loop is, and Qt drops a quit that has not run by then.
        const ScopedWaker waker(
            done, [&wait] { QMetaObject::invokeMethod(&wait, "quit", Qt::QueuedConnection); });
        // The loop takes every event but the input InputHold drops: with
        // QEventLoop::ExcludeUserInputEvents the platform would also hold back
        // the window system's close request, which X sends as input.
        const InputHold hold;
        menuBar()->setEnabled(false);  // shows that the menu waits too
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        wait.exec();
        QApplication::restoreOverrideCursor();
        menuBar()->setEnabled(true);
    }
    loadWait_ = nullptr;
    return !closedDuringWait_;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (loadWait_ != nullptr) {
        closedDuringWait_ = true;
        loadWait_->quit();
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::Announce(std::string_view text, Urgency urgency) {
    switch (urgency) {
        case Urgency::Assertive:
            announcer_->SayAtOnce(FromUtf8(text));
            return;
        case Urgency::FollowUp:
            followUp_->Say(FromUtf8(text));
            return;
        case Urgency::Polite:
            break;
    }
    announcer_->Say(FromUtf8(text));
}

std::optional<BoardPlace> MainWindow::FocusedBoardCell() const {
    if (!grid_->hasFocus()) {
        return std::nullopt;
    }
    return BoardPlace{.row = grid_->CurrentRow(), .column = grid_->CurrentColumn()};
}

void MainWindow::FocusGrid() {
    grid_->FocusCurrentCell();
}

}  // namespace digitwin
