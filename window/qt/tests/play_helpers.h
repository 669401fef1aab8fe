// SPDX-License-Identifier: MIT
// Playing through the window as a user does: stepping the up-down controls
// with their arrows, and loading a puzzle through the menu and the dialog.
#pragma once

#include <QString>

#include "modal_answerer.h"

namespace digitwin {
class MainWindow;
class UpDown;
}  // namespace digitwin

namespace digitwin::test {

// Clicks the arrows of upDown until it shows position.
void StepTo(UpDown& upDown, int position);
// Sets row, column and value with the three up-down controls.
void ChooseMove(MainWindow& form, int row, int column, int value);
// Chooses path in the dialog of "Загрузить из файла...".
void LoadThroughMenu(MainWindow& form, ModalAnswerer& answerer, const QString& path);

}  // namespace digitwin::test
