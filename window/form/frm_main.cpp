// SPDX-License-Identifier: MIT
// The form's start, its menu items other than loading, and the timer.
#include "frm_main.h"

#include <string>

namespace digitwin {

void TfrmMain::FormCreate() {
    for (int n = 1; n <= 9; ++n) {
        const std::string digit = std::to_string(n);
        view_.SetCellText(n, 0, digit);
        view_.SetCellText(0, n, digit);
    }
}

void TfrmMain::N4Click() {
    view_.CloseWindow();
}

void TfrmMain::N6Click() {
    view_.ShowMessage(
        "Специально для лекции по ПЯВУ\r\n"
        "Расставьте цифры от 1 до 9 так, чтобы они не повторялись\r\n"
        "в строке, столбце, квадрате...");
}

void TfrmMain::N7Click() {
    view_.DrawSeparators();
}

void TfrmMain::Timer1Timer() {
    N7Click();
}

}  // namespace digitwin
