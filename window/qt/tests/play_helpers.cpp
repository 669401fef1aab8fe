// SPDX-License-Identifier: MIT
#include "play_helpers.h"

#include <QAction>
#include <QToolButton>

#include "form_controls.h"
#include "main_window.h"
#include "up_down.h"

namespace digitwin::test {

// Drives the window through its own buttons and menu, so the form's handlers run as for a user.
void StepTo(UpDown& upDown, int position) {
    // At most nine clicks: an unreachable position ends the loop quietly instead of hanging the
    // test.
    for (int guard = 0; upDown.Position() != position && guard < 9; ++guard) {
        (upDown.Position() < position ? upDown.UpButton() : upDown.DownButton())->click();
    }
}

void ChooseMove(MainWindow& form, int row, int column, int value) {
    StepTo(*Controls(form).udI, row);
    StepTo(*Controls(form).udJ, column);
    StepTo(*Controls(form).udK, value);
}

void LoadThroughMenu(MainWindow& form, ModalAnswerer& answerer, const QString& path) {
    // Queued first, since a dialog that finds no answer waiting is cancelled.
    answerer.QueueDialogAnswer(path);
    Controls(form).N2->trigger();
}

}  // namespace digitwin::test
